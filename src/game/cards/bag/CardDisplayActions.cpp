/*
 * Answers the buttons of the card details: stepping to a neighbour, playing an animation, opening
 * upgrade or evolution, selling and closing. Apart from the armature button, they act only while
 * the details are the top screen. Selling takes two steps, first a dialog and then, on OK,
 * payment, removal of the card and saving. Selling, and closing when BagLayer::s_bNeedRefresh is
 * set, refresh the screens below before the details go away.
 */
#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr int Z_TOAST = 20;
constexpr int Z_SELL_DIALOG = 25;

} // namespace

void CardDisplayLayer::NavagateCardButtonCallBack(Ref* sender, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type) || !owningBag)
        return;
    const auto& views = owningBag->getShownViews();
    // Neighbours follow the bag's sorted and filtered order. A card that the bag does not show has
    // index -1, but showNavigation hides both buttons in that case.
    const int index = owningBag->indexOf(getCard()) + (sender == previousButton ? -1 : 1);
    if (index < 0 || index >= static_cast<int>(views.size()))
        return;
    shownView = views[index];
    refreshCardDisplayLayer(true, true);
}

void CardDisplayLayer::armatureButtonCallBack(Ref*, TouchEventType type)
{
    if (type == TouchEventType::Ended && armature)
        armature->play(DISPLAY_ARMATURE_NAMES[Util::random(0, DISPLAY_ARMATURE_NAMES.size() - 1)]);
}

void CardDisplayLayer::upgradeButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // Both stars and level must be at their maximum; a card at its highest level that lacks stars
    // still gets to the upgrade screen.
    if (isFullyGrown()) {
        CardScreens::refuse(this, ToastLayer::CARD_LEVEL_AND_STARS_MAX);
        return;
    }
    auto* hub = MainMenuScene::s_ptrMainMenu;
    hub->showCardUpgradeLayer(shownView);
    if (Tutorial::isAt(Tutorial::OPEN_UPGRADE))
        hub->showNextStepTutorialInMainMenu();
}

void CardDisplayLayer::evolveButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    if (getCard()->m_nStars >= getCard()->getMaxStars()) {
        CardScreens::refuse(this, ToastLayer::EVOLVE_NO_5_STARS);
        return;
    }
    Util::playSound(Sounds::BUTTON_CLICK);
    MainMenuScene::s_ptrMainMenu->showCardEvolveLayer(shownView);
}

void CardDisplayLayer::sellButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    // Counts the whole collection rather than the selected tab, so the only card of a camp can be
    // sold as long as others remain.
    if (CardView::s_lCardViews.size() <= 1) {
        Util::showToastLayer(this, Z_TOAST, Screen::visibleCentre(this) + Vec2(10, 0), ToastLayer::SELL_LAST_CARD);
        return;
    }
    Util::playSound(Sounds::BUTTON_CLICK);
    Util::showPopDialog(this, this, Z_SELL_DIALOG, PopDialogButtons::OkCancel);
}

Node* CardDisplayLayer::createPopDialogContent()
{
    // popDialogOkButtonClicked pays out by the same getSellPrice, so the dialog and the payment
    // agree.
    const int price = getCard()->m_ptrUnit->getSellPrice();
    return PopDialogContentFactory::createContent(PopDialogContentFactory::SELL_CARD, price);
}

void CardDisplayLayer::popDialogOkButtonClicked()
{
    if (!CardScreens::isTopScreen(this))
        return;
    auto* player = Player::getInstance();
    // The price is read while the card still exists, so this has to come before discardCard.
    // Saving follows both, so that the coins and the missing card are stored together.
    player->updateCoin(getCard()->m_ptrUnit->getSellPrice());
    CardScreens::discardCard(getCard());
    player->save2Flash();
    MainMenuScene::s_ptrMainMenu->refreshUI();
    refreshScreensBelow();
    close();
}

void CardDisplayLayer::closeCardDisplayLayerButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    Util::playSound(Sounds::BACK_CLICK);
    // Keeps a second tap from running all of this again while the screen is closing.
    closeButton->setTouchEnabled(false);
    // With a reveal open, the refresh is left out and s_bNeedRefresh keeps its value for a later
    // close.
    if (DrawCardEffectLayer* reveal = MainMenuScene::s_ptrMainMenu->m_ptrDrawCardEffectLayer) {
        // A single card's reveal is over now, unless the card is still landing.
        reveal->setLocalZOrder(DrawCardEffectLayer::Z_ORDER);
        if (DrawCardEffectLayer::s_DrawCardType == DrawCardEffectLayer::DrawCardType::OneCard)
            reveal->touchCallBack(nullptr, TouchEventType::Ended);
    } else if (BagLayer::s_bNeedRefresh) {
        refreshScreensBelow();
    }
    close();
}

void CardDisplayLayer::refreshScreensBelow()
{
    // Cleared here because the refresh that it asks for follows at once. The bag's refresh also
    // sorts again, as a card's gear score may have changed its place.
    BagLayer::s_bNeedRefresh = false;
    if (auto* bag = CardScreens::collectionBag())
        bag->refreshCardView();
    if (const auto* hub = MainMenuScene::s_ptrMainMenu; hub->m_bBattlePreparingOpen)
        hub->m_ptrBattlePreparingLayer->refreshCardView();
}

// The details sit either in the hub's slot or in that of the team selection, and both can be open
// at once. Comparing with this picks the right one, so details opened from the team do not close
// the hub's own.
void CardDisplayLayer::close()
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (hub->m_ptrCardDisplayLayer == this)
        hub->hideLayer(&hub->m_ptrCardDisplayLayer);
    else if (BattlePreparingLayer* team = hub->m_ptrBattlePreparingLayer)
        hub->hideLayer(&team->cardDisplayLayer);
}

} // namespace vexmoor
