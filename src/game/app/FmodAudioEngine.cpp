/*
 * Creates sounds on preload or first play, keeps them by path, and plays them on channels under
 * one group, whose volume therefore covers all the effects.
 */
#include "game/app/FmodAudioEngine.h"

#include "platform/EffectsMixer.h"

namespace vexmoor {

namespace mixer = platform::mixer;

namespace {
constexpr int CHANNEL_COUNT = 32;
constexpr int LOOP_FOR_EVER = -1;
} // namespace

void FmodAudioEngine::Init()
{
    mixer::System* system = mixer::FMOD_System_Create();
    system->init(CHANNEL_COUNT);
    pChannelGroup = system->createChannelGroup("Channel Group");
    system->getMasterChannelGroup()->addGroup(pChannelGroup);
    // Published last, so that another thread reading the atomic does not meet a system that is
    // still being set up.
    gSystem = system;
}

void FmodAudioEngine::preloadEffect(const std::string& path)
{
    if (mixer::System* system = gSystem) {
        // Releases the sound already cached for this path, whose pointer the assignment would
        // overwrite.
        unloadEffect(path);
        gSound[path] = system->createSound(path, mixer::Mode::Loop);
    }
}

void FmodAudioEngine::unloadEffect(const std::string& path)
{
    if (const auto entry = gSound.extract(path); entry && entry.mapped())
        entry.mapped()->release();
}

unsigned FmodAudioEngine::playEffect(const std::string& path, bool loop, float pitch, float pan, float gain)
{
    // A failed creation is cached as null and counts as contained, so playing does not retry it;
    // another preload does.
    if (!gSound.contains(path))
        preloadEffect(path);
    const auto found = gSound.find(path);
    if (found == gSound.end() || !found->second)
        return 0;

    // Started paused, so that pan, pitch and volume are set before anything is heard.
    const auto channel = gSystem.load()->playSound(found->second, pChannelGroup, true);
    channel->setPan(pan);
    channel->setFrequency(channel->getFrequency() * pitch);
    channel->setVolume(gain);
    // The sound was created in loop mode, so the count alone decides between repeating and playing
    // once.
    channel->setLoopCount(loop ? LOOP_FOR_EVER : 0);
    channel->setPaused(false);
    gSoundChannel[iSoundChannelCount] = channel;
    return iSoundChannelCount++;
}

void FmodAudioEngine::stopAllEffects()
{
    for (const auto& [id, channel] : gSoundChannel)
        channel->stop();
    gSoundChannel.clear();
}

void FmodAudioEngine::setEffectsVolume(float volume)
{
    if (pChannelGroup)
        pChannelGroup->setVolume(volume);
}

} // namespace vexmoor
