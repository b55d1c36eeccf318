/*
 * Walks the built asset folder, picks files by extension and by a piece of their text, and pushes
 * them through the engine's own loaders. The paths come from assets(), and what a loader could not
 * find surfaces through missing(). The sprite frame cache outlives a single load, so the tests
 * that depend on it call keepOnlyResidentFrames() before they load the files they judge.
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/storage/FileUtils.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/Widget.h"
#include "support/EngineTest.h"
#include "support/SoundRecorder.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>

using namespace engine;
using testing::IsEmpty;

namespace {

const std::vector<std::string> HUB_SHEETS{"UI/CommonBG/Stone.plist", "UI/MainMenu/mainmenu_btns.plist",
                                          "UI/MainMenu/main_menu_flash_plist.plist"};
const std::vector<std::string> BATTLE_SHEETS{"Game/game_images.plist"};

/// Loads every file that the content build made, as the game would.
class AssetsTest : public EngineTest {
protected:
    /// The assets with this extension whose text holds `mark`. Finding none is a failure.
    static std::vector<std::string> assets(std::string_view extension, std::string_view mark = {})
    {
        // Paths are cut relative to this root, because the loaders take them in that form and the
        // layout test looks for a leading "UI/".
        const std::filesystem::path root = FileUtils::assetPath("");
        std::vector<std::string> paths;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
            const std::string path = entry.path().lexically_relative(root).string();
            // The text is read only after the extension matches and only if a mark was given, so
            // pictures and sounds are not read here as text.
            if (path.ends_with(extension) && (mark.empty() || textOf(path).find(mark) != std::string::npos))
                paths.push_back(path);
        }
        // Directory iteration has no promised order; sorting makes loads and failures come in the
        // same order on each run.
        std::ranges::sort(paths);
        // The callers loop over the result, so an empty list would otherwise let them pass without
        // checking a thing.
        EXPECT_THAT(paths, testing::Not(IsEmpty())) << extension;
        return paths;
    }

    static std::string textOf(const std::string& path)
    {
        // A file that cannot be opened yields an empty string, which matches no mark.
        std::ifstream file(FileUtils::assetPath(path));
        return {std::istreambuf_iterator<char>(file), {}};
    }

    /// Forgets every atlas but those that the game never unloads, so that nothing passes by the luck of its order.
    static void keepOnlyResidentFrames()
    {
        SpriteFrameCache::clear();
        for (const char* atlas : {"Game/cardview.plist", "tutorial.plist"})
            SpriteFrameCache::addSpriteFramesWithFile(atlas);
    }
};

TEST_F(AssetsTest, EveryPictureDecodesAndFitsATexture)
{
    constexpr int MAX_TEXTURE_SIDE = 4096;
    for (const char* extension : {".png", ".jpg"}) {
        for (const std::string& path : assets(extension)) {
            const auto image = Image::load(path);
            // Stops the whole test at the first picture that fails, since the next line reads
            // through the pointer.
            ASSERT_TRUE(image) << path;
            EXPECT_LE(std::max(image->width, image->height), MAX_TEXTURE_SIDE) << path;
        }
    }
}

TEST_F(AssetsTest, TheTwoHalvesOfEachBattlefieldSpanIt)
{
    constexpr float OVERLAP = 3, FIELD_WIDTH = 1600;
    for (const std::string land : {"china", "menggu", "riben", "bosi", "ouzhou", "maya"}) {
        const Texture* left = TextureCache::addImage(land + "_1.jpg");
        const Texture* right = TextureCache::addImage(land + "_2.jpg");
        ASSERT_TRUE(left && right) << land;
        // Passes when the widths less the overlap come to 1600, 1601 or 1602, so two halves of 802
        // pixels fit: 802 - 3 + 802 = 1601.
        EXPECT_NEAR(left->getContentSize().width - OVERLAP + right->getContentSize().width, FIELD_WIDTH + 1, 1) << land;
    }
}

TEST_F(AssetsTest, EveryAtlasAndParticleFileLoads)
{
    // Atlases and particle files share the .plist extension; the opening tag tells them apart.
    for (const std::string& path : assets(".plist", "<atlas")) {
        SpriteFrameCache::addSpriteFramesWithFile(path);
        EXPECT_TRUE(SpriteFrameCache::isLoaded(path)) << path;
    }
    // Drops the atlases just loaded, so that a particle file cannot lean on a frame which merely
    // happens to be in memory.
    keepOnlyResidentFrames();
    for (const std::string& path : assets(".plist", "<particles"))
        EXPECT_NE(ParticleSystem::create(path), nullptr) << path;
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(AssetsTest, EveryLayoutFindsItsPictures)
{
    for (const std::string& path : assets(".ExportJson", R"("root":{)")) {
        // Reset for each layout, or the sheets that an earlier one brought in would hide a missing
        // reference in this one.
        keepOnlyResidentFrames();
        // Besides its own frames, a layout may use the sheets of the scene that shows it: the hub's or the battle's.
        for (const std::string& sheet : path.starts_with("UI/") ? HUB_SHEETS : BATTLE_SHEETS)
            SpriteFrameCache::addSpriteFramesWithFile(sheet);
        LayoutReader::load(path);
        EXPECT_THAT(missing(), IsEmpty()) << path;
    }
}

TEST_F(AssetsTest, EveryMovementOfEveryArmaturePlays)
{
    for (const std::string& path : assets(".ExportJson", R"("armature":)")) {
        // Parsed apart from the engine, to learn the armature's name and the name and length of
        // each movement to play.
        const auto file = nlohmann::json::parse(textOf(path));
        keepOnlyResidentFrames();
        ArmatureCache::addFile(path);
        Armature* armature = Armature::create(file["armature"].get<std::string>());
        ASSERT_NE(armature, nullptr) << path;
        // It has to be in the running scene for the time that pass() spends to reach it.
        scene()->addChild(armature);
        for (const auto& movement : file["movements"]) {
            armature->play(movement["name"].get<std::string>());
            // Plays for the movement's full length, so pictures shown late in it are asked for
            // too.
            pass(movement["duration"]);
        }
        armature->removeFromParent();
        EXPECT_THAT(missing(), IsEmpty()) << path;
    }
}

TEST_F(AssetsTest, EverySoundDecodes)
{
    const SoundRecorder card; // without a sound card the engine only checks that a file is there
    for (const std::string& path : assets(".ogg")) {
        Audio::preloadEffect(path);
        // Unloading at once keeps the decoded sounds from piling up in memory over the loop.
        Audio::unloadEffect(path);
    }
    EXPECT_THAT(missing(), IsEmpty());
}

} // namespace
