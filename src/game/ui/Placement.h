#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vexmoor {

/// Where `node`, which must have a parent, stands in the coordinates of `space`.
inline Vec2 positionIn(const Node* space, const Node* node)
{
    return space->convertToNodeSpace(node->getParent()->convertToWorldSpace(node->getPosition()));
}

} // namespace vexmoor
