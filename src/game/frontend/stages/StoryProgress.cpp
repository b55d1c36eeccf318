/*
 * Answers which chapters are open and moves the player's stored chapter forward once what held it
 * back is met. The stored chapter of each difficulty is the base, and the frontier stage with its
 * stars tells whether the player stands at a gate. `isChapterUnlocked` only reads, while
 * `completeHeldBackMove` writes and saves, so a gated chapter stays closed after its level is
 * reached until that move is made.
 */
#include "game/frontend/stages/StoryProgress.h"

#include "game/data/Player.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Util.h"

namespace vexmoor::StoryProgress {
namespace {

/// A normal chapter that opens only at a team level.
struct RankGate {
    int chapter;
    int rank;
    const std::wstring* message;
};

constexpr RankGate RANK_GATES[]{{3, 10, &ToastLayer::NEED_RANK_12}, {5, 20, &ToastLayer::NEED_RANK_24}};

bool isCleared(Chapter::GameDifficulty difficulty, int chapter)
{
    const int lastStage = chapter * Chapter::MISSIONS_PER_CHAPTER;
    const int frontier = Player::getInstance()->getFrontier(difficulty);
    // With 15 stages to a chapter, chapter 2 ends at stage 30. A frontier of 31 proves it won, but
    // a frontier of 30 may only mean that the stage was reached, so its stars decide.
    return frontier > lastStage || (frontier == lastStage && Util::getStageStarNumber(difficulty, lastStage) > 0);
}

/// The gate before which the player stands with every stage up to it won; null when there is none.
const RankGate* reachedGate()
{
    const int chapter = getChapter(Chapter::NORMAL);
    for (const RankGate& gate : RANK_GATES)
        if (gate.chapter == chapter + 1 && isCleared(Chapter::NORMAL, chapter))
            return &gate;
    return nullptr;
}

} // namespace

int getChapter(Chapter::GameDifficulty difficulty)
{
    const Player* player = Player::getInstance();
    return difficulty == Chapter::HARD ? player->m_nHardChapter : player->m_nNormalChapter;
}

ChapterLock isChapterUnlocked(Chapter::GameDifficulty difficulty, int chapter)
{
    const Player* player = Player::getInstance();
    if (difficulty == Chapter::HARD) {
        const bool open =
            chapter == 1 ? player->getNormalStage() > Chapter::MISSIONS_PER_CHAPTER : getChapter(difficulty) >= chapter;
        return {open, ToastLayer::NEED_NORMAL_CLEARED};
    }
    const RankGate* gate = reachedGate();
    // Tested before the stored chapter, so that a player who lacks only the level is told of the
    // level.
    if (gate && gate->chapter == chapter && player->LV < gate->rank)
        return {false, *gate->message};
    return {getChapter(difficulty) >= chapter, ToastLayer::NEED_LASTER_CHAPTER_CLEARED};
}

bool completeHeldBackMove(Chapter::GameDifficulty difficulty)
{
    Player* player = Player::getInstance();
    if (difficulty == Chapter::HARD) {
        const int chapter = player->m_nHardChapter;
        // Hard chapter 3 opens when hard chapter 2 and normal chapter 3 are both cleared. One call
        // moves one chapter at most.
        if (!isCleared(Chapter::HARD, chapter) || !isCleared(Chapter::NORMAL, chapter + 1))
            return false;
        ++player->m_nHardChapter;
        player->m_nHardMission = 1;
    } else {
        const RankGate* gate = reachedGate();
        if (!gate || player->LV < gate->rank)
            return false;
        ++player->m_nNormalChapter;
        player->m_nNormalMission = 1;
    }
    player->save2Flash();
    return true;
}

} // namespace vexmoor::StoryProgress
