// The hub's share of the tutorial: taking it up on arrival, and pointing at what to tap next.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/bag/CardUpgradeLayer.h"
#include "game/cards/draw/DrawCardLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/progression/MissionLayer.h"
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

void runAfter(Node* node, float seconds, std::function<void()> callback)
{
    node->runAction(act::sequence({act::delay(seconds), act::call(std::move(callback))}));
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
        // A screen reopened after the battle hides the building, and the tip would leave no way out of it. The tip
        // then waits for that screen to close.
        if (!hasOpenScreen())
            runAfter(this, scrollPanelSeconds(), [this] { showTutorialInMainMenu(); });
        return;
    default:
        return;
    }
}

void MainMenuScene::showTutorialInMainMenu()
{
    Tutorial::hideClickTip(this);
    if (Tutorial::isAt(Tutorial::OPEN_BAG))
        runAfter(this, 0.01f, [this] { showTutorialClickTip(); });
    else if (Tutorial::isAt(Tutorial::GO_TO_STAGES))
        runAfter(this, 0.05f, [this] { showTutorialClickTip(); });
    else
        showTutorialClickTip();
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
    if (!target)
        return;
    if (Tutorial::isAt(Tutorial::OPEN_UPGRADE))
        m_ptrCardDisplayLayer->hideNavigation();
    Tutorial::showClickTip(this, target, Tutorial::isAt(Tutorial::GO_TO_STAGES), true, Tutorial::ARROW_ABOVE);
}

Node* MainMenuScene::findTutorialTarget() const
{
    const CardUpgradeLayer* upgrade = m_ptrCardUpgradeLayer;
    switch (Tutorial::s_tutorialStep) {
    case Tutorial::READ_BATTLE_TIPS:
        return m_ptrBattlePreparingLayer ? m_ptrBattlePreparingLayer->getFightButton() : nullptr;
    case Tutorial::OPEN_DRAW:
        return m_buildings[MARKET];
    case Tutorial::DRAW_CARD:
        return m_ptrDrawCardLayer ? m_ptrDrawCardLayer->getGoldOneButton() : nullptr;
    case Tutorial::OPEN_BAG:
        return m_buildings[CAMP];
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
        return m_buildings[MISSION];
    case Tutorial::GO_TO_STAGES:
        return m_ptrMissionLayer ? m_ptrMissionLayer->getTutorialButton() : nullptr;
    default:
        return nullptr;
    }
}

} // namespace vexmoor
