/*
 * Turns touches into battle commands. The start of a touch decides what it is, a card drag, a
 * fireball drag or a scroll, and stores that in m_eTouchState; moves and the release then follow
 * that choice. Dragging keeps the lane under the finger in m_nSelectedLane, which the release uses
 * to deploy or cast, and endDrag() wipes the screen and the lane afterwards. Cards can also be
 * played by tapping one and then tapping a lane, depending on m_nControlStyle. Cooldowns are flags
 * that a delayed action clears again.
 */
#include "game/battle/MainGame.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/EnemyDroppedReward.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/battle/hud/PauseLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <algorithm>

namespace vexmoor {
namespace {

/// A touch that travels further than this is a swipe, not a tap.
constexpr float TAP_REACH = 20;

bool isAutoFightOn()
{
    return Player::getInstance()->AutoFight;
}

} // namespace

// The index is not checked, so it must be a valid place in the hand and not NONE.
int MainGame::getCardCost(int cardIndex) const
{
    return m_vChosenCards[cardIndex]->m_ptrUnit->getMineCost();
}

// The listener

bool MainGame::onTouchBegan(Touch* touch)
{
    // A drag picture that still exists means another finger is dragging, so a second touch is
    // turned away until endDrag() has cleared it.
    if (m_eGameState != GameState::Fighting || m_pDragUnit || m_pSkillImage)
        return false;
    // Any accepted touch puts the tip away, and the same touch still goes on to do its normal work
    // below.
    if (Tutorial::isAt(Tutorial::READ_BATTLE_TIPS)) {
        Tutorial::hideImageTip(this);
        Tutorial::nextStep();
    }
    dismissAutoFightTip();

    setTouchState(TouchState::None);
    const Vec2 location = touch->getLocation();
    const int card = m_pDashBoard->isChosenCardTouched(touch->getStartLocation());
    // With auto-fight on, a touch on a card is treated like one on the field and can scroll. If
    // pickUpCard() refuses the card, the state stays None and moving the finger has no effect.
    if (card != NONE && !isAutoFightOn()) {
        pickUpCard(card, location);
    } else if (m_pDashBoard->isSkillTouched(location)) {
        pickUpSkill(location);
    } else {
        setTouchState(TouchState::Scroll);
        if (EnemyDroppedReward* reward = m_pBattleLayer->isEnemyDroppedRewardClicked(location))
            reward->collect();
    }
    return true;
}

void MainGame::onTouchMoved(Touch* touch)
{
    if (isGameComplete())
        return;
    // Auto-fight is asked again here and on release, because it may have been switched on since
    // the card was picked up; the drag then stops following and deploys nothing.
    if (m_eTouchState == TouchState::Card && !isAutoFightOn())
        handleDragCard(touch);
    else if (m_eTouchState == TouchState::Scroll)
        handleScrollScene(touch);
    else if (m_eTouchState == TouchState::Skill)
        handleDragSkill(touch);
}

void MainGame::onTouchEnded(Touch* touch)
{
    // Pausing has already cleaned up through hideElements(), so a release during the pause has
    // nothing left to end.
    if (m_eGameState != GameState::Fighting)
        return;
    if (m_eTouchState == TouchState::Card && m_nSelectedLane != NONE && !isAutoFightOn()) {
        handleDropCard(touch);
    } else if (m_eTouchState == TouchState::Skill) {
        // The diamonds are charged after a cast that worked; a fireball let go outside the lanes
        // costs nothing.
        if (handleShowSkillEffect(touch))
            showReduceDiamondTip();
    } else {
        handleScrollScene(touch);
        // A tap that selects a card leaves the state at None, so the same tap cannot also deploy
        // it. Only a touch that began as a scroll gets here.
        if (m_nControlStyle == TAP_CARD && m_eTouchState == TouchState::Scroll)
            deployByTap(touch);
    }
    // Comes last because the handlers above still need the selected lane and card state.
    endDrag();
}

void MainGame::onTouchCancelled(Touch* /*touch*/)
{
    endDrag();
}

// The back key does nothing while a loading screen, the pause menu or the result is up, or before
// the battle has been entered. It then works as the pause button and just when that is visible, so
// the tutorial steps that hide the button block the key too.
void MainGame::onKeyReleased(KeyCode code)
{
    if (!BackkeyInterface::isBackKey(code) || VexmoorLoading::s_ptrLoading || !m_bEntered ||
        m_pPauseLayer->isVisible() || m_pResultLayer)
        return;
    if (m_pDashBoard->isPauseButtonVisible())
        m_pDashBoard->pauseClick();
}

/// Takes away all that a drag has put on screen. The lane is forgotten too, so that the next touch starts afresh.
void MainGame::endDrag()
{
    // Every normal release passes through here, so both removals also run when no picture was
    // made.
    removeDragCard();
    removeSkillImage();
    handleHideEnemyUnitFace();
    m_pBattleLayer->showLaneTip(BattleLayer::NO_LANE, 0);
    m_pBattleLayer->showSkillLaneTip(BattleLayer::NO_LANE);
    m_pDashBoard->hideRadarLaneTip();
    m_nSelectedLane = NONE;
    setTouchState(TouchState::None);
}

void MainGame::handleScrollScene(Touch* touch)
{
    const float delta = touch->getDelta().x;
    if (delta != 0) // the finger takes over from a camera move, which would otherwise carry on past the field's end
        m_pBattleLayer->stopActionByTag(CAMERA_ACTION_TAG);
    // The counterpart of the test that shows the warning: once the view is back past the
    // threshold, the player can see for himself.
    if (m_pBattleLayer->getPositionX() > static_cast<float>(m_nFortWarningScrollX))
        hideMyFortBeAttackedWarnning();
    // Keeps the field on screen: with a farthest scroll of -800, a field at -790 moved by -30
    // stops at -800. The farthest scroll must not be above 0, as std::clamp needs its bounds in
    // order.
    m_pBattleLayer->setPositionX(std::clamp(m_pBattleLayer->getPositionX() + delta, getFarthestScroll(), 0.0f));
}

// Cards

void MainGame::pickUpCard(int cardIndex, Vec2 location)
{
    if (m_nControlStyle == TAP_CARD) {
        selectCardByTap(cardIndex);
        return;
    }
    const Card* card = m_vChosenCards[cardIndex];
    // Refused without a message. The touch state is still None, so the rest of this touch is not
    // taken for a drag.
    if (!m_pBattleLayer->isMineEnough(card) || card->m_bCoolingDown)
        return;
    setTouchState(TouchState::Card);
    m_nSelectedCard = cardIndex;
    createDragCardByIndex(cardIndex, location);
}

void MainGame::createDragCardByIndex(int cardIndex, Vec2 location)
{
    // The pointer doubles as the sign that a drag is under way, which onTouchBegan() tests.
    m_pDragUnit = m_vChosenCards[cardIndex]->createDragUnitInMainGame();
    updateDragCardPosition(location);
    addChild(m_pDragUnit, Z_DRAGGED);
}

void MainGame::updateDragCardPosition(Vec2 location)
{
    m_pDragUnit->setPosition(location);
}

void MainGame::removeDragCard()
{
    removeChild(m_pDragUnit);
    m_pDragUnit.reset();
    // Stops update() from working out a unit count for a position that is no longer being dragged.
    m_bDragging = false;
}

void MainGame::handleDragCard(Touch* touch)
{
    const Vec2 location = touch->getLocation();
    // Set by the first move, not by picking the card up. Until then no lane is selected either, so
    // a card that is touched and let go without moving deploys nothing.
    m_bDragging = true;
    updateDragCardPosition(location);
    m_nSelectedLane = m_pBattleLayer->getSelectedLane(location);
    // Kept in field coordinates for update(), which has no touch to ask.
    m_posDrag = m_pBattleLayer->convertTouchPositionToBattlePosition(location);

    // The tip moves first: it is the tip that knows how many units a position stands for.
    const int cost = getCardCost(m_nSelectedCard);
    m_pBattleLayer->showLaneTip(m_nSelectedLane, static_cast<float>(cost));
    m_nCreateUnitNum = m_pBattleLayer->getCreateUnitNum(m_posDrag, cost);
    m_pDashBoard->showRadarLaneTip(m_nSelectedLane);
    m_pBattleLayer->showEnemyUnitFace(m_nSelectedLane, m_vChosenCards[m_nSelectedCard]->m_ptrUnit);
}

void MainGame::handleHideEnemyUnitFace()
{
    m_pBattleLayer->showEnemyUnitFace(BattleLayer::NO_LANE, nullptr);
}

void MainGame::handleDropCard(Touch* touch)
{
    handleCreateMyUnit(touch);
    // Moving past this step also lets updateTutorial() stop hiding the pause and speed buttons.
    if (Tutorial::isAt(Tutorial::DRAG_CARD)) {
        Tutorial::nextStep();
        Tutorial::hideDragTip(this);
        Tutorial::hideImageTip(this);
    }
}

// The count is taken from the place of release rather than from the last move; NONE means nothing
// can be deployed there.
void MainGame::handleCreateMyUnit(Touch* touch)
{
    const Vec2 position = m_pBattleLayer->convertTouchPositionToBattlePosition(touch->getLocation());
    const int count = m_pBattleLayer->getCreateUnitNum(position, getCardCost(m_nSelectedCard));
    if (count != NONE)
        deploy(m_nSelectedCard, m_nSelectedLane, count);
}

// Shared by dropped cards and the auto-fight, so that both start the card's cooldown. The card
// index must be valid.
void MainGame::deploy(int cardIndex, int lane, int count)
{
    cardCd(cardIndex, count);
    m_pBattleLayer->createMyUnit(m_vChosenCards, lane, cardIndex, count);
}

// Deploying more units at once costs a longer wait. With a base of 8 seconds, one unit takes 8,
// two take 10 and the largest group takes 12. The largest group is tested first, so it gets its
// own factor whatever its size. An index outside the hand is ignored.
void MainGame::cardCd(int cardIndex, int unitCount)
{
    if (cardIndex < 0 || cardIndex >= std::ssize(m_vChosenCards))
        return;
    Card* card = m_vChosenCards[cardIndex];
    const float seconds = card->m_fDeployCD * (unitCount >= MOST_UNITS_AT_ONCE ? 1.5f : unitCount == 2 ? 1.25f : 1);
    m_pDashBoard->getChosenCardViews()[cardIndex]->showCardCdTip(seconds);
    card->m_bCoolingDown = true;
    // The view is given the same number of seconds, so its display and the flag run out together.
    runAction(act::sequence({act::delay(seconds), act::call([card] { card->m_bCoolingDown = false; })}));
}

// The choice outlasts the touch: endDrag() does not clear m_nSelectedCard, so the next tap on the
// field can use it. The views must be in the same order as the hand.
void MainGame::selectCardByTap(int cardIndex)
{
    m_nSelectedCard = cardIndex;
    const auto& views = m_pDashBoard->getChosenCardViews();
    for (CardView* view : views)
        view->setScale(view == views[cardIndex] ? 0.9f : 0.72f);
}

// Deploys a single unit, provided the finger has stayed within TAP_REACH of its start; otherwise
// the touch was a scroll.
void MainGame::deployByTap(Touch* touch)
{
    const Vec2 location = touch->getLocation();
    if (m_nSelectedCard != NONE && location.distance(touch->getStartLocation()) < TAP_REACH &&
        m_pBattleLayer->isMineEnough(m_vChosenCards[m_nSelectedCard]))
        m_pBattleLayer->createMyUnit(m_vChosenCards, m_pBattleLayer->getSelectedLane(location), m_nSelectedCard, 1);
}

// The fireball

void MainGame::pickUpSkill(Vec2 location)
{
    // During the cooldown the button counts as plain field, so the touch scrolls. Without enough
    // diamonds a message is shown and the touch does nothing more. The price is checked here but
    // paid after the cast.
    if (m_pBattleLayer->m_ptrSkill->m_bInCd) {
        setTouchState(TouchState::Scroll);
    } else if (Player::getInstance()->getDiamond() >= Skill::getSkillNeedDiamond()) {
        setTouchState(TouchState::Skill);
        createSkillImage(location);
    } else {
        const Size visible = visibleSize();
        Util::showToastLayer(this, Z_DRAGGED, {visible.width / 2, visible.height / 4}, ToastLayer::DIAMOND_NOT_ENOUGH);
    }
}

void MainGame::createSkillImage(Vec2 location)
{
    m_pSkillImage = Sprite::create("game_fireball.png");
    updateSkillImagePosition(location);
    addChild(m_pSkillImage, Z_DRAGGED);
}

void MainGame::updateSkillImagePosition(Vec2 location)
{
    m_pSkillImage->setPosition(location);
}

void MainGame::removeSkillImage()
{
    removeChild(m_pSkillImage);
    m_pSkillImage.reset();
}

void MainGame::handleDragSkill(Touch* touch)
{
    m_nSelectedLane = m_pBattleLayer->getSelectedLane(touch->getLocation());
    m_pBattleLayer->showSkillLaneTip(m_nSelectedLane);
    m_pDashBoard->showRadarLaneTip(m_nSelectedLane);
    updateSkillImagePosition(touch->getLocation());
}

// Tells the caller whether to charge for the cast. The field is asked last, so no effect starts
// without a lane or during the cooldown, and a cast the field refuses starts no cooldown.
bool MainGame::handleShowSkillEffect(Touch* touch)
{
    if (m_pBattleLayer->m_ptrSkill->m_bInCd || m_nSelectedLane == NONE ||
        !m_pBattleLayer->showSkillEffect(touch, m_nSelectedLane))
        return false;
    skillCd();
    return true;
}

void MainGame::skillCd()
{
    Skill* skill = m_pBattleLayer->m_ptrSkill;
    m_pDashBoard->showSkillCdProgress(skill->m_fCd);
    skill->m_bInCd = true;
    runAction(act::sequence({act::delay(skill->m_fCd), act::call([skill] { skill->m_bInCd = false; })}));
}

/// Charges the price of a cast, and shows it floating off the skill's picture.
void MainGame::showReduceDiamondTip()
{
    constexpr int PRICE = Skill::getSkillNeedDiamond();
    auto* player = Player::getInstance();
    // The price is taken and saved before the animation starts, so the payment does not depend on
    // the animation finishing.
    player->updateDiamond(-PRICE);
    player->save2Flash();
    platform::Analytics::spend("firball", 1, PRICE);

    auto* number = TextAtlas::create(Util::TtoS(PRICE), "Game/GameUI/skill_diamond_num.png", {25, 25}, '0');
    number->setAnchorPoint(Anchor::BOTTOM_LEFT);
    // The number ends where the tip's origin is and the diamond begins there, so they stand side
    // by side however many digits the price has.
    number->setPosition(-number->getContentSize().width, 5);
    auto* diamond = Sprite::create("diamond.png");
    diamond->setPosition(diamond->getContentSize().center());

    auto* tip = Node::create();
    tip->setPosition(convertToNodeSpace(m_pDashBoard->getSkillRect().center()));
    addChild(tip, Z_DRAGGED);
    for (Node* part : std::initializer_list<Node*>{number, diamond}) {
        tip->addChild(part);
        // The two parts fade themselves and are gone after 0.9 seconds, just before the tip that
        // carries them is removed.
        part->runAction(act::fadeOut(0.9f));
    }
    tip->runAction(act::sequence({act::moveBy(1, {0, 50}), act::removeSelf()}));
    m_pDashBoard->showDiamondsSpent();
}

} // namespace vexmoor
