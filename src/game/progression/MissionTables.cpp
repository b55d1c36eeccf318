// The titles, descriptions and icons of the missions.

#include "game/progression/MissionLayer.h"

#include "game/util/Util.h"

namespace vexmoor {
namespace {

// The number comes from the reward table, so the text follows a change there: an entry of 60 would
// give "登录领取60体力".
std::wstring loginGift(DailyMission::DailyMissionType type, const wchar_t* what)
{
    return L"登录领取" + Util::TtoWS(DailyMission::MISSION_EXP_REWARD[type]) + what;
}

} // namespace

// The three daily tables are indexed by m_type without a check, so a new type needs an entry at
// the same place in each.
const std::vector<std::wstring> MissionLayer::MISSION_BUTTON_TITLE_STRINGS{
    L"副本杀手", L"精英副本杀手", L"竞技场爱好者", L"试炼之王", L"我要进化",
    L"更多佣兵", L"升级城堡",     L"体力大餐",     L"每日钻石",
};

// The counts in the first seven texts are fixed, whereas the card's progress reads getMissionGoal;
// a changed goal must be changed here too.
const std::vector<std::wstring> MissionLayer::MISSION_BUTTON_STRINGS{
    L"任意关卡通关10次",
    L"精英难度通关3次",
    L"在竞技场中完成3次挑战",
    L"在试炼中赢得3次胜利",
    L"完成一次卡牌进化",
    L"召唤3张卡",
    L"升级主城或矿2次",
    loginGift(DailyMission::LOGIN_STAMINA, L"体力"),
    loginGift(DailyMission::LOGIN_DIAMONDS, L"钻石"),
};

const std::vector<std::string> MissionLayer::MISSION_PIC_NAMES{
    "mission_normal_10pass.png",    "mission_hard_3pass.png",   "mission_pvp_3pass.png",
    "mission_shilian_3pass.png",    "mission_evolve_1time.png", "mission_drawcard_3time.png",
    "mission_cityormine_2time.png", "mission_getstamina.png",   "mission_getdiamond.png",
};

const std::vector<std::wstring> MissionLayer::PRIMEMISSION_BUTTON_TITLE_STRINGS{
    L"通关普通关卡", L"通关精英关卡", L"获得卡牌", L"奋勇杀敌", L"升级主城", L"升级矿场", L"战队升级",
};

// The first two end in a colon because describeGoal appends a stage name. In the card text the
// goal must stand before the star tier.
const std::vector<std::wstring> MissionLayer::PRIMEMISSION_BUTTON_STRINGS{
    L"通关普通关卡：", L"通关精英关卡：", L"获得%d张%d星卡牌", L"消灭%d个敌人",
    L"将主城升级%d次", L"将矿场升级%d次", L"将战队升级到%d级",
};

const std::vector<std::string> MissionLayer::PRIMEMISSION_PIC_NAMES{
    "PrimeNormalPass.png",     "PrimeHardlPass.png",      "PrimeStarCards.png", "PrimeSkillsEnemies.png",
    "mission_upgradecity.png", "mission_upgrademine.png", "mission_ranklv.png",
};

} // namespace vexmoor
