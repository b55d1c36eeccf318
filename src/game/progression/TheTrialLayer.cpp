/*
 * Runs the trial screen: three trials that open on certain weekdays, each with difficulties, and
 * an endless one that opens by level. Entering the screen first settles which trial is chosen and
 * then redraws the difficulty buttons, and a tap on an open trial does both again. The choice is
 * shared through s_trailType, which the glow, the unlock checks and the difficulty buttons read. A
 * tap on an unlocked difficulty stores it and opens the battle preparation. The rank button
 * fetches the player's rank and then the list before it opens the leaderboard, which draws from
 * Player straight away.
 */
#include "game/progression/TheTrialLayer.h"

#include "engine/actions/Actions.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/TrialConfig.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/progression/RankingLayer.h"
#include "game/progression/SurvivalTime.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"
#include "game/ui/ShaderSprite.h"
#include "game/ui/ToastLayer.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

// The negative order puts the glow behind the button that is its parent.
enum ZOrder { Z_PRESSED = -1, Z_NAME = 1, Z_GREY_COVER = 3, Z_DIFFICULTY_TIP = 8, Z_TOAST = 10 };
// The tags let later code find a button's glow, and remove its grey cover, without keeping
// pointers to them.
constexpr int PRESSED_TAG = 1001, GREY_COVER_TAG = 1002;

// The layout names and opening rules of one trial. The entries must stay in the order of
// TrialType, because buttons and trials share one index.
struct Trial {
    const wchar_t* name;
    // The pressed picture is looked up inside the button, so it must be part of it in the layout.
    const char *button, *pressedPicture;
    std::vector<std::string> pictures; ///< those on the button, which turn grey with it
    std::vector<int> days;             ///< none for the trial that is always open
    // Shown as a toast when the closed trial is tapped. It spells out the days or the level, so it
    // must be changed together with them.
    const wchar_t* closedReason;
};

/// By `TheTrialLayer::TrialType`.
const Trial TRIALS[]{
    {TheTrialLayer::TRIAL_FOOTMAN_NAME,
     "Button_footman",
     "Image_footman_pressed",
     {"Image_head_icon_1", "Image_text_footman"},
     {Util::SUNDAY, Util::MONDAY, Util::THURSDAY},
     L"步兵试炼，每周一、四、日开放"},
    {TheTrialLayer::TRIAL_RIDER_NAME,
     "Button_chariot",
     "Image_rider_pressed",
     {"Image_head_icon_2", "Image_text_rider"},
     {Util::SUNDAY, Util::TUESDAY, Util::FRIDAY},
     L"骑兵试炼，每周二、五、日开放"},
    {TheTrialLayer::TRIAL_SHOOTER_NAME,
     "Button_shooter",
     "Image_shooter_pressed",
     {"Image_head_icon_3", "Image_text_shooter"},
     {Util::SUNDAY, Util::WEDNESDAY, Util::SATURDAY},
     L"射手试炼，每周三、六、日开放"},
    {TheTrialLayer::TRIAL_NO_END_NAME,
     "Button_no_end",
     "Image_no_end_pressed",
     {"Image_text_no_end"},
     {},
     L"无尽试炼，需要战队等级达到8级"},
};

// Reaching the required level exactly is enough. The level is read anew on each call, so a level
// gained meanwhile counts.
bool isUnlocked(TheTrialLayer::TrialType trial, int difficulty)
{
    return Player::getInstance()->LV >= TrialConfig::getUnlockRankLevel(trial, difficulty);
}

/// The glow behind a button that is held or chosen.
Node* pressedPicture(const Button* button)
{
    // Works only after preparePressedPicture has tagged the picture.
    return button->getChildByTag(PRESSED_TAG);
}

void preparePressedPicture(Button* button, const std::string& name)
{
    Node* picture = Screen::find(button, name);
    picture->setTag(PRESSED_TAG);
    picture->setLocalZOrder(Z_PRESSED);
    picture->setVisible(false);
}

// Keeps the widget's position, so the copy fits wherever the same coordinates apply. Without a
// sprite it returns an empty node, so callers can add children to the result without a check.
Node* createGreyCopy(const PictureWidget* widget)
{
    ShaderSprite* copy = ShaderSprite::createWithSpriteFrame(widget->getSpriteFrame());
    if (!copy)
        return Node::create();
    copy->setEffect(EffectGreyScale::create());
    copy->setPosition(widget->getPosition());
    return copy;
}

/// Covers the button without taking its touches, so that a tap can still be told why it is refused.
Node* createGreyCover(Button* button, const std::vector<std::string>& pictures)
{
    // The button's copy becomes the parent of the pictures' copies, which keep the positions that
    // they had inside the button.
    Node* cover = createGreyCopy(button);
    for (const std::string& name : pictures)
        cover->addChild(createGreyCopy(Screen::find<ImageView>(button, name)));
    return cover;
}

} // namespace

bool TheTrialLayer::init()
{
    if (!BackkeyInterface::init())
        return false;
    initWidgets();
    return true;
}

// Finds and binds the widgets but chooses no trial; that waits for onEnter.
void TheTrialLayer::initWidgets()
{
    root = Screen::loadLayout(this, "UI/MainMenu/TheTrail/TheTrail_1.ExportJson");
    addCommonFrame(root->getLocalZOrder(), true, true);

    for (int trial = 0; trial < TRIAL_COUNT; ++trial) {
        // The loop index is the trial's number, which ties each button to its entry in TRIALS.
        trialButtons[trial] = Screen::bind(root, TRIALS[trial].button, this, &TheTrialLayer::trialButtonClicked);
        preparePressedPicture(trialButtons[trial], TRIALS[trial].pressedPicture);
    }
    for (int i = 0; i < DIFFICULTY_COUNT; ++i) {
        // The layout counts difficulties from 1 and the array from 0, so the first button is
        // "Button_hard_1".
        const std::string number = Util::TtoS(i + 1);
        difficultyButtons[i] =
            Screen::bind(root, "Button_hard_" + number, this, &TheTrialLayer::difficultyButtonClicked);
        preparePressedPicture(difficultyButtons[i], "Image_btn_pressed_" + number);
    }
    difficultyTip = Screen::find(root, "Image_difficulty_tip");
    difficultyTip->setLocalZOrder(Z_DIFFICULTY_TIP);
    initEndlessBoard();
    createNameLabel();
}

void TheTrialLayer::initEndlessBoard()
{
    constexpr Color TIME_COLOR{155, 51, 1};
    endlessBoard = Screen::find(root, "Panel_no_end_trial_board");

    auto* title = Screen::find<Text>(root, "Label_title");
    title->setFontName(GameConstants::FONT_RESOURCE);
    title->enableShadow({104, 58, 21, 255}, {1, -1});
    auto* caption = Screen::find<Text>(root, "Label_time_text");
    caption->setFontName(GameConstants::FONT_RESOURCE);
    caption->setColor({133, 88, 49});

    for (const char* name : {"Image_minute", "Image_minute_second"})
        Screen::find(root, name)->setColor(TIME_COLOR);
    for (const char* name : {"AtlasLabel_trial_minute", "AtlasLabel_trial_second"}) {
        auto* digits = Screen::find<TextAtlas>(root, name);
        digits->setColor(TIME_COLOR);
        digits->setCharacterOffset(-2);
    }
    setNoEndTrialTimeString();

    // This button is kept because normalButtonClicked serves two buttons and tells them apart by
    // it.
    rankButton = Screen::bind(root, "Button_trial_rank", this, &TheTrialLayer::normalButtonClicked);
    Screen::bind(root, "Button_trial_fight", this, &TheTrialLayer::normalButtonClicked);
}

void TheTrialLayer::createNameLabel()
{
    // Starts empty; chooseTrial writes the trial's name into it.
    nameLabel = Screen::createLabel({}, 30, {255, 226, 133});
    nameLabel->setPosition(positionIn(this, Screen::find(root, "Label_trial_name")) - Vec2(0, 3));
    root->addChild(nameLabel, Z_NAME);
}

void TheTrialLayer::setNoEndTrialTimeString()
{
    const auto [minutes, seconds] = SurvivalTime::toText(Player::getInstance()->NoEndTrialBestTime);
    Screen::setText(Screen::find(root, "AtlasLabel_trial_minute"), minutes);
    Screen::setText(Screen::find(root, "AtlasLabel_trial_second"), seconds);
}

// The order matters: setTrialStyle can change the chosen trial, and the difficulty buttons are
// then drawn for it.
void TheTrialLayer::onEnter()
{
    BackkeyInterface::onEnter();
    setTrialStyle();
    refreshDifficultySelectButton();
}

// The answer is worked out on each call from the current day or level, so it can change while the
// screen is open. On a Monday the footman trial is open, while rider and shooter return their
// reasons. An open trial, or a button that is no trial's, comes with an empty reason.
std::pair<bool, std::wstring> TheTrialLayer::isTrialOpen(const Button* trialButton) const
{
    const int trial = Util::indexOfVector(trialButtons, trialButton);
    if (trial == TRIAL_COUNT)
        return {false, {}};
    const bool open = trial == NO_END ? isUnlocked(NO_END, 1)
                                      : std::ranges::count(TRIALS[trial].days, Util::getCurrentDayOfWeek()) > 0;
    return {open, open ? L"" : TRIALS[trial].closedReason};
}

void TheTrialLayer::setTrialStyle()
{
    // A choice made while its trial was open lapses once the trial has closed, at midnight say, so that its difficulty
    // buttons cannot lead to its battle.
    if (s_trailType != NONE && !isTrialOpen(trialButtons[s_trailType]).first)
        s_trailType = NONE;
    // With nothing chosen, the first open trial in this order is taken; that sets s_trailType, so
    // later ones no longer match. On a Sunday all three weekday trials are open and footman wins.
    // The days in TRIALS cover the whole week, so a choice is left at the end; a change to them
    // must keep this.
    for (const TrialType trial : {FOOTMAN, RIDER, SHOOTER, NO_END})
        if (!isTrialOpen(trialButtons[trial]).first)
            setButtonDark(trialButtons[trial]);
        else if (s_trailType == NONE || s_trailType == trial)
            chooseTrial(trial);
}

// Expects an open trial. Only the endless one is laid out completely here, with its board in place
// of the difficulty buttons. For the others refreshDifficultySelectButton must follow, which
// brings the buttons back.
void TheTrialLayer::chooseTrial(TrialType trial)
{
    s_trailType = trial;
    Screen::setText(nameLabel, TRIALS[trial].name);
    for (const Button* button : trialButtons)
        pressedPicture(button)->setVisible(button == trialButtons[trial]);
    if (trial != NO_END)
        return;
    endlessBoard->setVisible(true);
    hideDifficultyTipImage();
    for (Button* button : difficultyButtons)
        button->setVisible(false);
}

// Redraws the buttons for the chosen trial, and is left at once for the endless one, which has no
// difficulties to pick.
void TheTrialLayer::refreshDifficultySelectButton()
{
    if (isNoEndTrial())
        return;
    endlessBoard->setVisible(false);
    hideDifficultyTipImage();
    pointedDifficulty = nullptr;
    // Going down from the hardest makes the first unlocked button the hardest one available. If 1
    // to 3 are unlocked, those above 3 turn grey, 3 gets the glow and the tip, and 2 and 1 stay
    // plain. With none unlocked the tip remains hidden.
    for (int difficulty = DIFFICULTY_COUNT; difficulty >= 1; --difficulty) {
        Button* button = difficultyButtons[difficulty - 1];
        Node* glow = pressedPicture(button);
        button->setVisible(true);
        // The cover of the trial shown before must go first, or a difficulty unlocked in this
        // trial would still look grey.
        button->removeChildByTag(GREY_COVER_TAG);
        glow->setVisible(false);
        if (!isUnlocked(s_trailType, difficulty)) {
            setDifficultyButtonDard(button);
        } else if (!pointedDifficulty) {
            pointedDifficulty = button;
            glow->setVisible(true);
            showDifficultyTipImage(positionIn(Screen::find(root, "Image_bottom"), glow) + Vec2(0, 70));
        }
    }
}

void TheTrialLayer::setButtonDark(Button* trialButton)
{
    const Trial& trial = TRIALS[Util::indexOfVector(trialButtons, trialButton)];
    // The cover becomes a sibling of the button, so the position copied from the button is right
    // as it is.
    trialButton->getParent()->addChild(createGreyCover(trialButton, trial.pictures), Z_GREY_COVER);
}

void TheTrialLayer::setDifficultyButtonDard(Button* difficultyButton)
{
    const std::string number = Util::TtoS(Util::indexOfVector(difficultyButtons, difficultyButton) + 1);
    Node* cover = createGreyCover(difficultyButton, {"Image_btn_" + number, "Image_hard_text_" + number});
    // Here the cover is a child of the button, so the copied position would be wrong and is
    // replaced by the button's centre.
    cover->setPosition(difficultyButton->getContentSize().center());
    difficultyButton->addChild(cover, Z_GREY_COVER, GREY_COVER_TAG);
}

void TheTrialLayer::showDifficultyTipImage(Vec2 position)
{
    difficultyTip->setScale(0.5f);
    difficultyTip->setVisible(true);
    difficultyTip->setPosition(position);
    // Bobs 15 up and back in one second, without end. Call hideDifficultyTipImage before showing
    // it again, or a second movement would be added to the first.
    difficultyTip->runAction(
        act::repeatForever(act::sequence({act::moveBy(0.5f, {0, 15}), act::moveBy(0.5f, {0, -15})})));
}

void TheTrialLayer::hideDifficultyTipImage()
{
    difficultyTip->stopAllActions();
    difficultyTip->setVisible(false);
}

// Flashes the frame twice, 2.4 seconds in all, and hides it. Stopping the old actions and starting
// transparent lets a quick second tap begin the flash afresh.
void TheTrialLayer::showSelectDifficultyTip()
{
    Node* frame = Screen::find(root, "Image_bottom_selected");
    frame->stopAllActions();
    frame->setOpacity(0);
    frame->setVisible(true);
    Action* pulse = act::sequence({act::fadeIn(0.6f), act::fadeOut(0.6f)});
    frame->runAction(act::sequence({act::repeat(pulse, 2), act::hide()}));
}

/// A press lights a button for as long as it is held; afterwards the chosen trial and the pointed difficulty keep
/// their glow, and the others lose it.
void TheTrialLayer::showRestingGlow(const Button* button) const
{
    // The test for NONE comes first because it guards the index. A trial that has closed since it
    // was chosen loses its glow.
    const bool chosenTrial = s_trailType != NONE && button == trialButtons[s_trailType] && isTrialOpen(button).first;
    pressedPicture(button)->setVisible(chosenTrial || button == pointedDifficulty);
}

// A closed trial does not light up when pressed, and gives its reason only when the finger is
// lifted.
void TheTrialLayer::trialButtonClicked(Ref* sender, TouchEventType type)
{
    const auto* button = static_cast<Button*>(sender);
    const auto trial = static_cast<TrialType>(Util::indexOfVector(trialButtons, button));
    const auto [open, reason] = isTrialOpen(button);
    if (type == TouchEventType::Began && open) {
        pressedPicture(button)->setVisible(true);
    } else if (type == TouchEventType::Cancelled) {
        showRestingGlow(button);
    } else if (type == TouchEventType::Ended && open) {
        Util::playSound(Sounds::BUTTON_CLICK);
        showSelectDifficultyTip();
        // Must come before the refresh, which reads the trial chosen here. It also puts out the
        // glow of the trial chosen before.
        chooseTrial(trial);
        refreshDifficultySelectButton();
    } else if (type == TouchEventType::Ended) {
        Screen::toast(this, Z_TOAST, reason);
    }
}

void TheTrialLayer::difficultyButtonClicked(Ref* sender, TouchEventType type)
{
    // Moving the finger changes nothing, so the button stays lit until the touch ends or is
    // cancelled.
    if (type == TouchEventType::Moved)
        return;
    const auto* button = static_cast<Button*>(sender);
    if (type == TouchEventType::Began)
        pressedPicture(button)->setVisible(true);
    else
        showRestingGlow(button);
    if (type != TouchEventType::Ended)
        return;

    const int difficulty = Util::indexOfVector(difficultyButtons, button) + 1;
    // A locked button still takes touches, so the level is checked here, and the toast names the
    // level that is needed.
    if (!isUnlocked(s_trailType, difficulty)) {
        Util::playSound(Sounds::INVALID_CLICK);
        const int level = TrialConfig::getUnlockRankLevel(s_trailType, difficulty);
        Screen::toast(this, Z_TOAST, ToastLayer::NEED_UNLOCK_RANK + Util::TtoWS(level));
        return;
    }
    Util::playSound(Sounds::BUTTON_CLICK);
    // Stored before the battle preparation opens, so that the choice is in place by then.
    s_trailDifficulty = difficulty;
    MainMenuScene::s_ptrMainMenu->showBattlePreparingLayer(BattlePreparingType::Trial);
}

void TheTrialLayer::normalButtonClicked(Ref* sender, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    auto* hub = MainMenuScene::s_ptrMainMenu;
    // The leaderboard does not open yet: the rank and then the list must arrive first. The other
    // button goes straight to the battle preparation.
    if (sender == rankButton)
        getSurviveRank(std::bind_front(&TheTrialLayer::getTrialRankCallBack, this), hub);
    else
        hub->showBattlePreparingLayer(BattlePreparingType::Trial);
    Util::playSound(Sounds::BUTTON_CLICK);
}

// Stops at a failure, so the data is read and the list asked for only once the rank has arrived.
void TheTrialLayer::getTrialRankCallBack(bool success, void* data)
{
    if (!success) {
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
        return;
    }
    Player::getInstance()->m_nSurviveRank = *static_cast<const int*>(data);
    getSurviveRankList(std::bind_front(&TheTrialLayer::getSurviveRankListCallback, this), MainMenuScene::s_ptrMainMenu);
}

// The last step of the chain: the leaderboard opens only now that both replies have succeeded.
void TheTrialLayer::getSurviveRankListCallback(bool success, void*)
{
    if (success)
        showRankingLayer();
    else
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
}

void TheTrialLayer::showRankingLayer()
{
    auto* ranking = RankingLayer::create(RankingLayer::RankLayerType::Trial);
    // Without this the leaderboard's close button could not reach hideRankingLayer.
    ranking->setOwner(this);
    rankingLayer = ranking;
    rankingBackdrop = ranking->showOnHub();
}

void TheTrialLayer::hideRankingLayer()
{
    // The pointer is cleared as it is taken, so a second call finds null and does nothing.
    if (RankingLayer* ranking = std::exchange(rankingLayer, nullptr))
        Util::hideLayer(ranking, rankingBackdrop);
}

} // namespace vexmoor
