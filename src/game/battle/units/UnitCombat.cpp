// Blows given and taken, and death in a lane.

#include "engine/actions/Actions.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"
#include "game/data/Player.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {

namespace {

constexpr int AXE_EXTRA_RANGE = 150;
constexpr std::size_t AXE_TARGETS = 3;
// A critical blow uses the same ratio as a counter, so a blow that is both is multiplied by it
// twice.
constexpr float CRITICAL_RATIO = Unit::MORTAL_RATIO;
constexpr float FLINCH_DISTANCE = 6, FLINCH_SECONDS = 0.03f;

bool skillStuns(UnitKind kind)
{
    return kind == Kinds::SwordMan || kind == Kinds::WarElephant || kind == Kinds::SiegeRam;
}

} // namespace

// The answer can change during a battle: a camel counts as remote only while it uses its skill, so
// both attack() and skillATK() ask again for each blow.
bool Unit::isRemoteAttackUnit() const
{
    const UnitKind kind = getKind();
    switch (m_eCamp) {
    case UnitCamp::Shooter:
        return true;
    case UnitCamp::Rider:
        return kind == Kinds::CavalryArcher || kind == Kinds::CavalryMusketeer ||
               (kind == Kinds::Camel && isUsingSkill());
    case UnitCamp::Chariot:
        return kind != Kinds::SiegeRam;
    default:
        return kind == Kinds::Monk;
    }
}

Vec2 Unit::getShotOffset(bool skill) const
{
    return (skill ? UNIT_SKILL_ARROW_POSTION_OFFSET : UNIT_ARROW_POSTION_OFFSET)[getKind()];
}

// A skill's power is taken as it stands, while a normal blow is scaled by m_fAttackTime and cut to
// a whole number: 25 ATK at 1.5 gives 37.
int Unit::getBlowPower(bool skill) const
{
    return skill ? m_nSkillATK : static_cast<int>(static_cast<float>(m_nATK) * m_fAttackTime);
}

void Unit::attack()
{
    if (!isRemoteAttackUnit())
        meelAttack();
    else if (m_bPvP)
        remoteAttackInPVP();
    else
        remoteAttack();
}

void Unit::skillATK()
{
    if (isRemoteAttackUnit())
        skillRemoteATK();
    else
        skillMeelATK();
}

void Unit::meelAttack()
{
    strikeInMelee(isUsingSkill());
}

void Unit::skillMeelATK()
{
    if (getKind() == Kinds::Berserk && !m_bPvP && !m_bAttackingFort)
        chooseAxeTargets();
    strikeInMelee(true);
}

// Replaces the current targets with up to three opponents within the extra reach, in the order in
// which sortOpponents gives them. Without a lane the list stays empty and the blow that follows
// hits nobody.
void Unit::chooseAxeTargets()
{
    m_vTargets.clear();
    if (!m_ptrLane)
        return;
    for (Unit* opponent : m_ptrLane->sortOpponents(this)) {
        if (isUnitInAttackRange(opponent, AXE_EXTRA_RANGE))
            m_vTargets.emplace_back(opponent);
        if (m_vTargets.size() == AXE_TARGETS)
            break;
    }
}

void Unit::strikeInMelee(bool skill)
{
    if (!m_bAttackingFort) {
        for (Unit* target : m_vTargets)
            if (target)
                strike(target, skill);
    } else if (Unit* defender = getNearestUnit()) {
        strike(defender, skill); // a castle is safe for as long as anyone defends the lane
    } else {
        attackFort();
    }
}

void Unit::strike(Unit* target, bool skill)
{
    // The spark comes first because playUnitBeAttackedEffect does nothing for a target without
    // life; after the damage, a killing blow would show none.
    playUnitBeAttackedEffect(target, this, DEFAULT_SPARK_HEIGHT);
    target->beAttacked(this, skill);
}

void Unit::skillRemoteATK()
{
    // A monk's skill goes through beAttacked as well, where the skill flag together with his kind
    // turns the blow into healing.
    if (getKind() != Kinds::Monk)
        m_bPvP ? remoteAttackInPVP() : remoteAttack();
    else if (m_bPvP)
        healUnitInPVP();
    else if (Unit* patient = getLastTarget())
        patient->beAttacked(this, true);
}

void Unit::remoteAttack()
{
    const MainGame* game = MainGame::getInstance();
    if (!m_ptrLane || !game || game->isGameComplete())
        return;
    const Vec2 offset = getShotOffset(isUsingSkill());
    const Vec2 middle = getContentSize().center();
    const float build = m_bBoss ? BOSS_SCALE : 1.0f;
    // The sideways part is mirrored by m_nDirection, so the shot leaves from the side the unit
    // faces, and BOSS_SCALE raises the muzzle of a boss.
    const Vec2 muzzle((middle.x + std::trunc(offset.x)) * static_cast<float>(m_nDirection),
                      build * (middle.y + std::trunc(offset.y)));

    Projectile* projectile = Projectile::create(this, isUsingSkill());
    m_ptrLane->addProjectile(projectile, getPosition() + muzzle);
    projectile->launchProjectile();
}

void Unit::attackFort()
{
    Fort* fort = getOpposingFort();
    if (!fort)
        return;
    const float siegeRate = getKind() == Kinds::SiegeRam ? Fort::FORT_CHARIOT_ATK_RATE : 1.0f;
    fort->beAttacked(static_cast<int>(static_cast<float>(getBlowPower(isUsingSkill())) * siegeRate));
    fort->m_ptrLastAttacker = this;
}

void Unit::beAttacked(Unit* attacker, bool skill)
{
    if (isDead())
        return;
    const bool counter = isMortalEnemy(attacker);
    m_bLastHitCrit = static_cast<float>(Util::random(1, 100)) < attacker->m_fCritChance * 100.0f;

    // Healing skips defence and ratios. The amount is later subtracted from life like any damage,
    // so it takes a negative m_nSkillATK to give life back.
    if (skill && attacker->getKind() == Kinds::Monk) {
        playHPRecoverAction();
        if (attacker->m_bPvP)
            beAttackedInPVP(attacker->m_nSkillATK, false, false);
        else
            beAttacked(attacker->m_nSkillATK, counter, BAR_TIME);
        return;
    }

    const float factor = (counter ? MORTAL_RATIO : 1.0f) * (m_bLastHitCrit ? CRITICAL_RATIO : 1.0f);
    const float raw = factor * static_cast<float>(attacker->getBlowPower(skill));
    // Defence can take away at most half of the raw blow: 100 against 30 defence does 70, against
    // 80 it does 50 instead of 20.
    const int damage = std::max(static_cast<int>(raw - static_cast<float>(m_nDEF)), static_cast<int>(raw * 0.5f));
    // Given before the damage, so that in a lane a blow that kills also wipes the stun in
    // dieInLane.
    if (skill && skillStuns(attacker->getKind()))
        gainDebuff(UNIT_DEBUFF_TYPE::Stun);
    if (m_bPvP)
        beAttackedInPVP(damage, counter, false);
    else
        beAttacked(damage, counter, BAR_TIME);
}

void Unit::beAttacked(int damage, bool counterHit, float barTime)
{
    if (isDead() || m_nHP < 1)
        return;
    // Negative damage heals, and the clamp keeps life between 0 and m_nMaxHP whichever way it
    // moves.
    m_nHP = std::clamp(m_nHP - damage, 0, m_nMaxHP);
    if (damage >= 1) {
        turnRedAfterNormalATK();
        const Vec2 flinch(FLINCH_DISTANCE * static_cast<float>(m_nDirection), 0);
        runAction(act::sequence({act::moveBy(FLINCH_SECONDS, flinch), act::moveBy(FLINCH_SECONDS, -flinch)}));
    }
    showDamageNumber(m_bLastHitCrit, damage, counterHit);
    // Death is settled before the bar is touched, so flashHPBar finds the unit dead and hides the
    // bar instead of showing it again.
    if (m_nHP == 0)
        dieInLane();
    updateHPBar(barTime);
    flashHPBar();
}

void Unit::dieInLane()
{
    // unitIsDead plays the movement of m_nState, so the state has to be set before that call.
    m_nState = m_nShownState = UnitState::Dead;
    m_bDebuffActive = false;
    m_eDebuff = UNIT_DEBUFF_TYPE::None;
    unitIsDead();

    MainGame* game = MainGame::getInstance();
    if (!isEnemy() || !game || !m_ptrLane)
        return;
    const Vec2 spot = getPosition() + Vec2(0, m_ptrLane->getPositionY() + 30);
    if (m_bBoss) {
        game->getMineWhenKillEnemy(spot - Vec2(25, 0));
        game->getMineWhenKillEnemy(spot + Vec2(25, 0));
    } else {
        game->getMineWhenKillEnemy(spot);
    }
}

void Unit::unitIsDead()
{
    playMovement(m_nState);
    if (m_eCamp != UnitCamp::Chariot)
        showDeathEffects();
    clearCurrentDebuffEffect();

    // The fort must not go on pointing at a dead unit. The comparison keeps the mark if another
    // attacker has struck since.
    if (Fort* fort = getOpposingFort(); fort && fort->m_ptrLastAttacker == this)
        fort->m_ptrLastAttacker.reset();
    if (isEnemy()) {
        if (const MainGame* game = MainGame::getInstance())
            ++game->getBattleLayer()->m_nKilledEnemyNum;
        // The halving is done in whole numbers: for a coin value of 7 an ordinary enemy pays 3 and
        // a boss 7.
        Player::getInstance()->updateCoin(getEnemyKillCoin() * (m_bBoss ? 2 : 1) / 2);
        hideUnitFace();
    } else if (m_ptrTemplate) {
        --m_ptrTemplate->m_nAliveCount;
    }
}

} // namespace vexmoor
