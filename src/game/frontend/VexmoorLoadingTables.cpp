/*
 * Holds the tables that the loading screen reads: the atlas pages of each scene and the tips under
 * the bar. A list's length is also the number of page arrivals awaited, so a page added here is
 * loaded and counted without further change.
 */
#include "game/frontend/VexmoorLoading.h"

namespace vexmoor {

const std::vector<std::string> VexmoorLoading::s_vMainMenuResource{
    "UI/CommonBG/Stone.png",
    "UI/MainMenu/mainmenu_btns.png",
    "UI/MainMenu/main_menu_flash_plist.png",
};

// The first two pages also make up the arena's list, so releasing either list takes their frames
// from both.
const std::vector<std::string> VexmoorLoading::s_vBattleFieldResource{
    "UnitArmature/Debuff_BeAttacked.png",
    "UnitArmature/RemoteAttackEffects.png",
    "Game/game_images.png",
    "Game/Fort/fort_boom.png",
    "Game/Fort/fort_resource.png",
    "Game/skill_effect/fire_ball.png",
};

const std::vector<std::string> VexmoorLoading::s_vPvPBattleFieldResource{
    "UnitArmature/Debuff_BeAttacked.png",
    "UnitArmature/RemoteAttackEffects.png",
};

// One is drawn at random by the list's size, so tips can be added freely, but the list must not
// become empty.
const std::vector<std::wstring> VexmoorLoading::s_strGameTips{
    L"可以利用兵种相克取得很大的战场优势",         L"冲关停滞了，可以试试扫荡以前的关卡以提高战队等级",
    L"一次建造3个战斗单位是高效的出兵方式",        L"别忘了每日签到获取奖励哦",
    L"完成每日任务是快速提高战队等级的好途径",     L"战场上每当号角响起，就是敌人boss出现的时候",
    L"军营出现红点提示，就是说明有卡牌可以进阶了", L"普通关卡不能推进的时候，别忘了还有精英关卡哦",
};

// Rows and entries must follow the numbering of `UnitKind`, as they are indexed without a bounds
// check: camp 1, index 2 is the archer with the ice arrows. The first camp has seven kinds, the
// others six.
const std::vector<std::vector<std::wstring>> VexmoorLoading::s_strUnitTips{
    {
        L"单手剑士可以释放盾击并眩晕敌人，作为队长能增加所有步兵的防御",
        L"双手剑士可以释放斩杀，作为队长能增加所有步兵的攻击力",
        L"长枪兵可以释放三连击，作为队长能增加所有步兵的移动速度",
        L"僧侣可以释放圣疗，作为队长能使所有步兵免疫所有负面效果",
        L"日本武士可以释放三段斩，作为队长能增加所有步兵的生命",
        L"狂战士可以投掷狂暴飞斧，作为队长能增加所有步兵的暴击",
        L"民兵可以释放锥刺大招，作为合成材料能提供大量的经验哦",
    },
    {
        L"弩兵可以发射毒箭造成中毒伤害，作为队长能增加所有射手的暴击",
        L"掷矛兵可以释放穿刺攻击，作为队长能增加所有射手的生命",
        L"弓箭兵可以射出冰箭使敌人减速，作为队长能增加所有射手的攻击距离",
        L"火枪手可以瞄准射击，作为队长能增加所有射手的攻击力",
        L"掷弹兵可以释放超级手雷，作为队长能增加所有射手的防御",
        L"诸葛弩可以释放六连射，作为队长能增加所有射手的移动速度",
    },
    {
        L"轻骑兵可以释放蓄力斩，作为队长能增加所有骑兵的移动速度",
        L"重甲骑士可以释放冲刺攻击，作为队长能增加所有骑兵的防御",
        L"骑兵弓箭手可以射出火箭造成灼烧，作为队长能增加所有骑兵的攻击距离",
        L"轻骑火枪手可以释放连续射击，作为队长能增加所有骑兵的攻击力",
        L"骆驼兵可以投掷回旋刀攻击多个敌人，作为队长能增加所有骑兵的暴击",
        L"战象可以践踏击晕敌人，作为队长能增加所有骑兵的生命",
    },
    {
        L"双轮战车可以释放多重射击，作为队长能使所有战车免疫所有负面效果",
        L"弩车可以发射爆裂箭，作为队长能增加所有战车的暴击",
        L"小炮可以发射导弹，作为队长能增加所有战车的移动速度",
        L"投石车可以释放燃烧弹，作为队长能增加所有战车的生命",
        L"攻城槌作为队长能增加所有战车的防御",
        L"高丽战车可以发射火弩，作为队长能增加所有战车的攻击力",
    },
};

} // namespace vexmoor
