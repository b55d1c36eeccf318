#pragma once

#include "support/EngineTest.h"

#include <cstdint>
#include <vector>

/// Opens the engine's audio on a sound card that writes to a file. The test sounds hold one steady level, so what is
/// heard is simply the sum of the levels that are playing.
class SoundRecorder {
public:
    struct Frame {
        std::int16_t left, right;
    };

    SoundRecorder();
    ~SoundRecorder();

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
};
