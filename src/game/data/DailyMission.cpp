/*
 * Counts events toward the daily missions in the player's record, reports which ones are complete,
 * and pays their rewards. A mission's type is its index in the record's list, in the goal table
 * and in both reward tables, so all four must keep the order of the enum. Progress is capped at
 * the goal each time completion is checked.
 */
#include "game/data/DailyMission.h"

#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/popups/RankLevelUpLayer.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

// In the order of the mission types. The login gifts' entries, 0 and 1, do not decide completion,
// since those two count as done before the goal is looked at.
constexpr std::array<int, DailyMission::COUNT> GOALS{10, 3, 3, 3, 1, 3, 2, 0, 1};

bool isLoginGift(DailyMission::DailyMissionType type)
{
    return type == DailyMission::LOGIN_STAMINA || type == DailyMission::LOGIN_DIAMONDS;
}

} // namespace

bool DailyMission::checkDailyMission(DailyMissionType type, int amount)
{
    // The type is used as an index here, so `ANY` (-1) must not be passed.
    DailyMission& mission = Player::getInstance()->m_vDailyMissions[type];
    // A finished mission stops here, so completion is reported once. With a goal of 3, progress 2
    // and amount 5, the sum 7 is cut to 3 and the call returns true; the next call returns false.
    if (mission.checkIfMissionDone())
        return false;
    mission.m_nProgress = Util::addClamped(mission.m_nProgress, amount);
    if (!mission.checkIfMissionDone())
        return false;
    if (MainMenuScene* hub = MainMenuScene::s_ptrMainMenu; hub && hub->isRunning())
        hub->setMissionButtonCompleteSpot();
    return true;
}

bool DailyMission::checkHasCompleteMission(DailyMissionType type)
{
    return std::ranges::any_of(Player::getInstance()->m_vDailyMissions, [type](DailyMission& mission) {
        return (type == ANY || mission.m_type == type) && !mission.m_bRewarded && mission.checkIfMissionDone();
    });
}

int DailyMission::getMissionReward4PopLayer(DailyMissionType type, DailyRewordType kind)
{
    return kind == REWARD_COINS ? MISSION_GOLD_REWARD[type] : MISSION_EXP_REWARD[type];
}

int DailyMission::getMissionGoal() const
{
    return GOALS[m_type];
}

std::pair<int, int> DailyMission::getMissionDoneReward() const
{
    return {MISSION_EXP_REWARD[m_type], MISSION_GOLD_REWARD[m_type]};
}

bool DailyMission::checkIfMissionDone()
{
    if (isLoginGift(m_type))
        return true;
    // Capping first is what makes the equality test enough, and is why this check cannot be const.
    m_nProgress = std::min(m_nProgress, getMissionGoal());
    return m_nProgress == getMissionGoal();
}

void DailyMission::applyMissionReward() const
{
    Player& player = *Player::getInstance();
    const auto [amount, coins] = getMissionDoneReward();
    // For the login gifts the first number is not experience but stamina (30) or diamonds (100),
    // and the coin number goes unused.
    if (m_type == LOGIN_STAMINA) {
        player.updateStamina(amount, true);
    } else if (m_type == LOGIN_DIAMONDS) {
        player.updateDiamond(amount);
    } else {
        RankLevelUpLayer::getPreStatus();
        const MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
        if (player.updateRankExp(amount) > 0 && hub && hub->m_ptrMissionLayer.layer())
            RankLevelUpLayer::showRankLvUpLayer(hub->m_ptrMissionLayer.layer());
        player.updateCoin(coins);
    }
}

void DailyMission::refresh()
{
    m_nProgress = 0;
    m_bRewarded = false;
}

} // namespace vexmoor
