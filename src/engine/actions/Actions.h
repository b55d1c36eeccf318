#pragma once

#include "engine/actions/Action.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <vector>

/// Every kind of action, for `Node::runAction`:
///
///     node->runAction(act::sequence({act::delay(0.4f), act::easeBackIn(act::scaleTo(0.2f, 1)), act::call([this]
///     {})}));
///
/// Times are seconds of game time. Moves, jumps and curves add up with each other and with `setPosition`.
namespace engine::act {

Action* moveBy(float seconds, Vec2 offset);
Action* moveTo(float seconds, Vec2 position);
Action* jumpBy(float seconds, Vec2 offset, float height, int jumps);
Action* jumpTo(float seconds, Vec2 position, float height, int jumps);
/// All three points are relative to where the node starts.
Action* bezierBy(float seconds, Vec2 control1, Vec2 control2, Vec2 end);

Action* scaleTo(float seconds, float scale);
Action* scaleTo(float seconds, float scaleX, float scaleY);
/// The short way round.
Action* rotateTo(float seconds, float degrees);
Action* rotateBy(float seconds, float degrees);

/// Fades start from the node's opacity at that moment.
Action* fadeTo(float seconds, int opacity);
Action* fadeIn(float seconds);
Action* fadeOut(float seconds);
Action* tintTo(float seconds, Color color);
Action* blink(float seconds, int times);

/// For a `ProgressTimer`.
Action* progressFromTo(float seconds, float from, float to);
/// For a `Sprite`: shows each frame for `frameSeconds` and stays on the last.
Action* animate(std::vector<RefPtr<SpriteFrame>> frames, float frameSeconds);

Action* delay(float seconds);
Action* call(std::function<void()> callback);
Action* place(Vec2 position);
Action* show();
Action* hide();
Action* removeSelf();

/// One after the other, with no time lost between. When a step stops the action or removes the node, the steps that
/// directly follow it and take no time still run.
Action* sequence(const std::vector<Action*>& steps);
/// All at once, until the longest ends.
Action* spawn(const std::vector<Action*>& parts);
Action* repeat(Action* action, int times);
Action* repeatForever(Action* action);

/// Each eases the timed steps of `action` and returns it.
Action* easeIn(Action* action, float rate);
Action* easeBackIn(Action* action);
Action* easeBackInOut(Action* action);

} // namespace engine::act
