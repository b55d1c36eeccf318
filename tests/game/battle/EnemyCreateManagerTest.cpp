/*
 * Checks when the enemy director sends teams, waves and bosses, how large they are and which lane
 * they go to, along with the rank tables of the trials. Most tests choose a stage or trial, enter
 * the battle and then advance the director alone, second by second, so the clock of the fight
 * itself stands still. Group sizes are random and are therefore rolled many times and compared as
 * sets. The rank tables need no battle and are tested without the fixture.
 */
#include "game/battle/EnemyCreateManager.h"
#include "BattleTest.h"
#include "game/battle/TrialConfig.h"
#include "game/ui/Tutorial.h"

#include <gmock/gmock.h>

#include <set>

namespace vexmoor {
namespace {

using testing::ElementsAre;

/// The director is ticked by hand during the intro, so that nothing it sends moves or dies.
class EnemyDirectorTest : public BattleTest {
protected:
    static EnemyCreateManager& director() { return *EnemyCreateManager::getInstance(); }
    static int enemyCount() { return field().getTotalUnitNum(BattleLayer::UnitType::Enemy); }

    static void runUntil(int second)
    {
        // Ticks one second at a time so that no event in between is skipped. A second that has
        // already been reached does nothing, so the clock cannot be turned back.
        while (director().m_nBattleSeconds < second)
            director().onUpdate(1);
    }

    /// The seconds at which a boss was announced.
    static std::vector<int> bossSeconds(int lastSecond)
    {
        std::vector<int> seconds;
        for (int second = 1; second <= lastSecond; ++second) {
            runUntil(second);
            // Announcements stay on screen because no frames pass, so the number shown is a
            // running total. A total above the number of seconds noted so far means that a new
            // boss was announced in this second.
            if (countShown("boss_coming_tip.png") > std::ssize(seconds))
                seconds.push_back(second);
        }
        return seconds;
    }

    static std::set<int> sizesOf(int (EnemyCreateManager::*roll)() const)
    {
        std::set<int> sizes;
        // With 200 rolls, a size that can come up is very unlikely to be missed, so the set can be
        // compared for equality and not just for its limits.
        for (int i = 0; i < 200; ++i)
            sizes.insert((director().*roll)());
        return sizes;
    }
};

TEST_F(EnemyDirectorTest, SendsTheFirstTeamAtSecondFourAndOneUnitALaneEachSecond)
{
    enterBattle();
    runUntil(3);
    EXPECT_EQ(enemyCount(), 0);
    runUntil(4);
    EXPECT_EQ(enemyCount(), 1);

    director().createATeam(12, false);
    std::array<std::size_t, 5> before{};
    for (int i = 0; i < 5; ++i)
        before[i] = lane(i).m_lEnemyUnits.size();
    director().sendFrontUnits();
    for (int i = 0; i < 5; ++i)
        EXPECT_LE(lane(i).m_lEnemyUnits.size(), before[i] + 1);
    // With the call above this makes twelve, enough even if all twelve units were queued for one
    // lane. Together with the unit sent at second four they make 13.
    for (int i = 0; i < 11; ++i)
        director().sendFrontUnits();
    EXPECT_EQ(enemyCount(), 13);
}

TEST_F(EnemyDirectorTest, EveryFourthWaveHasABossAndEveryThirdOnMilestoneStages)
{
    chooseStage(14);
    enterBattle();
    EXPECT_THAT(bossSeconds(130), ElementsAre(65, 129));

    chooseStage(15);
    enterBattle();
    EXPECT_THAT(bossSeconds(100), ElementsAre(50, 97));
    int bosses = 0;
    for (const Lane* each : game().getLanes())
        for (const Unit* unit : each->m_lEnemyUnits)
            if (unit->m_bBoss) {
                ++bosses;
                // The mission table counts from zero, so index 14 belongs to stage 15. The first
                // kind listed there is the boss.
                EXPECT_EQ(unit->getKind(), Chapter::MISSION_ENEMY[14].front());
            }
    EXPECT_EQ(bosses, 2);

    chooseStage(1);
    chooseTrial(TheTrialLayer::NO_END, 0);
    enterBattle();
    // This gives 86, three steps of 22 seconds after second 20, and so the fourth wave. A second
    // boss would come too late for the 100 seconds watched.
    EXPECT_THAT(bossSeconds(100), ElementsAre(20 + 3 * 22));
}

TEST_F(EnemyDirectorTest, GroupSizesFollowStageAndDifficulty)
{
    // Hard waves of the last chapter get no bonus: stage 76's 3.53 rolls 4 to 4, and any bonus above 0.07 would
    // allow 5.
    const struct {
        int stage;
        Chapter::GameDifficulty difficulty;
        std::set<int> teams, waves;
    } cases[] = {
        {5, Chapter::NORMAL, {1}, {1}},   {6, Chapter::NORMAL, {1, 2}, {1, 2}}, {6, Chapter::HARD, {1, 2}, {2}},
        {76, Chapter::HARD, {1, 2}, {4}}, {90, Chapter::HARD, {1, 2}, {4, 5}},
    };
    for (const auto& [stage, difficulty, teams, waves] : cases) {
        chooseStage(stage, difficulty);
        EXPECT_EQ(sizesOf(&EnemyCreateManager::getPvETeamUnitNum), teams) << stage;
        EXPECT_EQ(sizesOf(&EnemyCreateManager::getPvEWaveUnitNum), waves) << stage;
    }

    chooseTrial(TheTrialLayer::RIDER, 4);
    EXPECT_THAT(sizesOf(&EnemyCreateManager::getTrialTeamUnitNum), ElementsAre(2, 3, 4));
    EXPECT_THAT(sizesOf(&EnemyCreateManager::getTrialWaveUnitNum), ElementsAre(3, 4));
    chooseTrial(TheTrialLayer::NO_END, 0);
    // No battle is running here, so the elapsed time that the endless trial's sizes are asked for
    // is set by hand.
    director().m_nBattleSeconds = 60;
    EXPECT_THAT(sizesOf(&EnemyCreateManager::getTrialTeamUnitNum), ElementsAre(1, 2, 3, 4));
    EXPECT_THAT(sizesOf(&EnemyCreateManager::getTrialWaveUnitNum), ElementsAre(2, 3, 4));
}

TEST_F(EnemyDirectorTest, TheTutorialBattleStopsSending)
{
    // Set before the battle is entered, so that the director runs under the tutorial from its
    // first second.
    Tutorial::s_tutorialStep = Tutorial::OPEN_DRAW;
    enterBattle();
    runUntil(36);
    const int sent = enemyCount();
    EXPECT_GT(sent, 0);
    runUntil(200);
    EXPECT_EQ(enemyCount(), sent);
}

TEST_F(EnemyDirectorTest, DefendsTheLaneThatIsWeakestOrUnderAttack)
{
    enterBattle();
    placeMine(0, 900);
    // A unit at 900 does not yet count as attacking, while the one at 901 further down does. The
    // result -1 means that no lane needs help.
    EXPECT_EQ(director().findMyFirstAttackingUnit(-1), -1);

    placeMine(1, 1000);
    placeEnemy(1, 1400);
    Unit* furthest = placeMine(3, 1100);
    placeEnemy(3, 1400);
    EXPECT_EQ(director().findMyFirstAttackingUnit(-1), 3) << "a tie goes to the lane that is further gone";
    // The argument is a lane to leave out. Without lane 3, the other lane with one unit on each
    // side is chosen.
    EXPECT_EQ(director().findMyFirstAttackingUnit(3), 1);
    // At 850 this unit is not far enough to count as an attacker itself, but it makes lane 1 two
    // against one and so the weakest.
    placeMine(1, 850);
    EXPECT_EQ(director().findMyFirstAttackingUnit(-1), 1);
    EXPECT_EQ(director().getNextBossLane(), 1);
    placeMine(4, 901);
    EXPECT_EQ(director().findMyFirstAttackingUnit(-1), 4) << "undefended";

    game().getFort(Fort::FortType::Enemy)->m_ptrLastAttacker = furthest;
    // The castle's last attacker stands in lane 3 and takes precedence over lane 4, which is still
    // undefended.
    EXPECT_EQ(director().getNextUnitLane(0), 3);
}

TEST_F(EnemyDirectorTest, AnOutnumberedWaveGetsOneMore)
{
    chooseStage(3);
    enterBattle();
    for (int i = 0; i < 5; ++i)
        placeMine(i, 300);
    // The player has five units and the enemy none, so a wave of 2 becomes 3. Five rounds of
    // sending are enough even if all three share a lane.
    director().createAWave(2);
    for (int i = 0; i < 5; ++i)
        director().sendFrontUnits();
    EXPECT_EQ(enemyCount(), 3);
}

TEST(TrialConfigTest, RanksAndDifficultiesMapBothWays)
{
    // The ranks sit on both sides of the steps: 10 is still level 1 and 11 is level 2, 16 is level
    // 2 and 17 is level 3. Rank 7 is below the unlock rank of 8 and gives -1.
    for (const auto& [rank, level] : {std::pair{7, -1}, {8, 1}, {10, 1}, {11, 2}, {16, 2}, {17, 3}, {34, 4}, {35, 5}})
        EXPECT_EQ(TrialConfig::getTrialLevel(rank, 8), level) << rank;
    EXPECT_EQ(TrialConfig::getUnlockRankLevel(TheTrialLayer::SHOOTER, 0), 8);
    EXPECT_EQ(TrialConfig::getUnlockRankLevel(TheTrialLayer::SHOOTER, 5), 34);
    // The endless trial unlocks at 8 even for difficulty 5, where SHOOTER asks for 34.
    EXPECT_EQ(TrialConfig::getUnlockRankLevel(TheTrialLayer::NO_END, 5), 8);
    EXPECT_EQ(TrialConfig::getUnlockRankLevel(TheTrialLayer::NONE, 1), -1);
    EXPECT_EQ(TrialConfig::getTrialEnemyCards(TheTrialLayer::NONE, 0).size(), 24u);
}

} // namespace
} // namespace vexmoor
