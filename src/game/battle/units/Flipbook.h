#pragma once

#include "game/Prelude.h"

namespace vexmoor {

/// A frame animation of the battle atlases: the frames `prefix` + 1 to `frames` + ".png".
struct Flipbook {
    const char* prefix = "";
    int frames = 0;
    float frameSeconds = 0;

    Action* once() const;
    Action* forever() const;
    /// Plays on a new sprite under `parent`, which removes itself at the end.
    Sprite* playOnce(Node* parent, int z, Vec2 position) const;
};

} // namespace vexmoor
