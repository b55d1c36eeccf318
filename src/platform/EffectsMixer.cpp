/*
 * Maps sounds, channels and nested groups onto the engine's mixer. A System creates them all, and
 * a channel waits without a voice until it is first unpaused, when setPaused starts it. Volumes
 * multiply up the chain of parents and are sent again to the voices after a change. One mutex
 * guards the channel list and the suspended flag, because suspending may come from another thread.
 */
#include "platform/EffectsMixer.h"

#include <algorithm>

namespace platform::mixer {

using engine::Mixer;

// The pointer is dangling after this call, as the system erases the sound from its list.
void Sound::release()
{
    system->release(*this);
}

void ChannelControl::setVolume(float level)
{
    volume = level;
    system.refreshVolumes();
}

void ChannelControl::stop()
{
    system.stopWithin(*this);
}

float ChannelControl::audibleVolume() const
{
    // A channel at 0.5 in a group at 0.5 below a master at 1 is heard at 0.25.
    return parent ? volume * parent->audibleVolume() : volume;
}

bool ChannelControl::isWithin(const ChannelControl& other) const
{
    // A control is within itself, so stopping a channel matches that channel, and stopping a group
    // matches all below it.
    return this == &other || (parent && parent->isWithin(other));
}

void ChannelGroup::addGroup(ChannelGroup* group)
{
    group->parent = this;
    system.refreshVolumes();
}

void Channel::setPaused(bool pause)
{
    system.setPaused(*this, pause);
}

bool Channel::isPlaying() const
{
    // A waiting channel counts as playing, or playSound would drop it from the list before its
    // first unpausing.
    return state == State::Waiting || (state == State::Started && Mixer::isPlaying(voice));
}

ChannelGroup* System::createChannelGroup(const std::string& name)
{
    // A list keeps its elements in place, so the pointers handed out stay valid as more are added.
    return &groups.emplace_back(*this, name);
}

Sound* System::createSound(const std::string& path, Mode mode)
{
    constexpr std::string_view ASSET_SCHEME = "file:///android_asset/";
    auto sample = Mixer::load(path.starts_with(ASSET_SCHEME) ? path.substr(ASSET_SCHEME.size()) : path);
    if (!sample)
        return nullptr;
    Sound& sound = sounds.emplace_back();
    sound.system = this;
    sound.sample = std::move(sample);
    sound.mode = mode;
    return &sound;
}

std::shared_ptr<Channel> System::playSound(Sound* sound, ChannelGroup* group, bool paused)
{
    auto channel = std::make_shared<Channel>(*this);
    channel->parent = group ? group : &master;
    channel->sample = sound->sample;
    channel->loopCount = sound->mode == Mode::Loop ? -1 : 0;
    {
        const std::scoped_lock lock(mutex);
        std::erase_if(channels, [](const auto& other) { return !other->isPlaying(); });
        if (!channels.empty() && channels.size() >= maxChannels) {
            const auto loops = [](const auto& other) { return other->loopCount < 0; };
            // False sorts before true, so the first channel that does not loop for ever is chosen:
            // of loop, A, B it is A. New channels go to the back, so the first is the oldest. If
            // all loop, the oldest loop gives way.
            const auto oldest = std::ranges::min_element(channels, {}, loops);
            halt(**oldest);
            channels.erase(oldest);
        }
        channels.push_back(channel);
    }
    // Outside the block above, since setPaused locks the same mutex, which is not recursive.
    setPaused(*channel, paused);
    return channel;
}

void System::release(const Sound& sound)
{
    const std::scoped_lock lock(mutex);
    for (const auto& channel : channels)
        if (channel->sample == sound.sample && channel->loopCount < 0)
            halt(*channel);
    sounds.remove_if([&](const Sound& other) { return &other == &sound; });
}

void System::setPaused(Channel& channel, bool paused)
{
    const std::scoped_lock lock(mutex);
    channel.paused = paused;
    // Only a waiting channel starts, so a stopped one cannot be revived. The mixer takes a speed
    // ratio: 22050 over 44100 plays at 0.5.
    if (channel.state == Channel::State::Waiting && !paused) {
        channel.state = Channel::State::Started;
        // It starts mute, so that nothing slips out before a suspended mixer holds it.
        channel.voice = Mixer::play(channel.sample, channel.loopCount, suspended ? 0 : channel.audibleVolume(),
                                    channel.pan, channel.frequency / Channel::NATURAL_FREQUENCY);
    }
    Mixer::setPaused(channel.voice, paused || suspended);
    Mixer::setVolume(channel.voice, channel.audibleVolume());
}

void System::stopWithin(const ChannelControl& control)
{
    const std::scoped_lock lock(mutex);
    for (const auto& channel : channels)
        if (channel->isWithin(control))
            halt(*channel);
}

void System::refreshVolumes()
{
    const std::scoped_lock lock(mutex);
    for (const auto& channel : channels)
        Mixer::setVolume(channel->voice, channel->audibleVolume());
}

void System::setSuspended(bool suspend)
{
    const std::scoped_lock lock(mutex);
    suspended = suspend;
    // Each channel keeps its own paused flag, so resuming leaves those paused by the game silent.
    for (const auto& channel : channels)
        Mixer::setPaused(channel->voice, channel->paused || suspended);
}

// The callers hold the mutex. The list is left alone, so this can be called while looping over it.
void System::halt(Channel& channel)
{
    Mixer::stop(channel.voice);
    channel.state = Channel::State::Stopped;
}

System* FMOD_System_Create()
{
    // A list, because a System holds a mutex and cannot be moved, and its sounds and channels
    // point back to it.
    static std::list<System> systems;
    return &systems.emplace_back();
}

} // namespace platform::mixer
