#pragma once

#include "game/Prelude.h"

#include <atomic>
#include <map>
#include <memory>
#include <string>

namespace platform::mixer {
class Channel;
class ChannelGroup;
class Sound;
class System;
} // namespace platform::mixer

namespace vexmoor {

/// The route that sound effects take on Android 5 and later: the platform's effects mixer, with sounds cached by path.
/// Before `Init` every call does nothing. Music always stays with the engine, so the music members are empty.
class FmodAudioEngine {
public:
    static inline std::atomic<platform::mixer::System*> gSystem = nullptr; ///< the activity's thread reads it too
    static inline platform::mixer::ChannelGroup* pChannelGroup = nullptr;
    static inline std::map<std::string, platform::mixer::Sound*> gSound; ///< null where creation failed
    static inline std::map<unsigned, std::shared_ptr<platform::mixer::Channel>> gSoundChannel;
    static inline unsigned iSoundChannelCount = 0;
    static inline platform::mixer::Channel* gChannel = nullptr;

    static void Init();

    static void preloadEffect(const std::string& path);
    static void unloadEffect(const std::string& path);
    /// Returns the effect's id; 0 also when the sound could not be created.
    static unsigned playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0,
                               float gain = 1);
    static void stopAllEffects();
    static void setEffectsVolume(float volume);
    static void pauseAllEffects() {}

    static void preloadBackgroundMusic(const std::string&) {}
    static void playBackgroundMusic(const std::string&, bool) {}
    static void stopBackgroundMusic(bool) {}
    static void pauseBackgroundMusic() {}
    static void resumeBackgroundMusic() {}
    static void rewindBackgroundMusic() {}
    static bool isBackgroundMusicPlaying() { return true; }
};

} // namespace vexmoor
