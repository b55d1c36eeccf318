#include "game/frontend/hub/MainMenuScene.h"

#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/battle/MainGame.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/PopDialogLayer.h"
#include "game/ui/RotateView.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <utility>

namespace vexmoor {
namespace {

std::vector<const char*> menuSounds()
{
    using namespace Sounds;
    return {BUTTON_CLICK,     BACK_CLICK,
            DRAW_CARD,        FIGHT,
            CHAPTER_SELECT,   MISSION_OK_CLICK,
            ADD_MONEY,        CASTLE_UPGRADE,
            MINE_UPGRADE,     CARD_SELECT_IN_SLOT,
            ALL_UNIT_TAB,     FOOTMAN_UNIT_TAB,
            SHOOTER_UNIT_TAB, RIDER_UNIT_TAB,
            CHARIOT_UNIT_TAB, CARD_UPGRADE,
            INVALID_CLICK,    DICE,
            TEAM_UPGRADE};
}

/// The body of the reward dialog for a gift code that the town tells, as the settings' own.
struct GiftRewardDialog final : PopDialogParent {
    Node* createPopDialogContent() override
    {
        return PopDialogContentFactory::createContent(PopDialogContentFactory::GIFT_CODE_REWARD);
    }
    void popDialogOkButtonClicked() override {}
};

} // namespace

Scene* MainMenuScene::createScene()
{
    Scene* scene = Scene::create();
    scene->addChild(make<MainMenuScene>());
    return scene;
}

bool MainMenuScene::init()
{
    if (Util::needRefreshDaily())
        Util::refreshDaily();
    s_ptrMainMenu = this;
    Director::getInstance()->setDesignResolution(GameConstants::DESIGN_SIZE);

    initWidgets();
    createRankBar();
    initResearchData();
    resetInboxCards();
    // A gift code's delete that went unanswered is tried again whenever the town is made.
    Player::getInstance()->settleGiftCode(giftCodeSettled, nullptr);
    createResourceShowLayer();
    createResourceDlgLayer();
    Util::loadSound(menuSounds());
    refreshUI();
    Screen::onBackKey(this, [this] { onKeyReleased(); });
    createBackground();
    return true;
}

void MainMenuScene::resetInboxCards()
{
    for (const Card* card : Player::getInstance()->CardInBox) {
        createCacheArmature(card->m_ptrUnit);
        card->m_ptrUnit->m_nAliveCount = 0;
    }
}

void MainMenuScene::onEnter()
{
    Layer::onEnter();
    refreshUI();
    setMissionButtonCompleteSpot();
    setCampHasCardCanEvolveSpot();
    loadDrawCardEffectRes();
    showTheLayerWanted();
    Director::getInstance()->getScheduler()->setTimeScale(1);
    resumeTutorial();
    setDialEnabled(Tutorial::isFinished());
}

void MainMenuScene::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    schedule("tick", 1, [this](float dt) { tick(dt); });
    scheduleUpdate();
    m_bArrived = true;
    if (Tutorial::isFinished())
        showOwedSignIn();
    // A login answered while the player is in the town, or in the battle before it, begins its day here too, once
    // nothing stands in front of it. The tutorial stands in front to its end, so that the day that a new player's first
    // login begins opens in the town in which it ends, on that day, and is not left to a later start.
    schedule("new login day", 0, [this](float) {
        if (Player::getInstance()->m_bNewLoginDay && hasNothingInFront())
            showOwedSignIn();
    });
    tellSettledGift();
}

void MainMenuScene::showOwedSignIn()
{
    // Only an owed day opens the sign-in. A login answered while the sign-in was open marks a new day that the claim
    // has paid by the time the sign-in closes; and a day left unclaimed when the game ended is owed still, though
    // this start's login began no new day.
    Player& player = *Player::getInstance();
    player.m_bNewLoginDay = false;
    if (player.SignInOwed)
        showSignInLayer();
}

bool MainMenuScene::isFreeOfScreens() const
{
    return Tutorial::isFinished() && !hasOpenScreen() && !m_ptrDrawCardEffectLayer && !VexmoorLoading::s_ptrLoading;
}

bool MainMenuScene::hasNothingInFront()
{
    // A sign-in that is closing still holds its slot, and would not open again.
    if (!isFreeOfScreens() || m_ptrSignInLayer.isOpen())
        return false;
    bool dialog = false; // the exit dialog, a gift's, or the resource bar's
    walk([&dialog](Node& node, int) { dialog = dialog || dynamic_cast<const PopDialogLayer*>(&node); }, true);
    return !dialog;
}

void MainMenuScene::onExit()
{
    Layer::onExit();
    Tutorial::hideClickTip(this);
    s_ptrMainMenu = nullptr;
    Util::unLoadSound(menuSounds());
    unLoadDrawCardEffectRes();
    m_armatureCache.clear();
    s_lastScrollPercent = m_ptrDial->getRotation();
    s_bDialRemembered = true;
    VexmoorLoading::releaseFrames(VexmoorLoading::s_vMainMenuResource);
}

void MainMenuScene::showTheLayerWanted()
{
    switch (std::exchange(s_showLayerType, ShowLayerType::None)) {
    case ShowLayerType::None:
        return;
    case ShowLayerType::Bag:
        return showBagLayer();
    case ShowLayerType::Castle:
        return showCastleLayer();
    case ShowLayerType::DrawCard:
        return showDrawCardLayer();
    case ShowLayerType::StageSelect:
        return showStageSelectLayerAtProgress();
    case ShowLayerType::Trial:
        return showTrialLayer();
    case ShowLayerType::LastPreparation:
        return showBattlePreparingLayer(MainGame::isTrial() ? BattlePreparingType::Trial : BattlePreparingType::Story);
    case ShowLayerType::ArenaPreparation:
        return showBattlePreparingLayer(BattlePreparingType::Arena);
    }
}

void MainMenuScene::onKeyReleased()
{
    if (VexmoorLoading::s_ptrLoading || BackkeyInterface::s_bBackkeyHandled || hasOpenScreen())
        return;
    if (m_bExitDialogShown) {
        popDialogCancelButtonClicked();
        return;
    }
    Util::showPopDialog(this, this, Z_EXIT_DIALOG, PopDialogButtons::OkCancel);
    m_bExitDialogShown = true;
}

Node* MainMenuScene::createPopDialogContent()
{
    return PopDialogContentFactory::createContent(PopDialogContentFactory::CONFIRM_EXIT);
}

void MainMenuScene::popDialogOkButtonClicked()
{
    quitGame();
}

void MainMenuScene::popDialogCancelButtonClicked()
{
    m_bExitDialogShown = false;
}

void MainMenuScene::giftCodeSettled(bool success, void* data)
{
    // The player record shares this callback with its login, whose reply brings no result.
    const auto* result = success ? static_cast<const GiftCodeResult*>(data) : nullptr;
    if (!result || !result->paid)
        return;
    s_settledGift = SettledGift{.result = *result};
    if (s_ptrMainMenu)
        s_ptrMainMenu->tellSettledGift();
}

void MainMenuScene::tellSettledGift()
{
    // Over the settings, where codes are pressed, it is told at once, as a press's reward is. Elsewhere it waits for
    // the town to be plain, so that it neither covers a screen nor comes in the tutorial's way.
    SettingLayer* settings =
        m_ptrSettingLayer.isOpen() && getTopLayer() == m_ptrSettingLayer.layer() ? m_ptrSettingLayer.get() : nullptr;
    const bool plain = m_bArrived && isFreeOfScreens();
    if ((!plain && !settings) || !s_settledGift || s_settledGift->told)
        return;
    s_settledGift->told = true; // once
    const Networker::GiftCodeResult gift = s_settledGift->result;
    static GiftRewardDialog dialog;
    if (settings)
        settings->tellGift(gift);
    else
        SettingLayer::showGift(gift, this, &dialog, Z_GIFT_REWARD);
}

void MainMenuScene::quitGame()
{
    platform::Analytics::end();
    Audio::stopBackgroundMusic();
    Director::getInstance()->end();
}

} // namespace vexmoor
