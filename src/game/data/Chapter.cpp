/*
 * Works out stamina cost, numbering, names and leader health for the story's stages, mostly from
 * the chapter, mission and difficulty held in Chapter's static fields.
 */
#include "game/data/Chapter.h"

#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/util/Util.h"

namespace vexmoor {

int Chapter::getCurStageStaminaCost()
{
    // Chapter 3 costs 7, or 14 on hard.
    constexpr int BASE_COST = 4;
    return (BASE_COST + s_nCurChapter) * (isHard() ? 2 : 1);
}

std::pair<int, int> Chapter::convertStage2ChapterAndMission(int stage)
{
    // Counting from 0 inside the division keeps stage 15 at (1, 15) and makes stage 16 (2, 1).
    return {(stage - 1) / MISSIONS_PER_CHAPTER + 1, (stage - 1) % MISSIONS_PER_CHAPTER + 1};
}

std::string Chapter::getStageNameByStageNumber(int index)
{
    return Util::ws2Utf8(MISSION_NAME[index].first);
}

int Chapter::getCurStageBossHp()
{
    // The health is read from an enemy card built just for this, at the level and stars a leader
    // has now.
    const UnitKind leader = MISSION_ENEMY[getCurStage() - 1].front();
    return Card::createEnemyCard(leader.camp, leader.index, Card::getEnemyLevel(true), Card::getEnemyStars(true))
        ->m_ptrUnit->m_nMaxHP;
}

} // namespace vexmoor
