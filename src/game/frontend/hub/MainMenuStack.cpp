// The hub's stack of open screens, with the backdrop and the resource bars that follow its top.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/bag/CardUpgradeLayer.h"
#include "game/cards/draw/DrawCardLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/frontend/hub/ResourceDlgLayer.h"
#include "game/frontend/hub/ResourceShowLayer.h"
#include "game/frontend/popups/PickUpNameLayer.h"
#include "game/frontend/popups/SignInLayer.h"
#include "game/frontend/stages/StageSelectLayer.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

// `screen` must not be null, or it would match any empty slot in the list.
bool holdsAny(const Layer* screen, std::initializer_list<const ScreenSlot*> slots)
{
    return std::ranges::any_of(slots, [screen](const ScreenSlot* slot) { return slot->layer() == screen; });
}

// Swells to 1.1 and shrinks to 0 while fading, 0.11 seconds in all. The node is left at scale 0,
// so one that is to be used again must have its scale restored.
Action* foldAway()
{
    Action* shrink = act::sequence({act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 0)});
    return act::sequence({act::delay(0.01f), act::spawn({shrink, act::fadeOut(0.1f)})});
}

// Takes the home position from the caller instead of reading the node's own, so a call that
// interrupts an earlier drop still ends in the right place.
void dropIn(Node* node, Vec2 home)
{
    node->setVisible(true);
    node->stopAllActions();
    node->setPosition(home + Vec2(0, 200));
    node->runAction(act::jumpTo(0.25f, home, -80, 1));
}

} // namespace

void MainMenuScene::showLayer(ScreenSlot* slot, int z, float popStartScale, bool shrink)
{
    Layer* screen = slot->layer();
    // Leaves before a backdrop is requested, so that each request for the shared one has a screen
    // whose closing takes it back.
    if (!screen || slot->isOpen())
        return;
    // The hole in a tip can show the edge of another button, whose screen would then be trapped under the tip.
    if (!Tutorial::isFinished())
        Tutorial::hideClickTip(this);
    // A screen asked for below the top one is lifted over it, with a gap for its backdrop: the
    // sign-in at 99 over the draw screen at 107 goes to 109 and its backdrop to 108. An equal z is
    // kept.
    if (const Layer* top = getTopLayer(); top && z < top->getLocalZOrder())
        z = top->getLocalZOrder() + 2;
    // The drop list has a backdrop of its own and makes no request for the shared one; `hideLayer`
    // makes the same distinction.
    if (slot == &m_ptrDropCardLayer)
        m_ptrDropCardGreyLayer = Util::showGrayLayer(this, z - 1, false, true);
    else
        showGreyLayer(z - 1);

    const float scale = shrink ? Screen::narrowScale() : 1;
    // Centres by the unscaled width. A screen 200 wider than the visible area gets x = -100, so
    // that both sides overhang equally.
    screen->setPosition((visibleSize().width - screen->getContentSize().width) / 2, 0);
    addChild(screen, z);
    Util::showPopAction(screen, popStartScale, scale);
    if (hasCompactBarOnTop(screen)) {
        // The bar may still be folding away after the last screen closed, and the end of that
        // action would hide it again.
        m_ptrResourceDlgLayer->stopAllActions();
        m_ptrResourceDlgLayer->setLocalZOrder(z + 1);
        Util::showPopAction(m_ptrResourceDlgLayer, popStartScale, scale);
    }
    // Must come before `showResourceLayer`, which counts the open screens to tell whether card
    // details lie over another screen.
    pushOpenScreen(slot);
    // `showResourceLayer` brings the icon back for the screens that go with the full bar, so it
    // has to be hidden before that call.
    m_ptrPlayerIcon->setVisible(false);
    showResourceLayer(screen, false);
}

bool MainMenuScene::hasCompactBarOnTop(const Layer* screen) const
{
    // The fodder bag's slot belongs to the upgrade screen, not to the hub, and can be looked at
    // only while that screen exists.
    if (m_ptrCardUpgradeLayer && m_ptrCardUpgradeLayer->fodderBag.layer() == screen)
        return true;
    return holdsAny(screen, {&m_ptrTrialLayer, &m_ptrBattlePreparingLayer, &m_ptrBagLayer, &m_ptrCastleLayer,
                             &m_ptrDrawCardLayer, &m_ptrStageSelectLayer});
}

void MainMenuScene::hideLayer(ScreenSlot* slot)
{
    // A second call during the fold, from a button or the back key, would otherwise take back a
    // backdrop request that belongs to another screen.
    if (!slot->isOpen() || slot->isClosing())
        return;
    Layer* screen = slot->layer();
    slot->markClosing();
    // Off the stack at once, though the screen is still visible, so that `getTopLayer` below gives
    // the screen being uncovered.
    removeOpenScreen(slot);

    if (Layer* top = getTopLayer()) {
        // The bar is placed anew only if it stood above the closing screen. When an upgrade screen
        // at 123 closes over a bag at 5 whose bar is at 6, the bar stays at 6.
        const bool underBar = screen->getLocalZOrder() < m_ptrResourceDlgLayer->getLocalZOrder();
        showResourceLayer(top, underBar && slot != &m_ptrInhencePowerLayer);
    } else {
        returnToPlainHub();
    }
    if (slot != &m_ptrDropCardLayer)
        hideGreyLayer();
    else if (m_ptrDropCardGreyLayer)
        m_ptrDropCardGreyLayer->removeFromParent();
    closeAnimated(screen);
}

void MainMenuScene::closeAnimated(Layer* screen)
{
    // A hasty second tap must reach neither the closing screen's buttons nor what is being uncovered.
    Node* shield = Screen::addTouchShield(this, visibleSize());
    shield->setLocalZOrder(screen->getLocalZOrder());
    // The shield has the z of the closing screen, and the compact bar can stand one above it, so
    // the back buttons must be turned off separately.
    setBackButtonsEnabled(false);

    // The screen stays in the tree until the fold ends, and its slot counts as open for that long.
    screen->runAction(act::sequence({foldAway(), act::call([this, screen, shield] {
                                         shield->removeFromParent();
                                         screen->removeFromParent();
                                         setBackButtonsEnabled(true);
                                     })}));
}

void MainMenuScene::setBackButtonsEnabled(bool enabled)
{
    m_ptrResourceShowLayer->getBackButton()->setTouchEnabled(enabled);
    m_ptrResourceDlgLayer->getBackButton()->setTouchEnabled(enabled);
}

// Reached from `hideLayer` when the stack has just become empty.
void MainMenuScene::returnToPlainHub()
{
    m_ptrResourceShowLayer->getBackButton()->setVisible(false);
    dropIn(m_ptrResourceShowLayer, m_fullBarHome);
    dropIn(m_ptrPlayerIcon, m_playerIconHome);

    // Not every screen pops the bar in again, so it is left ready at its full size.
    Node* bar = m_ptrResourceDlgLayer;
    // Hidden before its scale is restored, or the bar would flash up at full size after folding.
    bar->runAction(
        act::sequence({foldAway(), act::hide(), act::call([bar] { bar->setScale(Screen::narrowScale()); })}));
    resumeTutorialInTown();
    // A gift settled while a screen was in the way is told here; this works only because the
    // closed screen has already left the stack.
    tellSettledGift();
}

void MainMenuScene::pushOpenScreen(ScreenSlot* slot)
{
    // The order of pushing is the order in which the back key closes, newest first. Backdrop and
    // bars are left alone, so an owner that calls this itself must see to them.
    m_vOpenScreens.push_back(slot);
}

void MainMenuScene::removeOpenScreen(const ScreenSlot* slot)
{
    // Takes the slot out wherever it stands, since a screen below the top can be hidden too.
    std::erase(m_vOpenScreens, slot);
}

Layer* MainMenuScene::getTopLayer() const
{
    // A slot must be removed before its screen goes: an emptied one at the back would read as the
    // plain hub, even with other screens below it.
    return m_vOpenScreens.empty() ? nullptr : m_vOpenScreens.back()->layer();
}

void MainMenuScene::showGreyLayer(int z)
{
    // One node serves all requests and follows the newest. A bag at 5 puts it at 4, an upgrade
    // screen at 123 moves it to 122, and closing that brings it back to 4.
    m_vGreyZOrders.push_back(z);
    if (!m_ptrGreyLayer)
        m_ptrGreyLayer = Util::showGrayLayer(this, z, true, true);
    m_ptrGreyLayer->setVisible(true);
    m_ptrGreyLayer->setLocalZOrder(z);
}

void MainMenuScene::hideGreyLayer()
{
    // Takes back the newest request, whichever screen made it, so the z orders stay right when
    // screens close in the reverse of their opening order.
    if (!m_vGreyZOrders.empty())
        m_vGreyZOrders.pop_back();
    if (!m_ptrGreyLayer)
        return;
    m_ptrGreyLayer->setVisible(!m_vGreyZOrders.empty());
    m_ptrGreyLayer->setLocalZOrder(m_vGreyZOrders.empty() ? Z_HIDDEN_GREY : m_vGreyZOrders.back());
}

void MainMenuScene::showResourceLayer(Layer* top, bool raise)
{
    // Card details over another screen leave the bars as that screen had them.
    if (top == m_ptrCardDisplayLayer.layer() && m_vOpenScreens.size() > 1)
        return;
    const bool naming = top == m_ptrPickUpNameLayer.layer();
    // Name picking after its tutorial step sets both `full` and `none`. The full bar then shows,
    // because `none` serves only to rule out the compact one.
    const bool full = top == m_ptrSettingLayer.layer() || (naming && Tutorial::s_tutorialStep > Tutorial::PICK_NAME);
    const bool none = naming || holdsAny(top, {&m_ptrChooseNewCardLayer, &m_ptrMissionLayer, &m_ptrSignInLayer,
                                               &m_ptrStageSelectLayer, &m_ptrInhencePowerLayer});
    const bool compact = !full && !none;

    m_ptrResourceShowLayer->setVisible(full);
    m_ptrResourceDlgLayer->setVisible(compact);
    if (full)
        m_ptrPlayerIcon->setVisible(true);
    if (compact && raise) {
        // The draw screen stands above the bar's usual place, and would hide the back button.
        const int aboveTop = hasCompactBarOnTop(top) ? top->getLocalZOrder() + 1 : 0;
        // Over the draw screen at 107 the bar goes to 108; over a bag at 5 it goes to 100, the
        // larger of 100 and 6.
        m_ptrResourceDlgLayer->setLocalZOrder(std::max<int>(Z_COMPACT_BAR, aboveTop));
    }
}

void MainMenuScene::handleLayerBack()
{
    if (hasOpenScreen())
        closeTopScreen();
    // Asked again, because the top may have changed. If the backdrop's z is now higher than the
    // top screen's, it would cover that screen, so it is moved just beneath it.
    if (const Layer* top = getTopLayer()) {
        if (m_ptrGreyLayer && m_ptrGreyLayer->getLocalZOrder() > top->getLocalZOrder())
            m_ptrGreyLayer->setLocalZOrder(top->getLocalZOrder() - 1);
        return;
    }
    setMissionButtonCompleteSpot();
}

// The stack must not be empty; `handleLayerBack` checks that first. Screens with a closing routine
// of their own are closed through it, as if their button had been tapped, and the rest simply by
// `hideLayer`.
void MainMenuScene::closeTopScreen()
{
    constexpr auto TAP = TouchEventType::Ended;
    ScreenSlot* top = m_vOpenScreens.back();
    // Either may be null, so each is tested before the address of a slot inside it is compared
    // with `top`.
    BattlePreparingLayer* team = m_ptrBattlePreparingLayer;
    CardUpgradeLayer* upgrade = m_ptrCardUpgradeLayer;

    if (top == &m_ptrCardEvolveLayer)
        hideCardEvolveLayer();
    else if (top == &m_ptrBagLayer)
        m_ptrBagLayer->bagLayerCloseCallback(nullptr, TAP);
    else if (top == &m_ptrCardDisplayLayer)
        m_ptrCardDisplayLayer->closeCardDisplayLayerButtonCallBack(nullptr, TAP);
    else if (team && top == &team->gameCompleteLayer)
        team->gameCompleteLayer->continueButtonClicked(nullptr, TAP);
    else if (team && top == &team->cardDisplayLayer)
        team->cardDisplayLayer->closeCardDisplayLayerButtonCallBack(nullptr, TAP);
    else if (upgrade && top == &upgrade->fodderBag)
        upgrade->bagLayer4UpgradeCancelButtonCallBack(nullptr, TAP);
    else if (top == &m_ptrCardUpgradeLayer)
        upgrade->closeCardUpgradeLayerButtonCallBack(nullptr, TAP);
    else if (top == &m_ptrBattlePreparingLayer)
        team->backButtonClicked(nullptr, TAP);
    else if (top == &m_ptrDrawCardLayer)
        m_ptrDrawCardLayer->drawLayerCloseButtonCallBack(nullptr, TAP);
    else if (top == &m_ptrStageSelectLayer)
        m_ptrStageSelectLayer->backButtonClicked(nullptr, TAP);
    else if (top == &m_ptrSignInLayer)
        m_ptrSignInLayer->buttonCloseCallback(nullptr, TAP);
    else if (top == &m_ptrPickUpNameLayer)
        m_ptrPickUpNameLayer->backKeyHandler();
    else
        hideLayer(top);
}

} // namespace vexmoor
