#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace engine {

/// A decoded effect. Whoever plays it keeps it alive, so it may be let go at any time.
class Sample;

/// One playing of a sample. Once that has ended the handle is stale, and calls with it do nothing.
struct Voice {
    std::uint64_t serial = 0;
};

/// The sound card's effect channels, on which `Audio` and any other effects engine play. Loading and playing belong to
/// the main thread; the calls that take a voice are safe on any.
class Mixer {
public:
    static constexpr int CHANNELS = 32;

    /// False when there is no sound card.
    static bool open();
    static void close();
    static bool isOpen();

    /// Null, and a note in the journal, when the file is missing or cannot be decoded.
    static std::shared_ptr<Sample> load(const std::string& path);
    /// Plays the sample once and `repeats` more times (-1: for ever). When all channels are busy, the oldest sound
    /// that would end anyway gives way. A `pitch` of 2 is an octave higher and twice as fast.
    static Voice play(std::shared_ptr<Sample> sample, int repeats, float volume, float pan, float pitch = 1);

    static bool isPlaying(Voice voice);
    static void stop(Voice voice);
    static void setPaused(Voice voice, bool paused);
    static void setVolume(Voice voice, float volume);
};

} // namespace engine
