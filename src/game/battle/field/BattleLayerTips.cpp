// The overlays that guide the player while a card or the skill is dragged over the battlefield.

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/battle/field/LaneTip.h"

namespace vexmoor {

namespace {

constexpr Color SKILL_TIP_COLOR{0, 253, 248};
constexpr int ARROW_COUNT = 4;
constexpr float ARROW_START_X = 20, ARROW_END_X = 776, ARROW_SPACING = 194, ARROW_SPEED = 100;

// Takes its time from the distance, so arrows move at one speed wherever they start: 756 units
// from x 20 take 7.56 s, 174 units from x 602 take 1.74 s.
Action* glideToEnd(float fromX)
{
    const float distance = ARROW_END_X - fromX;
    return act::moveBy(distance / ARROW_SPEED, {distance, 0});
}

} // namespace

// Cancels the layer's scroll so that the tip lands in the middle of the screen: with a 1136 wide
// screen and the layer at x -200, the tip goes to 568 + 200 = 768. `lane` must be a real index,
// not `NO_LANE`.
void BattleLayer::centreOnLane(Node* tip, int lane) const
{
    tip->setPosition(visibleSize().width / 2 - getPositionX(), m_vLanes[lane]->m_posCenter.y);
}

void BattleLayer::createLaneTip()
{
    m_ptrLaneTip = LaneTip::create();
    m_ptrLaneTip->setVisible(false);
    m_ptrLaneTip->setPosition(visibleSize().width / 2, 0);
    m_ptrLaneTip->updateTipRect();
    addChild(m_ptrLaneTip, Z_LANE_TIP);
}

// Does its work only when the lane changes, so `unitCost` is taken over at that moment too. The
// rects are rebuilt after the move because they are derived from the tip's position.
void BattleLayer::showLaneTip(int lane, float unitCost)
{
    if (lane == NO_LANE) {
        hideLaneTip();
    } else if (lane != m_nLaneTipLane) {
        m_ptrLaneTip->m_fUnitCost = unitCost;
        centreOnLane(m_ptrLaneTip, lane);
        m_ptrLaneTip->updateTipRect();
        m_ptrLaneTip->setVisible(true);
    }
    m_nLaneTipLane = lane;
}

void BattleLayer::hideLaneTip()
{
    m_ptrLaneTip->setVisible(false);
}

int BattleLayer::getCreateUnitNum(Vec2 point, int unitCost) const
{
    return m_ptrLaneTip->getSelectedNum(point, unitCost);
}

void BattleLayer::showLaneUnitNumberTip(int lane, float unitCost, int count)
{
    if (lane == NO_LANE || count == -1) {
        // Forgetting the lane is enough to make the next tip differ from the last, so its numbers
        // are animated again even if lane and count are the same.
        m_lastNumberTip.lane = NO_LANE;
        return;
    }
    // Affordability is part of the comparison, so the numbers also react when the mine's stock
    // crosses the price while the finger rests: 3 units at 50 need 150.
    const NumberTip tip{lane, count, getMineNumber() >= static_cast<float>(count) * unitCost};
    // An unchanged tip is skipped because `showNumTipAction` stops the running scaling, and
    // repeated calls would keep restarting it.
    if (std::exchange(m_lastNumberTip, tip) != tip)
        m_ptrLaneTip->showNumTipAction(count, tip.affordable);
}

void BattleLayer::createSkillLaneTip()
{
    m_ptrSkillLaneTip = Sprite::create(MainGame::isTypedTrial() ? "Game/lane_tip_for_3_lan.png" : "Game/lane_tip.png");
    m_ptrSkillLaneTip->setColor(SKILL_TIP_COLOR);
    m_ptrSkillLaneTip->setVisible(false);
    m_ptrSkillLaneTip->setPosition(visibleSize().width / 2, 0);
    addChild(m_ptrSkillLaneTip, Z_LANE_TIP);
}

void BattleLayer::showSkillLaneTip(int lane)
{
    if (lane == NO_LANE) {
        hideSkillLaneTip();
    } else if (lane != m_nSkillTipLane) {
        // Must be tested before the tip is made visible. Hiding removes the arrows, so a hidden
        // tip needs new ones, while a change of lane keeps those already gliding.
        if (!m_ptrSkillLaneTip->isVisible())
            addSkillTipArrows();
        centreOnLane(m_ptrSkillLaneTip, lane);
        m_ptrSkillLaneTip->setVisible(true);
    }
    m_nSkillTipLane = lane;
}

void BattleLayer::addSkillTipArrows()
{
    const float y = m_ptrSkillLaneTip->getContentSize().height / 2;
    for (int index = 0; index < ARROW_COUNT; ++index) {
        Sprite* arrow = Sprite::create("Game/lane_skill_tip.png");
        arrow->setPosition(ARROW_START_X + ARROW_SPACING * static_cast<float>(index), y);
        m_ptrSkillLaneTip->addChild(arrow);
        Action* laps = act::repeatForever(act::sequence({act::place({ARROW_START_X, y}), glideToEnd(ARROW_START_X)}));
        // The first glide covers just the rest of the way from the arrow's own place (20, 214, 408
        // or 602); the laps after it begin at `ARROW_START_X`.
        arrow->runAction(act::sequence({glideToEnd(arrow->getPositionX()), laps}));
    }
}

void BattleLayer::hideSkillLaneTip()
{
    m_ptrSkillLaneTip->setVisible(false);
    m_ptrSkillLaneTip->removeAllChildren();
}

void BattleLayer::showEnemyUnitFace(int lane, const Unit* dragged)
{
    if (lane == m_nFaceLane)
        return;
    // Records the new lane and clears the faces on the old one in one step. `NO_LANE` on either
    // side is harmless: nothing is hidden or nothing is shown.
    hideEnemyUnitFace(std::exchange(m_nFaceLane, lane));
    if (lane != NO_LANE)
        for (Unit* unit : m_vLanes[lane]->m_lEnemyUnits)
            unit->showUnitFace(dragged);
}

void BattleLayer::hideEnemyUnitFace(int lane)
{
    if (lane != NO_LANE)
        for (Unit* unit : m_vLanes[lane]->m_lEnemyUnits)
            unit->hideUnitFace();
}

void BattleLayer::initLaneDivisionVector()
{
    // There is one line fewer than lanes: 4 for five lanes, 2 for three. The lanes must exist by
    // now, as an empty `m_vLanes` would make the unsigned subtraction wrap.
    m_vDivisions = std::span(m_ptrDivisions).first(m_vLanes.size() - 1);
}

void BattleLayer::showLaneDivision()
{
    for (std::size_t index = 0; index < m_vDivisions.size(); ++index) {
        // A reference into `m_ptrDivisions`, so the sprite made below is kept for the next time.
        Sprite*& line = m_vDivisions[index];
        if (!line) {
            line = Sprite::create("battle_field_division.png");
            line->setScaleX(15);
            line->setPosition(568, m_vLanes[index]->m_rectLane.maxY());
            addChild(line, Z_DIVISION);
        }
        line->setVisible(true);
    }
}

void BattleLayer::hideLaneDivision()
{
    for (Sprite* line : m_vDivisions)
        if (line)
            line->setVisible(false);
}

} // namespace vexmoor
