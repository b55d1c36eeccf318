// The hub's share of the tutorial: taking it up on arrival, and pointing at what to tap next.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/bag/CardUpgradeLayer.h"
#include "game/cards/draw/DrawCardLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/progression/MissionLayer.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"

#include <ranges>

namespace vexmoor {
namespace {

bool showsCards(const BagLayer* bag)
{
    return bag && !bag->getShownViews().empty();
}

/// The last card that can be ticked: those of the story team cannot.
CardView* revealLastFodder(BagLayer& bag)
{
    for (CardView* view : bag.getShownViews() | std::views::reverse) {
        if (!view->m_pCard->isCardInUse()) {
            bag.scrollToCard(view->m_pCard);
            return view;
        }
    }
    return nullptr;
}

} // namespace

void MainMenuScene::resumeTutorial()
{
    switch (Tutorial::s_tutorialStep) {
    case Tutorial::CHOOSE_FIRST_CARD:
        return showChooseNewCardLayer();
    case Tutorial::PICK_NAME:
        return showPickUpNameLayer();
    case Tutorial::PICK_TEAM_CARD_1:
        return showBattlePreparingLayer(BattlePreparingType::Story);
    case Tutorial::READ_BATTLE_TIPS:
        showBattlePreparingLayer(BattlePreparingType::Story);
        return showTutorialInMainMenu();
    case Tutorial::OPEN_DRAW:
    case Tutorial::OPEN_BAG:
    case Tutorial::OPEN_MISSIONS:
        return showTutorialClickTipAfter(scrollPanelSeconds());
    default:
        return;
    }
}

void MainMenuScene::resumeTutorialInTown()
{
    setDialEnabled(Tutorial::isFinished());
    if (Tutorial::s_tutorialStep < Tutorial::OPEN_DRAW || Tutorial::isFinished())
        return;
    Tutorial::restartLesson();
    showTutorialInMainMenu();
}

void MainMenuScene::showTutorialInMainMenu()
{
    Tutorial::hideClickTip(this);
    if (Tutorial::isAt(Tutorial::OPEN_BAG))
        showTutorialClickTipAfter(0.01f);
    else if (Tutorial::isAt(Tutorial::GO_TO_STAGES))
        showTutorialClickTipAfter(0.05f);
    else
        showTutorialClickTip();
}

void MainMenuScene::showTutorialClickTipAfter(float seconds)
{
    // A tap in the meantime could open a dialog between the tip and its target.
    Node* shield = Screen::addTouchShield(this, visibleSize());
    shield->setLocalZOrder(Z_POP_UP);
    shield->runAction(
        act::sequence({act::delay(seconds), act::call([this] { showTutorialClickTip(); }), act::removeSelf()}));
}

void MainMenuScene::showNextStepTutorialInMainMenu()
{
    Tutorial::nextStep();
    showTutorialInMainMenu();
}

void MainMenuScene::showTutorialClickTip()
{
    // Two delayed requests must not leave two tips, of which only one would ever be taken down.
    Tutorial::hideClickTip(this);
    Node* target = findTutorialTarget();
    // A player who has no card to spare is led on without one.
    if (!target && Tutorial::isAt(Tutorial::CHOOSE_FOOD))
        return showNextStepTutorialInMainMenu();
    // Every card has been sold, or the mission's reward has been taken already.
    if (!target && (Tutorial::isAt(Tutorial::OPEN_CARD_DETAILS) || Tutorial::isAt(Tutorial::GO_TO_STAGES)))
        Tutorial::abandon();
    if (!target)
        return;
    if (Tutorial::isAt(Tutorial::OPEN_UPGRADE))
        m_ptrCardDisplayLayer->hideNavigation();
    Tutorial::showClickTip(this, target, Tutorial::isAt(Tutorial::GO_TO_STAGES), true, Tutorial::ARROW_ABOVE);
}

Node* MainMenuScene::findTutorialTarget() const
{
    // The tip blocks all else, so it must never point at what is covered, or at a button that would only refuse.
    const auto inTown = [this](Building building) { return hasOpenScreen() ? nullptr : m_buildings[building]; };
    const CardUpgradeLayer* upgrade = m_ptrCardUpgradeLayer;
    switch (Tutorial::s_tutorialStep) {
    case Tutorial::READ_BATTLE_TIPS:
        return m_ptrBattlePreparingLayer && !getChosenCards().empty() ? m_ptrBattlePreparingLayer->getFightButton()
                                                                      : nullptr;
    case Tutorial::OPEN_DRAW:
        return inTown(MARKET);
    case Tutorial::DRAW_CARD:
        return m_ptrDrawCardLayer ? m_ptrDrawCardLayer->getGoldOneButton() : nullptr;
    case Tutorial::OPEN_BAG:
        return inTown(CAMP);
    case Tutorial::OPEN_CARD_DETAILS:
        return showsCards(m_ptrBagLayer) ? m_ptrBagLayer->getShownViews().front().get() : nullptr;
    case Tutorial::OPEN_UPGRADE:
        return m_ptrCardDisplayLayer ? m_ptrCardDisplayLayer->getUpgradeButton() : nullptr;
    case Tutorial::OPEN_FOOD_BAG:
        return upgrade ? upgrade->getFirstSlot() : nullptr;
    case Tutorial::CHOOSE_FOOD:
        return upgrade && upgrade->fodderBag ? revealLastFodder(*upgrade->fodderBag) : nullptr;
    case Tutorial::CONFIRM_FOOD:
        return upgrade ? upgrade->getBagConfirmButton() : nullptr;
    case Tutorial::UPGRADE_CARD:
        return upgrade ? upgrade->getOkButton() : nullptr;
    case Tutorial::OPEN_MISSIONS:
        return inTown(MISSION);
    case Tutorial::GO_TO_STAGES:
        return m_ptrMissionLayer ? m_ptrMissionLayer->revealTutorialButton() : nullptr;
    default:
        return nullptr;
    }
}

} // namespace vexmoor
