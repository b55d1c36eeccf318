/*
 * Sets up real story and trial battles and gives tests the means to steer and inspect them. The
 * team and the stage or trial are chosen first, as they are kept in player data and static fields
 * that entering the battle reads. After that, units can be placed in lanes, a castle felled, and
 * the scene searched for nodes, texts and pictures.
 */
#include "BattleTest.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"
#include "game/data/CardView.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Util.h"

#include <gmock/gmock.h>

namespace vexmoor {

void BattleTest::SetUp()
{
    GameTest::SetUp();
    player().AutoFightTip = true;
    setTeam({Kinds::SwordMan, Kinds::CrossBowMan, Kinds::Cavalry});
}

void BattleTest::TearDown()
{
    EXPECT_THAT(missing(), testing::IsEmpty());
    GameTest::TearDown();
}

void BattleTest::setTeam(const std::vector<UnitKind>& kinds, int level, int stars)
{
    player().CardInBox.clear();
    CardView::s_lCardViews.clear();
    for (const UnitKind kind : kinds) {
        Card* card = own(kind, level, stars);
        // The box was emptied above, so slots are numbered afresh for each team, from the size of
        // the box once the card is owned.
        card->m_nStorySlot = static_cast<int>(player().CardInBox.size());
    }
}

void BattleTest::chooseStage(int stage, Chapter::GameDifficulty difficulty)
{
    MainGame::s_mainGameType = MainGame::STORY;
    std::tie(Chapter::s_nCurChapter, Chapter::s_nCurMission) = Chapter::convertStage2ChapterAndMission(stage);
    Chapter::s_gameDifficulty = difficulty;
}

void BattleTest::chooseTrial(TheTrialLayer::TrialType type, int difficulty)
{
    MainGame::s_mainGameType = MainGame::TRIAL;
    TheTrialLayer::s_trailType = type;
    TheTrialLayer::s_trailDifficulty = difficulty;
}

void BattleTest::enterBattle()
{
    // An empty scene comes first, so that a battle still running is replaced before the next one
    // is created.
    show(Scene::create());
    loadFrames(VexmoorLoading::s_vBattleFieldResource);
    for (const Card* card : player().CardInBox)
        ArmatureCache::addFile(Unit::armatureFile(card->getKind()));
    // The enemy kinds follow from the chosen mode and stage, so a choice made after this point
    // would leave the wrong armatures loaded.
    for (const UnitKind kind : MainGame::getEnemyCardsByType())
        ArmatureCache::addFile(Unit::armatureFile(kind));
    show(MainGame::createScene());
}

void BattleTest::startBattle()
{
    enterBattle();
    pass(4.2f);
    // A failed ASSERT returns from this helper only, and the calling test carries on.
    ASSERT_EQ(game().getGameState(), MainGame::GameState::Fighting);
}

void BattleTest::finishBattle(bool won)
{
    // Sets the hit points directly, without an attack. The game notices the fallen castle while
    // the time below passes.
    game().getFort(won ? Fort::FortType::Enemy : Fort::FortType::Mine)->m_nHp = 0;
    pass(3.1f);
}

Unit* BattleTest::placeMine(int laneIndex, float x)
{
    lane(laneIndex).createMyUnit(game().getChosenCards().front());
    // createMyUnit() hands nothing back here, so the new unit is taken from the end of the lane's
    // list. The x given is the unit's own position, not that of its front edge.
    Unit* unit = lane(laneIndex).m_lMyUnits.back();
    unit->setPositionX(x);
    return unit;
}

Unit* BattleTest::placeEnemy(int laneIndex, float x)
{
    Unit* unit = game().getEnemyCards().front()->createUnitInBattle(&lane(laneIndex), false);
    lane(laneIndex).sendUnit(unit);
    unit->setPositionX(x);
    return unit;
}

Node* BattleTest::named(std::string_view name)
{
    return Screen::search(scene(), name);
}

Vec2 BattleTest::centreOf(std::string_view name)
{
    // The name has to be on screen, since the result of the search is used without a null check.
    // The same holds for textOf().
    return named(name)->getWorldBox().center();
}

std::string BattleTest::textOf(std::string_view name)
{
    NodeDescription description;
    named(name)->describe(description);
    return description.text.value_or("");
}

int BattleTest::countShown(std::string_view picture)
{
    return static_cast<int>(std::ranges::count(picturesIn(scene()), picture));
}

} // namespace vexmoor
