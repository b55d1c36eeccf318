/*
 * Plays effects on the library's channels, and gives callers a serial number rather than a channel
 * number. Playing picks a channel, halts it, writes the new serial and the sample into that
 * channel's slot and starts it. Later calls look the voice's serial up in the slots under
 * slotsMutex, and find nothing once another sound has taken the channel. A sample loaded while no
 * device is open holds no sound, and playing it gives a voice that matches nothing.
 */
#include "engine/audio/Mixer.h"

#include "engine/audio/MasterBus.h"
#include "engine/core/Journal.h"
#include "engine/storage/FileUtils.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <mutex>
#include <tuple>
#include <vector>

namespace engine {

class Sample {
public:
    std::string path;
    std::vector<Uint8> resampled; ///< what `chunk` plays, in a copy made for another pitch
    // Declared after the buffer, and so destroyed before it, since the chunk of a resampled copy
    // points into that buffer without owning it.
    std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk}; ///< null with no sound card
};

namespace {

constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;

// The sound last started on the channel of the same index. It stays after the sound ends, until
// the channel is used again or the mixer closes, and keeps the samples alive meanwhile.
struct Slot {
    std::uint64_t serial = 0;
    std::shared_ptr<Sample> sample;
    bool endless = false;
};

std::mutex slotsMutex;
std::array<Slot, Mixer::CHANNELS> slots;
std::uint64_t lastSerial = 0;
bool deviceOpen = false;

void finishMix(void*, Uint8* stream, int bytes)
{
    // The length comes in bytes and two make one value, so 1024 stereo frames are 4096 bytes and
    // 2048 values.
    MasterBus::process({reinterpret_cast<std::int16_t*>(stream), static_cast<std::size_t>(bytes) / 2});
}

int chooseChannel()
{
    // The smallest tuple wins: free channels before busy ones, sounds that end before endless
    // ones, then the lowest serial. With all busy, a sound of serial 9 that ends gives way before
    // an endless one of serial 5. A paused channel counts as busy.
    const auto claim = [](int channel) {
        const Slot& slot = slots[channel];
        const bool busy = Mix_Playing(channel) != 0;
        return std::tuple(busy, busy && slot.endless, slot.serial);
    };
    int best = 0;
    for (int channel = 1; channel < Mixer::CHANNELS; ++channel)
        if (claim(channel) < claim(best))
            best = channel;
    return best;
}

template <class Operation>
void withChannel(Voice voice, Operation operation)
{
    const std::scoped_lock lock(slotsMutex);
    const auto slot = std::ranges::find(slots, voice.serial, &Slot::serial);
    // Serial 0 belongs to a default voice and also to slots never used, so it would otherwise find
    // one of those.
    if (voice.serial != 0 && slot != slots.end())
        operation(static_cast<int>(slot - slots.begin()));
}

Uint8 sideLevel(float towardsSide)
{
    // Only the far side is turned down: a pan of 0.5 gives left 127 and right 255, the centre 255
    // to both.
    return static_cast<Uint8>(255 * std::clamp(1 + towardsSide, 0.0f, 1.0f));
}

/// The library's channels have one speed, so another pitch takes a resampled copy.
std::shared_ptr<Sample> atPitch(const std::shared_ptr<Sample>& sample, float pitch)
{
    constexpr float LOWEST = 0.125f, HIGHEST = 8;
    // The samples are declared to run at pitch times the real rate, so converting them to the real
    // rate leaves about half as many frames for a pitch of 2.
    const int rate = static_cast<int>(MasterBus::SAMPLE_RATE * std::clamp(pitch, LOWEST, HIGHEST));
    SDL_AudioCVT conversion;
    // Zero means that nothing needs converting, a negative result that the conversion is not
    // possible.
    if (SDL_BuildAudioCVT(&conversion, AUDIO_S16SYS, STEREO, rate, AUDIO_S16SYS, STEREO, MasterBus::SAMPLE_RATE) <= 0)
        return sample;

    const Mix_Chunk& original = *sample->chunk;
    const auto copy = std::make_shared<Sample>();
    copy->resampled.assign(original.abuf, original.abuf + original.alen);
    copy->resampled.resize(std::size_t{original.alen} * static_cast<std::size_t>(conversion.len_mult));
    conversion.buf = copy->resampled.data();
    conversion.len = static_cast<int>(original.alen);
    if (SDL_ConvertAudio(&conversion) == 0)
        copy->chunk.reset(Mix_QuickLoad_RAW(conversion.buf, static_cast<Uint32>(conversion.len_cvt)));
    return copy->chunk ? copy : sample;
}

/// Keeps the ALSA library from writing its own lines to standard error while the device is sought: with no sound card
/// it writes several, and the game says in one line of its own that it plays silently. SDL loads the library at run
/// time, so it is reached the same way, and nothing happens where it is not installed.
class QuietAlsa {
public:
    QuietAlsa() : library(dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL))
    {
        if (library)
            setHandler = reinterpret_cast<SetHandler>(dlsym(library, "snd_lib_error_set_handler"));
        if (setHandler)
            setHandler(ignore);
    }
    ~QuietAlsa()
    {
        if (setHandler)
            setHandler(nullptr); // the library's own again
        if (library)
            dlclose(library);
    }
    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format, ...);
    using SetHandler = int (*)(Handler);

    static void ignore(const char*, int, const char*, int, const char*, ...) {}

    void* library;
    SetHandler setHandler = nullptr;
};

} // namespace

bool Mixer::open()
{
    if (deviceOpen)
        return true;
    const QuietAlsa quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0)
        return false;
    // The final 0 permits no change of format, which lets finishMix() and atPitch() count on
    // 16-bit stereo.
    if (Mix_OpenAudioDevice(MasterBus::SAMPLE_RATE, AUDIO_S16SYS, STEREO, BUFFER_FRAMES, nullptr, 0) != 0) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    if (SDL_GetTicks() == 0) // the library marks a paused channel with the tick count, and takes 0 for not paused
        SDL_Delay(2);
    Mix_AllocateChannels(CHANNELS);
    Mix_SetPostMix(finishMix, nullptr);
    deviceOpen = true;
    return true;
}

void Mixer::close()
{
    if (!deviceOpen)
        return;
    const std::scoped_lock lock(slotsMutex);
    Mix_HaltChannel(-1);
    slots = {};
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    deviceOpen = false;
}

bool Mixer::isOpen()
{
    return deviceOpen;
}

std::shared_ptr<Sample> Mixer::load(const std::string& path)
{
    auto sample = std::make_shared<Sample>();
    sample->path = path;
    if (deviceOpen)
        sample->chunk.reset(Mix_LoadWAV(FileUtils::assetPath(path).c_str()));
    if (deviceOpen ? sample->chunk != nullptr : FileUtils::fileExists(path))
        return sample;
    Journal::missing("file", path);
    return nullptr;
}

Voice Mixer::play(std::shared_ptr<Sample> sample, int repeats, float volume, float pan, float pitch)
{
    Journal::sound(sample->path);
    if (!deviceOpen || !sample->chunk)
        return {};
    sample = atPitch(sample, pitch);

    const std::scoped_lock lock(slotsMutex);
    const int channel = chooseChannel();
    // Halted before the slot is overwritten, which may drop the last reference to what was
    // playing. The library also forgets a channel's panning when its sound ends, so the halt must
    // come before Mix_SetPanning().
    Mix_HaltChannel(channel);
    slots[channel] = {++lastSerial, sample, repeats < 0};
    Mix_Volume(channel, MasterBus::mixVolume(volume));
    Mix_SetPanning(channel, sideLevel(-pan), sideLevel(pan));
    Mix_PlayChannel(channel, sample->chunk.get(), repeats);
    return {lastSerial};
}

bool Mixer::isPlaying(Voice voice)
{
    bool playing = false;
    withChannel(voice, [&](int channel) { playing = Mix_Playing(channel) != 0; });
    return playing;
}

void Mixer::stop(Voice voice)
{
    withChannel(voice, Mix_HaltChannel);
}

void Mixer::setPaused(Voice voice, bool paused)
{
    withChannel(voice, paused ? Mix_Pause : Mix_Resume);
}

void Mixer::setVolume(Voice voice, float volume)
{
    withChannel(voice, [&](int channel) { Mix_Volume(channel, MasterBus::mixVolume(volume)); });
}

} // namespace engine
