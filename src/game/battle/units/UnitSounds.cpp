// What each kind sounds like when it strikes and when it dies.

#include "game/battle/MainGame.h"
#include "game/battle/units/Unit.h"
#include "game/util/Util.h"

#include <algorithm>
#include <span>

namespace vexmoor {

namespace {

using namespace Kinds;

/// Takes of one sound; each playing picks one at random.
using Takes = std::span<const char* const>;

// Seven kinds strike with these takes, from SwordMan to Camel, so a change here is heard for foot
// soldiers and riders alike.
constexpr const char* BLADE[] = {"Audio/BattleField/Unit/attack_1", "Audio/BattleField/Unit/attack_2",
                                 "Audio/BattleField/Unit/attack_3"};
constexpr const char* PIKE[] = {"Audio/BattleField/Unit/pikeman_attack"};
constexpr const char* PRAYER[] = {"Audio/BattleField/Unit/priest_attack"};
constexpr const char* HEALING[] = {"Audio/BattleField/Unit/priest_skill"};
constexpr const char* PITCHFORK[] = {"Audio/BattleField/Unit/militia_attack"};
constexpr const char* JAVELIN[] = {"Audio/BattleField/Unit/bowman_attack"};
constexpr const char* BOW[] = {"Audio/BattleField/Unit/archery_attack"};
constexpr const char* BOW_SKILL[] = {"Audio/BattleField/Unit/archery_skill"};
constexpr const char* MUSKET[] = {"Audio/BattleField/Unit/musket_shot"};
constexpr const char* GRENADE[] = {"Audio/BattleField/Unit/grenade_throw"};
constexpr const char* REPEATER[] = {"Audio/BattleField/Unit/zhuge_attack"};
constexpr const char* CARBINE[] = {"Audio/BattleField/Unit/horse_musket_shot"};
constexpr const char* RAM[] = {"Audio/BattleField/Unit/siege_attack"};
// The cavalry_ files serve WarChariot and KoreaChariot, here and in CHARIOT_BREAKS. The Cavalry
// kind strikes with BLADE and dies with HORSE_DIES.
constexpr const char* CHARIOT[] = {"Audio/BattleField/Unit/cavalry_attack"};
constexpr const char* CHARIOT_SKILL[] = {"Audio/BattleField/Unit/cavalry_skill"};
constexpr const char* CATAPULT[] = {"Audio/BattleField/Unit/catapult_attack"};
constexpr const char* CANNON[] = {"Audio/BattleField/Unit/cannon_shot"};

constexpr const char* MAN_DIES[] = {"Audio/BattleField/Unit/human_dead_1", "Audio/BattleField/Unit/human_dead_2",
                                    "Audio/BattleField/Unit/human_dead_3", "Audio/BattleField/Unit/human_dead_4"};
constexpr const char* HORSE_DIES[] = {"Audio/BattleField/Unit/horse_dead"};
constexpr const char* CAMEL_DIES[] = {"Audio/BattleField/Unit/camel_dead"};
constexpr const char* ELEPHANT_DIES[] = {"Audio/BattleField/Unit/elephant_dead"};
constexpr const char* CHARIOT_BREAKS[] = {"Audio/BattleField/Unit/cavalry_dead"};
constexpr const char* MACHINE_BREAKS[] = {"Audio/BattleField/Unit/catapult_dead"};

struct Voice {
    UnitKind kind;
    // Spans own nothing; these stay valid because the arrays above have static storage. None may
    // be empty, since listSoundsByKind() calls front() without a check.
    Takes normal, skill, death;
};

// A kind whose skill has no sound of its own repeats its normal one in the skill column, so a
// skill blow always finds a take.
constexpr Voice VOICES[] = {
    {SwordMan, BLADE, BLADE, MAN_DIES},
    {TwoHanded, BLADE, BLADE, MAN_DIES},
    {PikeMan, PIKE, PIKE, MAN_DIES},
    {Monk, PRAYER, HEALING, MAN_DIES},
    {Samurai, BLADE, BLADE, MAN_DIES},
    {Berserk, BLADE, BLADE, MAN_DIES},
    {Militia, PITCHFORK, PITCHFORK, MAN_DIES},
    {CrossBowMan, BOW, BOW_SKILL, MAN_DIES},
    {Skirmisher, JAVELIN, JAVELIN, MAN_DIES},
    {Archer, BOW, BOW_SKILL, MAN_DIES},
    {Musketeer, MUSKET, MUSKET, MAN_DIES},
    {Grenadier, GRENADE, GRENADE, MAN_DIES},
    {Zhuge, REPEATER, REPEATER, MAN_DIES},
    {Cavalry, BLADE, BLADE, HORSE_DIES},
    {Knight, BLADE, BLADE, HORSE_DIES},
    {CavalryArcher, BOW, BOW_SKILL, HORSE_DIES},
    {CavalryMusketeer, CARBINE, CARBINE, HORSE_DIES},
    {Camel, BLADE, BLADE, CAMEL_DIES},
    {WarElephant, RAM, RAM, ELEPHANT_DIES},
    {WarChariot, CHARIOT, CHARIOT_SKILL, CHARIOT_BREAKS},
    {Scorpion, CATAPULT, CATAPULT, MACHINE_BREAKS},
    {Cannon, CANNON, CANNON, MACHINE_BREAKS},
    {Mangonel, CATAPULT, CATAPULT, MACHINE_BREAKS},
    {SiegeRam, RAM, RAM, MACHINE_BREAKS},
    {KoreaChariot, CHARIOT, CHARIOT_SKILL, CHARIOT_BREAKS},
};

// Compile-time tables indexed by kind, so attackSound() and deadSound() need no search through
// VOICES.
constexpr KindTable<Takes> NORMAL_SOUNDS = kindColumn(VOICES, &Voice::normal);
constexpr KindTable<Takes> SKILL_SOUNDS = kindColumn(VOICES, &Voice::skill);
constexpr KindTable<Takes> DEATH_SOUNDS = kindColumn(VOICES, &Voice::death);

// Gathers a kind's sound names without repeats: SwordMan gets three blade takes and four death
// cries, seven names, while Archer gets one attack, one skill and four cries, six in all.
std::map<UnitKind, std::vector<const char*>> listSoundsByKind()
{
    std::map<UnitKind, std::vector<const char*>> sounds;
    for (const Voice& voice : VOICES) {
        std::vector<const char*>& names = sounds[voice.kind];
        // Looking for the first take is enough, as two columns share either a whole array or
        // nothing. The search compares pointers, not text, which works because a repeated column
        // names the same array.
        for (const Takes takes : {voice.normal, voice.skill, voice.death})
            if (std::ranges::find(names, takes.front()) == names.end())
                names.insert(names.end(), takes.begin(), takes.end());
    }
    return sounds;
}

const char* pick(Takes takes)
{
    // A lone take skips the roll. BLADE rolls 1 to 3 and subtracts one for an index of 0 to 2.
    return takes.size() == 1 ? takes.front() : takes[Util::random(1, static_cast<int>(takes.size())) - 1];
}

/// Moves `count` on through 1 to `length`; true when a new volley begins.
bool beginsVolley(int& count, int length)
{
    // With a length of 3 a count of 0 goes to 1, then 2, 3 and back to 1, so blows 1, 4 and 7
    // begin a volley.
    count = count % length + 1;
    return count == 1;
}

} // namespace

// Filled by code at start-up, unlike the constexpr tables above, so static initialisers in other
// source files cannot count on it being ready.
const std::map<UnitKind, std::vector<const char*>> Unit::s_mBattleSoundsByBattleUnits = listSoundsByKind();

// Moves the kind's volley counter while deciding, so it must run once per blow; an extra call
// would shift which blow of the volley is heard.
bool UnitEventHelper::isBlowHeard(AttackType type)
{
    const UnitKind kind = m_unit.getKind();
    const bool skill = type == AttackType::Skill;
    // The counter comes first so that normal blows move it too; with !skill in front,
    // short-circuiting would skip it. Normal blows are all heard, consecutive skill blows one in
    // three.
    if (kind == Samurai)
        return beginsVolley(m_unit.m_nSamuraiCount, 3) || !skill;
    // Separate counters keep a normal volley of three and a skill volley of six from disturbing
    // each other's place.
    if (kind == Zhuge)
        return skill ? beginsVolley(m_unit.m_nZhugeSkillCount, 6) : beginsVolley(m_unit.m_nZhugeNormalCount, 3);
    // Normal shots bypass the counter and are all heard. A skill shot moves it in PvP as well,
    // though there m_bPvP makes every one heard.
    if (kind == CavalryMusketeer && skill)
        return beginsVolley(m_unit.m_nMusketSkillCount, 3) || m_unit.m_bPvP;
    return true;
}

void UnitEventHelper::attackSound(AttackType type)
{
    if (isBlowHeard(type))
        m_unit.playSound(pick((type == AttackType::Skill ? SKILL_SOUNDS : NORMAL_SOUNDS)[m_unit.getKind()]));
}

void UnitEventHelper::deadSound()
{
    // When a castle falls its whole army dies at once.
    if (const MainGame* game = MainGame::getInstance(); game && game->isGameComplete())
        return;
    // Also reached when there is no MainGame instance, so a death outside a running game is heard.
    m_unit.playSound(pick(DEATH_SOUNDS[m_unit.getKind()]));
}

} // namespace vexmoor
