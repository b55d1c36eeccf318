/*
 * Moves one offset that is held by a finger, gliding to a target, springing back or coasting. A
 * touch calls `grab`, then `drag` for its moves, then `letGo`; `advance` is called with each time
 * step and picks the motion in the order above. The strokes gathered while held give the speed of
 * a fling.
 */
#include "engine/widgets/ScrollAxis.h"

#include "engine/core/Geometry.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace engine {

namespace {

constexpr float FRICTION = 2.8f; ///< the speed falls by a factor of e this many times a second
constexpr float STIFFNESS = 14;  ///< the same for the spring at the ends
constexpr float RESTING_SPEED = 12, TOP_SPEED = 3000;
constexpr float RESTING_DISTANCE = 0.25f;
/// Beyond an end the content moves this much for each point that the finger does.
constexpr float STRETCH = 0.4f;

} // namespace

void ScrollAxis::setRange(float length)
{
    range = std::max(length, 0.0f);
    offset = std::clamp(offset, 0.0f, range);
    // A glide under way must not end beyond the new range.
    glide.to = std::min(glide.to, range);
}

float ScrollAxis::overshoot() const
{
    return offset - std::clamp(offset, 0.0f, range);
}

void ScrollAxis::grab()
{
    held = true;
    velocity = 0;
    glide = {};
    strokes = {};
}

void ScrollAxis::drag(float distance)
{
    const float before = offset;
    // Undoes the stretch before adding the new distance, so the result does not depend on how a
    // drag is split up. At -4 the finger is really at -10; a further -5 makes -15, which the next
    // line shows as -6.
    offset += overshoot() * (1 / STRETCH - 1) + distance; // where the finger alone would have it
    offset -= overshoot() * (bounces ? 1 - STRETCH : 1);
    if (!bounces)
        offset = std::clamp(offset, 0.0f, range);
    // Records what the content did, not the finger, so pushing against a hard end builds up no
    // speed.
    strokes.front().distance += offset - before;
}

void ScrollAxis::letGo(bool fling)
{
    // A second call for the same touch does nothing.
    if (!std::exchange(held, false))
        return;
    Stroke recent;
    for (const Stroke& stroke : strokes) {
        recent.distance += stroke.distance;
        recent.seconds += stroke.seconds;
    }
    // The speed is an average over the recent frames: 60 points in 0.1 seconds give 600 a second.
    // Beyond an end there is no fling, and the spring starts from rest.
    if (fling && recent.seconds > 0 && overshoot() == 0)
        velocity = std::clamp(recent.distance / recent.seconds, -TOP_SPEED, TOP_SPEED);
}

void ScrollAxis::glideTo(float target, float seconds)
{
    velocity = 0;
    glide = {offset, std::clamp(target, 0.0f, range), std::max(seconds, 0.0f)};
    if (glide.seconds == 0)
        offset = glide.to;
}

void ScrollAxis::advance(float dt)
{
    if (held) {
        // The current stroke gets its duration only now; then the strokes move up by one, the
        // oldest drops out and an empty one starts.
        strokes.front().seconds = dt;
        std::shift_right(strokes.begin(), strokes.end(), 1);
        strokes.front() = {};
    } else if (glide.seconds > 0) {
        glide.elapsed += dt;
        const float left = std::max(1 - glide.elapsed / glide.seconds, 0.0f);
        // Starts fast and slows down: after half the time only an eighth of the way is left.
        offset = mix(glide.to, glide.from, left * left * left);
        if (left == 0)
            glide = {};
    } else if (overshoot() != 0) {
        springBack(dt);
    } else if (velocity != 0) {
        coast(dt);
    }
}

void ScrollAxis::coast(float dt)
{
    const float kept = std::exp(-FRICTION * dt);
    // The exact distance under decaying speed, so the path hardly depends on the frame rate. A
    // speed of 2800 carries about 1000 points in all.
    offset += velocity * (1 - kept) / FRICTION;
    velocity *= kept;
    if (!bounces && overshoot() != 0) {
        offset = std::clamp(offset, 0.0f, range);
        velocity = 0;
    }
    if (std::abs(velocity) < RESTING_SPEED)
        velocity = 0;
}

/// A critically damped spring, solved exactly so that any dt is stable.
void ScrollAxis::springBack(float dt)
{
    const float end = std::clamp(offset, 0.0f, range), beyond = offset - end;
    const float push = velocity + STIFFNESS * beyond, kept = std::exp(-STIFFNESS * dt);
    offset = end + (beyond + push * dt) * kept;
    velocity = (velocity - STIFFNESS * push * dt) * kept;
    // The spring alone would only creep closer for ever; snapping to the end lets `isMoving`
    // become false.
    if (std::abs(offset - end) < RESTING_DISTANCE && std::abs(velocity) < RESTING_SPEED) {
        offset = end;
        velocity = 0;
    }
}

} // namespace engine
