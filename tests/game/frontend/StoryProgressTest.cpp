/*
 * Checks StoryProgress against two tables of player records: one for a frontier held back at a
 * chapter's end, one for the answer that a chapter gives when it is asked whether it is open. The
 * function reach writes each row's rank and both frontiers into the player before the call, so no
 * row leans on the one before.
 */
#include "game/frontend/stages/StoryProgress.h"

#include "game/GameTest.h"
#include "game/ui/ToastLayer.h"

#include <tuple>

namespace vexmoor {
namespace {

using enum Chapter::GameDifficulty;

/// The highest open stage, and whether it has been won.
struct Frontier {
    // An empty {} in the tables means these defaults: stage 1, not yet won.
    int stage = 1;
    bool won = false;
};

struct StoryProgressTest : GameTest {
    static void reach(int rank, Frontier normal, Frontier hard)
    {
        Player& record = player();
        record.LV = rank;
        std::tie(record.m_nNormalChapter, record.m_nNormalMission) =
            Chapter::convertStage2ChapterAndMission(normal.stage);
        std::tie(record.m_nHardChapter, record.m_nHardMission) = Chapter::convertStage2ChapterAndMission(hard.stage);
        // One entry for each stage won: stage 30 won gives 30 entries, stage 30 not won gives 29,
        // and a default Frontier gives none.
        record.NormalStar.assign(static_cast<std::size_t>(normal.stage - !normal.won), 1);
        record.HardStar.assign(static_cast<std::size_t>(hard.stage - !hard.won), 1);
    }
};

TEST_F(StoryProgressTest, HeldBackMoveIsMadeOnlyOnceItsConditionIsMet)
{
    // On normal, stage 30 gives way to 31 from rank 10 and 60 to 61 from rank 20, while 90 is the
    // last. The hard rows stay at rank 1 and wait on the normal frontier: 15 becomes 16 once
    // normal stage 30 is won, not merely reached.
    const struct {
        Chapter::GameDifficulty difficulty;
        int rank;
        Frontier normal, hard;
        int frontierAfter;
    } cases[]{
        {NORMAL, 9, {30, true}, {}, 30},         {NORMAL, 10, {30, true}, {}, 31},
        {NORMAL, 10, {30, false}, {}, 30},       {NORMAL, 19, {60, true}, {}, 60},
        {NORMAL, 20, {60, true}, {}, 61},        {NORMAL, 99, {90, true}, {}, 90},
        {HARD, 1, {30, false}, {15, true}, 15},  {HARD, 1, {30, true}, {15, true}, 16},
        {HARD, 1, {31, false}, {15, false}, 15}, {HARD, 1, {50, false}, {14, true}, 14},
        {HARD, 1, {90, true}, {75, true}, 76},   {HARD, 1, {90, true}, {90, true}, 90},
    };
    for (const auto& [difficulty, rank, normal, hard, frontierAfter] : cases) {
        SCOPED_TRACE(testing::Message() << "rank " << rank << ", normal " << normal.stage << ", hard " << hard.stage);
        reach(rank, normal, hard);
        // Read before the call, which must return true exactly when it moves the frontier.
        const int before = player().getFrontier(difficulty);
        EXPECT_EQ(StoryProgress::completeHeldBackMove(difficulty), frontierAfter != before);
        EXPECT_EQ(player().getFrontier(difficulty), frontierAfter);
    }
}

TEST_F(StoryProgressTest, ClosedChapterSaysWhatIsMissing)
{
    // Stands for an open chapter's answer, so that one comparison serves open and closed rows
    // alike.
    const std::wstring open;
    const struct {
        Chapter::GameDifficulty difficulty;
        int chapter, rank;
        Frontier normal;
        std::wstring answer;
    } cases[]{
        {NORMAL, 1, 1, {}, open},
        {NORMAL, 2, 1, {15, false}, ToastLayer::NEED_LASTER_CHAPTER_CLEARED},
        {NORMAL, 3, 9, {30, false}, ToastLayer::NEED_LASTER_CHAPTER_CLEARED},
        {NORMAL, 3, 9, {30, true}, ToastLayer::NEED_RANK_12},
        {NORMAL, 4, 9, {30, true}, ToastLayer::NEED_LASTER_CHAPTER_CLEARED},
        {NORMAL, 5, 19, {60, true}, ToastLayer::NEED_RANK_24},
        {HARD, 1, 1, {15, false}, ToastLayer::NEED_NORMAL_CLEARED},
        {HARD, 1, 1, {16, false}, open},
        {HARD, 2, 99, {90, true}, ToastLayer::NEED_NORMAL_CLEARED},
    };
    for (const auto& [difficulty, chapter, rank, normal, answer] : cases) {
        SCOPED_TRACE(testing::Message() << "chapter " << chapter << " at stage " << normal.stage);
        reach(rank, normal, {});
        const auto lock = StoryProgress::isChapterUnlocked(difficulty, chapter);
        EXPECT_EQ(lock.open ? open : lock.message, answer);
    }
}

} // namespace
} // namespace vexmoor
