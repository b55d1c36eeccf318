/*
 * Sends a few events through Analytics and compares the lines that the Journal recorded for them.
 */
#include "platform/Analytics.h"

#include "engine/core/Journal.h"

#include <gmock/gmock.h>

using platform::Analytics;

TEST(Analytics, EventsReachTheJournalWithTheirValues)
{
    engine::Journal::startRecording();
    Analytics::start("key", "channel");
    Analytics::failLevel("2-3");
    Analytics::spend("CoinDraw10", 1, 1234567);
    Analytics::update(1.5f);
    Analytics::update(1.5f);
    Analytics::end();
    // The two updates of 1.5 add up to the 3 in the last entry.
    EXPECT_THAT(engine::Journal::take().analytics,
                testing::ElementsAre("start key channel", "failLevel 2-3", "spend CoinDraw10 1 1234567", "end 3"));
}
