#pragma once

#include "game/GameTest.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/data/Card.h"

#include <functional>

namespace vexmoor {

void PrintTo(UnitKind kind, std::ostream* out);

/// Has everything loaded that a unit can show.
class ArmiesTest : public GameTest {
protected:
    void SetUp() override;

    /// Adds a card to the collection and to the end of both teams.
    static Card* enlist(UnitKind kind, int level = 1, int stars = 1);
    /// Steps until `done`, for `seconds` at most; says whether it came to that.
    static bool passUntil(const std::function<bool()>& done, float seconds);
    /// How many nodes below `root` show the picture now.
    static int countShown(Node* root, const std::string& picture);
};

/// A battlefield on which only the test sends units: no intro, no enemy director and no ending.
class FieldTest : public ArmiesTest {
protected:
    static constexpr int TOUGH = 1000000;

    /// Leads the player's team with a militia, which gives no bonus, unless a card has been enlisted.
    void openField();

    /// A unit whose front is at `front`, with no random extra range, no critical hits and no skill.
    Unit* mine(UnitKind kind, float front, int laneIndex = 0) { return place(kind, false, front, laneIndex); }
    Unit* enemy(UnitKind kind, float front, int laneIndex = 0) { return place(kind, true, front, laneIndex); }
    Unit* place(UnitKind kind, bool isEnemy, float front, int laneIndex = 0);
    /// A machine, which nothing counters, that neither walks nor strikes, has no defence and `TOUGH` hit points.
    Unit* dummy(bool isEnemy, float front, int laneIndex = 0);
    static int damageTaken(const Unit* unit) { return unit->m_nMaxHP - unit->m_nHP; }

    static BattleLayer* field() { return MainGame::getInstance()->getBattleLayer(); }
    static Lane* lane(int index = 0) { return field()->m_vLanes[index]; }
    static Fort* enemyFort() { return field()->m_ptrEnemyFort.get(); }
    static Fort* myFort() { return field()->m_ptrMyFort.get(); }
};

} // namespace vexmoor
