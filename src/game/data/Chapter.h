#pragma once

#include "game/battle/units/UnitKind.h"

#include <string>
#include <utility>
#include <vector>

namespace vexmoor {

/// The story: its tables, and the stage being chosen or played. Stages count from 1 through all chapters; a "mission"
/// is a stage's number inside its chapter.
class Chapter {
public:
    enum GameDifficulty : int { NORMAL, HARD };

    static constexpr int CHAPTER_COUNT = 6;
    static constexpr int MISSIONS_PER_CHAPTER = 15;
    static constexpr int STAGE_COUNT = CHAPTER_COUNT * MISSIONS_PER_CHAPTER;

    static const std::vector<std::wstring> CHAPTER_NAME;
    /// (name, description) at index stage - 1.
    static const std::vector<std::pair<std::wstring, std::wstring>> MISSION_NAME;
    /// The enemy team at index stage - 1, leader first.
    static const std::vector<std::vector<UnitKind>> MISSION_ENEMY;

    static inline int s_nCurChapter = 1;
    static inline int s_nCurMission = 1;
    static inline GameDifficulty s_gameDifficulty = NORMAL;

    static constexpr int stageOf(int chapter, int mission) { return (chapter - 1) * MISSIONS_PER_CHAPTER + mission; }
    static int getCurStage() { return stageOf(s_nCurChapter, s_nCurMission); }
    static bool isHard() { return s_gameDifficulty == HARD; }
    static int getCurStageStaminaCost();
    /// (chapter, mission).
    static std::pair<int, int> convertStage2ChapterAndMission(int stage);
    /// The UTF-8 name at `index`, which is stage - 1.
    static std::string getStageNameByStageNumber(int index);
    static int getCurStageBossHp();
};

} // namespace vexmoor
