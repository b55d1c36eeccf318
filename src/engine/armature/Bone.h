#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

/// A handle on one bone of an armature, valid for as long as that lives. Bones are not nodes.
class Bone {
public:
    const std::string& getName() const;
    /// Where the bone is now, in the armature's own space.
    Vec2 getPosition() const;
    Vec2 getWorldPosition() const;
    /// Hides or shows the bone's own picture, whatever the movement does.
    void setDisplayVisible(bool value) { displayVisible = value; }

private:
    friend class Armature;

    Armature* armature = nullptr;
    int index = -1; ///< -1 in the stand-in for a bone that the armature lacks
    bool displayVisible = true;
};

} // namespace engine
