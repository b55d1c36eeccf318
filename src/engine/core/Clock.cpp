#include "engine/core/Clock.h"

#include <atomic>
#include <chrono>
#include <cmath>

namespace engine {

namespace {

constexpr double ROUNDING_SLACK = 1e-6; // sixty sixtieths make a whole second

std::atomic<bool> isVirtual = false;
// Kept apart from the time since, which would otherwise lose the frames' fractions to the size of the epoch.
std::atomic<double> virtualStart = 0, virtualElapsed = 0, virtualSteady = 0;

} // namespace

std::time_t Clock::now()
{
    return static_cast<std::time_t>(std::floor(preciseNow() + ROUNDING_SLACK));
}

std::int64_t Clock::steadySeconds()
{
    if (isVirtual)
        return static_cast<std::int64_t>(std::floor(virtualSteady + ROUNDING_SLACK));
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double Clock::preciseSteadySeconds()
{
    if (isVirtual)
        return virtualSteady;
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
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
    virtualSteady = 0;
    isVirtual = true;
}

void Clock::advance(double seconds)
{
    virtualElapsed += seconds;
}

void Clock::elapse(double seconds)
{
    virtualElapsed += seconds;
    virtualSteady += seconds;
}

} // namespace engine
