/*
 * Plays one piece of music through SDL_mixer and effects through `Mixer`, and keeps its own record
 * of both. The record changes whether or not the mixer is open, while SDL_mixer's playback calls
 * are made only when there is something to act on. Music and effects are loaded on first use and
 * cached by path. Silencing from a signal bypasses the record and sets a flag in `MasterBus`,
 * which the next music played clears.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/MasterBus.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Journal.h"
#include "engine/storage/FileUtils.h"

#include <SDL_mixer.h>

#include <map>

namespace engine {

namespace {

using Stream = std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)>;

enum class MusicState { Stopped, Playing, Paused };

// `gain` is kept without the effects volume, so that a new volume can be applied afresh.
struct Effect {
    Voice voice;
    float gain;
};

std::map<std::string, Stream> streams; ///< the streams are null with no sound card
std::string musicPath;
MusicState musicState = MusicState::Stopped;
float musicVolume = 1;

std::map<std::string, std::shared_ptr<Sample>> samples; ///< null where loading failed
std::map<int, Effect> effects;
int lastEffectId = 0;
float effectsVolume = 1;

} // namespace

// A volume set before opening was only remembered, and takes effect here.
void Audio::open()
{
    if (Mixer::open())
        setBackgroundMusicVolume(musicVolume);
}

// Music and samples are released while the mixer is still open.
void Audio::close()
{
    stopBackgroundMusic();
    stopAllEffects();
    streams.clear();
    samples.clear();
    Mixer::close();
}

void Audio::preloadBackgroundMusic(const std::string& path)
{
    if (streams.contains(path))
        return;
    // With the mixer closed, a null stream is stored for a file that exists, so playing it still
    // counts.
    Stream stream(Mixer::isOpen() ? Mix_LoadMUS(FileUtils::assetPath(path).c_str()) : nullptr, Mix_FreeMusic);
    if (Mixer::isOpen() ? stream != nullptr : FileUtils::fileExists(path))
        streams.emplace(path, std::move(stream));
    else
        Journal::missing("file", path);
}

void Audio::playBackgroundMusic(const std::string& path, bool loop)
{
    Journal::sound(path);
    stopBackgroundMusic();
    preloadBackgroundMusic(path);
    const auto found = streams.find(path);
    if (found == streams.end())
        return;
    musicPath = path;
    musicState = MusicState::Playing;
    MasterBus::setSilenced(false);
    if (found->second)
        Mix_PlayMusic(found->second.get(), loop ? -1 : 0);
}

// `musicPath` survives a stop, so a later call can still release that music.
void Audio::stopBackgroundMusic(bool releaseData)
{
    musicState = MusicState::Stopped;
    if (Mixer::isOpen())
        Mix_HaltMusic();
    if (releaseData)
        streams.erase(musicPath);
}

void Audio::pauseBackgroundMusic()
{
    if (musicState != MusicState::Playing)
        return;
    musicState = MusicState::Paused;
    if (Mixer::isOpen())
        Mix_PauseMusic();
}

void Audio::resumeBackgroundMusic()
{
    if (musicState != MusicState::Paused)
        return;
    musicState = MusicState::Playing;
    if (Mixer::isOpen())
        Mix_ResumeMusic();
}

// `musicState` stays `Playing` when a piece ends by itself, so SDL_mixer is asked too. With the
// mixer closed, a piece counts until it is paused, stopped or silenced.
bool Audio::isBackgroundMusicPlaying()
{
    return musicState == MusicState::Playing && !MasterBus::isSilenced() && (!Mixer::isOpen() || Mix_PlayingMusic());
}

void Audio::setBackgroundMusicVolume(float volume)
{
    musicVolume = volume;
    if (Mixer::isOpen())
        Mix_VolumeMusic(MasterBus::mixVolume(volume));
}

void Audio::stopBackgroundMusicFromSignal() noexcept
{
    MasterBus::setSilenced(true);
}

void Audio::preloadEffect(const std::string& path)
{
    // A failed load is stored as null and is not tried again until the entry is dropped.
    if (!samples.contains(path))
        samples[path] = Mixer::load(path);
}

void Audio::unloadEffect(const std::string& path)
{
    samples.erase(path);
}

int Audio::playEffect(const std::string& path, bool loop, float, float pan, float gain)
{
    preloadEffect(path);
    const auto& sample = samples[path];
    if (!sample) {
        Journal::sound(path);
        return 0;
    }
    // Drops effects that have ended, so the map does not grow with each call.
    std::erase_if(effects, [](const auto& entry) { return !Mixer::isPlaying(entry.second.voice); });
    effects[++lastEffectId] = {Mixer::play(sample, loop ? -1 : 0, gain * effectsVolume, pan), gain};
    return lastEffectId;
}

void Audio::stopEffect(int id)
{
    if (const auto effect = effects.extract(id))
        Mixer::stop(effect.mapped().voice);
}

void Audio::stopAllEffects()
{
    for (const auto& [id, effect] : effects)
        Mixer::stop(effect.voice);
    effects.clear();
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume = volume;
    // An effect with gain 0.5 at volume 0.8 is set to 0.4.
    for (const auto& [id, effect] : effects)
        Mixer::setVolume(effect.voice, effect.gain * volume);
}

} // namespace engine
