/*
 * Turns touches on card views into taps and long presses, and passes these on according to the
 * bag's type: to the card details, the team selection or the choice of fodder. One record, press,
 * follows a touch from beginPress through movePress to endPress, and a scroll or a long press on
 * the way keeps the release from counting as a tap. For fodder, chosenCards decides what is
 * chosen, while the sprites in selectNumbers are lent to the chosen views and taken back.
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/TScrollView.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {
namespace {

constexpr const char* LONG_PRESS = "longPressCheck";
/// A press during which the grid travels this far is a scroll, not a tap.
constexpr float SCROLL_DISTANCE = 20;
constexpr float PRESSED_SCALE = 1.05f;
constexpr Vec2 NUMBER_INSET{12, 14};

float worldY(const Node* node)
{
    // Converted through the parent, so the pressed scale of the view itself does not alter the
    // result.
    return node->getParent() ? node->getParent()->convertToWorldSpace(node->getPosition()).y : 0;
}

} // namespace

void BagLayer::setCardViewTouchEventListener(CardView* view)
{
    // Not swallowed: the scroll view below needs the same touch.
    auto* listener = CardScreens::listenTo(view, false);
    listener->onTouchBegan = [this, view](Touch* touch) { return beginPress(view, touch); };
    listener->onTouchMoved = [this, view](Touch* touch) { movePress(view, touch); };
    listener->onTouchEnded = [this, view](Touch* touch) { endPress(view, CardScreens::hits(view, touch)); };
    listener->onTouchCancelled = [this, view](Touch*) { endPress(view, false); };
}

bool BagLayer::acceptsTouches() const
{
    if (bagType == BagLayerType::TeamSelection)
        return CardScreens::isTopScreen(getParent());
    // Details that are still closing hold the slot that the next ones need.
    const bool detailsInTheWay =
        bagType == BagLayerType::MainMenu && MainMenuScene::s_ptrMainMenu->m_ptrCardDisplayLayer.isOpen();
    return CardScreens::isTopScreen(this) && !detailsInTheWay;
}

/// A picture at the window's edge reaches beyond it, unseen.
bool BagLayer::isTouchInScrollView(const Touch* touch) const
{
    return CardScreens::hits(scrollView, touch);
}

bool BagLayer::beginPress(CardView* view, const Touch* touch)
{
    if (!CardScreens::hits(view, touch) || !isTouchInScrollView(touch) || !acceptsTouches())
        return false;
    // Starts a new record, so that scrolled and held from the last press cannot suppress this one.
    press = {view, worldY(view)};
    view->runAction(act::scaleTo(0.01f, PRESSED_SCALE));
    if (bagType == BagLayerType::TeamSelection)
        scheduleOnce(LONG_PRESS, CARD_LONG_PRESS_TIME, [this](float) { longPressCheck(); });
    return true;
}

void BagLayer::movePress(CardView* view, const Touch* touch)
{
    const bool inside = CardScreens::hits(view, touch);
    // Waits until no action is running; otherwise each move outside the view would start the
    // shrinking afresh.
    if (!inside && view->getNumberOfRunningActions() == 0)
        view->runAction(act::scaleTo(0.1f, 1));
    // hasPressScrolled is asked first because it also records the scroll; behind a true !inside it
    // would be skipped.
    if (hasPressScrolled() || !inside)
        unschedule(LONG_PRESS);
}

void BagLayer::endPress(CardView* view, bool inside)
{
    unschedule(LONG_PRESS);
    // An action still under way has to stop before the scale is set, or it would carry on towards
    // its own target.
    view->stopAllActions();
    view->setScale(1);
    // acceptsTouches is asked again since another screen may have opened during the press.
    if (inside && !hasPressScrolled() && !press.held && acceptsTouches())
        handleCardViewPressed(view, false);
}

// Once true, it stays true for this press: a view that travels from 300 to 322 and back to 305 has
// still scrolled, as movePress asks along the way. A press without a view counts as scrolled and
// so leads to nothing.
bool BagLayer::hasPressScrolled()
{
    if (!press.view || std::abs(worldY(press.view) - press.startY) >= SCROLL_DISTANCE)
        press.scrolled = true;
    return press.scrolled;
}

void BagLayer::longPressCheck()
{
    if (Tutorial::s_tutorialStep <= Tutorial::START_FIGHT || hasPressScrolled() || !acceptsTouches())
        return;
    // Tells endPress that this press has been dealt with, so the release does not select the card
    // as well.
    press.held = true;
    handleCardViewPressed(press.view, true);
}

void BagLayer::handleCardViewPressed(CardView* view, bool longPress)
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    switch (bagType) {
    case BagLayerType::MainMenu: {
        Util::playSound(Sounds::BUTTON_CLICK);
        // The bag goes along so that previous and next can step through its shownViews. While the
        // slot below is open, acceptsTouches refuses further presses.
        auto* details = CardDisplayLayer::createCardDisplayLayer(this);
        hub->m_ptrCardDisplayLayer = details;
        details->setCardView(view);
        hub->showCardDisplayLayer(CardDisplayLayer::Z_ORDER);
        details->refreshCardDisplayLayer(true, true);
        if (Tutorial::isAt(Tutorial::OPEN_CARD_DETAILS))
            hub->showNextStepTutorialInMainMenu();
        break;
    }
    case BagLayerType::TeamSelection:
        if (!longPress)
            Util::playSound(Sounds::CARD_SELECT_IN_SLOT);
        hub->m_ptrBattlePreparingLayer->handleCardViewPressed(view, longPress);
        break;
    case BagLayerType::Fodder:
        Util::playSound(Sounds::BUTTON_CLICK);
        handleCardViewPressed4Upgrade(view);
        if (Tutorial::isAt(Tutorial::CHOOSE_FOOD))
            hub->showNextStepTutorialInMainMenu();
        break;
    }
}

// Uses the same toggle as a tap, so a card that is already chosen would be dropped again. Cards
// outside the selected tab have no index and are passed over.
void BagLayer::setChosenCards(const CardRange& cards)
{
    for (Card* card : cards) {
        if (const int index = indexOf(card); index >= 0)
            handleCardViewPressed4Upgrade(shownViews[index]);
    }
}

void BagLayer::handleCardViewPressed4Upgrade(CardView* view)
{
    // Erasing doubles as the test whether the card was chosen. Once MAX_FODDER cards are chosen,
    // pressing another one changes nothing.
    if (std::erase(chosenCards, view->m_pCard) > 0) {
        for (const auto& number : selectNumbers) {
            if (number->getParent() == view)
                number->removeFromParent();
        }
    } else if (chosenCards.size() < MAX_FODDER) {
        chosenCards.push_back(view->m_pCard);
        giveSelectNumber(view);
    }
    showFodderMarks(view);
}

void BagLayer::initSelectNumbers()
{
    for (std::size_t i = 0; i < selectNumbers.size(); ++i)
        selectNumbers[i] = Sprite::create("CardUpgrade_Number" + Util::TtoS(i + 1) + ".png");
}

/// The lowest free number, so one that was given back is used again.
void BagLayer::giveSelectNumber(CardView* view)
{
    // The result is used without a check, so a free sprite must exist: initSelectNumbers has to
    // run first, and selectNumbers needs at least MAX_FODDER entries. If cards A, B, C hold 1, 2,
    // 3 and B is let go, the next card gets 2.
    Sprite* number = *std::ranges::find_if(selectNumbers, [](const auto& sprite) { return !sprite->getParent(); });
    const Size size = view->getContentSize();
    // Near the top right corner: a view of 100 by 130 gets its number at (88, 116).
    number->setPosition(Vec2(size.width, size.height) - NUMBER_INSET);
    view->addChild(number, 1);
}

void BagLayer::showFodderMarks(CardView* view)
{
    // Worked out from chosenCards each time, so a view that scrolls back into the window shows its
    // current state.
    view->m_bFoodChosen = std::ranges::find(chosenCards, view->m_pCard) != chosenCards.end();
    view->showCardViewTick(view->m_bFoodChosen);
    if (view->m_pCard->isCardInUse())
        initInUseTip(view);
}

/// A card of the story team cannot be fed.
void BagLayer::initInUseTip(CardView* view)
{
    CardScreens::stopListening(view);
    view->showCardCanUseTip(true);
    auto* mark = Sprite::create("CardInUse.png");
    mark->setPosition(view->getContentSize().center());
    // The tag lets detach find and remove the mark; without it, marks would pile up each time the
    // view is attached.
    view->addChild(mark, 1, IN_USE_TAG);
}

} // namespace vexmoor
