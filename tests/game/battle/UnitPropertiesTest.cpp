/*
 * Checks the numbers behind units, leaders, the mine and the castles against fixed values, without
 * running a battle. Unit tests build single units with `unitOf` and need no more than the engine
 * fixture, while the rules for mine and castle use the one for armies. Those rules read static
 * settings and the player's record, which the tests change step by step, so the order of the lines
 * matters there.
 */
#include "FieldTest.h"
#include "game/battle/units/LeaderSkill.h"
#include "game/data/Player.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/Tutorial.h"

namespace vexmoor {
namespace {

using UnitProperties = EngineTest;
using FieldRules = ArmiesTest;

Unit* unitOf(UnitKind kind, int level = 1, int stars = 1, bool enemy = false)
{
    return Unit::createUnit(kind.camp, kind.index, enemy, level, stars, 0);
}

TEST_F(UnitProperties, GrowWithLevelAndStars)
{
    EXPECT_EQ(unitOf(Kinds::SwordMan)->m_nMaxHP, 500);
    EXPECT_EQ(unitOf(Kinds::SwordMan, 2)->m_nMaxHP, 517);
    EXPECT_EQ(unitOf(Kinds::SwordMan, 10)->m_nMaxHP, 667);
    // A negative attack is a heal: this is the 67 that a monk gives back with its skill.
    EXPECT_EQ(unitOf(Kinds::Monk)->m_nSkillATK, -67);

    const Unit* veteran = unitOf(Kinds::SwordMan, 30, 3);
    EXPECT_EQ(std::tuple(veteran->m_nHP, veteran->m_nATK, veteran->m_nDEF), std::tuple(3067, 245, 61));
    EXPECT_EQ(std::pair(veteran->m_nMoveSpeed, veteran->m_nSkillChance), std::pair(50, 30));
    EXPECT_EQ(veteran->getGearScore(), 3064);
    EXPECT_EQ(veteran->getSellPrice(), 600);
    // Asked for level 1, the three-star unit gives 1000, twice the 500 of a one-star unit at that
    // level.
    EXPECT_EQ(veteran->calculatePropertyByLevel(Unit::UnitProperty::HP, 1, 0), 1000);
}

TEST_F(UnitProperties, LevelAndStarsAreHeldToTheKindExceptForEnemies)
{
    // Values below 1 are raised to 1. At the top a militia stops at 3 stars, while an enemy may go
    // beyond its kind, up to 5.
    const Unit* raw = unitOf(Kinds::Militia, 0, 0);
    EXPECT_EQ(std::pair(raw->m_nLevel, raw->m_nStar), std::pair(1, 1));
    EXPECT_EQ(unitOf(Kinds::Militia, 1, 5)->m_nStar, 3);
    EXPECT_EQ(unitOf(Kinds::Militia, 1, 9, true)->m_nStar, 5);
    for (const UnitKind none :
         {UnitKind{}, UnitKind{UnitCamp::Rider, 6}, UnitKind{UnitCamp::Foot, -1}, UnitKind{UnitCamp{4}, 0}})
        EXPECT_FALSE(none.isValid());
}

TEST_F(UnitProperties, MineCostRisesWithStrengthAndWithUnitsAlive)
{
    EXPECT_EQ(unitOf(Kinds::Militia)->getMineCost(), 10);
    Unit* veteran = unitOf(Kinds::SwordMan, 30, 3);
    // Each living unit adds 5 percent of the unrounded price. The veteran costs about 16.16, so
    // ten alive make 24.24, which gives 24.
    for (const auto& [alive, cost] : {std::pair{0, 16}, {1, 17}, {2, 18}, {10, 24}}) {
        veteran->m_nAliveCount = alive;
        EXPECT_EQ(veteran->getMineCost(), cost);
    }
    // Half-way costs round up: 30 x 1.05, 22.5 x 1.4, 11.25 x 2.8, 21.25 x 2.8 and 25 x 2.3.
    Unit* halfWay = unitOf(Kinds::SwordMan);
    // The prices before the surcharge fit 8.5 + gear score / 400, for example 8600 / 400 + 8.5 =
    // 30. With one alive that becomes 31.5, which has to round up to 32.
    for (const auto& [gearScore, alive, cost] :
         {std::tuple{8600, 1, 32}, {5600, 8, 32}, {1100, 36, 32}, {5100, 36, 60}, {6600, 26, 58}}) {
        // With no attack and no defence the gear score is half the hit points, so twice the wanted
        // score is set. The assertion below makes sure that this still holds.
        std::tie(halfWay->m_nATK, halfWay->m_nMaxHP, halfWay->m_nDEF, halfWay->m_nAliveCount) =
            std::tuple(0, 2 * gearScore, 0, alive);
        ASSERT_EQ(halfWay->getGearScore(), gearScore);
        EXPECT_EQ(halfWay->getMineCost(), cost) << gearScore << " with " << alive << " alive";
    }
    Unit* champion = unitOf(Kinds::Knight, 220, 5);
    EXPECT_EQ(champion->getMineCost(), 35);
    champion->m_nAliveCount = 20;
    // Twenty alive add 20 x 5 percent, which doubles the 35.
    EXPECT_EQ(champion->getMineCost(), 70);
}

TEST_F(UnitProperties, LeadersRaiseOnlyTheirOwnCamp)
{
    const auto led = [](UnitKind leader, int stars, UnitKind kind) {
        Unit* unit = unitOf(kind);
        // A fixed range replaces whatever the unit was created with, so the bonus can be read
        // exactly: 30 percent of 200 makes 260.
        unit->m_nAttackRange = 200;
        // The skill is applied directly, without a field. It comes from an enemy card and still
        // raises a unit of the player's, so the camp decides and not the side.
        Card::createEnemyCard(leader.camp, leader.index, 1, stars)->m_ptrLeaderSkill->check(unit);
        return unit;
    };
    EXPECT_EQ(led(Kinds::Archer, 5, Kinds::Zhuge)->m_nAttackRange, 260);
    EXPECT_EQ(led(Kinds::Archer, 5, Kinds::Monk)->m_nAttackRange, 200);
    EXPECT_EQ(led(Kinds::TwoHanded, 2, Kinds::SwordMan)->m_nSkillATK, 75);
    EXPECT_EQ(led(Kinds::WarElephant, 2, Kinds::Knight)->m_nHP, 750);
    EXPECT_EQ(led(Kinds::SiegeRam, 1, Kinds::WarChariot)->m_nDEF, 12);
    EXPECT_EQ(led(Kinds::Cavalry, 2, Kinds::Cavalry)->m_nMoveSpeed, 100);
    EXPECT_FLOAT_EQ(led(Kinds::CrossBowMan, 3, Kinds::Archer)->m_fCritChance, 0.4f);
    EXPECT_TRUE(led(Kinds::Monk, 1, Kinds::Militia)->m_bImmune);

    const auto skill = [](UnitKind kind) {
        return Card::createMyCard(kind.camp, kind.index, 1, 1)->m_ptrLeaderSkill.get();
    };
    // `check` returns false for a leader that has no bonus to give.
    EXPECT_FALSE(skill(Kinds::Militia)->check(unitOf(Kinds::Militia)));
    EXPECT_EQ(skill(Kinds::TwoHanded)->m_strDescription, "增加所有步兵20%的攻击");
    EXPECT_EQ(skill(Kinds::Monk)->m_strDescription, "使所有步兵免疫负面效果");
    EXPECT_EQ(skill(Kinds::Militia)->m_strDescription, "无");
}

TEST_F(FieldRules, MineIncomeAndUpgradePrices)
{
    // The gain per level grows: 15 up to level 6, 18 from level 8 to 13, and 20 from there to 30.
    for (const auto& [level, income] : {std::pair{1, 70}, {2, 85}, {6, 145}, {7, 162}, {8, 180}, {13, 270}, {30, 610}})
        EXPECT_EQ(Mine::getMineSpeedPerMinByLv(level), income);
    EXPECT_EQ(std::pair(Fort::getLvUpCost(), Mine::getMineLvUpCost()), std::pair(2000, 50));

    Mine mine;
    mine.onUpdate(6);
    // Six seconds at 70 a minute bring 7, on top of the 6 that a new mine holds. The hour after
    // that would bring 4200, but the store is full at 999.
    EXPECT_FLOAT_EQ(mine.m_fMineNumber, 13);
    mine.onUpdate(3600);
    EXPECT_EQ(mine.m_fMineNumber, 999);

    Player::getInstance()->FortLevel = Player::getInstance()->MineLevel = 12;
    EXPECT_EQ(std::pair(Fort::getLvUpCost(), Mine::getMineLvUpCost()), std::pair(5000, 150));
}

TEST_F(FieldRules, EnemyCastleDependsOnStageDifficultyTutorialAndTrial)
{
    EXPECT_EQ(Fort::getFortHealthByLv(5), 14500);
    EXPECT_EQ(Fort::getEnemyFortHP(), 10000);
    // This step of the tutorial weakens the castle of the first stage. It stays set for the rest
    // of the test and must make no difference in later stages or in trials.
    Tutorial::s_tutorialStep = Tutorial::OPEN_DRAW;
    EXPECT_EQ(Fort::getEnemyFortHP(), 2000);

    Chapter::s_nCurChapter = 2;
    EXPECT_EQ(Fort::getEnemyFortHP(), Fort::getFortHealthByLv(6));
    Chapter::s_nCurChapter = 1;
    Chapter::s_nCurMission = 15;
    Chapter::s_gameDifficulty = Chapter::HARD;
    // Hard adds half to the normal hit points of the stage.
    EXPECT_EQ(Fort::getEnemyFortHP(), Fort::getFortHealthByLv(9) * 3 / 2);

    // From here the type of trial decides, and the chapter, mission and difficulty set above no
    // longer count.
    MainGame::s_mainGameType = MainGame::TRIAL;
    TheTrialLayer::s_trailType = TheTrialLayer::RIDER;
    TheTrialLayer::s_trailDifficulty = 3;
    EXPECT_EQ(Fort::getEnemyFortHP(), 45000);
    EXPECT_EQ(Lane::create(2)->m_posMyUnitStart, Vec2(170, 354));
    TheTrialLayer::s_trailType = TheTrialLayer::NO_END;
    EXPECT_EQ(Fort::getEnemyFortHP(), 9999999);
    // The same lane starts at a different height in the endless trial, so a lane has to be created
    // after the trial type has been set.
    EXPECT_EQ(Lane::create(2)->m_posMyUnitStart, Vec2(170, 276));
}

} // namespace
} // namespace vexmoor
