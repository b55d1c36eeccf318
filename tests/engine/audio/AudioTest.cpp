/*
 * Checks sound by the samples that reach the output: a recorder stands in for the card, makes
 * files of a known level and measures what is heard. Music and effects are driven through their
 * public calls, while voices and the limiter are tested directly on the mixer and the master bus.
 * The last test runs with no usable driver and looks at the journal instead.
 */
#include "engine/audio/Audio.h"
#include "engine/audio/MasterBus.h"
#include "engine/audio/Mixer.h"
#include "support/SoundRecorder.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

TEST(Audio, MusicLoopsWithoutAGapAndObeysItsControls)
{
    const SoundRecorder card;
    Audio::playBackgroundMusic(card.makeSound("a.wav", 4000), true);
    EXPECT_EQ(card.steadyLevel(), 4000);
    Audio::setBackgroundMusicVolume(0.5f);
    EXPECT_EQ(card.steadyLevel(), 2000);
    Audio::pauseBackgroundMusic();
    EXPECT_EQ(card.steadyLevel(), 0);
    Audio::resumeBackgroundMusic();
    EXPECT_EQ(card.steadyLevel(), 2000);

    Audio::pauseBackgroundMusic();
    Audio::playBackgroundMusic(card.makeSound("b.wav", 6000), true);
    EXPECT_EQ(card.steadyLevel(), 3000) << "new music replaces paused music and keeps the volume";
    Audio::stopBackgroundMusicFromSignal();
    EXPECT_EQ(card.steadyLevel(), 0);
    EXPECT_FALSE(Audio::isBackgroundMusicPlaying());
}

TEST(Audio, EffectsAddUpAndFollowTheirVolume)
{
    const SoundRecorder card;
    const std::string sound = card.makeSound("a.wav", 4000);
    Audio::playEffect(sound);
    Audio::unloadEffect(sound);
    EXPECT_EQ(card.soundingFrames(), 1000) << "once, and to its end";

    const int first = Audio::playEffect(sound, true);
    // Adds 4000 * 0.5 to the first effect's 4000. The -1 puts this one wholly on the left, which
    // the silent right channel shows once the first is stopped.
    Audio::playEffect(sound, true, 1, -1, 0.5f);
    EXPECT_EQ(card.steadyLevel(), 6000);
    Audio::stopEffect(first);
    Audio::setEffectsVolume(0.5f);
    EXPECT_EQ(card.steadyLevel(), 1000);
    EXPECT_EQ(card.listen().front().right, 0);
    Audio::stopAllEffects();
    EXPECT_EQ(card.steadyLevel(), 0);
}

TEST(Audio, ACrowdOfEffectsSparesLoopsAndStaleVoicesDoNothing)
{
    const SoundRecorder card;
    const auto sample = Mixer::load(card.makeSound("long.wav", 100, 400000));
    const Voice loop = Mixer::play(sample, -1, 1, 0), oldest = Mixer::play(sample, 1000, 1, 0);
    Voice newest;
    // Makes one voice more than there are channels, so the last one has to push another out. It
    // takes the channel of the oldest that does not loop, and the outdated handle must not stop it
    // there.
    for (int i = 1; i < Mixer::CHANNELS; ++i)
        newest = Mixer::play(sample, 1000, 1, 0);
    EXPECT_FALSE(Mixer::isPlaying(oldest));
    Mixer::stop(oldest);
    EXPECT_TRUE(Mixer::isPlaying(newest));
    EXPECT_TRUE(Mixer::isPlaying(loop));
}

TEST(Audio, TheLimiterTurnsALoudMixDownInsteadOfClippingIt)
{
    MasterBus::setSilenced(false);
    SoundRecorder::settleLimiter();

    std::int16_t mix[] = {20000, -10000, 10000, 5000};
    MasterBus::process(mix);
    // Samples alternate left and right. One factor, 32767 / 20000 or about 1.64, applies to both
    // sides, so -10000 becomes -16383 and the balance is kept; the next frame still has nearly the
    // same factor.
    EXPECT_NEAR(mix[0], 32767, 2);
    EXPECT_NEAR(mix[1], -16383, 2);
    EXPECT_NEAR(mix[2], 16383, 10);
}

TEST(Audio, WithoutASoundCardItStillKeepsItsBooks)
{
    const ScopedVariable driver("SDL_AUDIODRIVER", "none-such");
    Audio::open();
    Journal::startRecording();
    // Drops what has been noted so far, so that the entries below come from this test's own calls.
    Journal::take();
    const TemporaryFolder folder;
    const std::string music = folder.write("music.ogg", "");
    Audio::playBackgroundMusic(music, true);
    EXPECT_TRUE(Audio::isBackgroundMusicPlaying());
    EXPECT_EQ(Audio::playEffect("gone.ogg"), 0);

    const Journal::Entries entries = Journal::take();
    EXPECT_THAT(entries.sounds, ElementsAre(music, "gone.ogg"));
    EXPECT_THAT(entries.missing, ElementsAre("file gone.ogg"));
    Audio::close();
}
