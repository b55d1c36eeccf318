/*
 * Amplifies each stereo pair by a gain of up to 4 that drops for loud pairs and recovers slowly,
 * or writes zeros while silenced.
 */
#include "engine/audio/MasterBus.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace engine::MasterBus {

namespace {

constexpr float HEADROOM = 4;
constexpr float CEILING = 32767;
constexpr float RECOVERY_PER_FRAME = 1 / (0.15f * SAMPLE_RATE);

std::atomic<bool> silent = false;
// A signal handler sets the flag, so it must not take a lock.
static_assert(std::atomic<bool>::is_always_lock_free);
float gain = HEADROOM;

} // namespace

// Level 1 gives 128 / 4 = 32, and `process` makes up the rest.
int mixVolume(float level)
{
    return static_cast<int>(std::lround(std::clamp(level, 0.0f, 1.0f) * MIX_MAX_VOLUME / HEADROOM));
}

void process(std::span<std::int16_t> samples)
{
    if (silent) {
        std::ranges::fill(samples, 0);
        return;
    }
    for (std::size_t i = 0; i + 1 < samples.size(); i += 2) {
        const float left = samples[i], right = samples[i + 1];
        gain += (HEADROOM - gain) * RECOVERY_PER_FRAME;
        // Drops at once: a peak of 16000 allows about 2.05. The 1 avoids a division by zero on
        // silent samples.
        gain = std::min(gain, CEILING / std::max({std::abs(left), std::abs(right), 1.0f}));
        samples[i] = static_cast<std::int16_t>(left * gain);
        samples[i + 1] = static_cast<std::int16_t>(right * gain);
    }
}

void setSilenced(bool silenced) noexcept
{
    silent = silenced;
}

bool isSilenced() noexcept
{
    return silent;
}

} // namespace engine::MasterBus
