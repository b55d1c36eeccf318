/*
 * Checks the helpers for random numbers, text, JSON and dates, then the daily reset built on those
 * dates. The plain tests call a helper with ordinary and extreme input and compare the result. The
 * date tests set a virtual clock, run the reset and read the player's record, often after a
 * restart so that the saved state is what gets judged. Resets build on the record left by the one
 * before, so the order of the dates in a table is part of the test.
 */
#include "game/GameTest.h"

#include "engine/core/Clock.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

#include <chrono>
#include <climits>
#include <set>

namespace vexmoor {
namespace {

using testing::ElementsAre;

class UtilTest : public GameTest {
protected:
    static void setDate(int year, int month, int day)
    {
        // Months and years are shifted to what std::tm expects: 2025-01-15 becomes year 125, month
        // 0, day 15. Noon keeps the moment twelve hours away from either change of date.
        const std::tm noon{.tm_hour = 12, .tm_mday = day, .tm_mon = month - 1, .tm_year = year - 1900};
        Clock::makeVirtual(static_cast<double>(Util::timegm(&noon)));
    }
};

TEST(Random, IncludesBothEndsAndAnEmptyRangeGivesItsLowerEnd)
{
    std::set<int> seen;
    // With three possible values, 500 draws make it practically impossible to miss one by chance.
    for (int i = 0; i < 500; ++i)
        seen.insert(Util::random(-1, 1));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
    EXPECT_EQ(Util::random(1, 0), 1);
}

TEST(TextHelpers, SplitAndReplace)
{
    std::vector<std::string> pieces{"x"};
    Util::SeperateString("a,,b,", ',', pieces);
    Util::SeperateString("", ',', pieces);
    // Pieces are appended, so the "x" stays. An empty piece between two separators is kept, one
    // after the last separator is not, and an empty text adds nothing.
    EXPECT_THAT(pieces, ElementsAre("x", "a", "", "b"));

    std::string text = "aa";
    // The replacement contains the text searched for, so the search must go on after what it
    // inserted; otherwise it would never end.
    Util::StringReplace(text, "a", "aa");
    EXPECT_EQ(text, "aaaa");
}

TEST(TextHelpers, Conversions)
{
    // The four characters take one, two, three and four bytes in UTF-8, covering every length the
    // encoding has.
    EXPECT_EQ(Util::ws2Utf8(L"aé关\U0001F600"), "a\xC3\xA9\xE5\x85\xB3\xF0\x9F\x98\x80");
    EXPECT_EQ(Util::TtoS(2.0f) + " " + Util::TtoS(1.5f) + " " + Util::TtoS(4000000000UL), "2 1.5 4000000000");
    EXPECT_EQ(Util::toInt("99999999999999999999999"), INT_MAX);
    // The ending zero is encoded along with the text, which makes three bytes and needs no
    // padding. Decoding in turn stops at a zero byte and drops what follows.
    EXPECT_EQ(Util::encodeText("ab"), "YWIA");
    EXPECT_EQ(Util::decodeText("YWIAYw=="), "ab");
    // Characters outside the alphabet are skipped, but an equals sign ends the reading, so the
    // second group adds nothing.
    EXPECT_EQ(Util::decodeText("YW*Jj\nZ=YWJj"), "abc");
}

TEST(TextHelpers, UntrustedBytesBecomeOneShortLineOfUtf8)
{
    // The limit of 4 counts characters, not bytes: four Chinese characters pass although they take
    // twelve bytes. Broken bytes give one question mark each, while a complete but forbidden
    // sequence gives one for the whole.
    const std::pair<std::string, std::string> cases[]{
        {"关卡\U0001F600", "关卡\U0001F600"},
        {"一二三四五六", "一二三四"},
        {"a\nb", "a b"},
        {"\xFF\x80z", "??z"},
        {"\xE5\x85", "??"},    // cut short
        {"\xC0\x80", "?"},     // overlong
        {"\xED\xA0\x80", "?"}, // a surrogate
    };
    for (const auto& [bytes, shown] : cases)
        EXPECT_EQ(Util::printableText(bytes, 4), shown);
}

TEST(Json, WritesCompactlyInOrderAndCopiesAreIndependent)
{
    const JSONNode original = JSONNode::object({{"z", 1}, {"a", "关\""}});
    JSONNode copy = original;
    copy.set("m", true);
    // Members keep the order in which they were added, so "z" stays before "a" and a new one goes
    // last. The original lacks "m", which shows that the copy shares nothing with it.
    EXPECT_EQ(original.write(), R"({"z":1,"a":"关\""})");
    EXPECT_EQ(copy.write(), R"({"z":1,"a":"关\"","m":true})");
}

TEST(Json, ReadsConvertOrFallBack)
{
    const JSONNode node = JSONNode::parse(R"({"text":"12","huge":1e300,"number":7,"list":[1],"on":true})");
    EXPECT_EQ(JSONHelper::optInt(node, "text", -1), 12);
    EXPECT_EQ(JSONHelper::optInt(node, "huge", -1), INT_MAX);
    // The fallback is for an absent name. A value that is there but cannot become a number gives
    // 0, and one too large is held at INT_MAX.
    EXPECT_EQ(JSONHelper::optInt(node, "list", -1), 0);
    EXPECT_EQ(JSONHelper::optInt(node, "absent", -1), -1);
    EXPECT_EQ(JSONHelper::optString(node, "number"), "7");
    EXPECT_TRUE(JSONHelper::optBool(node, "on", false));
    EXPECT_TRUE(JSONHelper::optArray(node, "number").children().empty());
}

TEST(Json, OnlyAWholeObjectOrArrayOfSaneDepthParses)
{
    // A parser that calls itself for each bracket without a limit could run out of stack on this
    // text, though its brackets are balanced.
    const std::string deep = std::string(200000, '[') + std::string(200000, ']');
    for (const std::string& text : {std::string(), std::string("7"), std::string("{\"a\":1"), std::string("<p>"), deep})
        EXPECT_TRUE(JSONNode::parse(text).isNull());
    // The escaped quote does not end the string, so the hundred brackets after it are text and
    // must not count as depth.
    EXPECT_TRUE(JSONNode::parse(R"({"a":"\")" + std::string(100, '[') + "\"}").isObject());
}

TEST_F(UtilTest, DatesRollOverMonthsAndYears)
{
    // Each case looks three days ahead. From 27 February that is 2 March in 2015 but 1 March in
    // 2016, whose leap day takes one of the three.
    const std::tuple<int, int, int, std::pair<int, int>> cases[]{
        {2015, 12, 30, {1, 2}}, {2015, 2, 27, {3, 2}}, {2016, 2, 27, {3, 1}}, {2016, 4, 27, {4, 30}}};
    for (const auto& [year, month, day, later] : cases) {
        setDate(year, month, day);
        EXPECT_EQ(Util::getMonthAndDay(3), later);
    }
}

TEST_F(UtilTest, TheDailyResetRestoresChancesAndIsSaved)
{
    restart();
    player().ClearChance = {0, 1};
    player().TrialRiderChance = 0;
    player().PvPWeeklyScore = 30;
    player().m_vDailyMissions[DailyMission::WIN_STAGES] = {DailyMission::WIN_STAGES, 10, true};
    ASSERT_TRUE(Util::needRefreshDaily());
    Util::refreshDaily();

    // Restarting makes the checks below read the saved record, so a reset that changed the player
    // in memory alone would fail.
    restart();
    EXPECT_FALSE(Util::needRefreshDaily());
    EXPECT_THAT(player().ClearChance, ElementsAre(3, 3));
    EXPECT_EQ(player().TrialRiderChance, 5);
    EXPECT_EQ(player().m_vDailyMissions[DailyMission::WIN_STAGES].m_nProgress, 0);
    EXPECT_FALSE(player().m_vDailyMissions[DailyMission::WIN_STAGES].m_bRewarded);
    EXPECT_EQ(player().PvPWeeklyScore, 30);

    setDate(2025, 1, 19); // a Sunday
    Util::refreshDaily();
    EXPECT_EQ(player().PvPWeeklyScore, 0);
    EXPECT_EQ(player().SpecialDrawType, Player::FIVE_STAR_DRAW);
}

TEST_F(UtilTest, TuesdaysTakeTheSpecialDrawThroughEveryCampThenAnyCampAndRoundAgain)
{
    std::vector<int> camps;
    for (int week = 0; week < 12; ++week) {
        // The day runs on past the end of January, up to 84, and the conversion has to roll it
        // over: 84 becomes 25 March, still a Tuesday.
        setDate(2025, 1, 7 + 7 * week);
        Util::refreshDaily();
        if (player().SpecialDrawType == Player::SAME_CAMP_DRAW)
            camps.push_back(player().SameUnitCamp);
    }
    // Six of the twelve Tuesdays bring the same-camp draw. The camp counts down to 0, then comes
    // the any-camp value, then 3 again.
    EXPECT_THAT(camps, ElementsAre(2, 1, 0, Player::ANY_CAMP, 3, 2));
}

TEST_F(UtilTest, TheDailyResetComesOnEveryNewLocalDate)
{
    using Date = std::tuple<int, int, int>;
    const std::tuple<Date, Date, bool> cases[]{
        {{2025, 1, 15}, {2025, 1, 15}, false}, // the same date
        {{2025, 1, 15}, {2025, 1, 16}, true},  // the next one
        {{2025, 1, 15}, {2025, 2, 15}, true},  // the same day of a later month
        {{2025, 1, 15}, {2026, 1, 15}, true},  // and of a later year
        {{2025, 1, 15}, {2024, 12, 15}, true}, // the clock set back
    };
    for (const auto& [reset, checked, needed] : cases) {
        std::apply(setDate, reset);
        Util::refreshDaily();
        // The date of the reset must survive saving and loading, since the check below compares
        // against it.
        restart();
        std::apply(setDate, checked);
        EXPECT_EQ(Util::needRefreshDaily(), needed) << std::get<1>(checked) << "/" << std::get<2>(checked);
    }
}

TEST_F(UtilTest, TheDaysGoOnPastTheLastSecondThat32BitsHoldAndPastFebruaryIn2100)
{
    constexpr std::int64_t DAY = 86400;
    // Widened before the addition, because INT_MAX + 1 in plain int would overflow.
    constexpr std::int64_t PAST_32_BITS = std::int64_t{INT_MAX} + 1; // 2038-01-19 03:14:08 UTC, a Tuesday
    constexpr std::int64_t TODAY = 1768392000;                       // 2026-01-14 12:00, a Wednesday
    constexpr std::int64_t FEBRUARY_27_2100 = 4107412800, MARCH_1_2100 = 4107542400; // at 12:00 and at 0:00
    struct Case {
        const char* name;
        // Both are in seconds; tomorrow and weekday below are the results expected at the second
        // moment.
        std::int64_t lastReset, now;
        bool newDay;
        std::pair<int, int> tomorrow;
        int weekday;
    };
    const Case cases[]{
        {"today", TODAY, TODAY + DAY, true, {1, 16}, Util::THURSDAY},
        {"the day before to the last second", INT_MAX - DAY, INT_MAX, true, {1, 20}, Util::TUESDAY},
        {"the last second to the next, on the same day", INT_MAX, PAST_32_BITS, false, {1, 20}, Util::TUESDAY},
        // An earlier version ran every reset past it at its last second, and stored that day.
        {"a day past, from a reset of an earlier version", INT_MAX, PAST_32_BITS + DAY, true, {1, 21}, Util::WEDNESDAY},
        {"four days past", PAST_32_BITS + 3 * DAY, PAST_32_BITS + 4 * DAY, true, {1, 24}, Util::SATURDAY},
        {"to 2100-02-28, no leap day", FEBRUARY_27_2100, FEBRUARY_27_2100 + DAY, true, {3, 1}, Util::SUNDAY},
        {"to the first of March", FEBRUARY_27_2100 + DAY, MARCH_1_2100, true, {3, 2}, Util::MONDAY},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        Clock::makeVirtual(static_cast<double>(each.lastReset));
        Util::refreshDaily();
        restart();
        Clock::makeVirtual(static_cast<double>(each.now));
        EXPECT_EQ(Util::now(), each.now);
        EXPECT_EQ(Util::needRefreshDaily(), each.newDay);
        // Whole days are compared, not spans of 24 hours, and a past moment gives a negative
        // count. In the first case the day numbers are 20467 and 20468, so the result is -1.
        EXPECT_EQ(Util::daysUntil(each.lastReset), each.lastReset / DAY - each.now / DAY);
        EXPECT_EQ(Util::getMonthAndDay(1), each.tomorrow);
        EXPECT_EQ(Util::getCurrentDayOfWeek(), each.weekday);
        // Runs even where no new day was expected, and the stored day must still be that of the
        // clock: both seconds around the 32-bit limit fall on day 24855.
        Util::refreshDaily();
        EXPECT_EQ(player().LastRefreshDate, each.now / DAY);
    }
}

TEST_F(UtilTest, ARecordWithoutTheDateOfItsLastResetIsCheckedByTheDayOnceAndThenByTheDate)
{
    setDate(2025, 1, 15);
    // LastRefreshDay holds just the day of the month, so 14 against the 15th asks for a reset.
    player().LastRefreshDay = 14;
    EXPECT_TRUE(Util::needRefreshDaily());
    player().LastRefreshDay = 15;
    // A zero date stands for a record that never stored one, leaving the matching day of the month
    // to decide.
    player().LastRefreshDate = 0;
    player().save2Flash();
    restart();
    EXPECT_FALSE(Util::needRefreshDaily());

    restart();
    // Loading has filled in the date, day 20103 since 1970. That is why 15 February now counts as
    // new, although the day of the month is the same.
    EXPECT_EQ(player().LastRefreshDate,
              (std::chrono::sys_days{std::chrono::year{2025} / 1 / 15}).time_since_epoch().count());
    setDate(2025, 2, 15);
    EXPECT_TRUE(Util::needRefreshDaily());
}

TEST_F(UtilTest, TheWeeklyStepsRunOnceInTheFirstResetOnOrAfterTheirDay)
{
    // One reset on each date, in this order, with 77 weekly points before each. The record has no date of a reset
    // before the first one.
    struct Reset {
        int month, day;
        // Expected after the reset. A step that is not due must leave its value as the row above
        // had it.
        int weeklyScore, specialDraw, camp;
    };
    constexpr int KEPT = 77, FIVE = Player::FIVE_STAR_DRAW, SAME = Player::SAME_CAMP_DRAW;
    // The Tuesday step swaps the two kinds of draw, and the camp moves on when the same-camp draw
    // comes in: 22 January goes from camp 3 to 2, 3 March keeps 2, and 4 March goes to 1.
    const Reset resets[]{
        {1, 15, KEPT, FIVE, 3}, // a Wednesday
        {1, 16, KEPT, FIVE, 3}, // neither day came
        {1, 20, 0, FIVE, 3},    // Sunday missed
        {1, 22, KEPT, SAME, 2}, // Tuesday missed, and that week's Sunday already counted
        {3, 3, 0, FIVE, 2},     // forty days away: each step runs once
        {3, 4, KEPT, SAME, 1},  // Tuesday
        {3, 9, 0, SAME, 1},     // Sunday
        {2, 24, KEPT, SAME, 1}, // the clock set back to a Monday: only that day counts
        {2, 23, 0, SAME, 1},    // and back to a Sunday
    };
    for (const Reset& reset : resets) {
        setDate(2025, reset.month, reset.day);
        // Filled again before each reset, so a zero afterwards proves that this very reset cleared
        // the score.
        player().PvPWeeklyScore = KEPT;
        Util::refreshDaily();
        EXPECT_THAT((std::array{player().PvPWeeklyScore, player().SpecialDrawType, player().SameUnitCamp}),
                    ElementsAre(reset.weeklyScore, reset.specialDraw, reset.camp))
            << reset.month << "/" << reset.day;
    }
}

TEST_F(UtilTest, StarsAreSummedByChapterAndAreZeroOffTheList)
{
    // Seventeen stages with 2 stars each: chapter 1 takes fifteen of them for 30 stars, which
    // leaves two stages and 4 stars for chapter 2. Stage 0 gives 0 although the list's first entry
    // holds 2.
    player().HardStar.assign(17, 2);
    EXPECT_EQ(Util::getChapterStarNumber(Chapter::HARD, 1), 30);
    EXPECT_EQ(Util::getChapterStarNumber(Chapter::HARD, 2), 4);
    EXPECT_EQ(Util::getChapterStarNumber(Chapter::NORMAL, 1), 0);
    EXPECT_EQ(Util::getStageStarNumber(Chapter::HARD, 0), 0);
}

} // namespace
} // namespace vexmoor
