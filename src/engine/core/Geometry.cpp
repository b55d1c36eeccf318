/*
 * Measures vectors, intersects rectangles, and builds, applies and inverts affine maps.
 */
#include "engine/core/Geometry.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/vec2.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

float Vec2::length() const
{
    return glm::length(glm::vec2(x, y));
}

Rect Rect::intersection(const Rect& other) const
{
    const float left = std::max(minX(), other.minX());
    const float bottom = std::max(minY(), other.minY());
    // Rectangles apart give a size of zero, never a negative one: spans 0 to 10 and 20 to 30 give
    // left 20 and width 0.
    return {left, bottom, std::max(0.0f, std::min(maxX(), other.maxX()) - left),
            std::max(0.0f, std::min(maxY(), other.maxY()) - bottom)};
}

Affine Affine::place(Vec2 position, float degrees, Vec2 scale)
{
    if (degrees == 0)
        return {scale.x, 0, 0, scale.y, position.x, position.y};
    const float cosine = std::cos(glm::radians(degrees));
    const float sine = std::sin(glm::radians(degrees));
    // Clockwise with y upwards: at 90 degrees and scale 1, the point (1, 0) goes to (0, -1).
    return {cosine * scale.x, -sine * scale.x, sine * scale.y, cosine * scale.y, position.x, position.y};
}

Rect Affine::apply(const Rect& rect) const
{
    const Vec2 across = Vec2{a, b} * rect.size.width;
    const Vec2 up = Vec2{c, d} * rect.size.height;
    const Vec2 corner = apply(rect.origin);
    // The mapped corner need not be the lowest or leftmost, so each edge that runs in a negative
    // direction pulls the box's origin back by its length along that axis.
    return {corner.x + std::min(across.x, 0.0f) + std::min(up.x, 0.0f),
            corner.y + std::min(across.y, 0.0f) + std::min(up.y, 0.0f), std::abs(across.x) + std::abs(up.x),
            std::abs(across.y) + std::abs(up.y)};
}

Affine Affine::inverse() const
{
    constexpr float OUT_OF_REACH = 1e9f;
    const float determinant = a * d - b * c;
    if (std::abs(determinant) < 1e-12f)
        return {0, 0, 0, 0, OUT_OF_REACH, OUT_OF_REACH};
    const float k = 1 / determinant;
    return {d * k, -b * k, -c * k, a * k, (c * ty - d * tx) * k, (b * tx - a * ty) * k};
}

} // namespace engine
