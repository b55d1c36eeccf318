/*
 * Holds loaded files by path and answers background requests in the order they were made. A job
 * reads the file, `loadPages` then asks for its atlas pages, and each finished step lowers
 * `stepsLeft`; `finishStep` installs and answers from the front of the queue as far as it is
 * complete. The queue owns the requests while the steps hold weak handles, so after `clear` late
 * steps find no request to act on.
 */
#include "engine/armature/ArmatureCache.h"

#include "engine/armature/ArmatureData.h"
#include "engine/core/Jobs.h"
#include "engine/core/Journal.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/storage/FileUtils.h"

#include <deque>
#include <map>
#include <optional>

namespace engine {

namespace {

/// A file as read from disk. It holds no frames yet, so any thread may own it.
struct Reading {
    std::optional<ArmatureData> data;
    std::string complaint;
};

struct Request {
    std::string path;
    std::function<void(float)> progress;
    Reading reading;
    int stepsLeft = 1; ///< the reading, and then each atlas page
};

std::map<std::string, std::shared_ptr<const ArmatureData>> files;
std::deque<std::shared_ptr<Request>> requests;
int answered = 0; ///< since the queue was last empty

Reading read(const std::string& path)
{
    const auto bytes = FileUtils::readFile(path);
    if (!bytes)
        return {.complaint = path};
    try {
        return {.data = ArmatureData::parse(*bytes)};
    } catch (const std::exception& error) {
        return {.complaint = path + " (malformed: " + error.what() + ")"};
    }
}

void install(const std::string& path, Reading reading)
{
    if (!reading.data) {
        Journal::missing("file", reading.complaint);
        return;
    }
    for (const std::string& atlas : reading.data->atlases)
        SpriteFrameCache::addSpriteFramesWithFile(atlas);
    reading.data->attachFrames();
    files[path] = std::make_shared<const ArmatureData>(std::move(*reading.data));
}

void finishStep(const std::weak_ptr<Request>& handle)
{
    if (const auto request = handle.lock())
        --request->stepsLeft;
    // A complete request behind an unfinished one waits for it.
    while (!requests.empty() && requests.front()->stepsLeft == 0) {
        const auto request = std::move(requests.front());
        requests.pop_front();
        // Another request or `addFile` may have loaded the file in the meantime.
        if (!files.contains(request->path)) {
            const bool wasRead = request->reading.data || !request->reading.complaint.empty();
            install(request->path, wasRead ? std::move(request->reading) : read(request->path)); // removed meanwhile
        }
        // Three files queued together give 1/3, 2/3 and 1.
        const auto done = static_cast<float>(++answered);
        const float share = done / (done + static_cast<float>(requests.size()));
        // Reset before the callback, which may queue new files.
        if (requests.empty())
            answered = 0;
        if (request->progress)
            request->progress(share);
    }
}

void loadPages(const std::weak_ptr<Request>& handle, Reading reading)
{
    const auto request = handle.lock();
    if (!request)
        return;
    request->reading = std::move(reading);
    if (const auto& data = request->reading.data) {
        for (const std::string& atlas : data->atlases) {
            // Counted before the page is asked for. The step for the reading itself ends last, so
            // the request cannot complete while pages are still being added.
            ++request->stepsLeft;
            // For example, `a.plist` gives `a.png`.
            const std::string page = atlas.substr(0, atlas.rfind('.')) + ".png";
            TextureCache::addImageAsync(page, [handle](Texture*) { finishStep(handle); });
        }
    }
    finishStep(handle);
}

} // namespace

void ArmatureCache::addFile(const std::string& path)
{
    if (!isLoaded(path))
        install(path, read(path));
}

void ArmatureCache::addFileAsync(const std::string& path, std::function<void(float)> progress)
{
    const std::weak_ptr handle = requests.emplace_back(std::make_shared<Request>(Request{path, std::move(progress)}));
    const auto reading = std::make_shared<Reading>();
    // Stays empty for a loaded file, which still takes its place in the queue and gets its answer.
    std::function<void()> work;
    if (!isLoaded(path))
        work = [reading, path] { *reading = read(path); };
    Jobs::run(std::move(work), [handle, reading] { loadPages(handle, std::move(*reading)); });
}

void ArmatureCache::removeFile(const std::string& path)
{
    files.erase(path);
}

bool ArmatureCache::isLoaded(const std::string& path)
{
    return files.contains(path);
}

std::shared_ptr<const ArmatureData> ArmatureCache::find(std::string_view armatureName)
{
    // The map runs in order of path, so of two files with the same armature name the smaller path
    // wins.
    for (const auto& [path, data] : files)
        if (data->name == armatureName)
            return data;
    return nullptr;
}

void ArmatureCache::clear()
{
    files.clear();
    requests.clear();
    answered = 0;
}

} // namespace engine
