/*
 * Splits an attack into two moments: frame events in mid-movement call Unit::attack or
 * Unit::skillATK, and the completed loop later starts the cooldown and lets the unit target again.
 * Units in the Shown role ignore frame events, so they go through their movements without striking
 * anyone, and they fall back to idle after celebrating.
 */
#include "game/battle/units/UnitEventHelper.h"

#include "engine/armature/Armature.h"
#include "game/battle/units/Unit.h"

namespace vexmoor {

using UnitState = Unit::UnitState;

void UnitEventHelper::animationEvent(Armature*, MovementEventType type, const std::string& movementID)
{
    const auto is = [&](UnitState state) { return movementID == Unit::movementName(state); };
    if (type == MovementEventType::Start && is(UnitState::Dead))
        deadSound();
    if (type != MovementEventType::LoopComplete)
        return;

    if (is(UnitState::NormalAttack) || is(UnitState::SkillAttack))
        endAttack();
    else if (is(UnitState::BeAttacked) || (is(UnitState::Celebrate) && m_unit.m_nRole == Unit::Role::Shown))
        m_unit.playMovement(UnitState::Idle);
}

void UnitEventHelper::endAttack()
{
    m_unit.m_bAttackReady = true;
    m_unit.m_bCanTarget = true;
    m_unit.m_bInCooldown = true;
    m_unit.m_fCooldownTimer = 0;
    // In a lane the next frame's step chooses what follows.
    if (m_unit.m_nRole != Unit::Role::LaneBattle)
        m_unit.playMovement(UnitState::Idle);
}

void UnitEventHelper::frameEvent(Bone*, const std::string& eventName, int, int)
{
    if (m_unit.m_nRole == Unit::Role::Shown)
        return;
    const auto mentions = [&](const char* word) { return eventName.find(word) != std::string::npos; };
    // The name is searched, not compared, so a longer event name that contains the word also
    // counts, and one that contains several triggers each of them.
    if (mentions("normalATKDamage")) {
        attackSound(AttackType::Normal);
        m_unit.attack();
    }
    if (mentions("skillATKDamage")) {
        attackSound(AttackType::Skill);
        m_unit.skillATK();
    }
    if (mentions("startAimEnemy"))
        m_unit.playAimTargetEffect();
}

} // namespace vexmoor
