/*
 * Compares the built armature of each unit kind with the tables and names that the battle code
 * uses. The JSON is read directly and no figure is played: armatureOf() parses a file,
 * movementsOf() turns its movements into a map by name, and the two tests check that map for each
 * kind. One test covers the timing and the blows of attacks, the other the shadow bone, the set of
 * movements and which of them loop.
 */
#include "engine/storage/FileUtils.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/units/Unit.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

using namespace engine;
using namespace vexmoor;
using testing::ElementsAreArray;

namespace {

// One millisecond, which leaves room for lengths that were rounded when written as decimal text.
constexpr float SECONDS_TOLERANCE = 1e-3f;
// Marks the start of aiming and is no blow, so blowsOf() does not count it.
constexpr const char* AIM_EVENT = "startAimEnemy";

/// How many blows an attack deals: one, except for the kinds that strike in bursts.
int blowsOf(UnitKind kind, bool skill)
{
    using namespace Kinds;
    // Comes first because this kind strikes in bursts in both attacks; the kinds below do so only
    // with their skill, so a normal PikeMan attack falls through to 1.
    if (kind == Zhuge)
        return skill ? 6 : 3;
    if (skill && (kind == PikeMan || kind == Samurai || kind == CavalryMusketeer))
        return 3;
    return 1;
}

// One movement as the file gives it. The vectors run in parallel: times[i] is when events[i]
// fires, in seconds from the start of the movement.
struct Movement {
    float duration = 0;
    bool loops = false;
    std::vector<std::string> events;
    std::vector<float> times;
};

/// The content build keeps its own copy of what the battle expects of each figure; this holds the built armatures to
/// the battle's own tables, so that neither side drifts alone.
class UnitArmatureTest : public EngineTest {
protected:
    // Gives a null value when the file cannot be read, so callers must assert is_object() before
    // they look anything up.
    static nlohmann::json armatureOf(UnitKind kind)
    {
        const auto text = FileUtils::readFile(Unit::armatureFile(kind));
        return text ? nlohmann::json::parse(*text) : nlohmann::json{};
    }

    static std::map<std::string, Movement> movementsOf(const nlohmann::json& armature)
    {
        std::map<std::string, Movement> movements;
        for (const auto& entry : armature["movements"]) {
            // Two entries of the same name would land in one Movement: the later duration wins and
            // the events add up, which then upsets the blow count.
            Movement& movement = movements[entry["name"].get<std::string>()];
            movement.duration = entry["duration"].get<float>();
            movement.loops = entry["loop"].get<bool>();
            // The "events" key is optional; without it the movement simply has none.
            for (const auto& event : entry.value("events", nlohmann::json::array())) {
                movement.events.push_back(event["name"].get<std::string>());
                movement.times.push_back(event["time"].get<float>());
            }
        }
        return movements;
    }
};

TEST_F(UnitArmatureTest, AttacksLastAsLongAsTheBattleWaitsAndStrikeAsOftenAsTheKindDoes)
{
    for (const UnitKind kind : Kinds::ALL) {
        const std::string file = Unit::armatureFile(kind);
        const nlohmann::json armature = armatureOf(kind);
        ASSERT_TRUE(armature.is_object()) << file;
        EXPECT_EQ(armature["armature"], Unit::armatureName(kind)) << file;
        // Not const, because the lookup below inserts an empty Movement for a missing attack. Its
        // zero length and lack of events then fail the expectations instead of ending the test.
        auto movements = movementsOf(armature);

        for (const bool skill : {false, true}) {
            const Movement& attack = movements[skill ? "skill_attack" : "normal_attack"];
            const float seconds =
                skill ? PvPLayer::UNIT_SKILL_ATTACK_TIME[kind] : PvPLayer::UNIT_NORMAL_ATTACK_TIME[kind];
            EXPECT_NEAR(attack.duration, seconds, SECONDS_TOLERANCE) << file << (skill ? " skill" : " normal");

            std::vector<std::string> expected(static_cast<std::size_t>(blowsOf(kind, skill)),
                                              skill ? "skillATKDamage" : "normalATKDamage");
            // The order counts: this kind's skill must give the aim event first and then its
            // single skillATKDamage.
            if (skill && kind == Kinds::Musketeer)
                expected.insert(expected.begin(), AIM_EVENT);
            EXPECT_THAT(attack.events, ElementsAreArray(expected)) << file << (skill ? " skill" : " normal");
            // The names were compared in file order, which is the order of play only if the times
            // never step back. Equal times are allowed.
            EXPECT_TRUE(std::ranges::is_sorted(attack.times)) << file;
            // Both ends are excluded: an event at 0 or exactly at the end of the movement fails.
            EXPECT_TRUE(std::ranges::all_of(attack.times, [&](float t) { return t > 0 && t < attack.duration; }))
                << file << ": a blow must fall inside its movement";
        }
    }
}

TEST_F(UnitArmatureTest, EveryFigureHasItsShadowAndSevenMovementsOfWhichOnlyDeathEnds)
{
    const std::vector<std::string> names{"idle",      "walk", "normal_attack", "skill_attack",
                                         "celebrate", "die",  "be_attacked"};
    for (const UnitKind kind : Kinds::ALL) {
        const std::string file = Unit::armatureFile(kind);
        const nlohmann::json armature = armatureOf(kind);
        ASSERT_TRUE(armature.is_object()) << file;
        EXPECT_TRUE(std::ranges::any_of(
            armature["bones"], [&](const auto& bone) { return bone["name"] == Unit::ARMATURE_SHADOWNAME[kind]; }))
            << file << " has no bone " << Unit::ARMATURE_SHADOWNAME[kind];

        const auto movements = movementsOf(armature);
        std::vector<std::string> present;
        for (const auto& [name, movement] : movements) {
            present.push_back(name);
            // Looping is required of each name but "die", the attacks included.
            EXPECT_EQ(movement.loops, name != "die") << file << " " << name;
            // The suffix catches "normal_attack" and "skill_attack" but not "be_attacked", which
            // must stay free of events.
            if (!name.ends_with("_attack")) {
                EXPECT_THAT(movement.events, testing::IsEmpty()) << file << " " << name << " must deal no damage";
            }
        }
        EXPECT_THAT(present, testing::UnorderedElementsAreArray(names)) << file;
    }
}

} // namespace
