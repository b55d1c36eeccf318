// A unit's turn in the arena: step up to the target, strike, step back, suffer poison or fire, hand the turn on.

#include "engine/actions/Actions.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/units/Projectile.h"
#include "game/battle/units/Unit.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {

namespace {

// Plays a unit's arena turn as one chain of actions, from the dash to the target to the call that
// gives the next unit its turn. The blow itself is not a step of the chain: the chain only starts
// the movement, and shots and heals have methods of their own that read the state and target
// stored at the start. Arena damage ends in beAttackedInPVP, which updates health and starts the
// death if none is left. Poison and fire take the same way, marked as overTime.
constexpr float DASH_SECONDS = 0.1f;
constexpr float NORMAL_ATTACK_REST = 0.2f;
constexpr float TURN_PAUSE = 0.5f;
constexpr float SHOOTING_DISTANCE = 300, MELEE_GAP = 10, PIKE_LENGTH = 80;
// A share of full health, taken before beAttackedInPVP multiplies it by ATTACK_RATIO_IN_PVP.
constexpr float DEBUFF_SHARE_PER_TURN = 0.05f;

} // namespace

// Half of the numbers from 1 to 10 choose the skill; m_nSkillChance plays no part in this.
void Unit::setAttackStateInPvP()
{
    m_nState = Util::random(1, 10) <= 5 ? UnitState::SkillAttack : UnitState::NormalAttack;
}

Vec2 Unit::getAttackPositionInPvP(const Unit* target) const
{
    // The healing monk has no need to approach anyone, so its dash leads to where it already
    // stands.
    if (getKind() == Kinds::Monk && isUsingSkill())
        return getPosition();
    float distance = SHOOTING_DISTANCE;
    // Half widths of 30 and 40 put the two middles 80 apart, leaving 10 between the fronts; a
    // PikeMan stands at 160.
    if (!isRemoteAttackUnit())
        distance = m_fHalfWidth + MELEE_GAP + target->m_fHalfWidth + (getKind() == Kinds::PikeMan ? PIKE_LENGTH : 0);
    return target->getPosition() + Vec2(distance * static_cast<float>(target->m_nDirection), 0);
}

void Unit::attackUnitInPvP(Unit* target)
{
    // No chain is started for a held unit, so nextAttack is not called from here either.
    if (isHeldInPvP())
        return;
    setAttackStateInPvP();
    m_vTargets.assign(1, target);
    const float attackSeconds = isUsingSkill() ? PvPLayer::UNIT_SKILL_ATTACK_TIME[getKind()]
                                               : PvPLayer::UNIT_NORMAL_ATTACK_TIME[getKind()] + NORMAL_ATTACK_REST;

    // Held weakly because the arena may be gone before the delayed calls run.
    const WeakPtr<PvPLayer> arena = PvPLayer::s_ptrPvPLayer;
    const auto suffer = [this, arena] {
        if (!arena)
            return;
        // The state is brought up to date first, so that poison cannot hurt anyone once the blow
        // has decided the battle.
        arena->updateGameState();
        if (arena->isGameCompleted())
            clearCurrentDebuffEffect();
        else
            sufferDebuffInPvP();
    };
    const auto handOn = [arena] {
        if (arena)
            arena->nextAttack();
    };
    // Both positions are read now, while the unit is still at its place, which is why the second
    // move leads back home.
    runAction(act::sequence({act::moveTo(DASH_SECONDS, getAttackPositionInPvP(target)),
                             act::call([this] { playMovement(m_nState); }), act::delay(attackSeconds),
                             act::moveTo(DASH_SECONDS, getPosition()), act::delay(TURN_PAUSE), act::call(suffer),
                             act::delay(TURN_PAUSE), act::call(handOn)}));
}

void Unit::sufferDebuffInPvP()
{
    const bool hurts = m_eDebuff == UNIT_DEBUFF_TYPE::Poison || m_eDebuff == UNIT_DEBUFF_TYPE::Burn;
    if (!hurts || m_nDotTicks <= 0)
        return;
    // With 1000 full health the damage is 50, and the arena ratio of 2.5 turns it into a loss of
    // 125.
    beAttackedInPVP(static_cast<int>(static_cast<float>(m_nMaxHP) * DEBUFF_SHARE_PER_TURN), false, true);
    if (--m_nDotTicks <= 0)
        endDebuff();
}

void Unit::remoteAttackInPVP()
{
    const Vec2 offset = getShotOffset(isUsingSkill());
    const Vec2 middle = getContentSize().center();
    // The horizontal part is mirrored by direction: a middle of 40 and an offset of 10 give +50
    // for the player's unit and -50 for an enemy.
    const Vec2 muzzle((middle.x + offset.x) * static_cast<float>(m_nDirection), middle.y + offset.y * 1.1f);

    Projectile* projectile = Projectile::create(this, isUsingSkill());
    projectile->setPosition(getPosition() + muzzle);
    getParent()->addChild(projectile, Projectile::Z_TOPMOST);
    projectile->launchProjectile();
    projectile->scheduleHitInPvP();
}

void Unit::healUnitInPVP()
{
    const PvPLayer* arena = PvPLayer::s_ptrPvPLayer;
    if (!arena)
        return;
    // Starting with the healer itself means there is always a target, and on equal shares the
    // earlier choice stays.
    Unit* weakest = this;
    for (Unit* comrade : isEnemy() ? arena->m_vEnemyUnits : arena->m_vMyUnits)
        if (comrade && !comrade->isDead() && comrade->getHealthShare() < weakest->getHealthShare())
            weakest = comrade;
    weakest->beAttacked(this, true);
}

void Unit::beAttackedInPVP(int damage, bool counterHit, bool overTime)
{
    // Keeps a fallen unit from dying twice or being healed back to life.
    if (m_nHP <= 0)
        return;
    const bool heal = damage < 0;
    if (!heal)
        damage = std::max(damage, 1);
    // The ratio applies to heals too: from 100 health, damage 30 leaves 25, while -30 leads to 175
    // or the maximum, if that is lower.
    const float left = static_cast<float>(m_nHP) - static_cast<float>(damage) * ATTACK_RATIO_IN_PVP;
    m_nHP = std::clamp(static_cast<int>(left), 0, m_nMaxHP);
    showDamageNumber(m_bLastHitCrit, damage, counterHit);

    if (m_nHP == 0) {
        dieInPvP();
    } else if (!heal && !overTime && m_eDebuff != UNIT_DEBUFF_TYPE::Ice) {
        playMovement(UnitState::BeAttacked);
        playUnitBeAttackedEffect(this, this, DEFAULT_SPARK_HEIGHT);
    }
    updateHPBar(BAR_TIME);
}

void Unit::dieInPvP()
{
    hideHPBar();
    m_nState = m_nShownState = UnitState::Dead;
    clearCurrentDebuffEffect();
    playMovement(m_nState);
    // The unit is hidden after the fade, not removed from its parent.
    fadeOutBody(1.2f, [this] { setVisible(false); });
}

} // namespace vexmoor
