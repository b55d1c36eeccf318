// A unit's frame in a lane: walk until something is in reach, then alternate between attack and cooldown.

#include "game/battle/MainGame.h"
#include "game/battle/field/Fort.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/Unit.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {

namespace {

/// A long frame must not carry a unit through its opponent.
constexpr float LONGEST_STEP_SECONDS = 1.0f / 15;
/// Units go this much closer to a wall than their range asks for, so that their shots carry into the castle.
constexpr int FORT_RANGE_MARGIN = 20;

} // namespace

// Runs one frame in a fixed order: the debuff, the choice of a state, then the movement that
// carries it out. The debuff goes first because it can change what the unit may do. m_nState is
// what the unit wants and m_nShownState is what is playing; performAction brings the second into
// line with the first. A unit that celebrates or is dead goes no further than its debuff.
void Unit::updateUnitState(float dt)
{
    if (m_bDebuffActive)
        updateDebuff(dt);
    const auto isOver = [](UnitState state) { return state == UnitState::Celebrate || state == UnitState::Dead; };
    if (isOver(m_nState))
        return;
    if (!isOver(m_nShownState))
        chooseState(dt);
    performAction(dt);
}

// The order is the priority: stun, then a unit in reach, then the wall, then walking. While
// m_bCanTarget is false the target search is skipped, which also preserves the targets of the
// running attack, since findAttackTarget would clear them.
void Unit::chooseState(float dt)
{
    if (m_bDebuffActive && m_eDebuff == UNIT_DEBUFF_TYPE::Stun)
        m_nState = UnitState::Idle;
    else if (m_bCanTarget && findAttackTarget())
        engage(false, dt);
    else if (shouldAttackFort())
        engage(true, dt);
    else if (m_bCanTarget)
        m_nState = UnitState::Walk;
}

void Unit::engage(bool fort, float dt)
{
    if (m_bInCooldown) {
        m_nState = UnitState::Idle;
        m_fCooldownTimer += dt;
        // With a cooldown of 1 second and frames of 0.25, four frames stay idle and the fifth may
        // attack. Time counts only in frames that reach this branch.
        m_bInCooldown = m_fCooldownTimer < m_fAttackCD;
        return;
    }
    setAttackState();
    m_bAttackingFort = fort;
}

void Unit::setAttackState()
{
    // Without this, each frame in reach would roll again and could swap the attack halfway
    // through.
    if (!m_bAttackReady)
        return;
    const bool skill = Util::random(1, 100) <= m_nSkillChance;
    m_nState = skill ? UnitState::SkillAttack : UnitState::NormalAttack;
    // The healed comrade replaces the enemy that brought the monk to a halt. getHealTarget may
    // return null, so the entry can be empty.
    if (skill && getKind() == Kinds::Monk)
        m_vTargets.assign(1, getHealTarget());
    m_bCanTarget = false;
    m_bAttackReady = false;
}

void Unit::performAction(float dt)
{
    // Both states must be Walk, so the unit does not slide forward before its walking movement has
    // started.
    if (m_nState == UnitState::Walk && m_nShownState == UnitState::Walk) {
        // At speed 60 a frame of 0.2 seconds moves the unit 4 points, not 12.
        const float step = std::min(dt, LONGEST_STEP_SECONDS) * static_cast<float>(m_nMoveSpeed * m_nDirection);
        setPositionX(getPositionX() + step);
    }

    const bool attackShowing = m_nShownState == UnitState::NormalAttack || m_nShownState == UnitState::SkillAttack;
    const bool mustFinishAttack = attackShowing && m_nState == UnitState::Walk && !m_bCanTarget;
    // Movements start only on a change; otherwise the animation would begin anew each frame. The
    // other condition keeps walking from cutting off an attack.
    if (m_nState != m_nShownState && !mustFinishAttack) {
        m_nShownState = m_nState;
        playMovement(m_nState);
    }
}

// Fronts at 100.7 and 130.2 are 30 apart, and the direction gives the same result from the
// opponent's side.
float Unit::caculateUnitDistance(const Unit* other) const
{
    // Fronts are compared in whole points.
    return (std::trunc(other->getFront()) - std::trunc(getFront())) * static_cast<float>(m_nDirection);
}

bool Unit::isUnitInAttackRange(const Unit* other, int extra) const
{
    // There is no lower bound: an opponent that has already passed has a negative distance and
    // still counts as in range.
    return !other->isDead() && caculateUnitDistance(other) <= static_cast<float>(m_nAttackRange + extra);
}

Unit* Unit::getNearestUnit() const
{
    if (!m_ptrLane)
        return nullptr;
    const UnitList& opponents = m_ptrLane->sortOpponents(this);
    // The front of the list is taken as the nearest, which relies on the order that sortOpponents
    // gives it.
    return opponents.empty() ? nullptr : opponents.front().get();
}

bool Unit::findAttackTarget()
{
    // Emptied before the search, so a failed search leaves no old target behind.
    m_vTargets.clear();
    Unit* nearest = getNearestUnit();
    if (!nearest || !isUnitInAttackRange(nearest, 0))
        return false;
    m_vTargets.emplace_back(nearest);
    return true;
}

Fort* Unit::getOpposingFort() const
{
    const MainGame* game = MainGame::getInstance();
    return game ? game->getFort(isEnemy() ? Fort::FortType::Mine : Fort::FortType::Enemy) : nullptr;
}

bool Unit::shouldAttackFort() const
{
    const Fort* fort = getOpposingFort();
    if (!fort)
        return false;
    const int gap = (fort->getInBattlePositionX() - static_cast<int>(getFront())) * m_nDirection;
    // With range 80 the unit stops at a gap of 60 or less. Ranges under 20 are raised to 0, so
    // such units walk right up to the wall.
    return gap <= std::max(m_nAttackRange - FORT_RANGE_MARGIN, 0);
}

// Compares shares, not points: 60 of 200 is weaker than 50 of 100. The distance runs between
// positions and in both directions, and the result is null when nobody alive is near.
Unit* Unit::getHealTarget() const
{
    if (!m_ptrLane)
        return nullptr;
    Unit* weakest = nullptr;
    for (Unit* comrade : m_ptrLane->getComrades(this)) {
        const bool near = std::abs(comrade->getPositionX() - getPositionX()) <= static_cast<float>(m_nAttackRange);
        if (near && !comrade->isDead() && (!weakest || comrade->getHealthShare() < weakest->getHealthShare()))
            weakest = comrade;
    }
    return weakest;
}

} // namespace vexmoor
