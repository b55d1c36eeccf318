#include "game/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/data/ResearchCenter.h"

#include <climits>

namespace vexmoor {
namespace {

using testing::ElementsAre;
using PlayerTest = GameTest;

constexpr int INTERVAL = Player::STAMINA_RECOVER_INTERVAL;

TEST_F(PlayerTest, CurrenciesStopAtBothEnds)
{
    player().updateCoin(3);
    player().updateCoin(-5);
    EXPECT_EQ(player().getCoin(), 0);
    player().updateDiamond(INT_MAX);
    player().updateDiamond(1);
    EXPECT_EQ(player().getDiamond(), INT_MAX);
}

TEST_F(PlayerTest, OnlyRewardsLiftStaminaPastItsCap)
{
    player().updateStamina(5, false);
    EXPECT_EQ(player().Stamina, 40);
    player().updateStamina(5, true);
    EXPECT_EQ(player().Stamina, 45);
    Clock::advance(10 * INTERVAL);
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 45);
    player().updateStamina(-50, false);
    EXPECT_EQ(player().Stamina, 0);
}

TEST_F(PlayerTest, EachIntervalIsCreditedOnceAcrossRefundsRestartsAndAClockSetBack)
{
    restart();
    player().updateStamina(-30, false);
    Clock::advance(2 * INTERVAL);
    player().restoreCurrentStamina();
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 12);

    Clock::advance(INTERVAL); // a battle, which is lost
    player().updateStamina(2, false);
    restart();
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 15);

    for (const int shift : {-5 * INTERVAL, 5 * INTERVAL}) {
        Clock::advance(shift);
        player().restoreCurrentStamina();
        EXPECT_EQ(player().Stamina, 15);
    }
    Clock::advance(1000 * INTERVAL);
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 40);
}

TEST_F(PlayerTest, BehindAClockSetBackEachCountdownBringsOnePointAndNoneComesTwice)
{
    constexpr int DAY = 86400;
    // The hub counts down what the record says is left, and tells the record when the countdown has run out.
    const auto countDown = [] {
        const int stamina = player().Stamina, left = player().secondsToNextStaminaPoint();
        Clock::advance(left - 1);
        player().restoreCurrentStamina(); // back from the background just before
        EXPECT_EQ(player().Stamina, stamina);
        Clock::advance(1);
        player().restoreStaminaAtCountdown();
        EXPECT_EQ(player().Stamina, stamina + 1);
    };
    restart();
    player().updateStamina(-40, false);
    Clock::advance(60);
    const int left = player().secondsToNextStaminaPoint();
    Clock::advance(-DAY); // while the hub counts down
    Clock::advance(left);
    player().restoreStaminaAtCountdown();
    EXPECT_EQ(player().Stamina, 1);
    EXPECT_EQ(player().secondsToNextStaminaPoint(), INTERVAL);

    countDown();
    restart(); // the game was killed: the stored clock gives again what was only in memory, and no more
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 2);
    countDown();

    Clock::advance(DAY); // set right again: every point up to here has been given
    player().restoreCurrentStamina();
    EXPECT_EQ(player().Stamina, 3);
    countDown();

    Clock::advance(-DAY); // the clock set back on a later return to the game: the wait starts anew
    player().restoreCurrentStamina();
    EXPECT_THAT((std::array{player().Stamina, player().secondsToNextStaminaPoint()}), ElementsAre(4, INTERVAL));
    countDown();

    player().Stamina = player().getFullStamina();
    Clock::advance(-DAY);
    Clock::advance(INTERVAL);
    player().restoreStaminaAtCountdown();
    EXPECT_EQ(player().Stamina, player().getFullStamina());
}

TEST_F(PlayerTest, TeamLevelsCostMoreAndGiveStamina)
{
    EXPECT_EQ(player().updateRankExp(1000), 10);
    EXPECT_EQ(player().LV, 11);
    EXPECT_EQ(player().CurrentLvExp, 50);
    EXPECT_EQ(Settings::getInteger("_2"), 40 + 210);
    EXPECT_TRUE(PrimeMission::checkHasCompleteMission(PrimeMission::TEAM_LEVEL));

    for (const auto& [level, need] : {std::pair{20, 340}, {25, 490}, {26, 500}, {300, 500}}) {
        player().LV = level;
        EXPECT_EQ(player().getNextLevelExp(), need);
    }
    player().updateRankExp(INT_MAX);
    EXPECT_EQ(player().CurrentLvExp, INT_MAX % 500);
}

TEST_F(PlayerTest, ADailyMissionReportsItsCompletionOnce)
{
    EXPECT_FALSE(DailyMission::checkDailyMission(DailyMission::DRAW_CARDS, 2));
    EXPECT_FALSE(DailyMission::checkHasCompleteMission(DailyMission::DRAW_CARDS));
    EXPECT_TRUE(DailyMission::checkDailyMission(DailyMission::DRAW_CARDS, 10));
    EXPECT_FALSE(DailyMission::checkDailyMission(DailyMission::DRAW_CARDS, 1));
    EXPECT_EQ(player().m_vDailyMissions[DailyMission::DRAW_CARDS].m_nProgress, 3);

    for (const auto type : {DailyMission::DRAW_CARDS, DailyMission::LOGIN_STAMINA, DailyMission::LOGIN_DIAMONDS}) {
        EXPECT_TRUE(DailyMission::checkHasCompleteMission(DailyMission::ANY));
        player().m_vDailyMissions[type].m_bRewarded = true;
        player().m_vDailyMissions[type].applyMissionReward();
    }
    EXPECT_FALSE(DailyMission::checkHasCompleteMission(DailyMission::ANY));
    EXPECT_THAT((std::array{player().CurrentLvExp, player().Coin, player().Stamina, player().Diamond}),
                ElementsAre(30, 500, 70, 100));
}

TEST_F(PlayerTest, EveryPrimeMissionPaysEachStepOnceThroughRestarts)
{
    restart();
    player().m_nNormalChapter = player().m_nHardChapter = 6;
    player().m_nNormalMission = player().m_nHardMission = 15;
    player().NormalStar.assign(90, 1); // the last hard stage is open but not won
    player().FortLevel = player().MineLevel = 71;
    player().LV = 70;

    std::vector<int> rewards(PrimeMission::COUNT);
    for (int round = 0; round < 25; ++round) {
        for (PrimeMission& mission : player().m_vPrimeMissions)
            if (PrimeMission::checkPrimeMission(mission.m_type, 1000)) {
                mission.refresh();
                ++rewards[mission.m_type];
            }
        player().save2Flash();
        restart();
    }
    EXPECT_THAT(rewards, ElementsAre(18, 17, 12, 12, 8, 8, 1));
    EXPECT_FALSE(PrimeMission::checkHasCompleteMission(PrimeMission::ANY));
}

TEST_F(PlayerTest, TheCardMissionRecountsWhenItAsksForMoreStars)
{
    own(Kinds::Monk, 1, 4);
    own(Kinds::Monk, 1, 5);
    PrimeMission& mission = player().m_vPrimeMissions[PrimeMission::STAR_CARDS];
    mission = {.m_type = PrimeMission::STAR_CARDS, .m_nProgress = 9, .m_nLevel = 2};
    mission.refresh();
    EXPECT_EQ(mission.m_nProgress, 1);

    own(Kinds::Knight, 1, 2)->evolveCard();
    EXPECT_EQ(mission.m_nProgress, 1);
    own(Kinds::Knight, 1, 3)->evolveCard();
    EXPECT_EQ(mission.m_nProgress, 2);
}

TEST(Research, ItemsAreFoundByGroupEffectAndLevel)
{
    using Item = ResearchItem;
    EXPECT_EQ(Item::getIndexOfItems(Item::FOOTMEN, Item::MOVE_SPEED, 3), 11);
    EXPECT_EQ(Item::getIndexOfItems(Item::FOOTMEN, Item::CONVERSION_RATE, 1), 12);
    EXPECT_EQ(Item::getIndexOfItems(Item::CHARIOTS, Item::BALLISTA_ATTACK, 1), 42);
    EXPECT_EQ(Item::getIndexOfItems(Item::CASTLE_AND_MINE, Item::MINING_SPEED, 3), 49);
    EXPECT_EQ(Item::getIndexOfItems(Item::FOOTMEN, Item::SHOOTING_SPEED, 1), Item::NO_INDEX);
    EXPECT_EQ(Item::getIndexOfItems(Item::FOOTMEN, Item::ATTACK, 4), Item::NO_INDEX);
}

TEST_F(PlayerTest, ARunningResearchResumesReplacesItsLowerLevelAndIsAppliedAtEveryStart)
{
    Unit* footman = own(Kinds::SwordMan)->m_ptrUnit;
    const Unit* shooter = own(Kinds::CrossBowMan)->m_ptrUnit;
    footman->m_nATK = 110; // 100 with the first level applied
    ResearchCenter::s_nResearchingIndex = 1;
    ResearchCenter::create()->startResearch();

    Clock::advance(598);
    ResearchCenter::restoreResearch();
    ResearchCenter::tickResearch();
    EXPECT_EQ(footman->m_nATK, 110);
    ResearchCenter::tickResearch();
    EXPECT_EQ(footman->m_nATK, 115);
    EXPECT_EQ(shooter->m_nATK, 40);

    restart();
    ResearchCenter::restoreResearch();
    EXPECT_EQ(ResearchCenter::s_researchState, ResearchCenter::IDLE);
    EXPECT_EQ(player().CardInBox[0]->m_ptrUnit->m_nATK, 46);

    Settings::setInteger("_6", ResearchCenter::RESEARCHING);
    Settings::setInteger("_5", 50);
    ResearchCenter::restoreResearch();
    EXPECT_EQ(ResearchCenter::s_researchState, ResearchCenter::IDLE);
}

} // namespace
} // namespace vexmoor
