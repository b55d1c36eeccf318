// How strong the enemy's cards are.

#include "game/data/Card.h"

#include "game/battle/EnemyCreateManager.h"
#include "game/battle/MainGame.h"
#include "game/data/Player.h"
#include "game/progression/TheTrialLayer.h"

#include <algorithm>

namespace vexmoor {

namespace {

// Added for a leader on either difficulty, before the hard bonus below.
constexpr int LEADER_EXTRA_LEVELS = 5;
constexpr int HARD_EXTRA_LEVELS = 13, HARD_BOSS_EXTRA_LEVELS = 15;
constexpr int LEVELS_PER_TRIAL_DIFFICULTY = 15;
constexpr int ENDLESS_SECONDS_PER_LEVEL = 3, ENDLESS_SECONDS_PER_STAR = 30;

bool isBossMission()
{
    return Chapter::s_nCurMission % 5 == 0;
}

int battleSeconds()
{
    return EnemyCreateManager::getInstance()->m_nBattleSeconds;
}

int storyLevel(bool leader)
{
    // Levels climb by one a stage, and by two over the last five stages of the first chapter.
    const int stage = Chapter::getCurStage();
    // From stage 15 on the extra stays at 5, so stage 15 gives 20, stage 16 gives 21, and a leader
    // on stage 16 gets 26.
    const int level = stage + std::clamp(stage - 10, 0, 5) + (leader ? LEADER_EXTRA_LEVELS : 0);
    if (Chapter::isHard())
        return level + (isBossMission() ? HARD_BOSS_EXTRA_LEVELS : HARD_EXTRA_LEVELS);
    // The comparison counts as 1, so on normal difficulty stage 15 gives 15 + 5 + 1 = 21, level
    // with stage 16.
    return level + (Chapter::s_nCurMission == Chapter::MISSIONS_PER_CHAPTER);
}

int storyStars(bool leader)
{
    const int chapter = Chapter::s_nCurChapter;
    // The bracket adds one star at most: chapter 3 gives 2, or 3 for a leader, while in chapter 6
    // leader and followers alike get 3 + 1 = 4.
    const int stars = (chapter + 1) / 2 + (leader || chapter == Chapter::CHAPTER_COUNT);
    if (Chapter::isHard())
        return stars + 1;
    // Missions 1 to 4 and 6 to 9 hold even the leader at one star.
    if (chapter == 1 && Chapter::s_nCurMission < 10 && !isBossMission())
        return 1;
    // In chapter 2 the sum gives a leader 2 stars; missions 5, 10 and 15 raise that to 3.
    return chapter == 2 && leader && isBossMission() ? 3 : stars;
}

} // namespace

int Card::getEnemyLevel(bool leader)
{
    if (!MainGame::isTrial())
        return storyLevel(leader);
    // After 90 seconds a player of level 10 meets enemies of level 30 + 5 = 35.
    if (TheTrialLayer::isNoEndTrial())
        return battleSeconds() / ENDLESS_SECONDS_PER_LEVEL + Player::getInstance()->LV / 2;
    return TheTrialLayer::getDifficulty() * LEVELS_PER_TRIAL_DIFFICULTY;
}

int Card::getEnemyStars(bool leader)
{
    if (!MainGame::isTrial())
        return storyStars(leader);
    // The lower bound matters during the first 30 seconds, when the division gives 0.
    if (TheTrialLayer::isNoEndTrial())
        return std::clamp(battleSeconds() / ENDLESS_SECONDS_PER_STAR, 1, MAX_STARS);
    // Halves and rounds up, so difficulties 3 and 4 both give 2 stars.
    return (TheTrialLayer::getDifficulty() + 1) / 2;
}

} // namespace vexmoor
