/*
 * Turns the JSON text of an armature file into bones and movements, and works out a bone's pose at
 * a given time. Parsing needs no pictures; `attachFrames` comes afterwards, looks them up and then
 * measures `reach`, which depends on their sizes. A bone's position in the list is its identity:
 * parents, tracks, events and extents all refer to it by that index. Malformed input leaves
 * `parse` as an exception.
 */
#include "engine/armature/ArmatureData.h"

#include "engine/render/SpriteFrame.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace engine {

namespace {

using Json = nlohmann::json;

/// A shorter loop would flood its listener.
constexpr float SHORTEST_MOVEMENT = 0.001f;

const Json& listOf(const Json& keys, const char* key)
{
    static const Json none = Json::array();
    const auto found = keys.find(key);
    return found == keys.end() ? none : *found;
}

// Takes x, y, rotation, scale x, scale y and alpha, starting at `first`; `at` throws when the row
// is too short.
Pose readPose(const Json& numbers, std::size_t first)
{
    const auto at = [&](std::size_t index) { return numbers.at(first + index).get<float>(); };
    return {{at(0), at(1)}, at(2), {at(3), at(4)}, at(5)};
}

int requireBone(const ArmatureData& armature, const std::string& name)
{
    const int index = armature.findBone(name);
    if (index < 0)
        throw std::invalid_argument("no bone named " + name);
    return index;
}

// `armature` holds only the bones read so far, so a parent must come earlier in the file and no
// cycle can form.
BoneData readBone(const Json& keys, const ArmatureData& armature)
{
    BoneData bone{.name = keys.at("name"), .additive = keys.value("additive", false)};
    if (const auto parent = keys.find("parent");
        parent != keys.end() && !parent->is_null() && !parent->get<std::string>().empty())
        bone.parent = requireBone(armature, *parent);
    if (keys.contains("pose"))
        bone.rest = readPose(keys["pose"], 0);
    bone.rest.display = keys.value("display", 0);
    bone.rest.z = keys.value("z", 0);
    for (const Json& display : listOf(keys, "displays")) {
        const auto anchor = display.value("anchor", std::array{0.5f, 0.5f});
        bone.displays.push_back({display.at("frame"), {anchor[0], anchor[1]}});
    }
    return bone;
}

Movement readMovement(const Json& keys, const ArmatureData& armature)
{
    Movement movement{.name = keys.at("name"),
                      .duration = std::max(keys.at("duration").get<float>(), SHORTEST_MOVEMENT),
                      .loops = keys.value("loop", false)};
    // One track for each bone, even if empty, lets `poseAt` index by bone without a check.
    movement.tracks.resize(armature.bones.size());
    for (const auto& [boneName, rows] : listOf(keys, "tracks").items()) {
        auto& track = movement.tracks[requireBone(armature, boneName)];
        for (const Json& row : rows) {
            // A row is the time, six pose numbers, the display and z.
            Pose pose = readPose(row, 1);
            pose.display = row.at(7);
            pose.z = row.at(8);
            track.push_back({row.at(0), pose});
        }
        std::ranges::stable_sort(track, {}, &Movement::Key::time);
    }
    // An event past the end is moved onto it, as playback would not get there. An unknown bone
    // gives -1 here, where a track's is an error.
    for (const Json& event : listOf(keys, "events"))
        movement.events.push_back({std::clamp(event.at("time").get<float>(), 0.0f, movement.duration),
                                   armature.findBone(event.value("bone", "")), event.at("name")});
    std::ranges::stable_sort(movement.events, {}, &Movement::Event::time);
    return movement;
}

/// The furthest that a bone's origin gets from its parent's, and the most that it magnifies.
struct Extent {
    float distance = 0, scale = 0;

    void include(const Pose& pose)
    {
        distance = std::max(distance, pose.position.length());
        scale = std::max({scale, std::abs(pose.scale.x), std::abs(pose.scale.y)});
    }
};

float measureReach(const ArmatureData& armature)
{
    float reach = 0;
    std::vector<Extent> extents; // from the armature's origin
    for (const BoneData& bone : armature.bones) {
        Extent own;
        own.include(bone.rest);
        // One extent is pushed for each bone, so their count is this bone's index. The keys
        // suffice, because a pose mixed from two of them reaches no further than the larger.
        for (const Movement& movement : armature.movements)
            for (const Movement::Key& key : movement.tracks[extents.size()])
                own.include(key.pose);
        const Extent parent = bone.parent < 0 ? Extent{0, 1} : extents[bone.parent];
        // A parent at distance 100 with scale 2 and an own distance of 30 with scale 0.5 give 160
        // and 1.
        const Extent whole{parent.distance + parent.scale * own.distance, parent.scale * own.scale};
        extents.push_back(whole);

        for (const auto& [frameName, anchor, frame] : bone.displays) {
            const Size size = frame ? frame->getSize() : Size{};
            // The corner furthest from the anchor: width 40 with anchor 0.25 reaches 30.
            const Vec2 farCorner(size.width * std::max(anchor.x, 1 - anchor.x),
                                 size.height * std::max(anchor.y, 1 - anchor.y));
            reach = std::max(reach, whole.distance + whole.scale * farCorner.length());
        }
    }
    return reach;
}

} // namespace

// Angles are mixed as plain numbers: 350 to 10 turns back through 180, so a caller that wants the
// short way adjusts one of them first.
Pose Pose::towards(const Pose& other, float share) const
{
    return {mix(position, other.position, share),
            mix(rotation, other.rotation, share),
            mix(scale, other.scale, share),
            mix(alpha, other.alpha, share),
            display,
            z};
}

ArmatureData ArmatureData::parse(const std::string& json)
{
    const Json file = Json::parse(json);
    const std::array<float, 4> bounds = file.at("bounds");
    ArmatureData armature{.name = file.at("armature"),
                          .atlases = listOf(file, "atlases"),
                          .bounds = {bounds[0], bounds[1], bounds[2], bounds[3]}};
    for (const Json& bone : listOf(file, "bones"))
        armature.bones.push_back(readBone(bone, armature));
    for (const Json& movement : listOf(file, "movements"))
        armature.movements.push_back(readMovement(movement, armature));
    return armature;
}

void ArmatureData::attachFrames()
{
    for (BoneData& bone : bones)
        for (BoneData::Display& display : bone.displays)
            display.frame = SpriteFrameCache::picture(display.frameName);
    reach = measureReach(*this);
}

int ArmatureData::findBone(std::string_view boneName) const
{
    const auto found = std::ranges::find(bones, boneName, &BoneData::name);
    return found == bones.end() ? -1 : static_cast<int>(found - bones.begin());
}

Pose ArmatureData::poseAt(const Movement* movement, int bone, float time) const
{
    if (!movement || movement->tracks[bone].empty())
        return bones[bone].rest;
    const auto& track = movement->tracks[bone];
    // The first key later than `time`. Before the first key its pose holds, and from the last key
    // on that one's does.
    const auto next = std::ranges::upper_bound(track, time, {}, &Movement::Key::time);
    if (next == track.begin())
        return next->pose;
    const Movement::Key& last = next[-1];
    // `next` is strictly later than `last`, so the divisor is above zero: keys at 0.2 and 0.6 give
    // a share of 0.25 at 0.3. The display switches only when the next key is reached.
    return next == track.end() ? last.pose
                               : last.pose.towards(next->pose, (time - last.time) / (next->time - last.time));
}

} // namespace engine
