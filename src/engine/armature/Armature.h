#pragma once

#include "engine/armature/Bone.h"
#include "engine/scene/Node.h"

#include <memory>

namespace engine {

struct ArmatureData;
struct Movement;

enum class MovementEventType { Start, Complete, LoopComplete };

/// A figure of pictures on bones that plays named movements. It is drawn around its origin with anchor (0, 0), and its
/// content size is that of the file's bounds. Time only moves a cursor and fires the events that it passes, each once
/// and in order; poses are worked out when they are drawn or asked for. `pause` and `resume` hold the movement too.
/// A callback may play another movement or remove the node.
class Armature : public Node {
public:
    using MovementCallback = std::function<void(Armature*, MovementEventType, const std::string& movement)>;
    /// The numbers are the event's frame and the frame being reached, at 60 a second.
    using FrameCallback = std::function<void(Bone*, const std::string& event, int originFrame, int currentFrame)>;

    /// `name` is the one inside a file that `ArmatureCache` has loaded; another is reported and gives an empty figure.
    static Armature* create(std::string_view name) { return make<Armature>(name); }
    bool init(std::string_view name);

    /// Starts a movement from its beginning and reports its start at once. It loops as its file says, unless `loop`
    /// is given. An unknown movement is reported and changes nothing.
    void play(std::string_view movement, std::optional<bool> loop = {});
    void playWithIndex(int index, std::optional<bool> loop = {});
    /// Holds the pose.
    void stop();
    bool isPlaying() const { return playing; }
    /// Holds for later movements too.
    void setSpeedScale(float value) { speed = value; }

    void setMovementEventCallback(MovementCallback callback);
    void setFrameEventCallback(FrameCallback callback);

    /// Never null: an unknown bone is reported, and stood in for by one at the origin.
    Bone* getBone(std::string_view name);

    Rect getLocalBounds() const override;
    void onEnter() override;
    void update(float dt) override;
    void draw(Renderer& renderer, const Affine& world, Rgba tint) override;

private:
    friend class Bone;

    struct Cursor {
        const Movement* movement = nullptr;
        float time = 0;
    };

    void start(const Movement& movement, std::optional<bool> loop);
    void report(MovementEventType type);
    Affine boneTransform(int index) const;

    std::shared_ptr<const ArmatureData> data;
    std::vector<Bone> bones;
    Bone missingBone;

    Cursor cursor, fadingOut;
    float fadeLeft = 0, speed = 1;
    std::size_t nextEvent = 0;
    unsigned playCount = 0; ///< tells whether a callback started or stopped a movement
    bool playing = false, looping = false;

    // Shared, so that a callback that replaces itself lives to the end of its call.
    std::shared_ptr<const MovementCallback> movementCallback;
    std::shared_ptr<const FrameCallback> frameCallback;
};

} // namespace engine
