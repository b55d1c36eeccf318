/*
 * Turns a frame prefix, count and duration into an animation action, single or looping, and can
 * play it on a temporary sprite.
 */
#include "game/battle/units/Flipbook.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/util/Util.h"

namespace vexmoor {

Action* Flipbook::once() const
{
    return Util::CreateAnimationAction(frames, prefix, frameSeconds, false);
}

Action* Flipbook::forever() const
{
    return Util::CreateAnimationAction(frames, prefix, frameSeconds, true);
}

Sprite* Flipbook::playOnce(Node* parent, int z, Vec2 position) const
{
    Sprite* sprite = Sprite::create();
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    // Removal follows the last frame, so the returned sprite shouldn't be used beyond that.
    sprite->runAction(act::sequence({once(), act::removeSelf()}));
    return sprite;
}

} // namespace vexmoor
