/*
 * Takes a finished battle or sweep from its type to the saved record and on to the next screen.
 * init builds the view for the type and updates the losing streak; onEnter then computes the
 * rewards against the old record, applies them and saves. The button handlers choose which hub
 * screen opens next and leave through leaveBattle, except after a sweep, which runs over the hub
 * and only closes itself. Most branches depend on the result type, so a new type has to be placed
 * in each of the predicates.
 */
#include "game/battle/result/GameCompleteLayer.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/widgets/Button.h"
#include "game/battle/MainGame.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/field/BattleLayer.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

namespace vexmoor {

using enum GameCompleteLayer::GameCompleteType;
using ShowLayerType = MainMenuScene::ShowLayerType;

bool GameCompleteLayer::isInBattlePvP() const
{
    return m_eGameCompleteType == ArenaWin || m_eGameCompleteType == ArenaLoss;
}

bool GameCompleteLayer::isInTrial() const
{
    return m_eGameCompleteType == TrialWin || m_eGameCompleteType == TrialLoss;
}

bool GameCompleteLayer::isInEndlessTrial() const
{
    return isInTrial() && TheTrialLayer::isNoEndTrial();
}

bool GameCompleteLayer::isVictory() const
{
    // A sweep is no victory, and isDefeat excludes it too, so code that tests only one of the two
    // must handle the sweep separately.
    return m_eGameCompleteType == StoryWin || m_eGameCompleteType == ArenaWin || m_eGameCompleteType == TrialWin;
}

bool GameCompleteLayer::earnsStars() const
{
    // An endless win shows no stars, although calculateStarReward still returns a number for it.
    return isPvESuccessed() || (m_eGameCompleteType == TrialWin && !isInEndlessTrial());
}

bool GameCompleteLayer::init(GameCompleteType type)
{
    // No back-key listener: after a battle the key does nothing, and after a sweep the hub handles it.
    m_eGameCompleteType = type;
    // The order matters: the later steps look up widgets in the layout loaded here, and
    // createRankBar copies a position that setWidgetsByType may have shifted with the root.
    initWidgets();
    setWidgetsByType();
    createRankBar();
    reportResult();
    return true;
}

void GameCompleteLayer::reportResult() const
{
    // Arena results and sweeps leave the streak as it was: two story losses and then an arena win
    // still count as 2.
    if (isInBattlePvE() || isInTrial())
        s_nLoseTimes = isVictory() ? 0 : s_nLoseTimes + 1;
    if (m_eGameCompleteType == StoryWin)
        platform::Analytics::finishLevel(MainGame::getStageId());
    else if (m_eGameCompleteType == StoryLoss)
        platform::Analytics::failLevel(MainGame::getStageId());
}

void GameCompleteLayer::onEnter()
{
    Layer::onEnter();
    // Set for a sweep alone, so each later test of hub also means "this is a sweep".
    MainMenuScene* hub = isInPvEClear() ? MainMenuScene::s_ptrMainMenu : nullptr;
    if (!isInPvEClear())
        Audio::stopBackgroundMusic();
    if (isInBattlePvE() || isInTrial())
        m_ptrBattleLayer = MainGame::getInstance()->getBattleLayer();

    // Worked out first: coins and diamonds compare with the stars and the best time stored so far.
    const int stars = calculateStarReward();
    // For an arena battle this is a change of score, which is why the rank bar is left out below.
    const int exp = calculateXPReward();
    const int coins = calculateCoinReward(stars);
    const int diamonds = calculateDiamondReward(stars);
    showReward(exp, coins, diamonds);

    // Sets m_ptrDroppedCard, which the hub refresh below tests.
    getDroppedCard();
    if (earnsStars())
        showStar(stars);
    // The delay is the moment at which one more star would fall: after three stars, 0.5 + 0.3 * 3
    // = 1.4 seconds, so the bar moves once the last star is on its way.
    if (!isInBattlePvP())
        updateRankXP(static_cast<float>(exp), getStarDelay(stars));
    if (hub)
        hub->showUnlockTip();
    const bool cardLevelledUp = showCardViews(calculateCardXPReward());
    unlockNewStage();
    // Half the cost, rounded down: a stage that costs 5 gives 2.
    if (m_eGameCompleteType == StoryLoss)
        Player::getInstance()->updateStamina(Chapter::getCurStageStaminaCost() / 2, false);
    if (hub && (m_ptrDroppedCard || cardLevelledUp))
        refreshHubCards();
    saveMission();
    saveNoEndTrialBestTime();
    // Comes before the save because it uses up the player's FirstTimeLost flag, which would
    // otherwise be stored unchanged.
    showAdvice();
    if (isVictory()) {
        PrimeMission::checkPrimeMission(PrimeMission::NORMAL_STAGES, 1);
        PrimeMission::checkPrimeMission(PrimeMission::HARD_STAGES, 1);
    }
    saveData(coins, diamonds, stars); // nothing may change the record after this

    // Waits until coins, diamonds and stars have been applied, so the hub shows the new totals.
    if (hub)
        hub->refreshUI();
    if (!isInPvEClear()) {
        const char* fanfare = isVictory() ? Sounds::BATTLE_WIN : Sounds::BATTLE_LOSE;
        runAction(act::sequence({act::delay(0.1f), act::call([fanfare] { Util::playSound(fanfare); })}));
    }
}

void GameCompleteLayer::onExit()
{
    Layer::onExit();
    s_bTutorialShield = false;
    m_ptrDroppedCard.reset();
}

void GameCompleteLayer::refreshHubCards() const
{
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    // A sweep can start with either screen open, so the bag and the team selection are checked
    // separately.
    if (hub->m_ptrBagLayer.isOpen())
        hub->m_ptrBagLayer->refreshView4DropCards();
    if (!hub->m_ptrBattlePreparingLayer.isOpen())
        return;
    hub->m_ptrBattlePreparingLayer->getBagLayer()->refreshView4DropCards();
    for (CardView* view : hub->m_ptrBattlePreparingLayer->getSlotViews())
        view->refreshCardViewProperty();
}

/// Points a player who has lost at the ways to grow stronger.
void GameCompleteLayer::showAdvice()
{
    const auto pointAt = [this](const char* name) {
        // A losing streak outlasts a sweep or an arena win, whose screens lack the button.
        if (Widget* button = widget(name); button->isVisible())
            Tutorial::showClickTip(this, button, false, false, Tutorial::ARROW_ABOVE);
    };
    // The type is tested first, so only a story loss uses up the flag; after a lost trial it stays
    // set.
    if (m_eGameCompleteType == StoryLoss && std::exchange(Player::getInstance()->FirstTimeLost, false))
        pointAt("Button_upgrade");
    // init has already counted this result, so the arrow appears from the second loss in a row.
    if (s_nLoseTimes >= 2)
        pointAt("Button_envolve");
}

void GameCompleteLayer::leaveBattle() const
{
    using LoadingLayer = VexmoorLoading::LoadingLayer;
    // Must not run after a sweep, which has no battle scene to leave: two handlers return before
    // it, and the draw-card button is shown on defeats only.
    if (isInBattlePvP())
        VexmoorLoading::loading(LoadingLayer::ArenaToMainMenu, PvPLayer::s_ptrPvPLayer);
    else
        VexmoorLoading::loading(LoadingLayer::BattleToMainMenu, MainGame::getInstance());
}

void GameCompleteLayer::continueButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    // Widgets report each phase of a touch; acting on the release alone makes one tap count once.
    if (type != TouchEventType::Ended)
        return;
    if (isInPvEClear()) {
        Util::playSound(Sounds::BACK_CLICK);
        // The team selection closes faster than this screen, which can be tapped until it has gone.
        if (BattlePreparingLayer* team = MainMenuScene::s_ptrMainMenu->m_ptrBattlePreparingLayer)
            team->hideGameCompleteLayer();
        return;
    }
    Util::playSound(Sounds::BUTTON_CLICK);
    // A trial matches neither branch and leaves s_showLayerType as it was. A story battle fought
    // during the tutorial does the same.
    if (isInBattlePvP()) {
        MainMenuScene::s_showLayerType = ShowLayerType::ArenaPreparation;
    } else if (isInBattlePvE()) {
        MainGame::getInstance()->clearFirework();
        if (Tutorial::isFinished())
            MainMenuScene::s_showLayerType = ShowLayerType::StageSelect;
    }
    leaveBattle();
}

void GameCompleteLayer::upgradeCastleButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    if (isInPvEClear())
        return;
    if (isInBattlePvE())
        Tutorial::hideClickTip(this);
    // Two buttons share this handler. The arena's defeat screen shows the card one, which leads to
    // the bag; the other defeats show the castle one.
    MainMenuScene::s_showLayerType = isInBattlePvP() ? ShowLayerType::Bag : ShowLayerType::Castle;
    leaveBattle();
}

void GameCompleteLayer::drawCardButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    MainMenuScene::s_showLayerType = ShowLayerType::DrawCard;
    leaveBattle();
}

} // namespace vexmoor
