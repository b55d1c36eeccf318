/*
 * Plays the engine's audio into a raw file through SDL's disk driver and measures what arrives
 * there. The environment variables are members, so they are set before the constructor's body
 * opens the audio and put back after the destructor's body has closed it. A measurement waits for
 * the file to grow, then reads it whole and looks at the left side of its frames.
 */
#include "support/SoundRecorder.h"

#include "engine/audio/Audio.h"
#include "engine/audio/MasterBus.h"
#include "engine/audio/Mixer.h"
#include "engine/storage/FileUtils.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

namespace {

/// More than can have been mixed and not yet written.
constexpr std::size_t FRAMES_IN_FLIGHT = 8192;
constexpr std::size_t FRAMES_HEARD = 4096;

// Gives the value's bytes in the machine's own order, which must be little-endian to suit a WAV
// file.
template <class Number>
std::string bytesOf(Number value)
{
    return {reinterpret_cast<const char*>(&value), sizeof value};
}

} // namespace

ScopedVariable::ScopedVariable(std::string variable, const std::string& value) : name(std::move(variable))
{
    // A variable that was not set leaves previous empty, which tells the destructor to unset it
    // rather than set it to an empty text.
    if (const char* earlier = std::getenv(name.c_str()))
        previous = earlier;
    setenv(name.c_str(), value.c_str(), 1);
}

ScopedVariable::~ScopedVariable()
{
    if (previous)
        setenv(name.c_str(), previous->c_str(), 1);
    else
        unsetenv(name.c_str());
}

SoundRecorder::SoundRecorder()
{
    // The engine keeps its volumes, the limiter's gain and a silence that a crash asked for from one opening to the
    // next.
    engine::MasterBus::setSilenced(false);
    settleLimiter();
    engine::Audio::setBackgroundMusicVolume(1);
    engine::Audio::setEffectsVolume(1);
    engine::Audio::open();
    EXPECT_TRUE(engine::Mixer::isOpen());
}

SoundRecorder::~SoundRecorder()
{
    engine::Audio::close();
}

void SoundRecorder::settleLimiter()
{
    std::vector<std::int16_t> silence(2 * engine::MasterBus::SAMPLE_RATE);
    engine::MasterBus::process(silence);
}

std::string SoundRecorder::makeSound(const std::string& name, int level, int frames) const
{
    constexpr std::int16_t PCM = 1, CHANNELS = 2, FRAME_BYTES = 4, BITS = 16;
    constexpr int RATE = 44100;
    // The types carry the field widths: 2 + 2 + 4 + 4 + 2 + 2 = 16 bytes. RATE * FRAME_BYTES is an
    // int, 176400, and so takes four.
    const std::string format = bytesOf(PCM) + bytesOf(CHANNELS) + bytesOf(RATE) + bytesOf(RATE * FRAME_BYTES) +
                               bytesOf(FRAME_BYTES) + bytesOf(BITS);
    std::string samples;
    for (int i = 0; i < frames * CHANNELS; ++i)
        samples += bytesOf(static_cast<std::int16_t>(level));
    // The length counts the body without the id and itself. For 1000 frames the outer one is 4 +
    // 24 + 4008 = 4036.
    const auto chunk = [](const char* id, const std::string& body) {
        return id + bytesOf(static_cast<int>(body.size())) + body;
    };
    return folder.write(name, chunk("RIFF", "WAVE" + chunk("fmt ", format) + chunk("data", samples)));
}

std::vector<SoundRecorder::Frame> SoundRecorder::listen() const
{
    const auto written = [this] { return std::filesystem::file_size(file) / sizeof(Frame); };
    // Passes over the frames that were mixed before the call but had not reached the file.
    const std::size_t start = written() + FRAMES_IN_FLIGHT;
    while (written() < start + FRAMES_HEARD)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const std::vector<Frame> all = recorded();
    return {&all[start], &all[start] + FRAMES_HEARD};
}

int SoundRecorder::steadyLevel() const
{
    // minmax returns copies of the two frames, so the temporary vector may go.
    const auto [low, high] = std::ranges::minmax(listen(), {}, &Frame::left);
    // Levels from 1980 to 2010 differ by 30, which is steady, and (1980 + 50) / 100 * 100 gives
    // 2000.
    return high.left - low.left < 50 ? (low.left + 50) / 100 * 100 : -1;
}

long SoundRecorder::soundingFrames() const
{
    // Called only for its wait, after which all that was mixed before is in the file.
    listen();
    return std::ranges::count_if(recorded(), [](Frame frame) { return frame.left != 0; });
}

std::vector<SoundRecorder::Frame> SoundRecorder::recorded() const
{
    const std::string bytes = engine::FileUtils::readFile(file).value();
    // The division drops a last frame that is only partly written.
    std::vector<Frame> frames(bytes.size() / sizeof(Frame));
    std::memcpy(frames.data(), bytes.data(), frames.size() * sizeof(Frame));
    return frames;
}
