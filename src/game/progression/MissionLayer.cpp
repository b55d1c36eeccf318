/*
 * Lists the player's missions under two tabs, pays for finished ones and sends the player from a
 * daily one to the place where it is played. Choosing a tab or claiming a reward filters the
 * records, sorts them and hands them to queueBuilding, which leaves the making of the cards to an
 * action. A tap returns through tappedRow, which finds the mission by its button. A claim first
 * sets one of selectedDaily and selectedPrime and clears the other, because both the payment and
 * the dialog's content are chosen by them. The hub is reached through its static pointer and must
 * exist while this screen is in use.
 */
#include "game/progression/MissionLayer.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

using Dialog = PopDialogContentFactory::PopDialogType;

constexpr int Z_TOAST = 20, Z_DIALOG = 25;
/// On the hub: just below the screens that the town opens.
constexpr int Z_SCREEN_BACKDROP = 4;
constexpr int BUILD_ACTION_TAG = 1;

// Indexed by m_type, so the order must follow DailyMissionType. An entry too many does not
// compile, but one too few is silently filled with the zero value of Dialog.
constexpr std::array<Dialog, DailyMission::COUNT> DAILY_DIALOGS{
    Dialog::DAILY_NORMAL_STAGES, Dialog::DAILY_HARD_STAGES,   Dialog::DAILY_ARENA,
    Dialog::DAILY_TRIAL,         Dialog::DAILY_EVOLVE,        Dialog::DAILY_DRAW_CARDS,
    Dialog::DAILY_UPGRADE,       Dialog::DAILY_LOGIN_STAMINA, Dialog::DAILY_LOGIN_DIAMONDS};
// Indexed by the prime mission's m_type, under the same rule of order.
constexpr std::array<Dialog, PrimeMission::COUNT> PRIME_DIALOGS{
    Dialog::PRIME_NORMAL_STAGE, Dialog::PRIME_HARD_STAGE, Dialog::PRIME_STAR_CARDS, Dialog::PRIME_KILL_ENEMIES,
    Dialog::PRIME_CASTLE_LEVEL, Dialog::PRIME_MINE_LEVEL, Dialog::PRIME_TEAM_LEVEL};

/// Whether the player has got far enough to play the mission.
bool isUnlocked(const DailyMission& mission)
{
    const Player& player = *Player::getInstance();
    // Refused missions are left out of the list altogether. The hard stages need a normal stage
    // beyond the first chapter: were a chapter 10 stages long, 10 would not be enough and 11
    // would. The two ranks are inclusive, so reaching the level itself opens the mission.
    switch (mission.m_type) {
    case DailyMission::WIN_HARD_STAGES:
        return player.getNormalStage() > Chapter::MISSIONS_PER_CHAPTER;
    case DailyMission::FIGHT_IN_ARENA:
        return player.LV >= MainMenuScene::ARENA_RANK;
    case DailyMission::WIN_TRIALS:
        return player.LV >= MainMenuScene::TRIAL_RANK;
    default:
        return true;
    }
}

/// Closes the missions in favour of one of the town's screens.
void changeScreen(MainMenuScene* hub, void (MainMenuScene::*show)())
{
    // The old backdrop goes first and the new one comes last, at its own depth. From here on only
    // the hub is used, so nothing depends on the mission screen once it has been hidden.
    hub->hideGreyLayer();
    (hub->*show)();
    hub->hideMissionLayer();
    hub->showGreyLayer(Z_SCREEN_BACKDROP);
}

void leaveFor(DailyMission::DailyMissionType type)
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    const Player& player = *Player::getInstance();
    // The cases that use changeScreen return, since it has already hidden the missions. The others
    // break to reach hideMissionLayer at the end; for the login missions, which have nowhere to
    // go, that is all that happens.
    switch (type) {
    case DailyMission::WIN_STAGES:
        hub->showStageSelectLayer(player.getNormalStage(), Chapter::NORMAL, StageSelectType::Progress);
        if (Tutorial::isAt(Tutorial::GO_TO_STAGES)) {
            // The tip belongs to the step being left, so it is taken down before the tutorial
            // moves on.
            Tutorial::hideClickTip(hub);
            Tutorial::nextStep();
        }
        break;
    case DailyMission::WIN_HARD_STAGES:
        hub->showStageSelectLayer(player.getHardStage(), Chapter::HARD, StageSelectType::Progress);
        break;
    case DailyMission::FIGHT_IN_ARENA:
        // It inherits this screen's backdrop; without one the town could be tapped on either side of it.
        hub->showBattlePreparingLayer(BattlePreparingType::Arena);
        break;
    case DailyMission::WIN_TRIALS:
        return changeScreen(hub, &MainMenuScene::showTrialLayer);
    case DailyMission::EVOLVE_CARD:
        return changeScreen(hub, &MainMenuScene::showBagLayer);
    case DailyMission::DRAW_CARDS:
        return changeScreen(hub, &MainMenuScene::showDrawCardLayer);
    case DailyMission::UPGRADE_CASTLE_OR_MINE:
        return changeScreen(hub, &MainMenuScene::showCastleLayer);
    default:
        break;
    }
    hub->hideMissionLayer();
}

} // namespace

bool MissionLayer::init()
{
    if (!BackkeyInterface::init())
        return false;
    // Must come before the scroll settings, because scrollView is null until the layout is loaded.
    initWidgets();
    // The tutorial's tip is placed once, so the list must stay where it is.
    scrollView->setInertiaScrollEnabled(Tutorial::isFinished());
    scrollView->setBounceEnabled(Tutorial::isFinished());
    return true;
}

void MissionLayer::initWidgets()
{
    auto* root = Screen::loadLayout(this, "UI/MainMenu/MisstionLayer/MisstionLayer_1.ExportJson");
    addCommonFrame(root->getLocalZOrder(), true, true);

    scrollView = Screen::find<ScrollView>(root, "Misstion_ScrollView");
    scrollView->setPosition(33, 45);
    Screen::bind(root, "Misstion_CloseButton", this, &MissionLayer::missionCloseButtonCallBack);
    dailyTab = Screen::bind(root, "Mission_DailyButton", this, &MissionLayer::dailyMissionButtonCallBack);
    primeTab = Screen::bind(root, "Mission_PrimeButton", this, &MissionLayer::primeMissionButtonCallBack);

    // The prime tab opens first only when it has a reward to claim and the daily tab has none.
    // Until the tutorial is finished the daily tab is always chosen, as the tutorial points at one
    // of its rows.
    const bool onlyPrimeWaits = PrimeMission::checkHasCompleteMission(PrimeMission::ANY) &&
                                !DailyMission::checkHasCompleteMission(DailyMission::ANY);
    selectTab(onlyPrimeWaits && Tutorial::isFinished() ? primeTab : dailyTab);
}

void MissionLayer::onEnter()
{
    BackkeyInterface::onEnter();
    if (Tutorial::isAt(Tutorial::GO_TO_STAGES))
        MainMenuScene::s_ptrMainMenu->showTutorialInMainMenu();
}

Node* MissionLayer::revealTutorialButton()
{
    // Rows are filled only when the queued action runs, so a call between queueBuilding and that
    // moment finds nothing and returns null.
    const auto row = std::ranges::find_if(
        rows, [](const Row& shown) { return shown.daily && shown.daily->m_type == DailyMission::WIN_STAGES; });
    if (row == rows.end())
        return nullptr;
    // Points at whichever button the row offers now. If that lies below the window, the list jumps
    // by the row's share of the way: the third of five rows gives 100 * 2 / 4 = 50 percent. The
    // check for more than one row also keeps the divisor from being zero.
    Node* button = row->rewardButton->isVisible() ? row->rewardButton : row->goToButton;
    // Finished missions come first, and can push it out of the window.
    if (rows.size() > 1 && button->getWorldBox().minY() < scrollView->getWorldBox().minY())
        scrollView->jumpToPercentVertical(100 * static_cast<float>(row - rows.begin()) /
                                          static_cast<float>(rows.size() - 1));
    return button;
}

void MissionLayer::goBack()
{
    // The back key takes the same path as the close button. The callback ignores its sender, so
    // null will do, but it acts on nothing except an ended touch.
    missionCloseButtonCallBack(nullptr, TouchEventType::Ended);
}

void MissionLayer::missionCloseButtonCallBack(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->hideMissionLayer();
}

void MissionLayer::dailyMissionButtonCallBack(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    selectTab(dailyTab);
}

void MissionLayer::primeMissionButtonCallBack(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    selectTab(primeTab);
}

void MissionLayer::selectTab(const Button* tab)
{
    for (Button* button : {dailyTab, primeTab}) {
        button->setSelected(button == tab);
        // The open tab cannot be tapped, so its list is not built again for nothing.
        button->setTouchEnabled(button != tab);
    }
    if (tab == dailyTab)
        refreshDailyMissionInScrollView();
    else
        refreshPrimeMissionInScrollView();
}

void MissionLayer::refreshDailyMissionInScrollView()
{
    // These point into the player's record and live on in the queued action and in rows, so the
    // record's elements must not move while the list is shown.
    std::vector<DailyMission*> missions;
    for (DailyMission& mission : Player::getInstance()->m_vDailyMissions)
        if (!mission.m_bRewarded && isUnlocked(mission))
            missions.push_back(&mission);
    partitionDailyMissionsDoneFirst(missions);
    createDailyMissionButton(missions);
}

void MissionLayer::refreshPrimeMissionInScrollView()
{
    std::vector<PrimeMission*> missions;
    for (PrimeMission& mission : Player::getInstance()->m_vPrimeMissions)
        if (!mission.m_bFinished)
            missions.push_back(&mission);
    partitionPrimeMissionsDoneFirst(missions);
    createPrimeMissionButton(missions);
}

void MissionLayer::partitionDailyMissionsDoneFirst(std::vector<DailyMission*>& missions)
{
    // Stable, so each group keeps the record's order: with B and D done, A B C D becomes B D A C.
    std::ranges::stable_partition(missions, &DailyMission::checkIfMissionDone);
}

void MissionLayer::partitionPrimeMissionsDoneFirst(std::vector<PrimeMission*>& missions)
{
    std::ranges::stable_partition(missions, &PrimeMission::checkIfMissionDone);
}

void MissionLayer::createDailyMissionButton(const std::vector<DailyMission*>& missions)
{
    // The list is captured by copy, because the caller's vector is gone by the time the action
    // runs.
    queueBuilding([this, missions] { buildDailyMissionButtons(missions); });
}

void MissionLayer::createPrimeMissionButton(const std::vector<PrimeMission*>& missions)
{
    queueBuilding([this, missions] { buildPrimeMissionButtons(missions); });
}

// Building waits for an action because a claim arrives from a button on one of the cards to be
// removed, whose callback is still running.
void MissionLayer::queueBuilding(std::function<void()> build)
{
    rows.clear();
    // Drops a build that has not run yet. Otherwise two quick changes of tab would both add to
    // rows, leaving entries of the first list whose cards the second had removed.
    stopActionByTag(BUILD_ACTION_TAG);
    runAction(act::call(std::move(build)))->setTag(BUILD_ACTION_TAG);
}

// Returns a copy rather than a reference, since claiming a reward clears rows while the callback
// is still at work.
MissionLayer::Row MissionLayer::tappedRow(const Ref* button, TouchEventType type) const
{
    const auto row = std::ranges::find_if(
        rows, [button](const Row& shown) { return shown.rewardButton == button || shown.goToButton == button; });
    return type == TouchEventType::Ended && row != rows.end() ? *row : Row{};
}

void MissionLayer::missionButtonCallBack(Ref* sender, TouchEventType type)
{
    DailyMission* mission = tappedRow(sender, type).daily;
    if (!mission)
        return;
    selectedDaily = mission;
    selectedPrime = nullptr;
    // A new day may have reset the mission since its card was made.
    if (mission->checkIfMissionDone()) {
        Util::playSound(Sounds::DRAW_CARD);
        // This also sets m_bRewarded, which the refresh below filters by; in the opposite order
        // the claimed card would be listed again.
        getMissionReword();
        // After paying, because a team level that the reward brings may unlock another mission.
        refreshDailyMissionInScrollView();
        Util::showPopDialog(this, this, Z_DIALOG, PopDialogButtons::OkOnly);
    } else {
        refuseUndone();
    }
    if (Tutorial::isAt(Tutorial::GO_TO_STAGES))
        MainMenuScene::s_ptrMainMenu->showNextStepTutorialInMainMenu();
}

void MissionLayer::primeDetailButtonCallBack(Ref* sender, TouchEventType type)
{
    PrimeMission* mission = tappedRow(sender, type).prime;
    if (!mission)
        return;
    selectedPrime = mission;
    selectedDaily = nullptr;
    if (!mission->checkIfMissionDone()) {
        refuseUndone();
        return;
    }
    Util::playSound(Sounds::DRAW_CARD);
    // Comes before the new list and before the save in getMissionReword, so both take up the
    // mission as refresh leaves it. Paying afterwards does no harm, because the reward is a
    // constant and not read from the mission.
    mission->refresh();
    refreshPrimeMissionInScrollView();
    getMissionReword();
    Util::showPopDialog(this, this, Z_DIALOG, PopDialogButtons::OkOnly);
}

void MissionLayer::refuseUndone()
{
    Util::playSound(Sounds::BUTTON_CLICK);
    Screen::toast(this, Z_TOAST, ToastLayer::MISSION_UNDONE);
}

// Pays for whichever mission is selected without asking whether it is done; the callers check that
// first. Saving comes last so that the record holds both the reward and the mark that it was paid.
void MissionLayer::getMissionReword()
{
    auto* player = Player::getInstance();
    if (selectedDaily) {
        selectedDaily->m_bRewarded = true;
        selectedDaily->applyMissionReward();
    } else if (selectedPrime) {
        player->updateDiamond(PrimeMission::DIAMOND_REWARD);
    }
    auto* hub = MainMenuScene::s_ptrMainMenu;
    hub->refreshUI();
    hub->setMissionButtonCompleteSpot();
    player->save2Flash();
}

Node* MissionLayer::createPopDialogContent()
{
    // The selection outlives the payment, so the dialog can still be matched to the mission just
    // claimed.
    if (selectedDaily)
        return PopDialogContentFactory::createContent(DAILY_DIALOGS[selectedDaily->m_type]);
    if (selectedPrime)
        return PopDialogContentFactory::createContent(PRIME_DIALOGS[selectedPrime->m_type]);
    return nullptr;
}

void MissionLayer::missionGoToButtonCallBack(Ref* sender, TouchEventType type)
{
    const DailyMission* mission = tappedRow(sender, type).daily;
    if (!mission)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    leaveFor(mission->m_type);
}

} // namespace vexmoor
