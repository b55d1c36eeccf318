// How the hub makes each of its screens, and where in the stack it puts it.

#include "game/frontend/hub/MainMenuScene.h"

#include "game/battle/MainGame.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/bag/CardEvolveLayer.h"
#include "game/cards/bag/CardUpgradeLayer.h"
#include "game/cards/draw/DrawCardLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Player.h"
#include "game/frontend/popups/ChooseNewCardLayer.h"
#include "game/frontend/popups/InhencePowerLayer.h"
#include "game/frontend/popups/PickUpNameLayer.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/frontend/popups/SignInLayer.h"
#include "game/frontend/stages/DropCardLayer.h"
#include "game/frontend/stages/StageSelectLayer.h"
#include "game/progression/CastleLayer.h"
#include "game/progression/MissionLayer.h"
#include "game/progression/TheTrialLayer.h"

namespace vexmoor {
namespace {

// The mission screen and the one in `m_ptrInhencePowerLayer` grow only from 0.8 of their size,
// where the default pop starts at 0.1.
constexpr float GENTLE_POP_START_SCALE = 0.8f;

/// Shows the screen that `create` makes, unless the slot's screen is open.
template <class T, class Factory>
void open(MainMenuScene* hub, SlotOf<T>& slot, Factory create, int z,
          float popStartScale = MainMenuScene::POP_START_SCALE)
{
    // Tested before `create` runs, so a repeated request neither makes a second screen nor
    // replaces the one that the slot holds. A closing screen still counts as open, so a request
    // made while it folds away is dropped.
    if (slot.isOpen())
        return;
    // The slot must be filled first, because `showLayer` takes the screen from it and does nothing
    // when it is empty.
    slot = create();
    hub->showLayer(&slot, z, popStartScale);
}

} // namespace

// Does not go through `open`, because the new screen needs the hub, the flag and the stamina
// display set between its making and its showing.
void MainMenuScene::showBattlePreparingLayer(BattlePreparingType type)
{
    if (m_ptrBattlePreparingLayer.isOpen())
        return;
    // Only a trial sets `TRIAL`; an arena preparation sets `STORY`, just as a story one does.
    MainGame::s_mainGameType = type == BattlePreparingType::Trial ? MainGame::TRIAL : MainGame::STORY;
    m_ptrBattlePreparingLayer = BattlePreparingLayer::create(type);
    m_ptrBattlePreparingLayer->setMainMenu(this);
    m_bBattlePreparingOpen = true;
    // With 0 the stamina is only displayed, and no second is counted off the clock.
    updateStaminaOnUI(0);
    showLayer(&m_ptrBattlePreparingLayer, Z_TEAM);
    // Has to follow `showLayer`, which hides the click tip while the tutorial is unfinished and
    // would take away a tip put up earlier.
    m_ptrBattlePreparingLayer->showTutorialInBattlePrepare();
}

void MainMenuScene::showBagLayer()
{
    if (m_ptrBagLayer.isOpen())
        return;
    m_ptrBagLayer = BagLayer::createBagLayer(BagLayer::BagLayerType::MainMenu);
    // The cards are laid out before the bag pops in, which is why this method makes its own open
    // check instead of calling `open`.
    m_ptrBagLayer->refreshCardView();
    showLayer(&m_ptrBagLayer, Z_SCREEN);
}

void MainMenuScene::showCardDisplayLayer(int z)
{
    showLayer(&m_ptrCardDisplayLayer, z);
}

void MainMenuScene::showCardUpgradeLayer(CardView* view)
{
    // The factory runs inside `open` or not at all, so `view` has to be valid only for this call.
    open(
        this, m_ptrCardUpgradeLayer, [view] { return CardUpgradeLayer::createCardUpgradeLayer(view); }, Z_CARD_WORK);
}

void MainMenuScene::showCardEvolveLayer(CardView* view)
{
    open(
        this, m_ptrCardEvolveLayer, [view] { return CardEvolveLayer::createCardEvolveLayer(view); }, Z_CARD_WORK);
}

void MainMenuScene::hideCardEvolveLayer()
{
    // The cards go while the slot still holds the screen. `hideLayer` knows nothing of them, so
    // this screen must be closed through this method, as `closeTopScreen` does.
    if (m_ptrCardEvolveLayer)
        m_ptrCardEvolveLayer->releaseCreatedCards();
    hideLayer(&m_ptrCardEvolveLayer);
}

void MainMenuScene::showCastleLayer()
{
    open(this, m_ptrCastleLayer, &CastleLayer::create, Z_SCREEN);
}

void MainMenuScene::showStageSelectLayer(int stage, Chapter::GameDifficulty difficulty, StageSelectType type)
{
    // The request is dropped while either screen is up. Without the test the map would cover them:
    // over a trial screen at 5 it would stand at 15, and over a team selection at 16 `showLayer`
    // would lift it to 18.
    if (!m_ptrTrialLayer.isOpen() && !m_ptrBattlePreparingLayer.isOpen())
        open(
            this, m_ptrStageSelectLayer, [=] { return StageSelectLayer::create(difficulty, stage, type); }, Z_MAP);
}

void MainMenuScene::showStageSelectLayerAtProgress()
{
    // Read once, so that the stage and the map are sure to belong to the same difficulty.
    const Chapter::GameDifficulty difficulty = Chapter::s_gameDifficulty;
    showStageSelectLayer(Player::getInstance()->getFrontier(difficulty), difficulty, StageSelectType::Progress);
}

void MainMenuScene::showDrawCardLayer()
{
    open(this, m_ptrDrawCardLayer, &DrawCardLayer::create, Z_DRAW);
}

void MainMenuScene::showTrialLayer()
{
    open(this, m_ptrTrialLayer, &TheTrialLayer::create, Z_SCREEN);
}

void MainMenuScene::showSignInLayer()
{
    open(this, m_ptrSignInLayer, &SignInLayer::create, Z_SIGN_IN);
}

void MainMenuScene::showChooseNewCardLayer()
{
    open(this, m_ptrChooseNewCardLayer, &ChooseNewCardLayer::create, Z_SCREEN);
}

void MainMenuScene::showPickUpNameLayer()
{
    open(this, m_ptrPickUpNameLayer, &PickUpNameLayer::create, Z_POP_UP);
}

void MainMenuScene::showInhenceLayer()
{
    open(this, m_ptrInhencePowerLayer, &InhencePowerLayer::create, Z_MAP, GENTLE_POP_START_SCALE);
}

void MainMenuScene::showSettingLayer()
{
    open(this, m_ptrSettingLayer, &SettingLayer::create, Z_POP_UP);
}

void MainMenuScene::showMissionLayer()
{
    open(this, m_ptrMissionLayer, &MissionLayer::create, Z_MAP, GENTLE_POP_START_SCALE);
}

void MainMenuScene::showDropCardStageLayer(Card* card)
{
    // The list brings its own backdrop one step lower, at 124 or 126, and so covers the card
    // screens at 123 in both cases.
    const int z = m_ptrBattlePreparingLayer.isOpen() ? Z_DROP_LIST_OVER_TEAM : Z_DROP_LIST;
    open(
        this, m_ptrDropCardLayer, [card] { return DropCardLayer::createDropCardLayer(card); }, z);
}

std::vector<Card*> MainMenuScene::getChosenCards() const
{
    // Asks whether the slot holds a screen, not whether it is open. Without one the team is empty.
    return m_ptrBattlePreparingLayer ? m_ptrBattlePreparingLayer->getChosenCards() : std::vector<Card*>();
}

void MainMenuScene::refreshBagLayerInMainMenu()
{
    if (m_ptrBagLayer)
        m_ptrBagLayer->refreshCardView();
}

void MainMenuScene::refreshCardDisplayLayerInMainMenu()
{
    // Card details live in one of two slots, the team selection's own or the hub's. The flag is
    // needed besides the slot because the back button clears it while the screen may still be
    // folding away.
    const bool inTeam = m_bBattlePreparingOpen && m_ptrBattlePreparingLayer;
    // Only the chosen slot is tried: if the team selection shows no details, nothing is refreshed,
    // even if the hub's slot holds a screen.
    if (CardDisplayLayer* details = inTeam ? m_ptrBattlePreparingLayer->cardDisplayLayer : m_ptrCardDisplayLayer)
        details->refreshCardDisplayLayer(true, false);
}

} // namespace vexmoor
