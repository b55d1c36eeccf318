/*
 * Draws seeds from the system's random device until a fixed value is set, which then replaces
 * every read.
 */
#include "engine/core/Entropy.h"

#include <optional>
#include <random>

namespace engine {

namespace {
std::optional<std::uint32_t> fixedSeed;
}

std::uint32_t Entropy::seed()
{
    return fixedSeed ? *fixedSeed : std::random_device("/dev/urandom")();
}

void Entropy::fix(std::uint32_t value)
{
    fixedSeed = value;
}

} // namespace engine
