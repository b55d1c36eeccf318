/*
 * Runs small battles and reads back what the radar draws of them: where each unit's icon sits, and
 * when icons come and go. The fixture finds the radar by walking the scene, then picks out its
 * visible icons by side. A battle must be started before a lookup, and a frame stepped before new
 * icons are read.
 */
#include "game/battle/hud/UnitRadar.h"
#include "BattleTest.h"
#include "game/battle/hud/UnitRadarIcon.h"
#include "game/battle/units/Unit.h"

#include <gmock/gmock.h>

namespace vexmoor {
namespace {

class RadarTest : public BattleTest {
protected:
    static constexpr int HARD_BLOW = 1000000;

    static UnitRadar& radar()
    {
        UnitRadar* found = nullptr;
        // Each match overwrites the one before, so the last radar walked wins. Callers start the
        // battle first, since the result is dereferenced as it is.
        scene()->walk(
            [&](Node& node, int) {
                if (auto* radar = dynamic_cast<UnitRadar*>(&node))
                    found = radar;
            },
            false);
        return *found;
    }

    /// Where the radar shows each unit, by side.
    static std::vector<Vec2> iconsOf(bool enemy)
    {
        std::vector<Vec2> positions;
        for (Node* child : radar().getChildren())
            if (const auto* icon = dynamic_cast<const UnitRadarIcon*>(child);
                icon && icon->isEnemy() == enemy && icon->isVisible())
                positions.push_back(icon->getPosition());
        return positions;
    }
};

TEST_F(RadarTest, MapsTheFieldOntoItsWidthAndEachUnitOntoItsLanesRow)
{
    startBattle();
    Unit* front = placeMine(4, 800);
    // The field's middle, 800, maps to 0, and five field units make one radar unit: (1430 - 800) /
    // 5 = 126.
    const struct {
        float x, radarX;
    } columns[] = {{170, -126}, {800, 0}, {1430, 126}};
    for (const auto& [x, radarX] : columns)
        EXPECT_FLOAT_EQ(radar().convertBattlePositionToRadarPosition({x, 300}, front).x, radarX) << x;

    placeEnemy(0, 1430);
    step();
    ASSERT_EQ(iconsOf(false).size(), 1u);
    EXPECT_EQ(iconsOf(false)[0].y, 40);
    EXPECT_NEAR(iconsOf(false)[0].x, 0, 10) << "a little ahead of the unit's middle";
    ASSERT_EQ(iconsOf(true).size(), 1u);
    EXPECT_EQ(iconsOf(true)[0].y, -20);
    EXPECT_NEAR(iconsOf(true)[0].x, 126, 10);
}

TEST_F(RadarTest, AnIconGoesTheFrameAfterItsUnitDiesAndTheLosersGoAtTheEnd)
{
    startBattle();
    placeMine(1, 400);
    // Held weakly, so that the test can ask after the blow whether the body still exists without
    // keeping it alive.
    const WeakPtr<Unit> fallen = placeEnemy(1, 1200);
    placeEnemy(2, 1200);
    step();
    ASSERT_EQ(iconsOf(true).size(), 2u);

    fallen->beAttacked(HARD_BLOW, false, 0);
    step();
    EXPECT_EQ(iconsOf(true).size(), 1u);
    EXPECT_TRUE(fallen) << "its body fades for a while yet";

    finishBattle(true);
    EXPECT_TRUE(iconsOf(true).empty());
    EXPECT_EQ(iconsOf(false).size(), 1u);
}

} // namespace
} // namespace vexmoor
