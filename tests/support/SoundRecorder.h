#pragma once

#include "support/EngineTest.h"

#include <cstdint>
#include <optional>
#include <vector>

/// Sets an environment variable for as long as it lives, and then puts back what was there.
class ScopedVariable {
public:
    ScopedVariable(std::string name, const std::string& value);
    ~ScopedVariable();
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    std::string name;
    std::optional<std::string> previous;
};

/// Opens the engine's audio on a sound card that writes to a file, at full volume and not silenced, whatever an
/// earlier test left. The test sounds hold one steady level, so what is heard is simply the sum of the levels that are
/// playing.
class SoundRecorder {
public:
    struct Frame {
        std::int16_t left, right;
    };

    SoundRecorder();
    ~SoundRecorder();

    /// Brings the limiter back to its resting gain, whatever was mixed before, as a second of silence does. Only while
    /// no sound card is open, since the card's thread runs the limiter too.
    static void settleLimiter();

    /// Writes a sound file and returns its absolute path.
    std::string makeSound(const std::string& name, int level, int frames = 1000) const;
    const std::string& folderPath() const { return folder.path(); }

    /// A stretch of what is mixed from now on.
    std::vector<Frame> listen() const;
    /// The left side's level, to the nearest hundred, if it is steady; -1 otherwise.
    int steadyLevel() const;
    /// How many frames were not silent since the recorder opened.
    long soundingFrames() const;

private:
    std::vector<Frame> recorded() const;

    TemporaryFolder folder;
    std::string file = folder.path() + "/output.raw";
    ScopedVariable driver{"SDL_AUDIODRIVER", "disk"}, output{"SDL_DISKAUDIOFILE", file},
        delay{"SDL_DISKAUDIODELAY", "2"};
};
