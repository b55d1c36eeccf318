/*
 * Takes a press of the fight button through the checks for a team, attempts and stamina, and then
 * into a battle. Story and trial battles pay their costs and start at once in startPvEBattle. An
 * arena battle waits for the network: a player record is created first if there is none, then an
 * opponent is requested, and the answer starts the battle. battleStarting marks the point of no
 * return and blocks both the fight and the back button.
 */
#include "game/battle/TrialConfig.h"
#include "game/cards/CardScreens.h"
#include "game/cards/team/BattlePreparePvEInfoLayer.h"
#include "game/cards/team/BattlePreparePvPInfoLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>
#include <functional>

namespace vexmoor {
namespace {

constexpr int Z_NETWORK_TOAST = 201;

} // namespace

void BattlePreparingLayer::fightButtonClicked(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended || battleStarting || !CardScreens::isTopScreen(this))
        return;
    if (slotViews.empty()) {
        Screen::toast(this, Z_DIALOG, ToastLayer::NO_CARD);
        return;
    }
    Util::playSound(Sounds::FIGHT);
    // A tip left up would block the back key in the battle, or the stamina dialog here.
    Tutorial::hideClickTip(hub);

    // Each case reads only the panel that initBattleInfoLayer creates for its type. Attempts are
    // limited on hard stages, so an ordinary stage passes 1 to get through the check.
    switch (battleType) {
    case BattlePreparingType::Story:
        if (Tutorial::isAt(Tutorial::START_FIGHT))
            Tutorial::nextStep();
        toBattleField(Chapter::isHard() ? Player::getInstance()->getClearChance(Chapter::getCurStage()) : 1,
                      pvePanel->getStaminaCost());
        break;
    case BattlePreparingType::Trial:
        toBattleField(TrialConfig::getTrialChanceLeft(), pvePanel->getStaminaCost());
        break;
    case BattlePreparingType::Arena:
        toBattleField(pvpPanel->getPvPChanceNum(), 0);
        break;
    }
}

void BattlePreparingLayer::toBattleField(int chances, int staminaCost)
{
    const auto* player = Player::getInstance();
    if (chances < 1) {
        Screen::toast(this, Z_DIALOG, ToastLayer::NO_CHANCE);
    } else if (player->Stamina < staminaCost) {
        // Set before the dialog opens, since createPopDialogContent and popDialogOkButtonClicked
        // choose by it.
        purchase = Purchase::Stamina;
        Util::showPopDialog(hub, this, Z_DIALOG, PopDialogButtons::OkCancel);
    } else if (battleType != BattlePreparingType::Arena) {
        startPvEBattle(staminaCost);
    } else if (player->ID.empty()) {
        createPlayer(getCurrentChosenCards(), s_nTeamGS,
                     std::bind_front(&BattlePreparingLayer::createPlayerCallback, this), hub);
    } else {
        requestOpponent();
    }
}

void BattlePreparingLayer::startPvEBattle(int staminaCost)
{
    battleStarting = true;
    auto* player = Player::getInstance();
    player->updateStamina(-staminaCost, false);
    hub->updateStaminaTimeCountDown();
    if (battleType == BattlePreparingType::Trial) {
        // Stays at 0 rather than going negative when this count is already used up.
        player->setTrialChance(std::max(0, player->getTrialChance() - 1));
        player->save2Flash();
        MainMenuScene::s_showLayerType = MainMenuScene::ShowLayerType::Trial;
    } else if (Chapter::isHard()) {
        pvePanel->updateClearChance(-1);
    }
    VexmoorLoading::loading(VexmoorLoading::LoadingLayer::MainMenuToBattle, hub);
}

void BattlePreparingLayer::requestOpponent()
{
    // The prediction is drawn again for each request, so a retry may look for a different kind of
    // opponent.
    getPvPEnemyFromCloud(BattlePreparePvPInfoLayer::getPvpPrediction(), s_nTeamGS,
                         std::bind_front(&BattlePreparingLayer::getPvPEnemyCallback, this), hub);
}

void BattlePreparingLayer::createPlayerCallback(bool ok, void*)
{
    if (ok)
        requestOpponent();
    else
        Screen::toast(this, Z_NETWORK_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
}

void BattlePreparingLayer::getPvPEnemyCallback(bool ok, void*)
{
    if (!ok) {
        Screen::toast(this, Z_NETWORK_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
        return;
    }
    // battleStarting is not set while the request is under way, so a second press can bring a
    // second answer. The first answer sets the flag and later ones stop here, which spends one
    // chance and loads one battle.
    if (std::exchange(battleStarting, true))
        return;
    // Paid once an opponent has arrived, so a failed request costs no chance.
    pvpPanel->setPvPChanceNum(pvpPanel->getPvPChanceNum() - 1);
    VexmoorLoading::loading(VexmoorLoading::LoadingLayer::MainMenuToArena, hub);
}

} // namespace vexmoor
