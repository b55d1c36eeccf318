#include "game/cards/draw/DrawCardLayer.h"

#include "engine/core/Clock.h"
#include "engine/widgets/TextAtlas.h"
#include "game/GameTest.h"

#include <utility>

namespace vexmoor {
namespace {

constexpr std::int64_t HOUR = 3600, DAY = 24 * HOUR, THREE_DAYS = 3 * DAY;

class DrawCardLayerTest : public GameTest {
protected:
    /// The special draw in force, and the (month, day) on which the screen says it changes next.
    static std::pair<int, std::pair<int, int>> open()
    {
        auto* screen = DrawCardLayer::create();
        const auto number = [screen](const char* name) {
            return std::stoi(Screen::find<TextAtlas>(screen, name)->getString());
        };
        return {player().SpecialDrawType, {number("Draw_SpecialMonthAtlas"), number("Draw_SpecialDayAtlas")}};
    }
};

TEST_F(DrawCardLayerTest, AChangeTimeAheadOfTheClockBeginsTheThreeDaysAnewOnceAndIsStoredAloneAtOnce)
{
    // From Wednesday 15 January; the coming Tuesday, whose daily reset changes the special too, is the 21st.
    const auto fiveStars = Player::FIVE_STAR_DRAW, sameCamp = Player::SAME_CAMP_DRAW;
    for (const std::int64_t ahead : {std::int64_t{15} * 365 * DAY, std::int64_t{1}}) {
        SCOPED_TRACE(testing::Message() << "changed " << ahead << " s ahead");
        restart();
        Util::refreshDaily(); // today's, which stores the whole record
        player().SpecialDrawType = fiveStars;
        player().DiamondDrawTime = Util::now() + ahead;
        player().save2Flash();
        const std::int64_t began = Util::now();
        const int storedCoins = player().getCoin();
        player().updateCoin(-100); // another screen's step, half done
        EXPECT_EQ(open(), std::pair(fiveStars, std::pair(1, 18)));

        restart();
        EXPECT_EQ(player().DiamondDrawTime, began);
        EXPECT_EQ(player().getCoin(), storedCoins);
        Clock::advance(THREE_DAYS - HOUR);
        EXPECT_EQ(open(), std::pair(fiveStars, std::pair(1, 18)));
        Clock::advance(2 * HOUR);
        restart();
        EXPECT_EQ(open(), std::pair(sameCamp, std::pair(1, 21)));
        Clock::advance(-THREE_DAYS - HOUR);
    }
}

} // namespace
} // namespace vexmoor
