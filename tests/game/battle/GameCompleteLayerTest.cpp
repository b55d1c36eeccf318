/*
 * Plays battles to a forced end and checks what the result screen shows and what the player's
 * record gains: coins, diamonds, stars, experience, cards, mission progress and the next open
 * stage. A test picks a stage or trial, then calls `fight`, which starts the battle, overwrites
 * its clock, castle and kill count, ends it and returns the change in money. The player and the
 * static drop and loss counters live on between calls, so in tests with several fights the later
 * expectations depend on the earlier ones.
 */
#include "BattleTest.h"
#include "engine/widgets/Widget.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/cards/team/BattlePreparePvEInfoLayer.h"
#include "game/data/CardView.h"

namespace vexmoor {
namespace {

class ResultTest : public BattleTest {
protected:
    // Fields left out of a designated initializer keep these defaults, which are good enough for
    // three stars: a test names just what it wants to be different.
    struct Battle {
        bool won = true;
        int seconds = 60;
        int castleHp = 10000;
        int kills = 0;
    };
    struct Gain {
        int coins, diamonds;
        bool operator==(const Gain&) const = default;
        friend void PrintTo(const Gain& gain, std::ostream* out) { *out << gain.coins << "c " << gain.diamonds << "d"; }
    };

    void SetUp() override
    {
        BattleTest::SetUp();
        player().LV = 40; // far from the next rank, whose pop-up would cover the screen
    }

    // Returns the difference in money rather than the totals, so that fights can follow one
    // another within a test. The result screen is still up afterwards and can be examined.
    static Gain fight(Battle battle)
    {
        const Gain before{player().Coin, player().Diamond};
        enterBattle();
        game().startBattleProcess();
        field().stopAllActions();
        // The three values are set after the battle has started and right before it ends, so the
        // result is worked out from them and not from anything fought on the field.
        EnemyCreateManager::getInstance()->m_nBattleSeconds = battle.seconds;
        game().getFort(Fort::FortType::Mine)->m_nHp = battle.castleHp;
        field().m_nKilledEnemyNum = battle.kills;
        finishBattle(battle.won);
        return {player().Coin - before.coins, player().Diamond - before.diamonds};
    }

    // Makes `stage` the furthest open one, with three stars on each stage before it. For stage 10
    // that is nine entries, so stage 10 itself has no stars yet and a first win there can pay for
    // all of its own.
    static void setFrontier(Chapter::GameDifficulty difficulty, int stage)
    {
        const bool hard = difficulty == Chapter::HARD;
        // Both conditionals yield references to the player's fields, so the assignment through the
        // tie writes straight into the record of the chosen difficulty.
        std::tie(hard ? player().m_nHardChapter : player().m_nNormalChapter,
                 hard ? player().m_nHardMission : player().m_nNormalMission) =
            Chapter::convertStage2ChapterAndMission(stage);
        player().getStars(difficulty).assign(stage - 1, 3);
    }
    static bool isShown(std::string_view name) { return named(name)->isVisibleWithAncestors(); }
};

TEST_F(ResultTest, StarsDependOnTheCastleAndTheClockAndOnlyNewOnesPay)
{
    // One star is for winning, one for at most 180 seconds and one for a castle with at least 5000
    // hit points. The rows share one player: the first stores 1 star for 10 diamonds, the second
    // raises it to 3 and pays 2 x 10, and the last two earn 2, which neither lowers the stored 3
    // nor pays.
    const struct {
        Battle battle;
        int stars, stored, diamonds;
    } cases[] = {
        {{.seconds = 181, .castleHp = 4999}, 1, 1, 10},
        {{.seconds = 180, .castleHp = 5000}, 3, 3, 20},
        {{.seconds = 181}, 2, 3, 0},
        {{.castleHp = 4999}, 2, 3, 0},
    };
    for (const auto& [battle, stars, stored, diamonds] : cases) {
        EXPECT_EQ(fight(battle).diamonds, diamonds);
        EXPECT_EQ(player().NormalStar, std::vector{stored});
        auto* button = static_cast<Widget*>(named("Button_continue"));
        // The button must refuse touches at first and accept them once the 1.5 seconds below have
        // passed.
        EXPECT_FALSE(button->isTouchEnabled());
        pass(1.5f);
        EXPECT_TRUE(button->isTouchEnabled());
        EXPECT_EQ(isShown("Image_star_1") + isShown("Image_star_2") + isShown("Image_star_3"), stars);
        EXPECT_EQ(isShown("Image_small_dark_star_2"), battle.castleHp < 5000);
    }
}

TEST_F(ResultTest, AStoryWinPaysAndCountsUp)
{
    setFrontier(Chapter::NORMAL, 10);
    chooseStage(10);
    player().FortLevel = 10;
    // The 30 diamonds are three new stars at 10 each, since `setFrontier` left stage 10 without
    // any.
    EXPECT_EQ(fight({.castleHp = 15000, .kills = 20}), (Gain{431, 30}));
    EXPECT_EQ(player().CurrentLvExp, 2 * Chapter::getCurStageStaminaCost());
    EXPECT_EQ(player().CardInBox.front()->m_nExp, 110);
    EXPECT_EQ(player().m_vDailyMissions[DailyMission::WIN_STAGES].m_nProgress, 1);
    EXPECT_EQ(player().m_vPrimeMissions[PrimeMission::KILL_ENEMIES].m_nProgress, 20);
    // The coin label counts up, so it is read after two seconds, when it must have arrived at the
    // full 431.
    pass(2);
    EXPECT_EQ(textOf("AtlasLabel_total_coin"), "431");

    player().FortLevel = 1;
    EXPECT_EQ(fight({.kills = 500}).coins, 1200);
    chooseStage(1, Chapter::HARD);
    EXPECT_EQ(fight({.kills = 500}).coins, 1500);
    EXPECT_EQ(player().ClearChance, std::vector{3});
}

TEST_F(ResultTest, TheClearedStageCountsForItsMissionEvenIfTheGameEndsOnTheResult)
{
    fight({});
    // The restart comes straight from the result screen, without a press on its button, so both
    // values below must have been stored by then.
    restart();
    EXPECT_EQ(player().getNormalStage(), 2);
    EXPECT_EQ(player().m_vPrimeMissions[PrimeMission::NORMAL_STAGES].m_nProgress, 1);
}

TEST_F(ResultTest, AStoryLossPaysForKillsRefundsStaminaAndGivesAdvice)
{
    player().Stamina = 10;
    // Four kills at 6 coins each make the 24; a loss brings no diamonds.
    EXPECT_EQ(fight({.won = false, .kills = 4}), (Gain{24, 0}));
    EXPECT_EQ(player().Stamina, 10 + Chapter::getCurStageStaminaCost() / 2);
    EXPECT_EQ(player().getNormalStage(), 1);
    EXPECT_TRUE(player().NormalStar.empty());
    EXPECT_FALSE(player().FirstTimeLost);
    EXPECT_EQ(countShown("tutorial_circle.png"), 1);

    // A second loss raises the counter to 2 and still shows one circle; the win after it sets the
    // counter back to 0 and shows none.
    fight({.won = false});
    EXPECT_EQ(GameCompleteLayer::s_nLoseTimes, 2);
    EXPECT_EQ(countShown("tutorial_circle.png"), 1);
    fight({});
    EXPECT_EQ(GameCompleteLayer::s_nLoseTimes, 0);
    EXPECT_EQ(countShown("tutorial_circle.png"), 0);
}

TEST_F(ResultTest, TheFrontierMovesUnlessAGateHoldsIt)
{
    using enum Chapter::GameDifficulty;
    // Replaying stage 6 leaves the frontier at 7. Stage 30 opens 31 at rank 10 but not at rank 9,
    // stage 60 holds at rank 19, and 90 stays 90 even at rank 40. On hard, stage 15 opens 16 when
    // the normal frontier is 30 but not when it is 29.
    const struct {
        Chapter::GameDifficulty difficulty;
        int normalFrontier, frontier, played, rank, expected;
    } cases[] = {
        {NORMAL, 7, 7, 6, 40, 7},     {NORMAL, 15, 15, 15, 40, 16}, {NORMAL, 30, 30, 30, 9, 30},
        {NORMAL, 30, 30, 30, 10, 31}, {NORMAL, 60, 60, 60, 19, 60}, {NORMAL, 90, 90, 90, 40, 90},
        {HARD, 29, 15, 15, 40, 15},   {HARD, 30, 15, 15, 40, 16},
    };
    for (const auto& [difficulty, normalFrontier, frontier, played, rank, expected] : cases) {
        setFrontier(NORMAL, normalFrontier);
        // The normal frontier goes first because a hard row needs both; in a normal row this
        // second call writes the same stage again.
        setFrontier(difficulty, frontier);
        player().LV = rank;
        // Without this, the experience won in earlier rows would add up and could lift the player
        // over the rank that the row tests.
        player().CurrentLvExp = 0;
        chooseStage(played, difficulty);
        fight({});
        EXPECT_EQ(player().getFrontier(difficulty), expected) << "stage " << played << " at rank " << rank;
    }
}

TEST_F(ResultTest, ARunOfMissesEndsInACardThatIsThePlayersOwn)
{
    setFrontier(Chapter::HARD, 8);
    chooseStage(8, Chapter::HARD);
    // Three misses in a row are already on the counter, which makes the next win yield a card;
    // that card then clears the counter.
    GameCompleteLayer::s_noPvEDropHardTimes = 3;
    fight({});

    ASSERT_EQ(player().CardInBox.size(), 4u);
    const Card* card = player().CardInBox.back();
    // Stages count from 1 and the table from 0, so stage 8 is entry 7.
    EXPECT_EQ(card->getKind(), Chapter::MISSION_ENEMY[7].front());
    EXPECT_EQ(std::pair(card->m_nLevel, card->m_nStars), std::pair(8, 2));
    EXPECT_FALSE(card->isEnemy());
    EXPECT_EQ(card->getMaxStars(), Unit::UNIT_MAX_STAR[card->getKind()]);
    EXPECT_EQ(CardView::s_lCardViews.back()->m_pCard.get(), card);
    EXPECT_EQ(GameCompleteLayer::s_noPvEDropHardTimes, 0);
}

TEST_F(ResultTest, ATypedTrialPaysByStarsAndDifficulty)
{
    chooseTrial(TheTrialLayer::RIDER, 3);
    GameCompleteLayer::s_noTrialDropTimes = 2;
    // 200 seconds is over the limit of 180, so this win is worth two stars.
    EXPECT_EQ(fight({.seconds = 200}), (Gain{400, 5}));
    EXPECT_EQ(player().CurrentLvExp, 40);
    const Card* card = player().CardInBox.back();
    EXPECT_EQ(card->getKind(), Kinds::CavalryMusketeer);
    EXPECT_EQ(std::pair(card->m_nLevel, card->m_nStars), std::pair(30, 2));

    EXPECT_EQ(fight({.won = false, .kills = 3}), (Gain{18, 0}));
    EXPECT_TRUE(player().NormalStar.empty());
    // Still 1 after two fights, because the loss does not count as a won trial.
    EXPECT_EQ(player().m_vDailyMissions[DailyMission::WIN_TRIALS].m_nProgress, 1);
}

TEST_F(ResultTest, TheEndlessTrialPaysForTheSecondsBeyondTheBest)
{
    chooseTrial(TheTrialLayer::NO_END, 0);
    EXPECT_EQ(fight({.won = false, .seconds = 113}), (Gain{300, 30}));
    EXPECT_EQ(fight({.won = false, .seconds = 125}), (Gain{900, 27}));
    EXPECT_EQ(countShown("game_complete_new_record.png"), 1);
    // The record shown is the one that stood before this battle: 113 seconds are 1 minute and 53,
    // while the new 125 would read 2:05.
    EXPECT_EQ(textOf("AtlasLabel_best_minute") + ":" + textOf("AtlasLabel_best_second"), "1:53");

    // Equalling the best of 125 is no improvement: there are no diamonds, and the title is that of
    // a loss.
    EXPECT_EQ(fight({.won = false, .seconds = 125}), (Gain{300, 0}));
    EXPECT_TRUE(isShown("Image_title_lose"));
    EXPECT_EQ(player().NoEndTrialBestTime, 125);
}

TEST_F(ResultTest, TheEndlessTrialCostsAndPaysTheSameWhateverATypedTrialChoseLast)
{
    for (const int lastDifficulty : {0, 3}) {
        chooseTrial(TheTrialLayer::NO_END, lastDifficulty);
        // Both rounds have to start from the same best time, or the first would influence the
        // second.
        player().NoEndTrialBestTime = 0;
        EXPECT_EQ(BattlePreparePvEInfoLayer::getStaminaCost(), 5) << "after difficulty " << lastDifficulty;
        const int experience = player().CurrentLvExp;
        fight({.won = false});
        EXPECT_EQ(player().CurrentLvExp - experience, 10) << "after difficulty " << lastDifficulty;
    }
    chooseTrial(TheTrialLayer::RIDER, 3);
    EXPECT_EQ(BattlePreparePvEInfoLayer::getStaminaCost(), 8);
}

} // namespace
} // namespace vexmoor
