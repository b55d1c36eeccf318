// The two formations, and rearranging the player's by dragging.

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr float SELECTED_TIP_SCALE = 1.2f;

} // namespace

// Slots are measured outward from the middle of the field, the enemy's mirroring the player's. On
// a screen that is not narrow, slot 0 lies 200 from x 480, so at 280 and 680; slot 3 lies 200 +
// 200 - 29 = 371 away, at 109 and 851. The rows start near y 326 and step down by 120.
void PvPLayer::createSlots()
{
    const float frontGap = BattleWidgets::isNarrowScreen() ? 150 : 200;
    const float topY = SIZE.height * 2 / 3.5f - 40;
    for (int index = 0; index < SLOT_COUNT; ++index) {
        const bool front = index < ROW_COUNT;
        const float fromMiddle = frontGap + static_cast<float>(m_vPositionOffsetX[index] + (front ? 0 : m_nColumnGap));
        const float y = topY - static_cast<float>(m_nRowGap * (index % ROW_COUNT));
        m_vMyPositions[index] = {SIZE.width / 2 - fromMiddle, y};
        m_vEnemyPositions[index] = {SIZE.width / 2 + fromMiddle, y};

        Sprite* tip = Sprite::create(front ? "pvp_unit_position_tip_right_2.png" : "pvp_unit_position_tip_left_2.png");
        tip->setPosition(m_vMyPositions[index]);
        tip->setScale(m_vTipScales[index]);
        addChild(tip, Z_SLOT_TIP);
        m_vPositionTips[index] = tip;
    }
}

void PvPLayer::createMyUnits()
{
    m_nMyCardCount = static_cast<int>(m_vChosenCards.size());
    placeTeam(m_vChosenCards, true);
}

void PvPLayer::createEnemyUnits()
{
    const CardList& cards = Player::getInstance()->m_lEnemyCards;
    // An empty enemy list leaves the leader null, and placeTeam then places nothing.
    m_ptrEnemyLeaderCard = cards.empty() ? nullptr : cards.front().get();
    placeTeam(cards, false);
}

// Expects an empty formation on entry, since a slot that already holds a unit counts as taken.
// With positions 2, 2 and 0, the first card gets slot 1 and the others fill slots 0 and 2 in card
// order. Once the slots are full, further cards get no unit.
void PvPLayer::placeTeam(const CardRange& cards, bool mine)
{
    Formation& formation = mine ? m_vMyUnits : m_vEnemyUnits;
    const auto place = [&](Card* card, int index) {
        formation[index] = card->createUnitInPvP(*cards.begin());
        addChild(formation[index]);
        seatUnit(mine, index);
    };

    // Cards keep the places they have; those without one, or whose place is taken, fill the gaps.
    std::vector<Card*> unplaced;
    for (Card* card : cards) {
        // Positions on cards count from 1, so 0 turns into -1 here and means no place.
        const int index = card->m_nPvPPosition - 1;
        if (index >= 0 && index < SLOT_COUNT && !formation[index])
            place(card, index);
        else
            unplaced.push_back(card);
    }
    auto next = unplaced.begin();
    for (int index = 0; index < SLOT_COUNT && next != unplaced.end(); ++index)
        if (!formation[index])
            place(*next++, index);
}

// Brings a unit's position, drawing order and the place stored on its card in line with its slot,
// so it must follow each change to a formation array. An empty slot is skipped, which lets
// handleMoveUnit call it without checking.
void PvPLayer::seatUnit(bool mine, int index)
{
    Unit* unit = (mine ? m_vMyUnits : m_vEnemyUnits)[index];
    if (!unit)
        return;
    unit->setPosition(mine ? m_vMyPositions[index] + m_posMyUnitOffset
                           : m_vEnemyPositions[index] + m_posEnemyUnitOffset);
    // A top row unit stands near y 306 and gets order 1034, a bottom row one near y 66 gets 1274;
    // both stay below a dragged unit's 1500.
    unit->setLocalZOrder(getZOrderAt(unit->getPositionY()));
    if (unit->m_ptrCard)
        unit->m_ptrCard->m_nPvPPosition = index + 1;
}

void PvPLayer::resetUnitZOrder()
{
    for (Unit* unit : m_vMyUnits)
        if (unit)
            unit->setLocalZOrder(getZOrderAt(unit->getPositionY()));
}

void PvPLayer::setTouchListener()
{
    TouchListener* listener = TouchListener::create();
    listener->setSwallowTouches(true);
    listener->onTouchBegan = std::bind_front(&PvPLayer::onTouchBegan, this);
    listener->onTouchMoved = std::bind_front(&PvPLayer::onTouchMoved, this);
    listener->onTouchEnded = std::bind_front(&PvPLayer::onTouchEnded, this);
    listener->onTouchCancelled = std::bind_front(&PvPLayer::onTouchCancelled, this);
    addListener(listener);
}

Vec2 PvPLayer::convertTouchPositionToBattlePosition(Vec2 point) const
{
    // Undoes only the layer's horizontal shift; y passes through unchanged.
    return {point.x - getPositionX(), point.y};
}

int PvPLayer::getUnitIndexAt(Vec2 point) const
{
    for (int index = 0; index < SLOT_COUNT; ++index) {
        const Unit* unit = m_vMyUnits[index];
        if (!unit)
            continue;
        // The touch box stands on the unit's position, centred across it, and takes only its size
        // from the armature. Where boxes overlap, the lowest slot wins.
        const Size body = unit->m_ptrArmature->getBoundingBox().size;
        if (Rect(unit->getPosition() - Vec2(body.width / 2, 0), body).containsPoint(point))
            return index;
    }
    return NO_SLOT;
}

int PvPLayer::getTipIndexAt(Vec2 point) const
{
    for (int index = 0; index < SLOT_COUNT; ++index)
        if (m_vPositionTips[index]->getBoundingBox().containsPoint(point))
            return index;
    return NO_SLOT;
}

void PvPLayer::selectTip(int index)
{
    // Outlives the drag, so the next one also puts right the tip that a drop has left at full size.
    static int s_nLastTip = NO_SLOT;
    // Between slots the last tip stays enlarged, but endDrag looks up the drop point afresh, so
    // letting go there still sends the unit home.
    if (index == NO_SLOT)
        return;
    if (s_nLastTip != NO_SLOT)
        m_vPositionTips[s_nLastTip]->setScale(m_vTipScales[s_nLastTip]);
    s_nLastTip = m_nSelectedTip = index;
    m_vPositionTips[index]->setScale(SELECTED_TIP_SCALE * m_vTipScales[index]);
}

bool PvPLayer::onTouchBegan(Touch* touch)
{
    if (m_eGameState == GameState::Fighting || m_bPaused)
        return false;
    hideTutorial();
    // The index must be kept until the drag ends: handleMoveUnit uses it as the source slot. A
    // touch that hits no unit leaves it at NO_SLOT with the state at None, and the later handlers
    // then move nothing.
    m_nDragIndex = getUnitIndexAt(convertTouchPositionToBattlePosition(touch->getStartLocation()));
    setTouchState(m_nDragIndex == NO_SLOT ? TouchState::None : TouchState::Dragging);
    if (m_eTouchState == TouchState::Dragging) {
        m_ptrDragUnit = m_vMyUnits[m_nDragIndex];
        selectTip(m_nDragIndex);
    }
    return true;
}

void PvPLayer::onTouchMoved(Touch* touch)
{
    if (m_eTouchState != TouchState::Dragging || !m_ptrDragUnit)
        return;
    const Vec2 finger = convertTouchPositionToBattlePosition(touch->getLocation());
    m_ptrDragUnit->setLocalZOrder(Z_DRAGGED_UNIT);
    // The same offset as in a seat, so the finger is where the slot's own position would be.
    m_ptrDragUnit->setPosition(finger + m_posMyUnitOffset);
    selectTip(getTipIndexAt(finger));
}

void PvPLayer::onTouchEnded(Touch* touch)
{
    endDrag(getTipIndexAt(convertTouchPositionToBattlePosition(touch->getLocation())));
}

void PvPLayer::onTouchCancelled(Touch*)
{
    // With no target slot, handleMoveUnit puts the dragged unit back where it came from.
    endDrag(NO_SLOT);
}

void PvPLayer::endDrag(int toIndex)
{
    if (m_ptrDragCard)
        m_ptrDragCard->removeFromParent();
    // The move has to come before the resets below, which wipe the source index. Without the state
    // check, an index of -1 would reach the formation array.
    if (m_eTouchState == TouchState::Dragging)
        handleMoveUnit(toIndex);
    if (m_nSelectedTip != NO_SLOT)
        m_vPositionTips[m_nSelectedTip]->setScale(1);
    m_nSelectedTip = m_nDragIndex = NO_SLOT;
    m_ptrDragUnit.reset();
    setTouchState(TouchState::None);
}

void PvPLayer::handleMoveUnit(int toIndex)
{
    if (toIndex != NO_SLOT) {
        // The array still has the dragged unit in its old slot, so a swap is enough, even with an
        // empty target. Dragging from slot 0 to 4 stores place 5 on that unit's card, and a unit
        // displaced from 4 gets place 1.
        std::swap(m_vMyUnits[toIndex], m_vMyUnits[m_nDragIndex]);
        seatUnit(true, toIndex);
    }
    // Seats the displaced unit, or returns the dragged one when there was no target.
    seatUnit(true, m_nDragIndex);
    resetUnitZOrder();
}

void PvPLayer::createDragCardByIndex(int index)
{
    m_ptrDragCard = Sprite::create("Game/unit.png");
    m_ptrDragCard->setPosition(m_vMyPositions[index]);
    addChild(m_ptrDragCard, Z_DRAG_CARD);
}

void PvPLayer::removeUnitByIndex(int index)
{
    // The slot is emptied at once, so touches no longer find the unit while it flies off; the
    // local reference holds it until the actions are set up.
    const RefPtr<Unit> unit = std::exchange(m_vMyUnits[index], nullptr);
    if (!unit)
        return;
    // The unit flies to the view showing its card, or shrinks on the spot if there is none.
    Vec2 home = unit->getPosition();
    for (const CardView* view : m_vCardViews)
        if (view && view->m_pCard.get() == unit->m_ptrCard.get())
            home = convertToNodeSpace(view->getWorldBox().center());
    // Flies at 500 units a second within limits: a distance of 100 takes 0.2 seconds, while 0
    // takes 0.1 and 400 takes 0.3.
    const float seconds = std::clamp(unit->getPosition().distance(home) / 500, 0.1f, 0.3f);
    unit->m_ptrArmature->runAction(act::fadeOut(seconds / 2));
    unit->runAction(
        act::sequence({act::spawn({act::moveTo(seconds, home), act::scaleTo(seconds, 0.6f)}), act::removeSelf()}));
}

void PvPLayer::showUnitTipFadeAction(int index)
{
    // One pulse lasts 1.6 seconds, and the action never ends by itself.
    m_vPositionTips[index]->runAction(
        act::repeatForever(act::sequence({act::fadeTo(0.8f, 100), act::fadeTo(0.8f, m_nTipOpacity)})));
}

} // namespace vexmoor
