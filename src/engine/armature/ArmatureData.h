#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>
#include <vector>

namespace engine {

/// A bone's state, in its parent's space.
struct Pose {
    Vec2 position;
    float rotation = 0;
    Vec2 scale{1, 1};
    float alpha = 1;
    int display = 0; ///< -1 for none
    int z = 0;

    /// Part of the way to another pose; display and z stay this one's.
    Pose towards(const Pose& other, float share) const;
    Affine transform() const { return Affine::place(position, rotation, scale); }
};

struct BoneData {
    struct Display {
        std::string frameName;
        Vec2 anchor;
        RefPtr<SpriteFrame> frame;
    };

    std::string name;
    int parent = -1; ///< always an earlier bone
    bool additive = false;
    Pose rest;
    std::vector<Display> displays;
};

struct Movement {
    struct Key {
        float time;
        Pose pose;
    };
    struct Event {
        float time;
        int bone;
        std::string name;
    };

    std::string name;
    float duration = 0;
    bool loops = false;
    std::vector<std::vector<Key>> tracks; ///< by bone, each in order of time
    std::vector<Event> events;            ///< in order of time
};

/// The contents of an armature file, shared by all its instances.
struct ArmatureData {
    /// Safe on any thread. Throws a `std::exception` that says what is malformed.
    static ArmatureData parse(const std::string& json);
    /// Looks the pictures up, once the atlases are loaded.
    void attachFrames();

    /// -1 when there is none.
    int findBone(std::string_view boneName) const;
    /// The rest pose without a movement.
    Pose poseAt(const Movement* movement, int bone, float time) const;

    std::string name;
    std::vector<std::string> atlases;
    Rect bounds{0, 0, 1, 1};
    std::vector<BoneData> bones;
    std::vector<Movement> movements;
    /// No pose draws further than this from the origin.
    float reach = 0;
};

} // namespace engine
