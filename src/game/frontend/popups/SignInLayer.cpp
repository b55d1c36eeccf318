/*
 * Builds a calendar of day buttons, marks the days already paid and pays the reward of the day
 * that the player's login counter stands at. The reward table is filled first, because each button
 * reads its amount from it. A press on today's button and closing with the day unclaimed both end
 * in handleGetReward, which pays, clears the owed flag and saves once. m_bClaimed joins the two
 * paths: once it is set, neither a press nor the close button pays again.
 */
#include "game/frontend/popups/SignInLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/app/JniUtil.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/data/Card.h"
#include "game/data/CardDraw.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/hub/ResourceShowLayer.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

/// The children of a day's button.
enum Tag { TAG_GREY_COVER = 1001, TAG_CLAIMED_MARK = 2001, TAG_SELECT_TIP = 6001 };
constexpr int Z_MESSAGE = 1;
constexpr Rgba DAY_SHADOW{104, 58, 21, 255};

// The day number that the buttons' tags are compared with, counted from 1. It is read anew at each
// use.
int today()
{
    return Player::getInstance()->LoginCounter;
}

// Switches touch and both marks together, so a day that looks claimed can't be pressed either. A
// button without one of the marks is accepted.
void showClaimed(Widget* button, bool claimed)
{
    button->setTouchEnabled(!claimed);
    for (const int tag : {TAG_GREY_COVER, TAG_CLAIMED_MARK}) {
        if (Node* mark = button->getChildByTag(tag))
            mark->setVisible(claimed);
    }
}

// Rolls the camp first, since the kind is drawn from that camp and star count. The unit's armature
// is cached in the hub whether or not the card is revealed.
void giveCard(int stars, bool reveal)
{
    const UnitCamp camp = rollCamp();
    Card* card = Card::createCard(camp, Card::getRandomUnitType(camp, stars), false, 1, stars);
    CardView* view = Screen::giveCard(card);
    MainMenuScene::s_ptrMainMenu->createCacheArmature(card->m_ptrUnit);
    if (reveal)
        DrawCardEffectLayer::reveal({view});
}

} // namespace

bool SignInLayer::init()
{
    if (!BackkeyInterface::init())
        return false;
    // Opened with no day owed, today's reward has been paid already, and this screen pays nothing.
    m_bClaimed = !Player::getInstance()->SignInOwed;
    // Must run before initWidgets: initDay looks up each day's reward, and rewardOf would index an
    // empty vector.
    initRewardVector();
    initWidgets();
    return true;
}

void SignInLayer::initRewardVector()
{
    using enum RewardKind;
    // Entry 0 is day 1. Day 7 gives a card of 4 stars and day 15 one of 5, so for cards the number
    // is no count. The table needs an entry for each day up to SIGN_IN_DAYS.
    m_vRewards = {{Coins, 888},    {Diamonds, 68},  {Coins, 1888},   {Diamonds, 88},  {Coins, 2888},
                  {Diamonds, 108}, {Card, 4},       {Diamonds, 128}, {Coins, 3888},   {Diamonds, 148},
                  {Coins, 4888},   {Diamonds, 168}, {Coins, 6888},   {Diamonds, 188}, {Card, 5}};
}

// Clamps the day before indexing, so a counter outside the calendar still finds an entry: day 0
// reads entry 0 like day 1, and day 16 reads entry 14 like day 15.
const SignInLayer::Reward& SignInLayer::rewardOf(int day) const
{
    return m_vRewards[static_cast<std::size_t>(std::clamp(day, 1, Player::SIGN_IN_DAYS) - 1)];
}

void SignInLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/SignInLayer/SignInLayer_1.ExportJson");
    Screen::bind(root, "Button_close", this, &SignInLayer::buttonCloseCallback);
    for (int day = 1; day <= Player::SIGN_IN_DAYS; ++day)
        initDay(root, day);
}

void SignInLayer::initDay(Widget* root, int day)
{
    const std::string number = Util::TtoS(day);
    // The layout's pictures are found by name once and tagged here, because showClaimed looks them
    // up by tag.
    Screen::find(root, "Image_gray_" + number)->setTag(TAG_GREY_COVER);
    Screen::find(root, "Image_signed_tip_" + number)->setTag(TAG_CLAIMED_MARK);

    const Reward& reward = rewardOf(day);
    auto* amount = Screen::find<TextAtlas>(root, "AtlasLabel_reward_" + number);
    amount->setCharacterOffset(-2);
    // A card's amount is its stars, so the label shows one card instead.
    Screen::setNumber(amount, reward.kind == RewardKind::Card ? 1 : reward.amount);

    auto* caption = Screen::find<Text>(root, "Label_day_" + number);
    caption->setFontName(GameConstants::FONT_RESOURCE);
    caption->enableShadow(DAY_SHADOW, {1, -1});

    Button* button = Screen::bind(root, "Button_day_" + number, this, &SignInLayer::buttonClickedCallback);
    // The tag carries the day to buttonClickedCallback, which has only the sender to go by.
    button->setTag(day);
    // With the counter at 5 and the day unclaimed, days 1 to 4 show as claimed, 5 blinks and later
    // days stay touchable, to answer with a toast.
    showClaimed(button, day < today() || (day == today() && m_bClaimed));
    if (day == today() && !m_bClaimed)
        showButtonSelectTipAction(button);
}

// Adds a picture that blinks once a second, without end. Its tag lets buttonClickedCallback remove
// it when the day is claimed.
void SignInLayer::showButtonSelectTipAction(Widget* button)
{
    Sprite* tip = Sprite::create("sign_in_select_tip.png");
    tip->setTag(TAG_SELECT_TIP);
    tip->setPosition(button->getContentSize().center());
    button->addChild(tip);
    tip->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
}

void SignInLayer::buttonClickedCallback(Ref* sender, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    auto* button = static_cast<Widget*>(sender);
    // Days other than today's pay nothing and only say when they can be claimed. The claimed check
    // also stops a second payment for today.
    if (button->getTag() != today() || m_bClaimed) {
        showDayTipToast(button->getTag());
        return;
    }
    button->removeChildByTag(TAG_SELECT_TIP);
    showClaimed(button, true);
    Util::playSound(Sounds::DRAW_CARD);
    handleGetReward(true);
}

void SignInLayer::showDayTipToast(int day)
{
    Screen::toast(this, Z_MESSAGE, L"登录" + Util::TtoWS(day) + L"天，可领取此奖励");
}

// Pays today's reward into the player's record, then refreshes the hub and saves. `reveal` matters
// only for a card: a press shows the draw effect, closing the screen skips it.
void SignInLayer::handleGetReward(bool reveal)
{
    // Set before anything is paid, so that a later press or close finds the day settled.
    m_bClaimed = true;
    Player* player = Player::getInstance();
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    ResourceShowLayer* bar = hub->m_ptrResourceShowLayer;

    const auto [kind, amount] = rewardOf(today());
    switch (kind) {
    case RewardKind::Coins:
        bar->showScaleAction(bar->getCoinLabel());
        player->updateCoin(amount);
        break;
    case RewardKind::Diamonds:
        bar->showScaleAction(bar->getDiamondLabel());
        player->updateDiamond(amount);
        break;
    case RewardKind::Card:
        giveCard(amount, reveal);
        break;
    }
    if (kind != RewardKind::Card)
        Util::showPopDialog(this, this, Z_MESSAGE, PopDialogButtons::OkOnly);

    hub->refreshUI();
    player->SignInOwed = false; // in the same save as the reward, so that a day is neither lost nor paid twice
    // Claimed before this start's login was answered, the day may be one that began on an earlier day of the back
    // end's; then it is this day's sign-in too, and the login's answer, when it comes this day, begins no other.
    if (!player->m_bLoginAnswered) {
        player->SignInClaimTime = Util::now();
        player->m_bSignInClaimedThisRun = true;
    }
    player->save2Flash();
    // This argument counts days from 0: day 1 is passed as 0.
    JniUtil::awardClaimed(today() - 1);
}

// Gives the body of the dialog that handleGetReward opens. Whatever isn't diamonds is shown as
// coins, which holds because a card opens no dialog.
Node* SignInLayer::createPopDialogContent()
{
    using Factory = PopDialogContentFactory;
    const auto [kind, amount] = rewardOf(today());
    return Factory::createContent(kind == RewardKind::Diamonds ? Factory::SIGN_IN_DIAMONDS : Factory::SIGN_IN_COINS,
                                  amount);
}

void SignInLayer::buttonCloseCallback(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    // Pays before the hub hides the layer, since handleGetReward still uses this object as the
    // dialog's parent.
    if (!m_bClaimed)
        handleGetReward(false);
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->hideSignInLayer();
}

} // namespace vexmoor
