/*
 * Plays one movement at a time by moving a cursor along it, and works poses out from that cursor
 * when drawing or when a bone's position is asked for. Both ways to play go through `start`, which
 * resets the cursor and reports; `update` then advances it and fires the events and ends it
 * passes. A callback may start or stop a movement in the middle of `update`, so starts and stops
 * raise `playCount`, which `update` compares after a callback.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/armature/ArmatureData.h"
#include "engine/core/Journal.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

/// A movement that interrupts a looping one grows out of its pose over this time.
constexpr float FADE_SECONDS = 0.1f;
constexpr float FRAMES_PER_SECOND = 60;

const std::string NO_NAME;

int frameAt(float time)
{
    return static_cast<int>(std::lround(time * FRAMES_PER_SECOND));
}

struct PlacedBone {
    Affine world;
    float alpha;
    int display;
};

} // namespace

const std::string& Bone::getName() const
{
    return index < 0 ? NO_NAME : armature->data->bones[index].name;
}

Vec2 Bone::getPosition() const
{
    return armature->boneTransform(index).apply(Vec2{});
}

Vec2 Bone::getWorldPosition() const
{
    return armature->convertToWorldSpace(getPosition());
}

bool Armature::init(std::string_view name)
{
    data = ArmatureCache::find(name);
    if (!data) {
        Journal::missing("armature", name);
        // Empty data in place of null lets the other methods use `data` unchecked.
        data = std::make_shared<const ArmatureData>(ArmatureData{.name = std::string(name)});
    }
    missingBone.armature = this;
    // `resize` copies `missingBone`, so its armature must be set before this; its own index stays
    // -1.
    bones.resize(data->bones.size(), missingBone);
    for (int index = 0; Bone & bone : bones)
        bone.index = index++;
    setContentSize(data->bounds.size);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
    return true;
}

void Armature::play(std::string_view movement, std::optional<bool> loop)
{
    const auto found = std::ranges::find(data->movements, movement, &Movement::name);
    if (found != data->movements.end())
        start(*found, loop);
    else
        Journal::missing("movement", data->name + '/' + std::string(movement));
}

void Armature::playWithIndex(int index, std::optional<bool> loop)
{
    if (index >= 0 && index < std::ssize(data->movements))
        start(data->movements[index], loop);
    else
        Journal::missing("movement", data->name + '/' + std::to_string(index));
}

// The cursor stays where it is, and the raised count ends an `update` whose callback got here.
void Armature::stop()
{
    playing = false;
    ++playCount;
}

void Armature::setMovementEventCallback(MovementCallback callback)
{
    movementCallback = callback ? std::make_shared<const MovementCallback>(std::move(callback)) : nullptr;
}

void Armature::setFrameEventCallback(FrameCallback callback)
{
    frameCallback = callback ? std::make_shared<const FrameCallback>(std::move(callback)) : nullptr;
}

Bone* Armature::getBone(std::string_view name)
{
    if (const int index = data->findBone(name); index >= 0)
        return &bones[index];
    Journal::missing("bone", data->name + '/' + std::string(name));
    return &missingBone;
}

Rect Armature::getLocalBounds() const
{
    return data->bounds;
}

void Armature::onEnter()
{
    Node::onEnter();
    scheduleUpdate();
}

void Armature::update(float dt)
{
    // The fade runs on unscaled time, whatever the speed, and goes on after `stop`.
    fadeLeft = std::max(fadeLeft - dt, 0.0f);
    if (!playing || !(dt * speed > 0))
        return;

    // Keeps the armature alive when a callback removes it.
    const RefPtr<Armature> self = this;
    const Movement& movement = *cursor.movement;
    const auto interrupted = [this, count = playCount, wasActive = isActive()] {
        return playCount != count || isActive() != wasActive;
    };
    // One pass for each end reached: with duration 1, a step of 0.3 from 0.9 aims at 1.2; events
    // up to 1 fire, the loop is reported, and the next pass goes from 0 to 0.2.
    for (float target = cursor.time + dt * speed;; target -= movement.duration) {
        while (nextEvent < movement.events.size() && movement.events[nextEvent].time <= target) {
            // Counted before the call, since a callback that starts a movement sets `nextEvent`
            // back to 0.
            const Movement::Event& event = movement.events[nextEvent++];
            cursor.time = event.time; // the callback sees the bones as they are at its moment
            if (const auto callback = frameCallback)
                (*callback)(event.bone < 0 ? &missingBone : &bones[event.bone], event.name, frameAt(event.time),
                            frameAt(std::min(target, movement.duration)));
            if (interrupted())
                return;
        }
        if (target < movement.duration) {
            cursor.time = target;
            return;
        }
        // The state is settled before the report, so that a movement started by the callback is
        // not overwritten.
        playing = looping;
        cursor.time = looping ? 0 : movement.duration;
        nextEvent = 0;
        report(looping ? MovementEventType::LoopComplete : MovementEventType::Complete);
        if (interrupted() || !playing)
            return;
    }
}

void Armature::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    const float reach = data->reach;
    if (!renderer.isVisible(world.apply(Rect(-reach, -reach, 2 * reach, 2 * reach))))
        return;

    // Shared by all armatures: nothing of a pose outlives its drawing.
    static std::vector<PlacedBone> placed;
    static std::vector<std::pair<int, int>> drawOrder;
    placed.clear();
    drawOrder.clear();

    // `index` rises at the foot of the loop, so a `continue` in the body would pair later bones
    // with the wrong poses.
    for (int index = 0; const BoneData& bone : data->bones) {
        Pose pose = data->poseAt(cursor.movement, index, cursor.time);
        if (fadeLeft > 0) {
            Pose old = data->poseAt(fadingOut.movement, index, fadingOut.time);
            // From 350 to 10 degrees the difference is 340, whose remainder is -20: the old angle
            // becomes -10, and the mix does not turn through 180.
            old.rotation = pose.rotation + std::remainder(old.rotation - pose.rotation, 360.0f); // the short way round
            // Different pictures do not blend: the new pose then applies at once. Otherwise the
            // old pose's share falls from 1 to 0.
            if (old.display == pose.display)
                pose = pose.towards(old, fadeLeft / FADE_SECONDS);
        }
        const PlacedBone parent = bone.parent < 0 ? PlacedBone{world, 1} : placed[bone.parent];
        const float alpha = parent.alpha * std::clamp(pose.alpha, 0.0f, 1.0f);
        placed.push_back({parent.world * pose.transform(), alpha, pose.display});
        // Hidden bones are placed all the same, as their children build on them.
        if (alpha > 0 && pose.display >= 0 && pose.display < std::ssize(bone.displays) && bones[index].displayVisible)
            drawOrder.emplace_back(pose.z, index);
        ++index;
    }
    // Equal z falls back to the index, which is the file's order.
    std::ranges::sort(drawOrder);

    for (const auto& [z, index] : drawOrder) {
        const BoneData& bone = data->bones[index];
        const auto& [frameName, anchor, frame] = bone.displays[placed[index].display];
        if (!frame)
            continue;
        const Affine fromPicture{.tx = -anchor.x * frame->getSize().width, .ty = -anchor.y * frame->getSize().height};
        const Rgba color = withAlpha(tint.rgb(), static_cast<std::uint8_t>(std::lround(tint.a * placed[index].alpha)));
        renderer.drawFrame(*frame, placed[index].world * fromPicture,
                           {color, bone.additive ? Blend::Additive : Blend::Normal});
    }
}

void Armature::start(const Movement& movement, std::optional<bool> loop)
{
    // Must be worked out before the lines below overwrite what it reads. Only a looping movement
    // that gives way to a different one fades; a replay of the same one starts sharply.
    const bool fades = playing && looping && isActive() && cursor.movement != &movement;
    fadingOut = cursor;
    fadeLeft = fades ? FADE_SECONDS : 0;
    cursor = {&movement, 0};
    nextEvent = 0;
    playing = true;
    looping = loop.value_or(movement.loops);
    ++playCount;
    report(MovementEventType::Start);
}

void Armature::report(MovementEventType type)
{
    const RefPtr<Armature> self = this;
    if (const auto callback = movementCallback)
        (*callback)(this, type, cursor.movement->name);
}

// Climbs to the root, whose parent of -1 gives the identity. A fade is not mixed in, unlike in
// `draw`.
Affine Armature::boneTransform(int index) const
{
    if (index < 0)
        return {};
    return boneTransform(data->bones[index].parent) * data->poseAt(cursor.movement, index, cursor.time).transform();
}

} // namespace engine
