/*
 * Brings the engine's services up, settings first and sound last, and takes them down again in the
 * destructor.
 */
#include "engine/scene/Runtime.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/core/Jobs.h"
#include "engine/http/HttpClient.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Director.h"
#include "engine/storage/FileUtils.h"
#include "engine/storage/Settings.h"
#include "engine/text/FontCache.h"

#include <filesystem>

namespace engine {

std::unique_ptr<Runtime> Runtime::start(const Options& options, std::string& error)
{
    error = Settings::open(options.dataFolder);
    if (!error.empty())
        return nullptr;
    // Created before the view opens, so that a failure there destroys it and the destructor closes
    // what was already opened.
    std::unique_ptr<Runtime> runtime(new Runtime);
    FileUtils::setAssetRoot(options.assetFolder);
    FileUtils::setWritablePath(std::filesystem::absolute(options.dataFolder));

    View* view = View::open(options.view, error);
    if (!view)
        return nullptr;
    Director::getInstance()->setView(view);
    if (options.sound)
        Audio::open();
    return runtime;
}

void Runtime::endScene()
{
    HttpClient::shutdown();
    Jobs::shutdown();
    Director::getInstance()->reset();
}

Runtime::~Runtime()
{
    // The application may have called endScene already, so its steps have to bear a second call.
    endScene();
    ArmatureCache::clear();
    FontCache::clear();
    SpriteFrameCache::clear();
    TextureCache::clear();
    Audio::close();
    Settings::close();
    Director::getInstance()->setView(nullptr);
    // Drained last, to free what the steps above left in the release pool.
    Ref::drainReleasePool();
}

} // namespace engine
