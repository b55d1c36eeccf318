// The upgrade screen's fodder: its six slots, the one-key choice, and the bag from which it is picked by hand.

#include "game/cards/bag/CardUpgradeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

/// The one-key choice leaves rarer cards alone.
constexpr int MOST_STARS_OF_ONE_KEY_FODDER = 2;
constexpr int Z_FODDER_BAG = 127;
constexpr int Z_CONFIRM_BUTTON = 5;
constexpr Vec2 CONFIRM_BUTTON_PLACE{400, 40};

int gearScoreOf(const Card* card)
{
    return card->m_ptrUnit->getGearScore();
}

} // namespace

// The chosen cards are not stored anywhere else on this screen: the list is made anew from the
// pictures at each call, in their order.
CardRange CardUpgradeLayer::getFodder() const
{
    CardRange cards;
    for (const CardView* view : fodderViews)
        cards.push_back(view->m_pCard);
    return cards;
}

void CardUpgradeLayer::oneKeyUpgradeButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    if (target->isMaxLevel())
        return refuse(ToastLayer::CARD_LEVEL_MAX);
    // The old animation is ended first, so that the new preview starts from the card's real
    // numbers. The check for an empty result comes last, when the former fodder and its preview
    // are already gone.
    stopUpgradeActionsAndRefreshProperties();
    setFodder(findSameCampCards());
    setUpgradePreview();
    if (fodderViews.empty())
        return refuse(ToastLayer::NO_AUTO_CARD_4_UPGRADE);
    Util::playSound(Sounds::BUTTON_CLICK);
}

// Candidates are cards of the target's camp with few stars that are not in use, and never the
// target itself. The strongest come first, so the cut to the number of slots drops the weakest.
CardRange CardUpgradeLayer::findSameCampCards() const
{
    CardRange cards;
    for (const CardView* view : CardView::s_lCardViews) {
        Card* card = view->m_pCard;
        if (card != target && card->getKind().camp == target->getKind().camp &&
            card->m_nStars <= MOST_STARS_OF_ONE_KEY_FODDER && !card->isCardInUse())
            cards.push_back(card);
    }
    std::ranges::stable_sort(cards, std::greater{}, gearScoreOf);
    // Of nine candidates six remain. The smaller count is needed because resizing a shorter list
    // to six would fill it up with null cards.
    cards.resize(std::min(cards.size(), slots.size()));
    return cards;
}

// Replaces the whole choice. There must be no more cards than slots, because each picture is
// placed in the slot of its own index.
void CardUpgradeLayer::setFodder(const CardRange& cards)
{
    clearCardViews2Feed();
    for (Card* card : cards)
        fodderViews.emplace_back(card->createCardView(CardViewType::UpgradeFood));
    setUpgradeCards2FeedView();
    resetCardViewSelectedState();
}

void CardUpgradeLayer::clearCardViews2Feed()
{
    // The list is emptied before the marks are recomputed, so that none of the removed cards still
    // counts as chosen.
    for (CardView* view : std::exchange(fodderViews, {}))
        view->removeFromParent();
    resetCardViewSelectedState();
}

void CardUpgradeLayer::setUpgradeCards2FeedView()
{
    // With no new fodder the slots are left alone, and pictures still flying from the last upgrade
    // can finish.
    if (fodderViews.empty())
        return;
    // The last upgrade's fodder may still be on its way out.
    for (Widget* slot : slots)
        slot->removeAllChildren();
    // Sorts the list itself and not a copy, so that index and slot agree; `showBagLayer4Upgrade`
    // finds the card of a tapped slot this way.
    std::ranges::stable_sort(fodderViews, std::greater{}, [](const auto& view) { return gearScoreOf(view->m_pCard); });
    for (std::size_t i = 0; i < fodderViews.size(); ++i) {
        fodderViews[i]->setPosition(slots[i]->getContentSize().center());
        slots[i]->addChild(fodderViews[i]);
    }
}

// Works out the mark of every picture in the collection from the slots, so it is right whichever
// way the fodder changed.
void CardUpgradeLayer::resetCardViewSelectedState()
{
    const CardRange fodder = getFodder();
    for (CardView* view : CardView::s_lCardViews)
        view->m_bFoodChosen = std::ranges::count(fodder, view->m_pCard.get()) > 0;
}

void CardUpgradeLayer::slotClickCallBack(Ref* sender, TouchEventType type)
{
    // The second condition keeps another tap from creating a new bag over one that is still open.
    if (!CardScreens::isTapOnTop(this, type) || fodderBag.isOpen())
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    stopUpgradeActionsAndRefreshProperties();
    createBagLayer4Upgrade();
    showBagLayer4Upgrade(static_cast<std::size_t>(Util::indexOfVector(slots, sender)));
    BagLayer::s_bNeedRefresh = true;
    if (Tutorial::isAt(Tutorial::OPEN_FOOD_BAG))
        MainMenuScene::s_ptrMainMenu->showNextStepTutorialInMainMenu();
}

void CardUpgradeLayer::createBagLayer4Upgrade()
{
    fodderBag = BagLayer::createBagLayer(BagLayer::BagLayerType::Fodder);
    // The target is taken out so that it cannot be chosen as its own fodder.
    fodderBag->removeCard(target);
    fodderBag->setChosenCards(getFodder());
    fodderBag->refreshCardView();

    auto* confirm = Button::create("Upgrade_Bag4UpgradeConfirmButton.png", "Upgrade_Bag4UpgradeConfirmButton1.png");
    auto* title = Sprite::create("Upgrade_Bag4UpgradeConfirmTitle.png");
    title->setPosition(confirm->getContentSize().center() + Vec2(0, 1));
    confirm->addChild(title);
    confirm->setPosition(CONFIRM_BUTTON_PLACE);
    Screen::bind(confirm, this, &CardUpgradeLayer::bagLayer4UpgradeConfirmButtonCallBack);
    fodderBag->addChild(confirm, Z_CONFIRM_BUTTON);
    bagConfirmButton = confirm;
}

void CardUpgradeLayer::showBagLayer4Upgrade(std::size_t slot)
{
    MainMenuScene::s_ptrMainMenu->showLayer(&fodderBag, Z_FODDER_BAG);
    // Slots fill from the front, so an index past the last picture means an empty slot: with three
    // cards chosen, a tap on the fourth slot opens the bag without scrolling.
    if (slot < fodderViews.size())
        fodderBag->scrollToCard(fodderViews[slot]->m_pCard);
}

void CardUpgradeLayer::bagLayer4UpgradeConfirmButtonCallBack(Ref*, TouchEventType type)
{
    // Asks about the bag and not this layer, since the bag lies on top while it is open.
    if (!CardScreens::isTapOnTop(fodderBag.layer(), type))
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // The choice has to be read while the bag is still there; hiding it comes second.
    resetSlotAfterBagLayerReturn();
    hideBagLayer4Upgrade();
    if (Tutorial::isAt(Tutorial::CONFIRM_FOOD))
        MainMenuScene::s_ptrMainMenu->showNextStepTutorialInMainMenu();
}

void CardUpgradeLayer::bagLayer4UpgradeCancelButtonCallBack(Ref*, TouchEventType type)
{
    if (CardScreens::isTapOnTop(fodderBag.layer(), type))
        hideBagLayer4Upgrade();
}

void CardUpgradeLayer::resetSlotAfterBagLayerReturn()
{
    // An unchanged choice keeps its pictures, and the slots are not rebuilt for nothing.
    if (const CardRange chosen = fodderBag->getChosenCards(); chosen != getFodder())
        setFodder(chosen);
}

// Shared by confirming and cancelling. The marks are taken from the slots again, so after a cancel
// they match the fodder as it was before the bag was opened.
void CardUpgradeLayer::hideBagLayer4Upgrade()
{
    if (auto* collection = CardScreens::collectionBag())
        collection->refreshCardView();
    resetCardViewSelectedState();
    // Opening the bag stopped the level's blinking wherever it was.
    setUpgradePreview();

    fodderBag->setVisible(false);
    // The bag vanishes at once but leaves the scene a moment later, because the button whose
    // callback led here is its child and is still handling the tap.
    fodderBag->runAction(act::sequence({act::delay(0.05f), act::removeSelf()}));
    auto* hub = MainMenuScene::s_ptrMainMenu;
    hub->hideGreyLayer();
    hub->removeOpenScreen(&fodderBag);
    hub->showResourceLayer(hub->getTopLayer(), true);
}

} // namespace vexmoor
