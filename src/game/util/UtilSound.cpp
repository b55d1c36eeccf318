// Sounds. Effects go to the platform's mixer where there is one, and to the engine otherwise.

#include "game/util/Util.h"

#include "engine/audio/Audio.h"
#include "game/app/FmodAudioEngine.h"
#include "game/app/JniUtil.h"
#include "game/data/Player.h"
#include "game/util/Sounds.h"

namespace vexmoor {

namespace {

// Decides for all the effect functions below, so that an effect is loaded, played and unloaded by
// the same backend.
bool usesMixer()
{
    return JniUtil::s_bAndroidLollipop;
}

std::string effectFile(const std::string& name)
{
    // The mixer gets a full asset URL, the engine a relative path. Loading and unloading both
    // build the file name here, so the same name reaches the same file.
    return (usesMixer() ? "file:///android_asset/" : "") + name + Sounds::EXTENSION;
}

} // namespace

int Util::playSound(const char* name, bool loop)
{
    if (!usesMixer())
        return Audio::playEffect(effectFile(name), loop);
    FmodAudioEngine::playEffect(effectFile(name), loop);
    // The mixer's sounds have no engine id, so a caller cannot use the result to address this one
    // later.
    return -1;
}

void Util::preloadEffect(const std::string& name)
{
    (usesMixer() ? FmodAudioEngine::preloadEffect : Audio::preloadEffect)(effectFile(name));
}

void Util::unloadEffect(const std::string& name)
{
    (usesMixer() ? FmodAudioEngine::unloadEffect : Audio::unloadEffect)(effectFile(name));
}

void Util::loadSound(const std::vector<const char*>& names)
{
    for (const char* name : names)
        preloadEffect(name);
}

void Util::unLoadSound(const std::vector<const char*>& names)
{
    for (const char* name : names)
        unloadEffect(name);
}

void Util::stopAllEffects()
{
    (usesMixer() ? FmodAudioEngine::stopAllEffects : Audio::stopAllEffects)();
}

void Util::playMusic(const char* name)
{
    // Built without `effectFile`, because music goes to the engine even where the mixer plays the
    // effects.
    const std::string file = std::string(name) + Sounds::EXTENSION;
    Audio::preloadBackgroundMusic(file);
    Audio::playBackgroundMusic(file, true);
}

void Util::applySoundSettings()
{
    const Player& player = *Player::getInstance();
    // A switch that is off sets the volume to zero and stops nothing, so turning it on again needs
    // no new call of `playMusic`.
    Audio::setBackgroundMusicVolume(player.IsMusicOn ? 1.0f : 0.0f);
    (usesMixer() ? FmodAudioEngine::setEffectsVolume : Audio::setEffectsVolume)(player.IsSoundOn ? 1.0f : 0.0f);
}

} // namespace vexmoor
