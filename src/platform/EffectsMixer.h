#pragma once

#include "engine/audio/Mixer.h"

#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

/// The phone's effects mixer, played on the engine's channels. Everything belongs to the main thread, except
/// `System::mixerSuspend` and `System::mixerResume`.
namespace platform::mixer {

class System;

enum class Mode { Once = 1, Loop = 2 };

/// A loaded effect.
class Sound {
public:
    /// Destroys the sound. Channels that loop it stop; the others play to their end.
    void release();

private:
    friend class System;
    System* system = nullptr;
    std::shared_ptr<engine::Sample> sample;
    Mode mode = Mode::Once;
};

/// What channels and groups share: a volume, which is multiplied by those of the groups above.
class ChannelControl {
public:
    explicit ChannelControl(System& owner) : system(owner) {}

    void setVolume(float level);
    /// Stops a channel, or every channel below a group. A channel that has ended is stale: nothing has an effect on it.
    void stop();

protected:
    friend class System;
    friend class ChannelGroup;

    float audibleVolume() const;
    bool isWithin(const ChannelControl& other) const;

    System& system;
    const ChannelControl* parent = nullptr;
    float volume = 1;
};

class ChannelGroup : public ChannelControl {
public:
    ChannelGroup(System& owner, std::string groupName) : ChannelControl(owner), name(std::move(groupName)) {}

    const std::string& getName() const { return name; }
    void addGroup(ChannelGroup* group);

private:
    std::string name;
};

/// One playing of a sound. It starts when it is first unpaused; pan, frequency and loop count are set before that.
class Channel : public ChannelControl {
public:
    using ChannelControl::ChannelControl;

    void setPan(float position) { pan = position; }
    /// How many times it repeats; -1 for ever.
    void setLoopCount(int count) { loopCount = count; }
    void setFrequency(float hertz) { frequency = hertz; }
    float getFrequency() const { return frequency; }
    void setPaused(bool pause);
    bool isPlaying() const;

private:
    friend class System;
    static constexpr float NATURAL_FREQUENCY = 44100;
    enum class State { Waiting, Started, Stopped };

    State state = State::Waiting;
    std::shared_ptr<engine::Sample> sample;
    engine::Voice voice;
    bool paused = true;
    float pan = 0, frequency = NATURAL_FREQUENCY;
    int loopCount = 0;
};

/// Owns the sounds and groups, and the channels while they play.
class System {
public:
    /// With more effects than channels, the oldest gives way.
    void init(int channelCount) { maxChannels = static_cast<std::size_t>(channelCount); }

    ChannelGroup* getMasterChannelGroup() { return &master; }
    ChannelGroup* createChannelGroup(const std::string& name);
    /// The path is a file's, or "file:///android_asset/" and an asset's. Null when it cannot be loaded.
    Sound* createSound(const std::string& path, Mode mode);
    std::shared_ptr<Channel> playSound(Sound* sound, ChannelGroup* group, bool paused);

    /// Holds every channel where it is, also those started meanwhile, until `mixerResume`.
    void mixerSuspend() { setSuspended(true); }
    void mixerResume() { setSuspended(false); }

private:
    friend class Sound;
    friend class ChannelControl;
    friend class ChannelGroup;
    friend class Channel;

    void release(const Sound& sound);
    void setPaused(Channel& channel, bool paused);
    void stopWithin(const ChannelControl& control);
    void refreshVolumes();
    void setSuspended(bool suspend);
    static void halt(Channel& channel);

    std::mutex mutex; ///< guards the channels and `suspended`
    std::vector<std::shared_ptr<Channel>> channels;
    bool suspended = false;
    std::size_t maxChannels = engine::Mixer::CHANNELS;
    ChannelGroup master{*this, "Master"};
    std::list<ChannelGroup> groups;
    std::list<Sound> sounds;
};

/// Makes a system, which lives until the process ends.
System* FMOD_System_Create();

} // namespace platform::mixer
