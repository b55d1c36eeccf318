/*
 * Moves the player's long-term missions along their ladders of goals. checkPrimeMission brings one
 * mission's progress up to date, checkIfMissionDone compares it with getMissionGoal for the
 * current step, and refresh goes on to the next step. The static methods work on the entries of
 * the shared Player, which checkPrimeMission indexes by type, so it must not be given ANY.
 */
#include "game/data/PrimeMission.h"

#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int STAGES_PER_STEP = 5;
constexpr int TEAM_LEVEL_GOAL = 10;
// Must agree with PRIME_CARD_NUMBER, whose counts start again at 1 at indexes 3 and 7, where the
// next star tier begins.
constexpr int FIRST_FOUR_STAR_STEP = 3, FIRST_FIVE_STAR_STEP = 7;

/// The frontier cannot move past the last stage, which therefore counts once it has a star.
int stagesCleared(Chapter::GameDifficulty difficulty)
{
    if (Util::getStageStarNumber(difficulty, Chapter::STAGE_COUNT) > 0)
        return Chapter::STAGE_COUNT;
    // The frontier stage itself is not cleared yet: a frontier of 6 means 5 stages, which meets
    // the first goal.
    return Player::getInstance()->getFrontier(difficulty) - 1;
}

} // namespace

bool PrimeMission::checkPrimeMission(PrimeMissionType type, int amount)
{
    Player& player = *Player::getInstance();
    PrimeMission& mission = player.m_vPrimeMissions[type];
    switch (type) {
    case NORMAL_STAGES:
        mission.m_nProgress = stagesCleared(Chapter::NORMAL);
        break;
    case HARD_STAGES:
        mission.m_nProgress = stagesCleared(Chapter::HARD);
        break;
    case CASTLE_LEVEL:
        // Counts upgrades, not the level, so the first goal of 5 is met at level 6.
        mission.m_nProgress = player.FortLevel - 1;
        break;
    case MINE_LEVEL:
        mission.m_nProgress = player.MineLevel - 1;
        break;
    case TEAM_LEVEL:
        mission.m_nProgress = player.LV;
        break;
    default:
        mission.m_nProgress = Util::addClamped(mission.m_nProgress, amount);
    }
    return mission.checkIfMissionDone();
}

bool PrimeMission::checkHasCompleteMission(PrimeMissionType type)
{
    return std::ranges::any_of(Player::getInstance()->m_vPrimeMissions, [type](const PrimeMission& mission) {
        return (type == ANY || mission.m_type == type) && mission.checkIfMissionDone();
    });
}

void PrimeMission::countStarCard(int stars)
{
    if (stars == Player::getInstance()->m_vPrimeMissions[STAR_CARDS].getStarTier())
        checkPrimeMission(STAR_CARDS, 1);
}

int PrimeMission::getMissionGoal() const
{
    if (m_type == ANY)
        return 0;
    // Has to come before the table lookup: this type's maximum is 0, which would make the step -1.
    if (m_type == TEAM_LEVEL)
        return TEAM_LEVEL_GOAL;

    // A finished mission's level equals its maximum, one past the last index. NORMAL_STAGES at 18
    // uses step 17, a goal of 90.
    const int step = std::min(m_nLevel, PRIME_MISSION_MAX_LV[m_type] - 1);
    switch (m_type) {
    case STAR_CARDS:
        return PRIME_CARD_NUMBER[step];
    case KILL_ENEMIES:
        return PRIME_KILL_NUMBER[step];
    case CASTLE_LEVEL:
        return PRIME_CITY_LV[step];
    case MINE_LEVEL:
        return PRIME_MINE_LV[step];
    default:
        return STAGES_PER_STEP * (step + 1);
    }
}

int PrimeMission::getStarTier() const
{
    return m_nLevel >= FIRST_FIVE_STAR_STEP ? 5 : m_nLevel >= FIRST_FOUR_STAR_STEP ? 4 : 3;
}

bool PrimeMission::checkIfMissionDone() const
{
    return !m_bFinished && m_nProgress >= getMissionGoal();
}

void PrimeMission::refresh()
{
    if (m_bFinished || m_type == ANY)
        return;
    const int previousTier = getStarTier();
    m_bFinished = ++m_nLevel >= PRIME_MISSION_MAX_LV[m_type];
    // Progress carries over between steps of one tier. A new tier counts other cards, so it starts
    // from those already in the box.
    if (m_type == STAR_CARDS && getStarTier() != previousTier) {
        const auto ofNewTier = [this](const Card* card) { return card->m_nStars == getStarTier(); };
        m_nProgress = static_cast<int>(std::ranges::count_if(Player::getInstance()->CardInBox, ofNewTier));
    }
}

} // namespace vexmoor
