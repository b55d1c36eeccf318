#pragma once

#include "game/GameTest.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/progression/TheTrialLayer.h"

#include <string_view>
#include <vector>

namespace vexmoor {

/// A real story or trial battle, entered without the menus, for a player who is past the tutorial.
class BattleTest : public GameTest {
protected:
    void SetUp() override;
    /// Also fails the test if anything was reported missing.
    void TearDown() override;

    /// Replaces the player's cards with this team.
    static void setTeam(const std::vector<UnitKind>& kinds, int level = 10, int stars = 1);
    static void chooseStage(int stage, Chapter::GameDifficulty difficulty = Chapter::NORMAL);
    static void chooseTrial(TheTrialLayer::TrialType type, int difficulty);
    /// Shows the battle at the start of its intro, in place of any that is running.
    static void enterBattle();
    /// Enters, and waits until the fight is on and the panels are in.
    static void startBattle();
    /// Fells a castle, and waits for the result screen.
    static void finishBattle(bool won);

    static MainGame& game() { return *MainGame::getInstance(); }
    static BattleLayer& field() { return *game().getBattleLayer(); }
    static Lane& lane(int index) { return *field().m_vLanes[index]; }
    /// Puts a unit of the team's first card, or of the enemy leader, into a lane.
    static Unit* placeMine(int laneIndex, float x);
    static Unit* placeEnemy(int laneIndex, float x);

    /// The node of that name in the running scene, or null.
    static Node* named(std::string_view name);
    static Vec2 centreOf(std::string_view name);
    static std::string textOf(std::string_view name);
    /// How many sprites and widgets on screen show that picture.
    static int countShown(std::string_view picture);
};

} // namespace vexmoor
