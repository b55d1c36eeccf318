/*
 * Draws the part of a sprite's frame that a percentage calls for. The sprite is held but not added
 * as a child: draw reads its frame, colour and opacity afresh each time. A radial timer becomes a
 * fan of triangles cut at the edges of the frame's trimmed box, and a bar becomes one rectangle.
 */
#include "engine/scene/ProgressTimer.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine {

namespace {

constexpr float FULL_TURN = 2 * std::numbers::pi_v<float>;

/// Where a ray from `center`, `angle` clockwise from straight up, leaves `box`.
Vec2 exitPoint(const Rect& box, Vec2 center, float angle)
{
    // Sine for x and cosine for y make angle 0 point up and a quarter turn point right.
    const Vec2 direction{std::sin(angle), std::cos(angle)};
    const auto reach = [](float step, float below, float above) {
        // A ray parallel to a pair of sides never meets them, so infinity leaves the choice to the
        // other pair.
        return std::abs(step) < 1e-6f ? HUGE_VALF : (step > 0 ? above : below) / step;
    };
    return center + direction * std::min(reach(direction.x, box.minX() - center.x, box.maxX() - center.x),
                                         reach(direction.y, box.minY() - center.y, box.maxY() - center.y));
}

} // namespace

bool ProgressTimer::init(Sprite* picture)
{
    sprite = picture ? picture : Sprite::create();
    setAnchorPoint(Anchor::CENTER);
    setContentSize(sprite->getContentSize());
    return true;
}

void ProgressTimer::setPercentage(float value)
{
    // Written so that NaN, which fails the comparison, gives 0 as negative values do.
    percentage = value > 0 ? std::min(value, 100.0f) : 0;
}

Rect ProgressTimer::barWindow(Size size) const
{
    const float share = percentage / 100;
    const Size shown{size.width * mix(1.0f, share, barChangeRate.x), size.height * mix(1.0f, share, barChangeRate.y)};
    // At 25 percent with rates 1 and 0, a 200 by 20 picture shows 50 by 20. It starts at 0 for a
    // midpoint x of 0, and at 150 for 1.
    return {{(size.width - shown.width) * midpoint.x, (size.height - shown.height) * midpoint.y}, shown};
}

void ProgressTimer::drawSector(Renderer& renderer, const SpriteFrame& frame, const Affine& world, Rgba tint) const
{
    const Rect& box = frame.trimmed;
    const Vec2 center{frame.size.width * midpoint.x, frame.size.height * midpoint.y};
    const float sweep = FULL_TURN * percentage / 100;
    // A reversed sweep ends at the top instead of starting there: 25 percent covers 270 to 360
    // degrees.
    const float first = reversed ? FULL_TURN - sweep : 0;
    const float last = first + sweep;

    // A fan of triangles, one to each corner that the sweep passes.
    float from = first;
    const auto fanTo = [&](float to) {
        renderer.drawTriangle(frame, {center, exitPoint(box, center, from), exitPoint(box, center, to)}, world, {tint});
        from = to;
    };
    // Clockwise from the top right, so that angles rise from corner to corner around a centre
    // inside the box.
    for (const Vec2 corner :
         {Vec2{box.maxX(), box.maxY()}, Vec2{box.maxX(), box.minY()}, box.origin, Vec2{box.minX(), box.maxY()}}) {
        // The left half gives negative angles; adding a turn brings a square's top left from -45
        // to 315 degrees.
        const float angle = std::fmod(std::atan2(corner.x - center.x, corner.y - center.y) + FULL_TURN, FULL_TURN);
        // On a square, a sweep of 90 degrees passes only the corner at 45, which makes two
        // triangles.
        if (angle > from && angle < last)
            fanTo(angle);
    }
    fanTo(last);
}

void ProgressTimer::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    const SpriteFrame* frame = sprite->getSpriteFrame();
    if (!frame || percentage == 0)
        return;
    tint = tint * withAlpha(sprite->getColor(), static_cast<std::uint8_t>(sprite->getOpacity()));
    if (type == Type::Radial) {
        drawSector(renderer, *frame, world, tint);
        return;
    }
    const Rect window = barWindow(frame->getSize());
    // The same window is source and target, so the picture is uncovered and not squeezed.
    renderer.drawPart(*frame, window, window, world, {tint});
}

void ProgressTimer::describe(NodeDescription& description) const
{
    sprite->describe(description);
    Node::describe(description);
}

} // namespace engine
