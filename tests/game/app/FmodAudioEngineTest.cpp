/*
 * Plays effects through the game's audio engine into a recorder and checks how long and how loud
 * the result is. The engine keeps its system, sounds and channels in static members, so the
 * fixture resets them before each test, and most tests then begin with Init. The pause and resume
 * entry points of the Android activity are called directly, with null arguments.
 */
#include "game/app/FmodAudioEngine.h"

#include "engine/storage/FileUtils.h"
#include "game/app/JniUtil.h"
#include "support/SoundRecorder.h"

using namespace vexmoor;

class EffectsRouteTest : public testing::Test {
protected:
    EffectsRouteTest()
    {
        // A run makes one effects system; each test starts from before it, with no sound cached.
        FmodAudioEngine::gSystem = nullptr;
        FmodAudioEngine::pChannelGroup = nullptr;
        FmodAudioEngine::gSound.clear();
        FmodAudioEngine::gSoundChannel.clear();
        FmodAudioEngine::iSoundChannelCount = 0;
        FmodAudioEngine::gChannel = nullptr;
        FileUtils::setAssetRoot(card.folderPath());
        // One sounding loop gives a steady level of 2000, and the sound lasts 1000 frames at its
        // normal pitch.
        card.makeSound("hum.wav", 2000);
    }

    SoundRecorder card;
    const std::string hum = "file:///android_asset/hum.wav";
};

TEST_F(EffectsRouteTest, DoesNothingBeforeItIsStarted)
{
    // Without Init there is no effects system, so each of these calls must return quietly and no
    // sound may start.
    Java_com_vorq_vexmoor_AppActivity_setStateStop(nullptr, nullptr);
    Java_com_vorq_vexmoor_AppActivity_setStateStart(nullptr, nullptr);
    FmodAudioEngine::setEffectsVolume(1);
    EXPECT_EQ(FmodAudioEngine::playEffect(hum, true), 0u);
    EXPECT_EQ(card.soundingFrames(), 0);
}

TEST_F(EffectsRouteTest, PlaysAssetsOnceOrLoopingAndNumbersThem)
{
    FmodAudioEngine::Init();
    EXPECT_EQ(FmodAudioEngine::playEffect(hum), 0u);
    EXPECT_EQ(card.soundingFrames(), 1000);

    EXPECT_EQ(FmodAudioEngine::playEffect(hum, true), 1u);
    // A sound that cannot be loaded answers 0 and uses up no number, so the next effect gets 2.
    EXPECT_EQ(FmodAudioEngine::playEffect("file:///android_asset/gone.ogg"), 0u);
    EXPECT_EQ(FmodAudioEngine::playEffect(hum, true), 2u);
    // Two loops of 2000 add up to 4000, as the effect played once has already run out. A volume of
    // 0.25 brings the sum to 1000.
    EXPECT_EQ(card.steadyLevel(), 4000);
    FmodAudioEngine::setEffectsVolume(0.25f);
    EXPECT_EQ(card.steadyLevel(), 1000);

    FmodAudioEngine::stopAllEffects(); // the first channel is stale by now
    EXPECT_EQ(card.steadyLevel(), 0);
    EXPECT_TRUE(FmodAudioEngine::gSoundChannel.empty());
    // Stopping empties the table of channels but does not restart the numbering.
    EXPECT_EQ(FmodAudioEngine::playEffect(hum), 3u);
}

TEST_F(EffectsRouteTest, AnOctaveHigherTakesHalfAsLong)
{
    FmodAudioEngine::Init();
    // The third argument scales the pitch: at 2 the 1000 frames shrink to about 500.
    FmodAudioEngine::playEffect(hum, false, 2);
    EXPECT_NEAR(card.soundingFrames(), 500, 2);
}

TEST_F(EffectsRouteTest, TheActivitySuspendsAndResumesEveryChannel)
{
    FmodAudioEngine::Init();
    FmodAudioEngine::playEffect(hum, true);
    Java_com_vorq_vexmoor_AppActivity_setStateStop(nullptr, nullptr);
    // An effect started during the suspension must stay silent too, and then resume with the
    // first. That is why the level afterwards is that of two loops.
    FmodAudioEngine::playEffect(hum, true);
    EXPECT_EQ(card.steadyLevel(), 0);
    Java_com_vorq_vexmoor_AppActivity_setStateStart(nullptr, nullptr);
    EXPECT_EQ(card.steadyLevel(), 4000);
}

TEST_F(EffectsRouteTest, PreloadingAgainReleasesTheEarlierSound)
{
    FmodAudioEngine::Init();
    FmodAudioEngine::playEffect(hum, true);
    FmodAudioEngine::preloadEffect(hum);
    EXPECT_EQ(card.steadyLevel(), 0) << "the loop ends with the sound that it played";
    FmodAudioEngine::playEffect(hum, true);
    // Only the new loop is heard. A level of 4000 would mean that the old one had survived the
    // preload.
    EXPECT_EQ(card.steadyLevel(), 2000);
}
