#include "game/battle/hud/UnitRadarIcon.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/hud/UnitRadar.h"
#include "game/battle/units/Unit.h"

namespace vexmoor {

bool UnitRadarIcon::init(UnitRadar* radar, Unit* unit)
{
    m_ptrRadar = radar;
    m_ptrUnit = unit;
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
    const Vec2 towardsFront{unit->m_fHalfWidth / 2 * static_cast<float>(unit->m_nDirection), 0};
    setPosition(m_ptrRadar->convertBattlePositionToRadarPosition(unit->getPosition() + towardsFront, unit));
    if (!m_bScaling && (unit->m_bBoss || unit->m_nState == Unit::UnitState::NormalAttack))
        runScaleAction();
}

void UnitRadarIcon::runScaleAction()
{
    constexpr float SWING = 0.2f, HALF_PULSE = 0.3f;
    m_bScaling = true;
    runAction(
        act::sequence({act::scaleTo(HALF_PULSE, m_fIconScale + SWING), act::scaleTo(HALF_PULSE, m_fIconScale - SWING),
                       act::call([this] { m_bScaling = false; })}));
}

} // namespace vexmoor
