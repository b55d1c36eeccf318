/*
 * Draws the battlefield in miniature: init lays out a background, the two walls, a lane marker and
 * a frame for the visible part, and addIcon then puts one icon on it for each unit. Two clocks
 * drive it. The battle calls onUpdate to move icons and frame, while the engine calls update to
 * step the pulses. Icons ask convertBattlePositionToRadarPosition where to stand, and it reads the
 * same table of lane rows as the lane marker.
 */
#include "game/battle/hud/UnitRadar.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/battle/hud/UnitRadarIcon.h"
#include "game/util/Util.h"

#include <cmath>

namespace vexmoor {
namespace {

/// The background's border on either side of the map.
constexpr float BORDER = 20;
enum ZOrder { Z_LANE_TIP = 1, Z_WALL = 1, Z_ICON = 3, Z_BOSS_ICON = 4, Z_RANGE_TIP = 4 };

} // namespace

bool UnitRadar::init()
{
    // The rows have to match the picture, so both hang on the same test. A lane's index is its
    // place in the list: 0 to 2 here, otherwise 0 to 4.
    const bool threeLanes = MainGame::isTypedTrial();
    m_vLanePositionY = threeLanes ? std::vector{-14, 8, 35} : std::vector{-20, -5, 9, 24, 40};
    m_ptrBackground = Sprite::create(threeLanes ? "radar_bg_for_trial.png" : "radar_bg.png");
    addChild(m_ptrBackground);
    const Size size = m_ptrBackground->getContentSize();

    m_ptrLaneTip = Sprite::create("radar_lane_tip.png");
    m_ptrLaneTip->setScaleY(1.5f);
    m_ptrLaneTip->setVisible(false);
    addChild(m_ptrLaneTip, Z_LANE_TIP);

    for (const bool enemy : {false, true}) {
        auto* wall = Sprite::create(enemy ? "unit_radar_enemy_wall.png" : "unit_radar_my_wall.png");
        const float distance = size.width / 2 - wall->getContentSize().width - 13;
        wall->setPosition(enemy ? distance : -distance, 12);
        wall->setFlippedX(enemy);
        addChild(wall, Z_WALL);
    }

    // Leaves out both borders, so that a full scroll of the field stays within the map part of the
    // picture.
    m_fRangeScale = (size.width - 2 * BORDER) / BattleLayer::WIDTH;
    m_ptrRangeTip = Sprite::create("radar_range_tip.png");
    // Anchored at its left edge, so setting x alone in onUpdate slides the frame without a
    // correction for its width.
    m_ptrRangeTip->setAnchorPoint(Anchor::BOTTOM_LEFT);
    m_ptrRangeTip->setScaleX(visibleSize().width * m_fRangeScale / m_ptrRangeTip->getContentSize().width);
    m_ptrRangeTip->setPosition(getRangeTipStartX(), -size.height / 2 + 34);
    addChild(m_ptrRangeTip, Z_RANGE_TIP);
    scheduleUpdate();
    return true;
}

float UnitRadar::getRangeTipStartX() const
{
    return -m_ptrBackground->getContentSize().width / 2 + BORDER;
}

void UnitRadar::onUpdate(float dt)
{
    for (UnitRadarIcon* icon : m_lRadarIcons)
        icon->onUpdate(dt);
    // Has to follow the loop, which sets the flag: an icon whose unit has died then leaves the
    // list in the same frame.
    Util::removeUnusedItem(m_lRadarIcons, [](const UnitRadarIcon* icon) { return icon->isDestroyed(); });

    // The field layer's x gives the scroll distance whatever its sign: at -400 the frame stands
    // 400 scaled points right of its start.
    const float scrolled = std::abs(MainGame::getInstance()->getBattleLayer()->getPositionX());
    m_ptrRangeTip->setPositionX(getRangeTipStartX() + scrolled * m_fRangeScale);
}

void UnitRadar::update(float dt)
{
    for (UnitRadarIcon* icon : m_lRadarIcons)
        icon->advancePulse(dt);
}

void UnitRadar::addIcon(Unit* unit)
{
    auto* icon = UnitRadarIcon::create(this, unit);
    addChild(icon, unit->m_bBoss ? Z_BOSS_ICON : Z_ICON);
    m_lRadarIcons.push_back(icon);
}

void UnitRadar::showRadarLaneTip(int lane)
{
    m_ptrLaneTip->setVisible(lane != BattleLayer::NO_LANE);
    if (lane != BattleLayer::NO_LANE)
        m_ptrLaneTip->setPosition(0, static_cast<float>(m_vLanePositionY[lane]));
}

void UnitRadar::hideRadarLaneTip()
{
    showRadarLaneTip(BattleLayer::NO_LANE);
}

void UnitRadar::hideRangeTip()
{
    m_ptrRangeTip->setVisible(false);
}

void UnitRadar::hideRadarIconsWhenGameComplete()
{
    const MainGame* game = MainGame::getInstance();
    for (UnitRadarIcon* icon : m_lRadarIcons)
        if (icon->isEnemy() ? game->isSuccess() : game->isFailed())
            icon->setVisible(false);
}

Vec2 UnitRadar::convertBattlePositionToRadarPosition(Vec2 position, const Unit* unit) const
{
    // Field x from 0 to WIDTH becomes -160 to 160, so the middle of the field lands on 0.
    constexpr Size SIZE = getSize();
    const float x = position.x / (BattleLayer::WIDTH / SIZE.width) - SIZE.width / 2;
    // A unit on the field keeps its lane; its lane's row is where its icon sits.
    if (const Lane* lane = unit ? unit->m_ptrLane.get() : nullptr)
        return {x, static_cast<float>(m_vLanePositionY[lane->m_nIndex])};

    // Without a lane, height is scaled over all lanes together: BOTTOM_Y gives -39 + 5 = -34, and
    // the top of the highest lane gives 44.
    const float fieldHeight = static_cast<float>(Lane::getLaneHeight() * Lane::getMaxLaneNumber());
    return {x, (position.y - Lane::BOTTOM_Y) / (fieldHeight / SIZE.height) - SIZE.height / 2 + 5};
}

} // namespace vexmoor
