#pragma once

#include <string>

namespace engine {

/// The simple audio engine: one piece of background music, and effects by file name. Without `open`, or with no sound
/// card, nothing is heard but everything else (ids, what counts as playing, the journal) stays the same.
class Audio {
public:
    static void open();
    static void close();

    static void preloadBackgroundMusic(const std::string& path);
    /// Replaces the music that is playing.
    static void playBackgroundMusic(const std::string& path, bool loop = false);
    static void stopBackgroundMusic(bool releaseData = false);
    static void pauseBackgroundMusic();
    static void resumeBackgroundMusic();
    /// Paused music does not count.
    static bool isBackgroundMusicPlaying();
    static void setBackgroundMusicVolume(float volume);
    /// Stops the music from a signal handler: takes no lock and allocates nothing. The whole output stays silent until
    /// music is played again.
    static void stopBackgroundMusicFromSignal() noexcept;

    static void preloadEffect(const std::string& path);
    /// An effect that is sounding plays on to its end.
    static void unloadEffect(const std::string& path);
    /// Returns the effect's id, or 0 when the file is missing. `pan` runs from -1 (left) to 1; the pitch is always 1.
    static int playEffect(const std::string& path, bool loop = false, float pitch = 1, float pan = 0, float gain = 1);
    static void stopEffect(int id);
    static void stopAllEffects();
    static void setEffectsVolume(float volume);
};

} // namespace engine
