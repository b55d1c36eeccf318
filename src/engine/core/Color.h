/*
 * Holds 8-bit colours with and without alpha; the default, opaque white, leaves the other factor
 * of a product unchanged.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color {
    std::uint8_t r = 255, g = 255, b = 255;

    friend constexpr bool operator==(Color, Color) = default;

    // Only declared here, because Color is incomplete inside its own braces; the values follow
    // below the struct.
    static const Color WHITE, BLACK, GREY, RED, GREEN, BLUE, YELLOW;
};

inline constexpr Color Color::WHITE{255, 255, 255};
inline constexpr Color Color::BLACK{0, 0, 0};
inline constexpr Color Color::GREY{166, 166, 166};
inline constexpr Color Color::RED{255, 0, 0};
inline constexpr Color Color::GREEN{0, 255, 0};
inline constexpr Color Color::BLUE{0, 0, 255};
inline constexpr Color Color::YELLOW{255, 255, 0};

/// A colour with an alpha.
struct Rgba {
    std::uint8_t r = 255, g = 255, b = 255, a = 255;

    constexpr Color rgb() const { return {r, g, b}; }
    friend constexpr bool operator==(Rgba, Rgba) = default;
};

constexpr Rgba withAlpha(Color color, std::uint8_t alpha = 255)
{
    return {color.r, color.g, color.b, alpha};
}

/// One colour seen through another.
constexpr Rgba operator*(Rgba x, Rgba y)
{
    // Adding 127 rounds to the nearest value: 100 times 130 gives 13127 / 255 = 51, where plain
    // division gives 50.
    const auto times = [](int p, int q) { return static_cast<std::uint8_t>((p * q + 127) / 255); };
    return {times(x.r, y.r), times(x.g, y.g), times(x.b, y.b), times(x.a, y.a)};
}

} // namespace engine
