/*
 * Builds the leaderboard panel from a layout file, fills the player's own row and turns fetched
 * lists into scrolling rows. Player holds the shared data: rank replies are stored there, and both
 * the own row and the lists are read from it. The first tab is drawn without a request, so its
 * rank and list must be in Player before the panel is created. Another tab goes from its click
 * handler to a rank request, whose reply updates the own row and asks for the list, whose reply
 * draws the rows. The current tab is set before a request goes out, because the arena's rank reply
 * picks its list by it.
 */
#include "game/progression/RankingLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/cards/team/BattlePreparePvPInfoLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/progression/RankItem.h"
#include "game/progression/SurvivalTime.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

constexpr int Z_CONTENT = 1;
// On the hub.
constexpr int Z_BACKDROP = 101, Z_PANEL = 102;

// A rank above this is shown as this number with a plus picture beside it.
constexpr int HIGHEST_SHOWN_RANK = 9999;
// Distance from one row to the next, and so also each row's share of the scroll height.
constexpr float ROW_PITCH = 110;

/// The leader under whom the lists show the player: the arena team's, once there is one.
UnitKind ownLeader(const Player& player)
{
    // The arena team wins over the story team, and an empty team is passed over, so front() is
    // reached only when there is a member.
    for (const auto type : {BattlePreparingType::Arena, BattlePreparingType::Story})
        if (const auto team = player.getTeam(type); !team.empty())
            return team.front()->getKind();
    // With neither team filled, the leader stored on the player stands in.
    return {player.LeaderCamp, player.LeaderKind};
}

/// The trial screen can be reached before any team selection has worked the gear score out.
int ownGearScore(const Player& player)
{
    // Zero counts as not worked out yet, so the score is then computed from the trial team.
    if (BattlePreparingLayer::s_nTeamGS > 0)
        return BattlePreparingLayer::s_nTeamGS;
    return Networker::getTeamGearScore(player.getTeam(BattlePreparingType::Trial));
}

} // namespace

// The widgets and the time label must exist before the first showTab, which writes to the own row
// and switches between score and time.
bool RankingLayer::init(RankLayerType type)
{
    if (!BackkeyInterface::init())
        return false;
    initWidgets();
    createTrialTimeLabel();
    // The arena's panel opens on the total list, which is the one that it has fetched.
    showTab(type == RankLayerType::Trial ? type : RankLayerType::Total);
    // Draws straight from Player and marks the tab as drawn, so coming back to it later sends no
    // request.
    drawTab(currentTab);
    return true;
}

void RankingLayer::initWidgets()
{
    root = Screen::loadLayout(this, "UI/BattlePreparing/RankingLayer/RankingLayer_1.ExportJson", Z_CONTENT);
    addCommonFrame(root->getLocalZOrder(), true, true);
    Screen::bind(root, "Button_close", this, &RankingLayer::closeButtonClicked);

    // Binds one tab's button and collects the widgets that change with it. The tab starts as not
    // drawn.
    const auto findTab = [this](const char* button, auto handler, const char* caption, const char* pressedCaption,
                                const char* list) {
        return Tab{Screen::bind(root, button, this, handler), Screen::find(root, caption),
                   Screen::find(root, pressedCaption), Screen::find<ScrollView>(root, list)};
    };
    // The order must follow RankLayerType, because tabOf uses the enum's value as the index: Total
    // is 0, Weekly 1 and Trial 2.
    tabs = {findTab("Button_total_rank", &RankingLayer::totalRankButtonClicked, "Image_pvp_total",
                    "Image_pvp_total_pressed", "ScrollView_total_rank"),
            findTab("Button_weekly_rank", &RankingLayer::weeklyRankButtonClicked, "Image_pvp_weekly",
                    "Image_pvp_weekly_pressed", "ScrollView_weekly_rank"),
            findTab("Button_trial_rank", &RankingLayer::trialRankButtonClicked, "Image_trial", "Image_trial_pressed",
                    "ScrollView_trial_rank")};

    for (const char* name : {"Label_rank", "Label_name", "Label_score", "Label_time", "Label_gs"}) {
        auto* caption = Screen::find<Text>(root, name);
        caption->setTextColor(Color::YELLOW);
        caption->setFontName(GameConstants::FONT_RESOURCE);
    }
    initOwnRow();
}

void RankingLayer::initOwnRow()
{
    const Player& player = *Player::getInstance();
    // The layout's label only marks the place. It is hidden, and a label made the same way as the
    // rows' names is put there.
    Node* namePlace = Screen::find(root, "Label_my_name");
    namePlace->setVisible(false);
    Label* name = RankItem::createNameLabel(player.Name);
    name->setAlignment(TextAlign::Center);
    name->enableShadow({104, 58, 21, 255}, {1, -1});
    // The place is converted into this layer's coordinates, since the new label is a child of the
    // layer and not of the layout.
    name->setPosition(positionIn(this, namePlace) - Vec2(0, 2));
    addChild(name, Z_CONTENT);

    // Finds a number widget of the layout and gives it its spacing, size and colour; the text is
    // set separately.
    const auto findNumber = [this](const char* widget, float offset, float scale, Color color = Color::WHITE) {
        auto* label = Screen::find<TextAtlas>(root, widget);
        label->setCharacterOffset(offset);
        label->setScale(scale);
        label->setColor(color);
        return label;
    };
    constexpr Color SCORE_COLOR{255, 255, 1};
    // The rank and the score stay without a value here, because they depend on the tab;
    // refreshMyScore fills them. Gear score and level are the same on every tab and are set once.
    myRank = findNumber("AtlasLabel_my_rank", -8, 0.8f);
    myRank->setPositionY(myRank->getPositionY() - 5);
    myScore = findNumber("AtlasLabel_my_score", -3, RankItem::NUMBER_SCALE, SCORE_COLOR);
    Screen::setNumber(findNumber("AtlasLabel_my_gs", -3, RankItem::NUMBER_SCALE, SCORE_COLOR), ownGearScore(player));
    Screen::setNumber(findNumber("AtlasLabel_my_level", -3, 0.5f), player.LV);

    auto* head = Screen::find<ImageView>(root, "Image_head");
    const UnitKind leader = ownLeader(player);
    head->loadTexture(CardView::getHeadResource(leader.camp, leader.index));
    head->setScale(0.6f);
}

void RankingLayer::createTrialTimeLabel()
{
    // The label is a child of the own row's background and gets its height, from which it centres
    // itself vertically.
    Node* row = Screen::find(root, "Image_my_rank_bg");
    myTime = SurvivalTime::create(row->getContentSize().height, Color::YELLOW);
    row->addChild(myTime, Z_CONTENT);
}

// Time and score take turns in the own row: exactly one of them is visible after this call.
void RankingLayer::showMyTrialTimeLabel(bool show)
{
    myTime->setVisible(show);
    myScore->setVisible(!show);
    if (show)
        myTime->setTime(getTrialTime());
}

std::pair<std::string, std::string> RankingLayer::getTrialTime()
{
    return SurvivalTime::toText(Player::getInstance()->NoEndTrialBestTime);
}

// Reads currentTab, so that must be set first. Both arena tabs share PvPRank and differ only in
// the score. It runs again after a rank reply, because the reply changes the rank in Player.
void RankingLayer::refreshMyScore()
{
    const Player& player = *Player::getInstance();
    const bool trial = currentTab == RankLayerType::Trial;
    const int arenaScore = currentTab == RankLayerType::Weekly ? player.PvPWeeklyScore : player.Score;
    Screen::setNumber(myScore, trial ? player.NoEndTrialBestTime : arenaScore);
    rankMaxTip(trial ? player.m_nSurviveRank : player.PvPRank);
}

// 9999 is shown as it is, without the plus; 12345 is shown as 9999 with the plus.
void RankingLayer::rankMaxTip(int rank)
{
    Screen::setNumber(myRank, std::min(rank, HIGHEST_SHOWN_RANK));
    Screen::find(root, "Image_plus")->setVisible(rank > HIGHEST_SHOWN_RANK);
}

// Closing is passed on to the owner. With no owner set, the close button only plays its sound.
void RankingLayer::setOwner(BattlePreparePvPInfoLayer* arenaPanel)
{
    arenaOwner = arenaPanel;
}

void RankingLayer::setOwner(TheTrialLayer* trialScreen)
{
    trialOwner = trialScreen;
}

Node* RankingLayer::showOnHub()
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    // The centre of the visible area less half the panel's size gives the corner position that
    // centres it on the hub.
    setPosition(Screen::visibleCentre(hub) - getContentSize().center());
    hub->addChild(this, Z_PANEL);
    Util::showPopAction(this, MainMenuScene::POP_START_SCALE, Screen::narrowScale());
    return Util::showGrayLayer(hub, Z_BACKDROP, true, true);
}

void RankingLayer::goBack()
{
    // The handler reacts only to the end of a touch and ignores the sender, so the back key can
    // reuse it this way.
    closeButtonClicked(nullptr, TouchEventType::Ended);
}

void RankingLayer::closeButtonClicked(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BACK_CLICK);
    if (trialOwner)
        trialOwner->hideRankingLayer();
    else if (arenaOwner)
        arenaOwner->hideRankingLayer();
}

void RankingLayer::totalRankButtonClicked(Ref*, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        openTab(RankLayerType::Total);
}

void RankingLayer::weeklyRankButtonClicked(Ref*, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        openTab(RankLayerType::Weekly);
}

void RankingLayer::trialRankButtonClicked(Ref*, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        openTab(RankLayerType::Trial);
}

void RankingLayer::openTab(RankLayerType type)
{
    // The tab is switched before the request, so the player sees an empty list until the replies
    // arrive. A tab already drawn needs nothing more.
    Util::playSound(Sounds::CHAPTER_SELECT);
    showTab(type);
    if (tabOf(type).drawn)
        return;
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (type == RankLayerType::Trial)
        getSurviveRank(std::bind_front(&RankingLayer::getTrialRankCallBack, this), hub);
    else
        getPvPRank(std::bind_front(&RankingLayer::getPvPRankCallback, this), hub);
}

// The tab is stored first because refreshMyScore reads it. The lists stay in the scene, and only
// the one of this tab is visible.
void RankingLayer::showTab(RankLayerType type)
{
    currentTab = type;
    refreshMyScore();
    for (const Tab& tab : tabs)
        tab.list->setVisible(&tab == &tabOf(type));
    setButtonFocused(tabOf(type).button);
    showMyTrialTimeLabel(type == RankLayerType::Trial);
}

void RankingLayer::setButtonFocused(const Button* button)
{
    for (const Tab& tab : tabs) {
        const bool focused = tab.button == button;
        tab.button->setSelected(focused);
        // The chosen tab's button takes no touches, so tapping it again cannot repeat the request.
        // checkReply lifts this after a failure.
        tab.button->setTouchEnabled(!focused);
        tab.caption->setVisible(!focused);
        tab.pressedCaption->setVisible(focused);
    }
    // The column heading changes with the tab: a time for the trial, a score for the arena.
    const bool trial = button == tabOf(RankLayerType::Trial).button;
    Screen::find(root, "Label_score")->setVisible(!trial);
    Screen::find(root, "Label_time")->setVisible(trial);
}

// Callbacks must call this before they touch their data, and stop when it returns false.
bool RankingLayer::checkReply(bool success)
{
    if (!success) {
        Screen::toast(this, Z_CONTENT, ToastLayer::CONNECT_TO_NET_FAILED);
        // So that another tap on the empty tab asks again.
        tabOf(currentTab).button->setTouchEnabled(true);
    }
    return success;
}

void RankingLayer::getPvPRankCallback(bool success, void* data)
{
    if (!checkReply(success))
        return;
    // The reply's data is read as a single int, the rank. It is stored before the refresh, which
    // reads it from Player.
    Player::getInstance()->PvPRank = *static_cast<const int*>(data);
    refreshMyScore();
    auto* hub = MainMenuScene::s_ptrMainMenu;
    if (currentTab == RankLayerType::Weekly)
        getWeeklyRankList(std::bind_front(&RankingLayer::getWeeklyRankListCallback, this), hub);
    else
        getTotalRankList(std::bind_front(&RankingLayer::getTotalRankListCallback, this), hub);
}

void RankingLayer::getTrialRankCallBack(bool success, void* data)
{
    if (!checkReply(success))
        return;
    // The same two steps as for the arena, but with the trial's own rank field and list.
    Player::getInstance()->m_nSurviveRank = *static_cast<const int*>(data);
    refreshMyScore();
    getSurviveRankList(std::bind_front(&RankingLayer::getTrialRankListCallback, this), MainMenuScene::s_ptrMainMenu);
}

void RankingLayer::getTotalRankListCallback(bool success, void*)
{
    if (checkReply(success))
        drawTab(RankLayerType::Total);
}

void RankingLayer::getWeeklyRankListCallback(bool success, void*)
{
    if (checkReply(success))
        drawTab(RankLayerType::Weekly);
}

void RankingLayer::getTrialRankListCallback(bool success, void*)
{
    if (checkReply(success))
        drawTab(RankLayerType::Trial);
}

// Takes the list from Player, where it must already be. The mark at the end keeps openTab from
// asking for it again.
void RankingLayer::drawTab(RankLayerType type)
{
    const Player& player = *Player::getInstance();
    setScrollView(type == RankLayerType::Total    ? player.m_vTotalRankList
                  : type == RankLayerType::Weekly ? player.m_vWeeklyRankList
                                                  : player.m_vSurviveRankList,
                  tabOf(type).list);
    tabOf(type).drawn = true;
}

void RankingLayer::setScrollView(const std::vector<People>& list, ScrollView* view)
{
    // Ten rows ask for a height of 1100.
    view->setInnerContainerSize({view->getContentSize().width, ROW_PITCH * static_cast<float>(list.size())});
    // Read back, because a short list gets the whole view's height and still starts at its top.
    float y = view->getInnerContainerSize().height;
    // Rows are numbered by their order in the list from 1, so the list must come sorted. In a
    // height of 1100 the first row is placed at 990 and the tenth at 0.
    int rank = 0;
    for (const People& row : list) {
        auto* item = RankItem::create(++rank, row, currentTab);
        y -= ROW_PITCH;
        item->setPosition(10, y);
        view->addChild(item);
    }
}

} // namespace vexmoor
