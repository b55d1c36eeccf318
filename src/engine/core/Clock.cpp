#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

std::atomic<bool> isVirtual = false;
// Kept apart from the time since, which would otherwise lose the frames' fractions to the size of the epoch.
std::atomic<double> virtualStart = 0, virtualElapsed = 0;

} // namespace

std::time_t Clock::now()
{
    constexpr double ROUNDING_SLACK = 1e-6; // sixty sixtieths make a whole second
    return static_cast<std::time_t>(std::floor(preciseNow() + ROUNDING_SLACK));
}

double Clock::preciseNow()
{
    if (isVirtual)
        return virtualStart + virtualElapsed;
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

void Clock::makeVirtual(double epochSeconds)
{
    virtualStart = epochSeconds;
    virtualElapsed = 0;
    isVirtual = true;
}

void Clock::advance(double seconds)
{
    virtualElapsed += seconds;
}

} // namespace engine
