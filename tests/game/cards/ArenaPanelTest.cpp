/*
 * Checks how arena chances return with time, how that wait is stored, and how often a win is
 * predicted. The fixture writes a chance count and a wait start into the player record, opens a
 * panel on it, and reads the panel or the record back. Tests about storage call restart() to
 * reload what was saved, so a value changed in memory alone is lost there.
 */
#include "engine/core/Clock.h"
#include "engine/widgets/TextAtlas.h"
#include "game/GameTest.h"
#include "game/cards/team/BattlePreparePvPInfoLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"

namespace vexmoor {
namespace {

constexpr int MINUTE = 60, HOUR = 60 * MINUTE;

class ArenaPanelTest : public GameTest {
protected:
    /// The panel of a player whose wait for the next chance began `waited` seconds ago.
    static BattlePreparePvPInfoLayer* open(int chances, int waited)
    {
        player().PvPChanceNum = chances;
        // A negative wait puts the start ahead of the clock, as if the clock had been set back
        // since.
        player().PvPRcvStartTime = static_cast<int>(Clock::now()) - waited;
        return open();
    }

    /// The panel of the record as it is.
    static BattlePreparePvPInfoLayer* open()
    {
        auto* panel = BattlePreparePvPInfoLayer::create(nullptr);
        scene()->addChild(panel);
        return panel;
    }

    static std::string countdown(Node* panel)
    {
        return Screen::find<TextAtlas>(panel, "AtlasLabel_recover_time_minute")->getString() + ":" +
               Screen::find<TextAtlas>(panel, "AtlasLabel_recover_time_second")->getString();
    }
};

TEST_F(ArenaPanelTest, ChancesComeBackForTheTimeAway)
{
    // A chance returns every 30 minutes, up to 10, and the remainder counts on: 95 minutes give 3
    // chances and leave 25 minutes to wait, shown as 24:59. A full stock shows the whole 30:00.
    const struct {
        int chances, waited, restored;
        const char* countdown;
    } cases[] = {
        {3, 95 * MINUTE, 6, "24:59"},     {0, 30 * MINUTE - 6, 0, "0:05"}, {9, 30 * MINUTE, 10, "30:00"},
        {0, START_TIME, 10, "30:00"},     {4, -600 * MINUTE, 4, "29:59"}, // the clock was set back
        {10, -600 * MINUTE, 10, "30:00"},
    };
    for (const auto& row : cases) {
        auto* panel = open(row.chances, row.waited);
        EXPECT_EQ(player().PvPChanceNum, row.restored) << row.waited;
        EXPECT_EQ(countdown(panel), row.countdown) << row.waited;
    }
}

TEST_F(ArenaPanelTest, AWaitBegunAheadOfTheClockBeginsAnewAtTheFirstLookAndIsStoredAloneAtOnce)
{
    constexpr std::int64_t YEARS = std::int64_t{15} * 365 * 24 * HOUR;
    // An hour is worth two chances, and the cap still holds: 9 becomes 10, not 11.
    const struct {
        int chances;
        std::int64_t ahead;
        int anHourLater;
    } cases[] = {{5, YEARS, 7}, {0, YEARS, 2}, {0, 1, 2}, {9, MINUTE, 10}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << row.chances << " chances, the wait begun " << row.ahead << " s ahead");
        restart();
        player().PvPChanceNum = row.chances;
        player().PvPRcvStartTime = Util::now() + row.ahead;
        player().save2Flash();
        const int storedCoins = player().getCoin();
        player().updateCoin(-100); // another screen's step, half done
        open();

        // Only what has been stored survives this. The start must be the present time, while the
        // coins must be those saved earlier, which shows that the half-done step was not written
        // along with it.
        restart();
        EXPECT_EQ(player().PvPRcvStartTime, Util::now());
        EXPECT_EQ(player().getCoin(), storedCoins);
        EXPECT_EQ(open()->getPvPChanceNum(), row.chances);
        Clock::advance(HOUR);
        restart();
        EXPECT_EQ(open()->getPvPChanceNum(), row.anHourLater);
    }
}

TEST_F(ArenaPanelTest, ChancesShownBeforeTheClockIsSetBackAreStoredWithTheWaitBegunAnew)
{
    constexpr std::int64_t YEARS = std::int64_t{15} * 365 * 24 * HOUR;
    const struct {
        std::int64_t back;
        bool reopened; ///< or found on coming back to the foreground
    } cases[] = {{HOUR, true}, {YEARS, false}};
    for (const auto& row : cases) {
        SCOPED_TRACE(testing::Message() << "the clock set back " << row.back << " s");
        restart();
        player().PvPChanceNum = 2;
        // 95 minutes give three chances and carry 5 minutes over, so the wait then counts from 5
        // minutes ago. Setting the clock back an hour puts that start 55 minutes ahead.
        player().PvPRcvStartTime = Util::now() - 95 * MINUTE;
        player().save2Flash();
        BattlePreparePvPInfoLayer* panel = open(); // three chances come back, and are shown
        ASSERT_EQ(panel->getPvPChanceNum(), 5);

        Clock::advance(static_cast<double>(-row.back));
        if (row.reopened)
            open();
        else
            panel->refreshPvPChanceNum();
        // If the new start were stored without the count, the record could still hold the 2 saved
        // above, and the three chances already shown would be gone.
        restart();
        EXPECT_EQ(open()->getPvPChanceNum(), 5);
        Clock::advance(HOUR);
        restart();
        EXPECT_EQ(open()->getPvPChanceNum(), 7);
    }
}

TEST_F(ArenaPanelTest, AChanceGainedWhileWatchingIsSavedAndCountedOnce)
{
    restart();
    // Three seconds short of a chance, so pass(4) crosses the mark with the panel open. The
    // refresh after it must not grant the same chance again.
    auto* panel = open(0, 30 * MINUTE - 3);
    EXPECT_TRUE(Screen::find(panel, "Button_buy")->isVisible());

    pass(4);
    panel->refreshPvPChanceNum();

    EXPECT_EQ(panel->getPvPChanceNum(), 1);
    EXPECT_FALSE(Screen::find(panel, "Button_buy")->isVisible());
    restart();
    EXPECT_EQ(player().PvPChanceNum, 1);
}

TEST_F(ArenaPanelTest, TheWaitBeginsWithTheFirstChanceTakenFromAFullStock)
{
    auto* panel = open(10, 500 * MINUTE);
    // Taking one from a full stock starts the wait now. Were the 500 old minutes counted, the
    // chance would be back at once.
    panel->setPvPChanceNum(9);

    Clock::advance(29 * MINUTE);
    panel->refreshPvPChanceNum();
    EXPECT_EQ(panel->getPvPChanceNum(), 9);
    Clock::advance(MINUTE);
    panel->refreshPvPChanceNum();
    EXPECT_EQ(panel->getPvPChanceNum(), 10);
}

TEST_F(ArenaPanelTest, ReturningWithAChanceWithdrawsTheOffer)
{
    auto* panel = open(0, 0);
    Clock::advance(31 * MINUTE);
    panel->refreshPvPChanceNum();
    EXPECT_FALSE(Screen::find(panel, "Button_buy")->isVisible());
}

TEST_F(ArenaPanelTest, StrongerTeamsArePredictedToWinMoreOften)
{
    const struct {
        int level, gearScore, winsInHundred;
    } cases[] = {{10, 10000, 49}, {5, 1, 29}, {10, 1, 19}, {3, 900000, 84}, {20, 25000, 49}, {25, 66750, 74}};
    // 40000 predictions put the standard error near 0.25 wins in a hundred, so the tolerance of
    // 0.8 is about three of those.
    constexpr int HUNDREDS = 400;
    for (const auto& row : cases) {
        player().LV = row.level;
        BattlePreparingLayer::s_nTeamGS = row.gearScore;
        int wins = 0;
        for (int i = 0; i < 100 * HUNDREDS; ++i)
            wins += BattlePreparePvPInfoLayer::getPvpPrediction() == Networker::PVP_WIN;
        EXPECT_NEAR(static_cast<double>(wins) / HUNDREDS, row.winsInHundred, 0.8) << row.level << " " << row.gearScore;
    }
}

} // namespace
} // namespace vexmoor
