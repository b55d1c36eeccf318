// The actions that change one property of a node.

#include "engine/actions/Actions.h"
#include "engine/actions/Tween.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"

#include <cmath>

namespace engine::act {

namespace {

/// Moves along `path(share)`, an offset from the start. Whatever else moves the node meanwhile moves the start along.
template <class Path>
auto follow(const Node& start, Path path)
{
    return [path, origin = start.getPosition(), last = start.getPosition()](Node& node, float share) mutable {
        // The difference from `last` is what others did to the node since the previous call.
        // Example for a move by 100: at half it sets 50, something pushes the node to 60, so the
        // origin becomes 10 and a share of 0.6 gives 70.
        origin += node.getPosition() - last;
        last = origin + path(share);
        node.setPosition(last);
    };
}

auto straight(Vec2 offset)
{
    return [offset](float share) { return offset * share; };
}

auto hops(Vec2 offset, float height, int jumps)
{
    return [=](float share) {
        // The fraction is the progress within one hop, and 4 * hop * (1 - hop) peaks at 1 in its
        // middle. With 2 jumps, a share of 0.25 is at full height; a share of 1 gives a fraction
        // of 0, so the node lands exactly on the offset.
        const float hop = std::fmod(share * static_cast<float>(jumps), 1.0f);
        return offset * share + Vec2{0, height * 4 * hop * (1 - hop)};
    };
}

auto scaling(const Node& start, Vec2 to)
{
    return [to, from = Vec2{start.getScaleX(), start.getScaleY()}](Node& node, float share) {
        // The end value is taken as given, so that rounding in the mix cannot leave the scale
        // slightly off.
        const Vec2 scale = share == 1 ? to : mix(from, to, share);
        node.setScale(scale.x, scale.y);
    };
}

auto turning(float from, float degrees)
{
    return [=](Node& node, float share) { node.setRotation(from + degrees * share); };
}

auto filling(float from, float to)
{
    return [=](Node& node, float share) {
        // On any other kind of node the time passes without effect.
        if (auto* timer = dynamic_cast<ProgressTimer*>(&node))
            timer->setPercentage(mix(from, to, share));
    };
}

std::uint8_t mixByte(int from, int to, float share)
{
    // An ease may push the share past 1: from 0 to 250 at 1.1 gives 275, which would wrap to 19 in
    // a byte if it were not clamped first.
    return static_cast<std::uint8_t>(std::clamp(std::lround(mix<float>(from, to, share)), 0L, 255L));
}

/// A tween that does not depend on where the node starts from.
template <class Apply>
Action* fixedTween(float seconds, Apply apply)
{
    // The reference points into the closure that the tween keeps as its `prepare`, so it lasts as
    // long as the tween and nothing is copied at each start.
    return tween(seconds, [apply = std::move(apply)](Node&) { return std::cref(apply); });
}

} // namespace

Action* moveBy(float seconds, Vec2 offset)
{
    return tween(seconds, [=](Node& node) { return follow(node, straight(offset)); });
}

Action* moveTo(float seconds, Vec2 position)
{
    // The offset is worked out at each start, so a repeat does not move on as `moveBy` does. If
    // something else shifts the node meanwhile, the end is shifted by as much.
    return tween(seconds, [=](Node& node) { return follow(node, straight(position - node.getPosition())); });
}

Action* jumpBy(float seconds, Vec2 offset, float height, int jumps)
{
    return tween(seconds, [=](Node& node) { return follow(node, hops(offset, height, jumps)); });
}

Action* jumpTo(float seconds, Vec2 position, float height, int jumps)
{
    return tween(seconds, [=](Node& node) { return follow(node, hops(position - node.getPosition(), height, jumps)); });
}

Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end)
{
    const auto curve = [=](float t) {
        const float s = 1 - t;
        // A cubic Bézier curve whose first point is zero, so that point's term is left out; at t =
        // 1 just `end` remains.
        return control1 * (3 * s * s * t) + control2 * (3 * s * t * t) + end * (t * t * t);
    };
    return tween(seconds, [=](Node& node) { return follow(node, curve); });
}

Action* scaleTo(float seconds, float scale)
{
    return scaleTo(seconds, scale, scale);
}

Action* scaleTo(float seconds, float scaleX, float scaleY)
{
    return tween(seconds, [=](Node& node) { return scaling(node, {scaleX, scaleY}); });
}

Action* rotateTo(float seconds, float degrees)
{
    return tween(seconds, [=](Node& node) {
        const float from = std::fmod(node.getRotation(), 360.0f);
        // The remainder lies between -180 and 180. From 350 to 10 it is 20, so the node turns on
        // to 370, which looks the same as 10, and not back by 340.
        return turning(from, std::remainder(degrees - from, 360.0f));
    });
}

Action* rotateBy(float seconds, float degrees)
{
    // Not reduced, so 720 degrees are two full turns.
    return tween(seconds, [=](Node& node) { return turning(node.getRotation(), degrees); });
}

Action* fadeTo(float seconds, int opacity)
{
    return tween(seconds, [=](Node& start) {
        return
            [=, from = start.getOpacity()](Node& node, float share) { node.setOpacity(mixByte(from, opacity, share)); };
    });
}

Action* fadeIn(float seconds)
{
    return fadeTo(seconds, 255);
}

Action* fadeOut(float seconds)
{
    return fadeTo(seconds, 0);
}

Action* tintTo(float seconds, Color color)
{
    return tween(seconds, [=](Node& start) {
        return [=, from = start.getColor()](Node& node, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        };
    });
}

Action* blink(float seconds, int times)
{
    return tween(seconds, [=](Node& start) {
        return [=, wasVisible = start.isVisible()](Node& node, float share) {
            // Each of the `times` rounds is hidden in its first half and visible in its second:
            // with 2 rounds, a share of 0.1 hides and 0.3 shows. The end restores the visibility
            // found at the start.
            node.setVisible(share >= 1 ? wasVisible : std::fmod(share * static_cast<float>(times), 1.0f) > 0.5f);
        };
    });
}

Action* progressFromTo(float seconds, float from, float to)
{
    return fixedTween(seconds, filling(from, to));
}

Action* animate(std::vector<RefPtr<SpriteFrame>> frames, float frameSeconds)
{
    // Counted before the list is moved into the closure below. An empty list gives a duration of 0
    // and changes nothing.
    const auto count = static_cast<float>(frames.size());
    return tween(count * frameSeconds, [count, frames = std::move(frames)](Node& start) {
        // `shown` begins at an index that no frame has, so the first call always sets a frame.
        // `frames` is the list in the outer closure, which the tween keeps.
        return [count, &frames, sprite = dynamic_cast<Sprite*>(&start), shown = frames.size()](Node&,
                                                                                               float share) mutable {
            if (!sprite || count == 0)
                return;
            // With 4 frames a share of 0.6 gives index 2. The clamp turns the final share of 1
            // into the last index instead of one past it, and keeps an overshooting ease within
            // the list.
            const auto due = static_cast<std::size_t>(std::clamp(share * count, 0.0f, count - 1));
            if (std::exchange(shown, due) != due)
                sprite->setSpriteFrame(frames[due].get());
        };
    });
}

Action* delay(float seconds)
{
    return fixedTween(seconds, [](Node&, float) {});
}

Action* call(std::function<void()> callback)
{
    // A tween of no length applies its end on the first `advance`, so the callback runs once per
    // start and the frame's time is left for the next step.
    return fixedTween(0, [callback = std::move(callback)](Node&, float) {
        if (callback)
            callback();
    });
}

Action* place(Vec2 position)
{
    // A move that runs at the same time takes this jump as a shift of its origin and carries on
    // from there.
    return fixedTween(0, [position](Node& node, float) { node.setPosition(position); });
}

Action* show()
{
    return fixedTween(0, [](Node& node, float) { node.setVisible(true); });
}

Action* hide()
{
    return fixedTween(0, [](Node& node, float) { node.setVisible(false); });
}

Action* removeSelf()
{
    return fixedTween(0, [](Node& node, float) { node.removeFromParent(); });
}

} // namespace engine::act
