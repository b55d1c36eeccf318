#include "game/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/data/ResearchCenter.h"

#include <climits>
#include <optional>
#include <random>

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

constexpr int HOUR = 3600, DAY = 24 * HOUR;

/// A player who has just spent the last stamina, `intoInterval` seconds into the wait for the next point.
void startWaiting(int intoInterval)
{
    Player& player = *Player::getInstance();
    Clock::advance(static_cast<double>(INTERVAL - Clock::now() % INTERVAL)); // to the start of an interval
    player.Stamina = 1;
    player.updateStamina(-1, false);
    Clock::elapse(intoInterval);
    player.restoreCurrentStamina();
}

/// The clock set in the system's settings while the game is away, and the game back.
void setClock(int seconds)
{
    Clock::advance(seconds);
    Player::getInstance()->restoreCurrentStamina();
}

/// Time that the game sees pass, a second at a time as the hub counts.
void play(int seconds)
{
    for (int second = 0; second < seconds; ++second) {
        Clock::elapse(1);
        Player::getInstance()->restoreCurrentStamina();
    }
}

/// A battle's cost spent, which restarts the wait.
void spend()
{
    Player& player = *Player::getInstance();
    player.Stamina = 5;
    player.updateStamina(-5, false);
}

/// Play with the hub's countdown in view: each countdown must run out with its point and then start again. Returns
/// the points that came.
int playWatchingTheCountdown(int seconds)
{
    const Player& player = *Player::getInstance();
    const int before = player.Stamina;
    for (int second = 0; second < seconds; ++second) {
        const int stamina = player.Stamina, left = player.secondsToNextStaminaPoint();
        play(1);
        const bool ranOut = left == 1;
        if (player.Stamina != stamina + ranOut ||
            player.secondsToNextStaminaPoint() != (ranOut ? INTERVAL : left - 1)) {
            ADD_FAILURE() << "at second " << second << " the countdown went from " << left << " to "
                          << player.secondsToNextStaminaPoint() << " and the stamina from " << stamina << " to "
                          << player.Stamina;
            break;
        }
    }
    return player.Stamina - before;
}

/// From any time the tests start at, a clock this far ahead is past the largest 32-bit time (2038-01-19).
constexpr int BEYOND_32_BITS = 1'000'000'000;
/// A stored time that 32 bits cannot hold.
constexpr std::int64_t STORED_BEYOND_32_BITS = 1'000'000'000'000;
/// The longest lead over the clock that a stored stamina time keeps, as long as any 32-bit record could have.
constexpr std::int64_t LONGEST_LEAD = INT_MAX;
/// Beyond it, the clock's seconds are no longer whole.
constexpr std::int64_t LATEST_CLOCK = std::int64_t{1} << 53;

TEST_F(PlayerTest, MovingTheClockPaysOnlyForTimeThatPassed)
{
    struct Case {
        const char* name;
        std::vector<int> clockMoves;
        int stamina; ///< after each move, 10 s of play, and a kill
        /// Written into the stored record before the moves, and read by a kill.
        std::vector<std::pair<const char*, std::int64_t>> stored = {};
        /// Where the clock stands, set in the system's settings, when that record is read; it is set right after the
        /// case.
        std::optional<std::int64_t> readAt = {};
        /// Unless 0, the countdown after the moves, which runs out with a point.
        int countdown = 0;
    };
    /// A wait 164 s into its interval, which the times keep wherever they lie.
    const auto waiting = [](std::int64_t reviveTime) {
        return std::vector<std::pair<const char*, std::int64_t>>{{"StaminaReviveTime", reviveTime},
                                                                 {"StaminaCountedTo", reviveTime + 164}};
    };
    // At the clock near its end the longest lead reaches 139 s past a whole interval, less than the wait's 164.
    constexpr std::int64_t LAST_WHOLE_INTERVAL = (LATEST_CLOCK + LONGEST_LEAD) / INTERVAL * INTERVAL;
    const Case cases[] = {
        {"back a day, forward a day less five minutes", {-DAY, DAY - 300}, 0},
        {"back a day, forward an hour and 23 more", {-DAY, HOUR, 23 * HOUR}, 0},
        {"back an hour, forward 55 minutes", {-HOUR, 55 * 60}, 0},
        {"back and forward again, twice", {-DAY, DAY, -DAY, DAY}, 0},
        {"back an hour, forward two: the hour beyond pays", {-HOUR, 2 * HOUR}, (100 + 20 + HOUR) / INTERVAL},
        {"time away, no clock set back", {1000}, (100 + 10 + 1000) / INTERVAL},
        {"past the largest 32-bit time and back", {BEYOND_32_BITS, -BEYOND_32_BITS}, 40},
        {"past it, a day there, and back", {BEYOND_32_BITS, DAY, -BEYOND_32_BITS - DAY}, 40},
        {"a counted time stored beyond 32 bits", {}, 40, {{"StaminaCountedTo", STORED_BEYOND_32_BITS}}},
        {"a revive time stored beyond 32 bits", {}, 0, {{"StaminaReviveTime", STORED_BEYOND_32_BITS}}},
        {"at clock 0, only the counted time beyond the longest lead", {}, 0, waiting(LONGEST_LEAD - 147), 0, 86},
        {"at clock 0, both times beyond it", {}, 0, waiting(LONGEST_LEAD + 103), 0, 86},
        {"at clock 0, a wait that ends just at it", {}, 0, waiting(LONGEST_LEAD - 164), 0, 86},
        {"at clock 0, only the revive time beyond it, the wait not begun",
         {},
         0,
         {{"StaminaReviveTime", LONGEST_LEAD + 103}, {"StaminaCountedTo", LONGEST_LEAD - 47}},
         0,
         INTERVAL},
        {"the clock near its end, the counted time beyond the longest lead",
         {},
         0,
         waiting(LAST_WHOLE_INTERVAL),
         LATEST_CLOCK,
         86},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Clock::advance(7 * DAY); // past all that the case before counted
        restart();
        startWaiting(100);
        for (const auto& [name, time] : each.stored)
            Settings::setInteger(Player::TAG(name), time);
        const std::int64_t clockRight = Clock::now();
        if (each.readAt)
            Clock::advance(static_cast<double>(*each.readAt - clockRight));
        if (!each.stored.empty())
            restart();
        for (const int move : each.clockMoves) {
            setClock(move);
            play(10);
            restart();
        }
        player().restoreCurrentStamina();
        EXPECT_EQ(player().Stamina, each.stamina);
        if (each.countdown) {
            EXPECT_EQ(player().secondsToNextStaminaPoint(), each.countdown);
            EXPECT_EQ(playWatchingTheCountdown(each.countdown), 1);
        }
        // Wherever the clock has been, play pays.
        spend();
        EXPECT_EQ(playWatchingTheCountdown(1000), 4);
        if (each.readAt) { // and what was counted there is forgotten, far from the clock set right
            Clock::advance(static_cast<double>(clockRight - Clock::now()));
            for (const char* name : {"StaminaReviveTime", "StaminaCountedTo"})
                Settings::setInteger(Player::TAG(name), 0);
        }
    }
}

TEST_F(PlayerTest, AClockSetBackNeitherRestartsNorLengthensTheWait)
{
    for (const int setBack : {210, 258, 300, 440, DAY}) {
        SCOPED_TRACE(setBack);
        Clock::advance(7 * DAY);
        restart();
        startWaiting(200);
        setClock(-setBack);
        ASSERT_EQ(player().secondsToNextStaminaPoint(), 50);
        play(49);
        EXPECT_EQ(player().Stamina, 0);
        play(1);
        EXPECT_EQ(player().Stamina, 1);
        EXPECT_EQ(player().secondsToNextStaminaPoint(), INTERVAL);

        // A sweep restarts the wait at the interval it falls in, as it does with the clock right.
        play(91);
        player().updateStamina(-1, false);
        const int left = player().secondsToNextStaminaPoint();
        EXPECT_EQ(left, INTERVAL - 91);
        play(left - 1);
        EXPECT_EQ(player().Stamina, 0);
        play(1);
        EXPECT_EQ(player().Stamina, 1);
    }
}

TEST_F(PlayerTest, TimeCountedBehindTheClockOutlivesAKill)
{
    restart();
    startWaiting(0);
    setClock(-DAY);
    play(2 * INTERVAL + 130);
    restart();
    EXPECT_EQ(player().Stamina, 2);
    // Counted time is stored at each point and every minute between: a kill loses less than a minute of it.
    const int left = player().secondsToNextStaminaPoint();
    EXPECT_GE(left, INTERVAL - 130);
    EXPECT_LT(left, INTERVAL - 130 + 60);
    setClock(DAY); // set right again: the clock gives back what the kill lost, and no more
    EXPECT_EQ(player().Stamina, 2);
    EXPECT_EQ(player().secondsToNextStaminaPoint(), INTERVAL - 130);

    player().Stamina = player().getFullStamina(); // a full stamina stays full behind the clock too
    setClock(-DAY);
    play(INTERVAL);
    EXPECT_EQ(player().Stamina, player().getFullStamina());
}

TEST_F(PlayerTest, NoRunOfClockMovesKillsAndSpendsPaysForMoreThanTheTimeThatPassedAndTheClocksLead)
{
    constexpr int LOST_AT_A_KILL = 60;
    std::mt19937 chance(7);
    const auto between = [&chance](int low, int high) { return std::uniform_int_distribution(low, high)(chance); };
    for (int run = 0; run < 90 && !HasFailure(); ++run) {
        // The later runs also set the clock past the largest 32-bit time, play there, and set it right again.
        const bool beyond32Bits = run >= 60;
        Clock::advance(30 * DAY);
        restart();
        player().LV = 41;
        player().save2Flash();
        startWaiting(0);
        // The time that passed is the time played; the clock, which is trusted where it is ahead of all that was
        // counted, is at most `lead` ahead of it.
        const std::int64_t start = Clock::now();
        std::int64_t lead = 0;
        int played = 0, kills = 0, spent = 0, far = 0;
        // Once the stamina is below the cap again, the time played pays, however the clock moved before.
        struct {
            int played = 0, kills = 0, gained = 0;
        } lastFull;
        std::string moves;
        for (int move = 0; move < 30; ++move) {
            switch (between(0, beyond32Bits ? 4 : 3)) {
            case 0: {
                const int seconds = between(-2 * DAY, 2 * DAY);
                setClock(seconds);
                moves += " clock " + std::to_string(seconds);
                break;
            }
            case 1: {
                const int seconds = between(0, 600);
                play(seconds);
                played += seconds;
                moves += " play " + std::to_string(seconds);
                break;
            }
            case 2:
                restart();
                player().restoreCurrentStamina();
                ++kills;
                moves += " kill";
                break;
            case 4: { // past the largest 32-bit time, or back from there
                const int seconds = far ? -far : between(BEYOND_32_BITS, INT_MAX);
                setClock(seconds);
                far = far ? 0 : seconds;
                moves += " clock " + std::to_string(seconds);
                break;
            }
            default:
                if (player().Stamina > 0) {
                    player().updateStamina(-1, false);
                    ++spent;
                    moves += " spend";
                }
            }
            lead = std::max(lead, Clock::now() - start - played);
            if (player().Stamina >= player().getFullStamina())
                lastFull = {played, kills, player().Stamina + spent};
        }
        SCOPED_TRACE(moves);
        const int gained = player().Stamina + spent;
        EXPECT_LE(gained, (played + lead) / INTERVAL);
        if (player().Stamina < player().getFullStamina()) {
            EXPECT_GE(gained, (played - LOST_AT_A_KILL * kills) / INTERVAL);
            EXPECT_GE(gained - lastFull.gained,
                      (played - lastFull.played - LOST_AT_A_KILL * (kills - lastFull.kills)) / INTERVAL);
        }
    }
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

TEST_F(PlayerTest, AResearchBegunAheadOfTheClockBeginsItsTimeAnewOnceAndIsStoredAloneWhenDone)
{
    constexpr int FIRST_FOOTMAN_ATTACK = 0, PERIOD = 300;
    const auto newRun = [this] {
        Settings::close();
        ASSERT_EQ(Settings::open(dataFolder.path()), "");
        restart();
        ResearchCenter::restoreResearch();
    };
    for (const std::int64_t ahead : {std::int64_t{15} * 365 * DAY, std::int64_t{1}}) {
        SCOPED_TRACE(testing::Message() << "begun " << ahead << " s ahead");
        restart();
        Settings::setInteger("_4", Util::now() + ahead);
        Settings::setInteger("_5", FIRST_FOOTMAN_ATTACK);
        Settings::setInteger("_6", ResearchCenter::RESEARCHING);
        player().save2Flash();
        const std::int64_t began = Util::now();
        const int storedCoins = player().getCoin();
        player().updateCoin(-100); // a screen's step, half done
        ResearchCenter::restoreResearch();

        Clock::advance(PERIOD - 1);
        newRun();
        EXPECT_EQ(Settings::getInteger("_4"), began);
        EXPECT_EQ(player().getCoin(), storedCoins);
        EXPECT_EQ(ResearchCenter::s_researchState, ResearchCenter::RESEARCHING);
        player().updateCoin(-100);
        ResearchCenter::tickResearch();

        newRun();
        EXPECT_EQ(ResearchCenter::s_researchState, ResearchCenter::IDLE);
        EXPECT_EQ(player().Research[ResearchItem::FOOTMEN][ResearchItem::ATTACK], 1);
        EXPECT_EQ(player().getCoin(), storedCoins) << "only the research is stored with it";
        player().Research.clear();
        player().save2Flash();
    }
}

} // namespace
} // namespace vexmoor
