#pragma once

#include <cstdint>

namespace vexmoor {

/// Where one number sits inside a packed integer.
struct BitField {
    int shift = 0, width = 0;

    constexpr int largest() const { return (1 << width) - 1; }
    /// The value's low bits, moved into place.
    constexpr std::uint64_t pack(int value) const { return static_cast<std::uint64_t>(value & largest()) << shift; }
    constexpr int unpack(std::uint64_t packed) const { return static_cast<int>(packed >> shift & largest()); }
};

} // namespace vexmoor
