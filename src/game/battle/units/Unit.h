#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitEventHelper.h"
#include "game/battle/units/UnitKind.h"

#include <array>
#include <list>
#include <map>
#include <string>
#include <vector>

namespace vexmoor {

class Card;
class Fort;
class Lane;
class Unit;

/// The units of one side of a lane.
using UnitList = std::list<RefPtr<Unit>>;

/// One soldier or machine. Its fighting properties follow from kind, level and stars. Every card owns a template unit
/// that only carries those numbers; a unit that fights is built afresh from the card and has an armature. In a lane it
/// is stepped every frame by its `Lane`; in the arena it acts only when `PvPLayer` gives it a turn.
class Unit : public Node {
public:
    using UnitCamp = vexmoor::UnitCamp;
    using UnitProperty = vexmoor::UnitProperty;
    /// Also the index into `ARMATURE_MOVEMENT_NAMES`. `Run` is never set, `BeAttacked` only ever played.
    enum class UnitState { Idle, Walk, Run, NormalAttack, SkillAttack, Celebrate, Dead, BeAttacked };
    enum class UNIT_DEBUFF_TYPE { None = -1, Poison, Burn, Ice, Stun };
    enum class Role { Shown, LaneBattle, Arena };
    enum class Relation { Neutral, Beats, BeatenBy };

    // Tables, indexed by a `UnitKind` (UnitTables.cpp).
    static constexpr auto camp_unit_num = KINDS_IN_CAMP;
    static const KindTable<const wchar_t*> UNIT_NAMES;
    /// Format texts that take the skill chance as "%d".
    static const KindTable<const wchar_t*> NORMAL_SKILL_DES;
    /// Paths without extension; see `armatureFile` and `armatureName`.
    static const KindTable<const char*> ARMATURE_FILE;
    static const KindTable<const char*> ARMATURE_SHADOWNAME;
    static const KindTable<int> UNIT_MAX_STAR;
    /// In the order of `UnitProperty`.
    static const KindTable<std::array<int, 4>> UINT_BASE_PROPS;
    static const KindTable<int> UINT_ATK_RANGE;
    static const KindTable<float> UNIT_ATTACK_CD;
    static const KindTable<float> UNIT_ATK_TIME;
    static const KindTable<float> SKILL_ATK_RATIO;
    static const KindTable<float> SKILL_ATK_RATIO_IN_PVP;
    /// Where a shot leaves the unit, counted from the middle of its front.
    static const KindTable<Vec2> UNIT_ARROW_POSTION_OFFSET;
    static const KindTable<Vec2> UNIT_SKILL_ARROW_POSTION_OFFSET;
    static const std::map<UnitKind, std::vector<const char*>> s_mBattleSoundsByBattleUnits;

    static constexpr std::array<const wchar_t*, CAMP_COUNT> s_strCamps{L"步兵", L"射手", L"骑兵", L"战车"};
    /// The highest level for one to five stars.
    static constexpr std::array<int, 5> UNIT_LEVEL_CONSTRANS_BY_STARS{30, 50, 70, 100, 220};
    static constexpr std::array<const char*, 8> ARMATURE_MOVEMENT_NAMES{
        "idle", "walk", "walk", "normal_attack", "skill_attack", "celebrate", "die", "be_attacked"};

    // By debuff: poison, burn, ice, stun.
    static constexpr std::array<float, 4> DEBUFF_LAST_TIME{2, 2, 3.5f, 2.5f};
    static constexpr std::array<float, 4> DEBUFF_DAMAGE_RATIO{0.2f, 0.2f, 0, 0};
    static constexpr std::array<const char*, 4> DEBUFF_PIC_NAMES{"shoujitexiao_zhongdu_0", "shoujitexiao_ranshao_0", "",
                                                                 "shoujitexiao_xuanyun_0"};
    static constexpr std::array<int, 4> DEBUFF_PIC_NUMBERS{12, 8, 0, 6};
    // By camp.
    static constexpr std::array<float, CAMP_COUNT> DEBUFF_STUN_SCALE{0.8f, 0.8f, 0.85f, 1};
    static constexpr std::array<float, CAMP_COUNT> DEBUFF_POISON_SCALE{1, 1, 1.1f, 1.1f};
    static constexpr std::array<float, CAMP_COUNT> DEBUFF_BURN_SCALE{0.9f, 0.9f, 1, 1.2f};
    static constexpr float DEBUFF_ICE_SLOW_RACE = 0.6f;
    static constexpr Color COLOR_ICE{128, 128, 255};
    static constexpr Color COLOR_POISON{46, 234, 90};

    static constexpr int MAX_STARS = 5;
    static constexpr float ATTACK_POWER_RATIO = 5;
    static constexpr float HEALTH_POWER_RATIO = 0.5f;
    static constexpr float DEFENSE_POWER_RATIO = 5;
    static constexpr float MORTAL_RATIO = 2;
    static constexpr float ATTACK_RATIO_IN_PVP = 2.5f;
    static constexpr float BOSS_SCALE = 1.6f;
    static constexpr float ARENA_SCALE = 1.2f;
    /// Seconds that the life bar takes to follow a blow.
    static constexpr float BAR_TIME = 0.2f;

    // Kinds and properties (Unit.cpp).
    static Unit* create() { return make<Unit>(); }
    /// The kind must be valid. No armature is loaded.
    static Unit* createUnit(UnitCamp camp, int index, bool isEnemy, int level, int stars, int speedBonus);
    /// The file to load, with its extension, and the name of the armature in it.
    static std::string armatureFile(UnitKind kind);
    static std::string armatureName(UnitKind kind);
    static const char* movementName(UnitState state) { return ARMATURE_MOVEMENT_NAMES[static_cast<int>(state)]; }
    static int getPropertyByLevel(int base, int level, int stars);

    UnitKind getKind() const { return {m_eCamp, m_nKindIndex}; }
    void initBaseProperty();
    void initAtkRange();
    void refreshProperty(int level, int stars);
    /// A level or stars of 0 stand for the unit's own.
    int calculatePropertyByLevel(UnitProperty property, int level, int stars) const;
    int getCurrentPropertyByName(UnitProperty property) const;
    int getGearScore() const;
    int getMineCost() const;
    int getSellPrice() const;
    static int getEnemyKillCoin();
    std::string getUnitName() const;
    bool isSameCamp(const Unit* other) const { return m_eCamp == other->m_eCamp; }
    bool isEnemy() const { return m_nDirection == -1; }
    bool isDead() const { return m_nState == UnitState::Dead; }
    float getHealthShare() const { return static_cast<float>(m_nHP) / static_cast<float>(m_nMaxHP); }
    bool isMortalEnemy(const Unit* other) const { return campBeats(other->m_eCamp, m_eCamp); }
    bool isMortal2Enemy(const Unit* other) const { return campBeats(m_eCamp, other->m_eCamp); }
    Relation unitRelationWithOther(const Unit* other) const;
    void setBoss();

    // Picture (UnitPicture.cpp).
    void loadUnitArmature(bool isEnemy);
    /// Scales the armature, and the unit's content size with it.
    void scaleArmature(float scale);
    void add2ToBeLoadedArmature() const;
    void removeFromLoadedArmature() const;
    void playMovement(UnitState state);
    void hideHPBar();
    void createUnitFace(Vec2 barPosition);
    void showUnitFace(const Unit* draggedUnit);
    void hideUnitFace();
    bool isUnitInScreen() const;
    void playSound(const char* name) const;
    void animationEvent(Armature* armature, MovementEventType type, const std::string& movementID);
    void frameEvent(Bone* bone, const std::string& eventName, int originFrame, int currentFrame);

    // Walking and choosing a target in a lane (UnitBehaviour.cpp).
    void updateUnitState(float dt);
    bool findAttackTarget();
    bool shouldAttackFort() const;
    void setAttackState();
    void performAction(float dt);
    float getFront() const { return getPositionX() + m_fHalfWidth * static_cast<float>(m_nDirection); }
    /// The gap from this unit's front to an opposing unit's; negative once they have passed each other.
    float caculateUnitDistance(const Unit* other) const;
    bool isUnitInAttackRange(const Unit* other, int extra) const;
    Unit* getNearestUnit() const;
    Unit* getHealTarget() const;
    /// The target of an arena turn; null when there is none, or none any more.
    Unit* getLastTarget() const { return m_vTargets.empty() ? nullptr : m_vTargets.back().get(); }
    Fort* getOpposingFort() const;

    // Blows, damage and death (UnitCombat.cpp).
    bool isRemoteAttackUnit() const;
    bool isUsingSkill() const { return m_nState == UnitState::SkillAttack; }
    Vec2 getShotOffset(bool skill) const;
    /// What a blow is worth before counters, luck and defence.
    int getBlowPower(bool skill) const;
    void attack();
    void skillATK();
    void meelAttack();
    void skillMeelATK();
    void remoteAttack();
    void skillRemoteATK();
    void attackFort();
    void beAttacked(Unit* attacker, bool skill);
    /// A negative damage heals.
    void beAttacked(int damage, bool counterHit, float barTime);
    void unitIsDead();

    // Debuffs and the effects of battle skills (UnitDebuffs.cpp).
    void gainDebuff(UNIT_DEBUFF_TYPE type);
    void clearCurrentDebuffEffect();
    /// Clears the effect and forgets the debuff.
    void endDebuff();
    void showShield();
    void showBloodThirsty();
    void showFreezed();

    // What a blow looks like (UnitEffects.cpp).
    static const char* getDamageNumResource(bool heal, bool counterHit, bool crit);
    static float getDamageNumScale(bool heal, bool counterHit, bool crit);
    /// `y` is the spark's height on the target, or `DEFAULT_SPARK_HEIGHT`.
    static void playUnitBeAttackedEffect(Unit* target, const Unit* striker, float y);
    static constexpr float DEFAULT_SPARK_HEIGHT = -1;
    void showDamageNumber(bool crit, int amount, bool counterHit);
    void turnRedAfterNormalATK();
    void playHPRecoverAction();
    void playAimTargetEffect();
    /// Lets the body lie for `delay` seconds and fade for one more.
    void fadeOutBody(float delay, std::function<void()> then);
    /// At the end of a battle: the winners cheer after `delay`, the losers fall where they stand.
    void showVictory(float delay);
    void showDefeat();

    // The arena (UnitArena.cpp).
    bool isHeldInPvP() const { return m_eDebuff == UNIT_DEBUFF_TYPE::Ice || m_eDebuff == UNIT_DEBUFF_TYPE::Stun; }
    void attackUnitInPvP(Unit* target);
    void setAttackStateInPvP();
    void remoteAttackInPVP();
    void healUnitInPVP();
    void beAttackedInPVP(int damage, bool counterHit, bool overTime);
    /// One tick of poison or fire, if the unit has any left.
    void sufferDebuffInPvP();

    // What every unit reads each frame of a battle, together, so that a crowded battle touches few cache lines.
    UnitState m_nState = UnitState::Idle;
    UnitState m_nShownState = UnitState::Idle; ///< The state whose movement is playing.
    int m_nDirection = 1;                      ///< +1 for the player's units, -1 for the enemy's.
    float m_fHalfWidth = 0;
    int m_nAttackRange = 0;
    int m_nMoveSpeed = 0;
    bool m_bDebuffActive = false;
    bool m_bCanTarget = true;
    bool m_bInCooldown = false;
    bool m_bAttackReady = true; ///< No attack movement is running.
    UNIT_DEBUFF_TYPE m_eDebuff = UNIT_DEBUFF_TYPE::None;
    float m_fAttackCD = 0;
    float m_fCooldownTimer = 0;
    bool m_bAttackingFort = false;
    bool m_bBoss = false;
    WeakPtr<Lane> m_ptrLane;
    std::vector<WeakPtr<Unit>> m_vTargets;

    int m_nMaxHP = 0;
    int m_nHP = 0;
    int m_nATK = 0;
    int m_nSkillATK = 0; ///< Negative for the monk, whose skill heals.
    int m_nDEF = 0;
    int m_nLevel = 1;
    int m_nMaxStar = 1;
    int m_nStar = 1;
    int m_nSpeedBonus = 0;
    float m_fSpeedFactor = 1; ///< Kept by research; no battle rule reads it.
    float m_fCritChance = 0.1f;
    bool m_bImmune = false;
    UnitCamp m_eCamp = UnitCamp::None;
    int m_nKindIndex = 0;
    Armature* m_ptrArmature = nullptr;
    Sprite* m_ptrHPBar = nullptr;
    Sprite* m_ptrHPBarBg = nullptr;
    Sprite* m_ptrLaughFace = nullptr;
    Sprite* m_ptrCryFace = nullptr;
    float m_fAttackTime = 0;
    WeakPtr<Unit> m_ptrTemplate; ///< Of the card that deployed this unit.
    WeakPtr<Card> m_ptrCard;     ///< Arena units only.
    int m_nAliveCount = 0;       ///< On a template unit: how many of its card's units are alive in the battle.
    UnitEventHelper m_eventHelper{*this};
    bool m_bPvP = false;
    float m_fDebuffLeft = 0;
    float m_fDebuffTick = 0; ///< Seconds since the last damage of poison or fire.
    Role m_nRole = Role::Shown;
    bool m_bLastHitCrit = false;
    int m_nSparkToggle = 0;
    int m_nZhugeNormalCount = 0;
    int m_nZhugeSkillCount = 0;
    int m_nMusketSkillCount = 0;
    int m_nSamuraiCount = 0;
    int m_nDotTicks = 0;     ///< Arena turns that the debuff still lasts.
    int m_nSkillChance = 20; ///< Percent.

private:
    /// Of the action that fades the armature back from red.
    static constexpr int TAG_HIT_FLASH = 2;

    int getBaseProperty(UnitProperty property) const { return UINT_BASE_PROPS[getKind()][static_cast<int>(property)]; }
    float getArmatureHeight() const;
    void createHPBar();
    void updateHPBar(float seconds);
    void flashHPBar();

    void chooseState(float dt);
    void engage(bool fort, float dt);
    void strike(Unit* target, bool skill);
    void strikeInMelee(bool skill);
    void chooseAxeTargets();
    void dieInLane();
    void dieInPvP();
    Vec2 getAttackPositionInPvP(const Unit* target) const;

    void updateDebuff(float dt);
    void showDebuffEffect(UNIT_DEBUFF_TYPE type);
    void freezeInPvP();

    void showDeathEffects();
    void playDeathPuff();
    Sprite* addGhost(float scale);
    void leaveBloodStain(int z);

    static inline int s_nDamageNumberZOrder = 0;
};

} // namespace vexmoor
