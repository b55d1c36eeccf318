#pragma once

#include <cstdint>
#include <span>

/// The last stage before the sound card. Everything is mixed quietly, so that a crowd of effects cannot clip, and is
/// brought back up here by a limiter.
namespace engine::MasterBus {

inline constexpr int SAMPLE_RATE = 44100;

/// The mixing library's volume for a level from 0 to 1.
int mixVolume(float level);
/// Runs on the audio thread, over interleaved stereo.
void process(std::span<std::int16_t> samples);
/// Safe in a signal handler.
void setSilenced(bool silenced) noexcept;
bool isSilenced() noexcept;

} // namespace engine::MasterBus
