#pragma once

#include <cstdint>

namespace engine {

/// The one reader of the system's random device.
class Entropy {
public:
    static std::uint32_t seed();
    /// From now on every read gives `value`, so that a run can be repeated exactly.
    static void fix(std::uint32_t value);
};

} // namespace engine
