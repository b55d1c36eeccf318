// The numbers, names and files of the 25 unit kinds.

#include "game/battle/units/Unit.h"

namespace vexmoor {

namespace {

using namespace Kinds;

// One row of battle numbers per kind. The columns are split below into the Unit tables, which are
// indexed by kind.
struct Fighting {
    UnitKind kind;
    int maxStars;
    // Hit points, attack, defence and speed, told apart by position alone, so a new order here
    // would silently swap their meaning for readers of UINT_BASE_PROPS.
    std::array<int, 4> properties;
    // Zero for kinds such as SwordMan that fight hand to hand. PikeMan reaches 60 and WarChariot,
    // the farthest, 320.
    int range;
    // The two factors differ for some kinds: Berserk has 1.2 in ordinary battle and 2.0 in the
    // arena, Archer 1.5 and 1.0. Monk's -1.5 is the sole negative value and goes with a healing
    // skill, so its sign carries meaning.
    float cooldown, skillFactor, arenaSkillFactor;
    // No row below gives this last member, so it is 1 for all kinds. A kind that needs another
    // value can add it as the eighth entry of its row.
    float attackTime = 1;
};

// clang-format off
constexpr Fighting FIGHTING[] = {
    // kind         stars    HP ATK DEF speed range cooldown skill  arena skill
    {SwordMan,         3, {500, 40, 10, 50},    0,   0.8f,   1.5f,   1.5f},
    {TwoHanded,        4, {460, 55,  6, 45},    0,   1.0f,   1.5f,   1.5f},
    {PikeMan,          4, {420, 55,  7, 50},   60,   0.9f,   0.7f,   0.7f},
    {Monk,             5, {435, 45,  5, 45},  180,   0.8f,  -1.5f,  -1.5f},
    {Samurai,          4, {450, 60,  8, 52},    0,   0.8f,   0.7f,   0.7f},
    {Berserk,          5, {550, 70,  3, 55},    0,   0.6f,   1.2f,   2.0f},
    {Militia,          3, {300, 30,  3, 45},    0,   0.8f,   1.5f,   1.5f},
    {CrossBowMan,      4, {450, 40,  5, 55},  140,   1.4f,   0.7f,   1.0f},
    {Skirmisher,       3, {400, 50,  6, 55},  200,   1.2f,   2.0f,   2.0f},
    {Archer,           4, {380, 45,  5, 60},  300,   1.2f,   1.5f,   1.0f},
    {Musketeer,        5, {530, 45,  7, 60},  260,   1.5f,   2.5f,   2.0f},
    {Grenadier,        4, {350, 60,  8, 55},  180,   1.8f,   1.0f,   1.0f},
    {Zhuge,            5, {510, 50,  5, 55},  100,   1.5f,   1.0f,   1.0f},
    {Cavalry,          3, {550, 40, 10, 80},    0,   0.8f,   2.0f,   2.0f},
    {Knight,           5, {600, 55, 15, 65},    0,   1.1f,   2.0f,   2.0f},
    {CavalryArcher,    4, {500, 45, 10, 75},  260,   1.0f,   1.5f,   1.0f},
    {CavalryMusketeer, 4, {480, 50, 10, 75},  220,   1.3f,   0.7f,   0.7f},
    {Camel,            4, {650, 30, 12, 65},    0,   1.1f,   1.0f,   1.0f},
    {WarElephant,      5, {700, 70, 20, 35},    0,   1.5f,   1.5f,   1.0f},
    {WarChariot,       5, {500, 60, 10, 45},  320,   1.2f,   0.7f,   2.0f},
    {Scorpion,         3, {400, 80,  5, 35},  180,   2.5f,   1.5f,   1.5f},
    {Cannon,           5, {450, 65,  5, 25},  280,   2.5f,   1.0f,   1.0f},
    {Mangonel,         4, {400, 60,  5, 35},  210,   2.5f,   1.0f,   1.0f},
    {SiegeRam,         4, {600, 60, 15, 35},   20,   2.0f,   1.0f,   1.0f},
    {KoreaChariot,     4, {500, 70, 12, 35},  250,   1.5f,   1.5f,   1.0f},
};
// clang-format on

struct Texts {
    UnitKind kind;
    const wchar_t* name;
    // A printf format, not finished text: %d takes the chance as a whole number and %% prints one
    // percent sign, so a chance of 15 makes the SwordMan text begin with 15%. A literal percent
    // sign elsewhere must be doubled too, as in Archer's 20%%.
    const wchar_t* skill;
};

// SiegeRam's skill text has no %d. Formatting it with a chance is still well defined, as the
// printf functions ignore surplus arguments.
constexpr Texts TEXTS[] = {
    {SwordMan, L"单手剑士", L"%d%%几率释放盾击并眩晕敌人"},
    {TwoHanded, L"双手剑士", L"%d%%几率释放斩杀"},
    {PikeMan, L"长枪兵", L"%d%%几率释放三连击"},
    {Monk, L"僧侣", L"%d%%几率释放圣疗"},
    {Samurai, L"日本武士", L"%d%%几率释放三段斩"},
    {Berserk, L"狂战士", L"%d%%几率释放狂暴掷斧"},
    {Militia, L"民兵", L"%d%%几率释放锥刺"},
    {CrossBowMan, L"弩兵", L"%d%%几率发射毒箭,并造成中毒伤害"},
    {Skirmisher, L"掷矛兵", L"%d%%几率释放穿刺投掷"},
    {Archer, L"弓箭兵", L"%d%%几率释放冰箭使敌人减速20%%"},
    {Musketeer, L"火枪手", L"%d%%几率释放瞄准射击"},
    {Grenadier, L"掷弹兵", L"%d%%几率投掷手雷攻击敌人"},
    {Zhuge, L"诸葛弩", L"%d%%几率释放六连射"},
    {Cavalry, L"轻骑兵", L"%d%%几率释放蓄力斩"},
    {Knight, L"重甲骑士", L"%d%%几率释放冲刺攻击"},
    {CavalryArcher, L"骑兵弓箭手", L"%d%%几率发射火箭,造成灼烧效果"},
    {CavalryMusketeer, L"轻骑火枪手", L"%d%%几率释放连续射击"},
    {Camel, L"骆驼兵", L"%d%%几率投掷回旋刀攻击多个敌人"},
    {WarElephant, L"战象", L"%d%%几率释放践踏击晕敌人"},
    {WarChariot, L"双轮战车", L"%d%%几率释放多重射击"},
    {Scorpion, L"弩车", L"%d%%几率发射爆裂箭"},
    {Cannon, L"小炮", L"%d%%几率发射导弹"},
    {Mangonel, L"投石车", L"%d%%几率投掷燃烧弹"},
    {SiegeRam, L"攻城槌", L"无"},
    {KoreaChariot, L"高丽战车", L"%d%%几率发射火弩并点燃敌人"},
};

struct Figure {
    UnitKind kind;
    // Written without a file extension, like all the paths in this column.
    const char* file;
    // Cannot be derived from the file name, because the two do not always match: CavalryArcher's
    // file ends in qibingsheshou while its bone is qingqibing_yinying, and CavalryMusketeer's pair
    // differs as well.
    const char* shadowBone;
};

constexpr Figure FIGURES[] = {
    {SwordMan, "UnitArmature/Foot/SwordMan/jianshi", "jianshi_yinying"},
    {TwoHanded, "UnitArmature/Foot/TwoHanded/shuangshoujianshi", "shuangshoujianshi_yinying"},
    {PikeMan, "UnitArmature/Foot/PikeMan/changqiangbing", "changqiangbing_yinying"},
    {Monk, "UnitArmature/Foot/Monk/senglv", "senglv_yinying"},
    {Samurai, "UnitArmature/Foot/Samurai/ribenwushi", "ribenwushi_yinying"},
    {Berserk, "UnitArmature/Foot/Berserk/weijingkuangzhanshi", "weijingkuangzhanshi_yinying"},
    {Militia, "UnitArmature/Foot/Militia/minbing", "minbing_yinying"},
    {CrossBowMan, "UnitArmature/Shooter/CrossBowMan/nubing", "nubing_yinying"},
    {Skirmisher, "UnitArmature/Shooter/Skirmisher/zhimaobing", "zhimaobing_yinying"},
    {Archer, "UnitArmature/Shooter/Archer/gongjianshou", "gongjianshou_yinying"},
    {Musketeer, "UnitArmature/Shooter/Musketeer/xibanyahuoqiangshou", "xibanyahuoqiangshou_yinying"},
    {Grenadier, "UnitArmature/Shooter/Grenadier/zhidanbing", "zhidanbing_yinying"},
    {Zhuge, "UnitArmature/Shooter/Zhuge/zhugenu", "zhugenu_yinying"},
    {Cavalry, "UnitArmature/Rider/Cavalry/qingqibing", "qingqibing_yinying"},
    {Knight, "UnitArmature/Rider/Knight/zhongjiaqibing", "zhongjiaqibing_yinying"},
    {CavalryArcher, "UnitArmature/Rider/CavalryArcher/qibingsheshou", "qingqibing_yinying"},
    {CavalryMusketeer, "UnitArmature/Rider/CavalryMusketeer/qingqihuoqiangshou", "qingqihuoqiangbing_yinying"},
    {Camel, "UnitArmature/Rider/Camel/bosiluotuobing", "bosiluotuobing_yinying"},
    {WarElephant, "UnitArmature/Rider/WarElephant/zhanxiang", "zhanxiang_yinying"},
    {WarChariot, "UnitArmature/Chariot/WarChariot/lunzibing", "lunzibing_yinying"},
    {Scorpion, "UnitArmature/Chariot/Scorpion/nuche", "nuche_yinying"},
    {Cannon, "UnitArmature/Chariot/Cannon/xiaopao", "xiaopao_yinying"},
    {Mangonel, "UnitArmature/Chariot/Mangonel/toushiche", "toushiche_yinying"},
    {SiegeRam, "UnitArmature/Chariot/SiegeRam/gongchengchui", "gongchengchui_yinying"},
    {KoreaChariot, "UnitArmature/Chariot/KoreaChariot/gaolizhanche", "gaolizhanche_yinying"},
};

// Offsets for the arrow of a normal attack and of a skill attack. Both axes may be negative, as in
// WarChariot's normal {-10, -4}.
struct Muzzle {
    UnitKind kind;
    Vec2 normal, skill;
};

// Stands in for kinds with no row in MUZZLES, such as SwordMan.
constexpr Vec2 DEFAULT_MUZZLE{10, -10};

// Unlike the tables above, this one may be partial: 15 of the 25 kinds have a row. Camel's repeats
// the default, so it comes out the same with or without it.
constexpr Muzzle MUZZLES[] = {
    {Monk, {35, -8}, {10, -10}},    {CrossBowMan, {3, -7}, {10, -2}},  {Skirmisher, {0, 10}, {0, 20}},
    {Archer, {0, -6}, {10, 2}},     {Musketeer, {6, -1}, {6, 15}},     {Grenadier, {-10, 0}, {-20, 30}},
    {Zhuge, {12, -20}, {10, -9}},   {CavalryArcher, {6, -2}, {6, 10}}, {CavalryMusketeer, {15, 15}, {15, 25}},
    {Camel, {10, -10}, {10, -10}},  {WarChariot, {-10, -4}, {-5, 6}},  {Scorpion, {6, 6}, {10, 20}},
    {Cannon, {-30, 18}, {-25, 45}}, {Mangonel, {-15, 45}, {-15, 50}},  {KoreaChariot, {-75, 10}, {-75, 20}},
};

// Builds the table for one of the two columns, chosen by a pointer to member, so both share one
// default. For &Muzzle::normal Archer comes out as {0, -6}, for &Muzzle::skill as {10, 2};
// SwordMan is {10, -10} in both.
constexpr KindTable<Vec2> muzzleTable(Vec2 Muzzle::*shot)
{
    KindTable<Vec2> table;
    // The default goes in first so that the rows can overwrite it; in the other order it would
    // wipe them out.
    for (const UnitKind kind : Kinds::ALL)
        table[kind] = DEFAULT_MUZZLE;
    // If a kind were listed twice, its later row would win.
    for (const Muzzle& muzzle : MUZZLES)
        table[muzzle.kind] = muzzle.*shot;
    return table;
}

} // namespace

// constinit makes the compiler reject an initialiser it cannot evaluate at compile time. These
// tables are therefore ready before any start-up code runs, and static initialisers in other
// source files may read them.
constinit const KindTable<const wchar_t*> Unit::UNIT_NAMES = kindColumn(TEXTS, &Texts::name);
constinit const KindTable<const wchar_t*> Unit::NORMAL_SKILL_DES = kindColumn(TEXTS, &Texts::skill);
// This table and the next come from the same FIGURES rows, which keeps a kind's armature and the
// shadow bone inside it together.
constinit const KindTable<const char*> Unit::ARMATURE_FILE = kindColumn(FIGURES, &Figure::file);
constinit const KindTable<const char*> Unit::ARMATURE_SHADOWNAME = kindColumn(FIGURES, &Figure::shadowBone);
constinit const KindTable<int> Unit::UNIT_MAX_STAR = kindColumn(FIGHTING, &Fighting::maxStars);
// An entry is the whole array of four; Knight's is {600, 55, 15, 65}.
constinit const KindTable<std::array<int, 4>> Unit::UINT_BASE_PROPS = kindColumn(FIGHTING, &Fighting::properties);
constinit const KindTable<int> Unit::UINT_ATK_RANGE = kindColumn(FIGHTING, &Fighting::range);
constinit const KindTable<float> Unit::UNIT_ATTACK_CD = kindColumn(FIGHTING, &Fighting::cooldown);
constinit const KindTable<float> Unit::UNIT_ATK_TIME = kindColumn(FIGHTING, &Fighting::attackTime);
// This table and the next must be picked by mode: WarChariot has 0.7 here but 2.0 in PvP.
constinit const KindTable<float> Unit::SKILL_ATK_RATIO = kindColumn(FIGHTING, &Fighting::skillFactor);
constinit const KindTable<float> Unit::SKILL_ATK_RATIO_IN_PVP = kindColumn(FIGHTING, &Fighting::arenaSkillFactor);
constinit const KindTable<Vec2> Unit::UNIT_ARROW_POSTION_OFFSET = muzzleTable(&Muzzle::normal);
constinit const KindTable<Vec2> Unit::UNIT_SKILL_ARROW_POSTION_OFFSET = muzzleTable(&Muzzle::skill);

} // namespace vexmoor
