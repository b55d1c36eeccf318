/*
 * Keeps one icon on its unit and makes it swell and shrink. onUpdate moves it and decides when a
 * pulse starts, runScaleAction only resets the pulse's state, and advancePulse turns elapsed time
 * into a scale. Once the unit is dead or gone the icon just flags itself, and the radar takes it
 * off its list.
 */
#include "game/battle/hud/UnitRadarIcon.h"

#include "engine/actions/Action.h"
#include "engine/scene/Sprite.h"
#include "game/battle/hud/UnitRadar.h"
#include "game/battle/units/Unit.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr float PULSE_SWING = 0.2f, HALF_PULSE_SECONDS = 0.3f;

} // namespace

bool UnitRadarIcon::init(UnitRadar* radar, Unit* unit)
{
    m_ptrRadar = radar;
    m_ptrUnit = unit;
    // Kept as a copy, because the side is still asked for when the weakly held unit may be gone.
    m_bEnemy = unit->isEnemy();
    setVisible(false); // until the first update has put it in its place
    createIconSprite();
    runScaleAction();
    return true;
}

void UnitRadarIcon::createIconSprite()
{
    const char* enemyPicture = m_ptrUnit->m_bBoss ? "boss_icon.png" : "radar_enemy_unit.png";
    m_ptrIconSprite = Sprite::create(m_bEnemy ? enemyPicture : "radar_my_unit.png");
    m_ptrIconSprite->setScale(m_fIconScale);
    addChild(m_ptrIconSprite);
}

void UnitRadarIcon::onUpdate(float /*dt*/)
{
    Unit* unit = m_ptrUnit;
    if (!unit || unit->isDead())
        m_bDestroyed = true;
    if (m_bDestroyed)
        return;

    setVisible(true);
    // Shifts the mark forward by half of the half width: 20 points for a half width of 40.
    const Vec2 towardsFront{unit->m_fHalfWidth / 2 * static_cast<float>(unit->m_nDirection), 0};
    setPosition(m_ptrRadar->convertBattlePositionToRadarPosition(unit->getPosition() + towardsFront, unit));
    // A running pulse is never restarted, so a long strike gives whole pulses one after another.
    if (!m_bScaling && (unit->m_bBoss || unit->m_nState == Unit::UnitState::NormalAttack))
        runScaleAction();
}

void UnitRadarIcon::runScaleAction()
{
    m_bScaling = true;
    m_fPulseSeconds = 0;
    m_fPulseFrom = getScale();
}

void UnitRadarIcon::advancePulse(float dt)
{
    if (!m_bScaling)
        return;
    m_fPulseSeconds += dt;
    const float high = m_fIconScale + PULSE_SWING, low = m_fIconScale - PULSE_SWING;
    // The end is tested first, so one long frame that skips the shrinking still finishes at the
    // low scale, 0.9.
    if (m_fPulseSeconds >= 2 * HALF_PULSE_SECONDS - TIME_SLACK) {
        setScale(low);
        m_bScaling = false;
    } else if (m_fPulseSeconds >= HALF_PULSE_SECONDS - TIME_SLACK) {
        // The slack lets this half begin slightly early, and the max stops that from giving a
        // negative share. At 0.45 seconds the scale is halfway from 1.3 to 0.9, which is 1.1.
        setScale(mix(high, low, std::max(m_fPulseSeconds - HALF_PULSE_SECONDS, 0.0f) / HALF_PULSE_SECONDS));
    } else {
        setScale(mix(m_fPulseFrom, high, m_fPulseSeconds / HALF_PULSE_SECONDS));
    }
}

} // namespace vexmoor
