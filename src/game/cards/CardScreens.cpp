/*
 * Gives the card screens their shared helpers: telling taps on the top screen from stray ones,
 * managing listeners on card pictures, keeping the bags and the team selection in step with the
 * collection, and showing stars, animations and toasts. The functions keep no state of their own
 * and find the open screens through MainMenuScene::s_ptrMainMenu. isTopScreen() copes with a
 * missing hub, but the functions that change or refresh the collection use it unchecked and need a
 * live one.
 */
#include "game/cards/CardScreens.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Util.h"

namespace vexmoor::CardScreens {
namespace {

constexpr int Z_REFUSAL = 20;
constexpr int Z_HUB_TOAST = 10000;
constexpr Vec2 REFUSAL_OFFSET{15, -22};
constexpr Color BUTTON_TITLE{255, 236, 61};

} // namespace

bool isTopScreen(const Node* screen)
{
    const auto* hub = MainMenuScene::s_ptrMainMenu;
    return hub && hub->getTopLayer() == screen;
}

bool isTapOnTop(const Node* screen, TouchEventType type)
{
    return type == TouchEventType::Ended && isTopScreen(screen);
}

bool hits(const Node* node, const Touch* touch)
{
    return Rect({}, node->getContentSize()).containsPoint(node->convertToNodeSpace(touch->getLocation()));
}

void stopListening(CardView* view)
{
    // The list is read afresh on each pass because removeListener() changes it; an iterator held
    // across the call could dangle.
    while (!view->getListeners().empty())
        view->removeListener(view->getListeners().back());
}

TouchListener* listenTo(CardView* view, bool swallow)
{
    stopListening(view);
    auto* listener = TouchListener::create();
    listener->setSwallowTouches(swallow);
    view->addListener(listener);
    return listener;
}

BagLayer* collectionBag()
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    return hub->m_bBattlePreparingOpen ? hub->m_ptrBattlePreparingLayer->getBagLayer() : hub->m_ptrBagLayer.get();
}

void discardCard(Card* card)
{
    // Holds a reference to the end of the function, since the removals below may drop the others
    // while `card` is still being passed on.
    const RefPtr<Card> kept = card;
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (BattlePreparingLayer* team = hub->m_ptrBattlePreparingLayer) {
        if (auto* slotView = team->findSlotView(card))
            team->unSelectCard(slotView, false);
        team->getBagLayer()->removeCard(card);
    }
    if (BagLayer* bag = hub->m_ptrBagLayer)
        bag->removeCard(card);
    Screen::takeCard(card);
}

void showChangedCollection()
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (BagLayer* bag = collectionBag())
        bag->refreshCardView();
    if (hub->m_bBattlePreparingOpen)
        hub->m_ptrBattlePreparingLayer->refreshCardView();
    hub->refreshCardDisplayLayerInMainMenu();
    BagLayer::s_bNeedRefresh = true;
}

void setButtonLabelFontSizeColor(Button* button)
{
    button->setTitleFontName(CardDisplayLayer::FONTNAME);
    button->setTitleFontSize(26);
    button->setTitleColor(BUTTON_TITLE);
}

void showStars(Node* root, const std::string& prefix, const Card& card)
{
    for (int i = 0; i < Card::MAX_STARS; ++i) {
        // A card with 2 stars out of 4 shows Star0 and Star1 over StarSlot0 to StarSlot3.
        Screen::find(root, prefix + "Star" + Util::TtoS(i))->setVisible(i < card.m_nStars);
        Screen::find(root, prefix + "StarSlot" + Util::TtoS(i))->setVisible(i < card.getMaxStars());
    }
}

Action* previewBlink(float rest)
{
    // One round lasts 2 seconds plus `rest`.
    return act::repeatForever(act::sequence({act::fadeIn(0.5f), act::delay(1), act::fadeOut(0.5f), act::delay(rest)}));
}

void absorb(CardView* view, float wait, Vec2 place)
{
    constexpr float FLIGHT = 0.2f;
    // The fade starts through a call, which takes no time, so it runs alongside the 0.2 second
    // flight. removeSelf() must stay last, or the picture would vanish before it arrives.
    view->runAction(
        act::sequence({act::delay(wait), act::call([view] { view->runFadeAction(FLIGHT, true); }),
                       act::spawn({act::moveTo(FLIGHT, place), act::scaleTo(FLIGHT, 0.3f)}), act::removeSelf()}));
}

void refuse(Node* screen, std::wstring_view text)
{
    const Vec2 place{visibleSize().width / 2, visibleSize().height / 3};
    Util::showToastLayer(screen, Z_REFUSAL, place - screen->getPosition() + REFUSAL_OFFSET, text);
}

void toastAtCentre(Node* parent, int z, std::wstring_view text)
{
    Util::showToastLayer(parent, z, parent->convertToNodeSpace(visibleSize().center()), text);
}

bool requireDiamonds(int price)
{
    // Having exactly the price is enough. Nothing is deducted here; paying is left to the caller.
    if (Player::getInstance()->getDiamond() >= price)
        return true;
    Screen::toast(MainMenuScene::s_ptrMainMenu, Z_HUB_TOAST, ToastLayer::DIAMOND_NOT_ENOUGH);
    return false;
}

} // namespace vexmoor::CardScreens
