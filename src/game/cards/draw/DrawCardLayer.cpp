/*
 * Sells random cards for coins or diamonds. The draw buttons differ in currency, count and
 * special, and all lead to handleDraw(), which checks the balance, gives the cards, takes the
 * price, saves and then starts the reveal. init() lets the daily reset and the three-day rotation
 * run before it copies the special into specialDrawType, which later special draws use. Labels and
 * payment both take their prices from costOf(). After repeated losses a tip points at the ten-card
 * coin draw.
 */
#include "game/cards/draw/DrawCardLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/cards/CardScreens.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/data/DailyMission.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

namespace vexmoor {
namespace {

constexpr int COINS_PER_CARD = 1000, DIAMONDS_PER_CARD = 200;
constexpr int ONE = 1, TEN = 10;
constexpr std::int64_t SECONDS_PER_DAY = 86400, SPECIAL_DRAW_SECONDS = 3 * SECONDS_PER_DAY;
constexpr int LOSSES_BEFORE_HINT = 2;
constexpr int Z_TOAST = 10000;
constexpr Color DATE_COLOUR{254, 235, 60};

// The layout's widget names for one special draw.
struct SpecialLook {
    const char* picture;
    const char* caption;
};
/// The camps in their order, then the five-star special.
constexpr SpecialLook SPECIAL_LOOKS[]{
    {"Image_SpecialDrawFootMan", "Image_SpecialFootManLabel"},
    {"Image_SpecialDrawShooter", "Image_SpecialShooterLabel"},
    {"Image_SpecialDrawRider", "Image_SpecialRiderLabel"},
    {"Image_SpecialDrawCannon", "Image_SpecialChariotLabel"},
    {"Image_SpecialDraw5Stars", "Image_Special5StarLabel"},
};
/// The turn of any camp keeps the layout's picture, heroes of several lands, and promises what the diamond draw does.
constexpr const char* ANY_CAMP_CAPTION = "Image_Special4StarLabel";

// One card costs the full price, ten cost 10% less: 10 * 1000 * 0.9 = 9000 coins, or 10 * 200 *
// 0.9 = 1800 diamonds. The cast drops any fraction, so other prices or discounts may come out one
// lower than expected.
int costOf(Card::DrawCard kind, int count)
{
    const int price = kind == Card::COIN_DRAW ? COINS_PER_CARD : DIAMONDS_PER_CARD;
    return static_cast<int>(static_cast<float>(count * price) * (count == ONE ? 1 : DrawCardLayer::TEN_DRAW_DISCOUNT));
}

// Zero or less once the three days are over. A special begun a day ago gives 259200 - 86400 =
// 172800.
std::int64_t secondsToNextSpecial()
{
    return Player::getInstance()->DiamondDrawTime + SPECIAL_DRAW_SECONDS - Util::now();
}

/// Local days from today to the day on which the special changes next: the day its three days run out, or the coming
/// Tuesday if that comes first, since the daily reset changes it then too. Today's reset has run by the time the
/// screen asks, so on a Tuesday the coming one is a week away.
int daysToNextSpecial()
{
    constexpr int DAYS_PER_WEEK = 7;
    const int daysToDue = Util::daysUntil(Player::getInstance()->DiamondDrawTime + SPECIAL_DRAW_SECONDS);
    // The result runs from 1 to 7. On a Monday it is (1 + 7 - 1) % 7 + 1 = 1, on a Tuesday (0 + 7
    // - 1) % 7 + 1 = 7, and on a Wednesday (-1 + 7 - 1) % 7 + 1 = 6. Adding the week before the
    // remainder keeps the left side from going negative.
    const int daysToTuesday = (Util::TUESDAY - Util::getCurrentDayOfWeek() + DAYS_PER_WEEK - 1) % DAYS_PER_WEEK + 1;
    // A special begun on a Monday is due in 3 days, but Tuesday is 1 day off, so 1 wins. The lower
    // bound keeps an overdue time from giving a day in the past.
    return std::max(0, std::min(daysToDue, daysToTuesday));
}

bool keepsLosing()
{
    return GameCompleteLayer::s_nLoseTimes >= LOSSES_BEFORE_HINT;
}

} // namespace

bool DrawCardLayer::init()
{
    if (!BackkeyInterface::init())
        return false;
    // The daily reset can change the special too, so it runs before the screen reads the player's
    // data.
    if (Util::needRefreshDaily())
        Util::refreshDaily();
    initWidgets();
    // The order matters: the rotation may move DiamondDrawTime, from which the deadline is worked
    // out, and the picture depends on specialDrawType.
    setSpecialDrawType();
    setSpecialDrawDeadlineDay();
    specialDrawType = Player::getInstance()->SpecialDrawType;
    setSpecialDrawImage();
    return true;
}

void DrawCardLayer::onEnter()
{
    BackkeyInterface::onEnter();
    if (keepsLosing())
        Tutorial::showClickTip(this, goldTenButton, false, false, Tutorial::ARROW_ABOVE);
}

void DrawCardLayer::initWidgets()
{
    using Self = DrawCardLayer;
    root = Screen::loadLayout(this, "UI/MainMenu/DrawCardLayer/DrawCardLayer_1.ExportJson");
    addCommonFrame(root->getLocalZOrder(), false, true);
    // The title stands on the upper stone, which covers the layout.
    addChild(Screen::find(root, "Image_title"), m_ptrStoneUp->getLocalZOrder());

    // The special rows carry diamond prices because their buttons pay as diamond draws.
    const std::pair<const char*, int> prices[]{
        {"Draw_GoldCost4OneCard", costOf(Card::COIN_DRAW, ONE)},
        {"Draw_GoldCost4TenCard", costOf(Card::COIN_DRAW, TEN)},
        {"Draw_CrystalCost4OneCard", costOf(Card::DIAMOND_DRAW, ONE)},
        {"Draw_CrystalCost4TenCard", costOf(Card::DIAMOND_DRAW, TEN)},
        {"Draw_SpecialCost4OneCard", costOf(Card::DIAMOND_DRAW, ONE)},
        {"Draw_SpecialCost4TenCard", costOf(Card::DIAMOND_DRAW, TEN)},
    };
    for (const auto& [name, price] : prices)
        Screen::setNumber(Screen::find(root, name), price);

    goldOneButton = Screen::bind(root, "Draw_GoldOneButton", this, &Self::coinDraw1CardButtonCallBack);
    goldTenButton = Screen::bind(root, "Draw_GoldTenButton", this, &Self::coinDraw10CardButtonCallBack);
    Screen::bind(root, "Draw_CrystalOneButton", this, &Self::diamondDraw1CardButtonCallBack);
    Screen::bind(root, "Draw_CrystalTenButton", this, &Self::diamondDraw10CardButtonCallBack);
    Screen::bind(root, "Draw_SpecialOneButton", this, &Self::specialDraw1CardButtonCallBack);
    Screen::bind(root, "Draw_SpecialTenButton", this, &Self::specialDraw10CardButtonCallBack);
}

Node* DrawCardLayer::getGoldOneButton() const
{
    return goldOneButton;
}

void DrawCardLayer::setSpecialDrawType()
{
    auto* player = Player::getInstance();
    // A clock that was set back starts the special's three days anew; only the moved time is stored with it.
    if (Util::beginAgainIfAhead(player->DiamondDrawTime))
        player->storeAnswer({.members = {"DiamondDrawTime"}});
    if (secondsToNextSpecial() > 0)
        return;
    // The new three days count from now and not from the old deadline. After five days away there
    // is one rotation, followed by a full three days.
    player->DiamondDrawTime = Util::now();
    player->rotateSpecialDraw();
    player->save2Flash();
}

void DrawCardLayer::setSpecialDrawDeadlineDay()
{
    const auto show = [this](const char* name, int number, float spacing) {
        auto* label = Screen::find<TextAtlas>(root, name);
        label->setCharacterOffset(spacing);
        label->setColor(DATE_COLOUR);
        Screen::setNumber(label, number);
    };
    // The player's data holds the start of the special and not its end, so the date is worked out
    // from the days left.
    const auto [month, day] = Util::getMonthAndDay(daysToNextSpecial());
    show("Draw_SpecialMonthAtlas", month, -4);
    show("Draw_SpecialDayAtlas", day, -5);
}

void DrawCardLayer::setSpecialDrawImage()
{
    const bool fiveStars = specialDrawType == Player::FIVE_STAR_DRAW;
    const int camp = Player::getInstance()->SameUnitCamp;
    const bool anyCamp = !fiveStars && camp == Player::ANY_CAMP;
    Screen::find(root, "Image_5Stars")->setVisible(fiveStars);
    Screen::find(root, ANY_CAMP_CAPTION)->setVisible(anyCamp);
    if (anyCamp) {
        // The pictures are left alone here, so the one that the layout shows stays up.
        for (const SpecialLook& look : SPECIAL_LOOKS)
            Screen::find(root, look.caption)->setVisible(false);
        return;
    }
    // A camp number outside the range has no row in the table, so the layout's pictures and
    // captions stay as they are.
    if (!fiveStars && (camp < 0 || camp >= CAMP_COUNT))
        return;
    // The five-star row comes after the camps, hence the index CAMP_COUNT. The loop compares
    // addresses, which leaves one picture and one caption visible.
    const SpecialLook* shown = &SPECIAL_LOOKS[fiveStars ? CAMP_COUNT : camp];
    for (const SpecialLook& look : SPECIAL_LOOKS) {
        Screen::find(root, look.picture)->setVisible(&look == shown);
        Screen::find(root, look.caption)->setVisible(&look == shown);
    }
}

void DrawCardLayer::showDraw10CardTip()
{
    // Remembered so that the next ten-card coin tap takes the tip down, and does so once.
    tenCardTipShown = true;
    Tutorial::showUnlockClickTip(this, goldTenButton, Tutorial::UNLOCK_ARROW, 0);
}

/// A dismissed reveal lingers unseen for a moment, and the tap that hurries after it must not buy anything.
bool DrawCardLayer::isDrawTap(TouchEventType type) const
{
    return type == TouchEventType::Ended && CardScreens::isTopScreen(this) &&
           !MainMenuScene::s_ptrMainMenu->m_ptrDrawCardEffectLayer.isOpen();
}

void DrawCardLayer::coinDraw1CardButtonCallBack(Ref*, TouchEventType type)
{
    if (!isDrawTap(type))
        return;
    handleDraw(Card::COIN_DRAW, ONE, Card::NO_SPECIAL);
    Tutorial::hideClickTip(MainMenuScene::s_ptrMainMenu);
    // A tutorial already past the draw step is not moved on by later coin draws.
    if (Tutorial::s_tutorialStep <= Tutorial::DRAW_CARD)
        Tutorial::nextStep();
}

void DrawCardLayer::coinDraw10CardButtonCallBack(Ref*, TouchEventType type)
{
    if (!isDrawTap(type))
        return;
    handleDraw(Card::COIN_DRAW, TEN, Card::NO_SPECIAL);
    // The same test put this tip up in onEnter().
    if (keepsLosing())
        Tutorial::hideClickTip(this);
    if (std::exchange(tenCardTipShown, false))
        Tutorial::hideUnlockClickTip(this, Tutorial::UNLOCK_ARROW);
}

void DrawCardLayer::diamondDraw1CardButtonCallBack(Ref*, TouchEventType type)
{
    if (isDrawTap(type))
        handleDraw(Card::DIAMOND_DRAW, ONE, Card::NO_SPECIAL);
}

void DrawCardLayer::diamondDraw10CardButtonCallBack(Ref*, TouchEventType type)
{
    if (isDrawTap(type))
        handleDraw(Card::DIAMOND_DRAW, TEN, Card::NO_SPECIAL);
}

/// Only the ten-card draw is special.
void DrawCardLayer::specialDraw1CardButtonCallBack(Ref* sender, TouchEventType type)
{
    diamondDraw1CardButtonCallBack(sender, type);
}

void DrawCardLayer::specialDraw10CardButtonCallBack(Ref*, TouchEventType type)
{
    // Passes the type copied in init(), so the purchase keeps to the special on show even if the
    // player's own has rotated since.
    if (isDrawTap(type))
        handleDraw(Card::DIAMOND_DRAW, TEN, specialDrawType);
}

void DrawCardLayer::handleDraw(Card::DrawCard kind, int count, int special)
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    auto* player = Player::getInstance();
    const bool coins = kind == Card::COIN_DRAW;
    const int cost = costOf(kind, count);
    // Nothing has changed yet at this point, so a refusal leaves cards, missions and balance as
    // they were.
    if ((coins ? player->getCoin() : player->getDiamond()) < cost) {
        Util::playSound(Sounds::BUTTON_CLICK);
        Screen::toast(hub, Z_TOAST, coins ? ToastLayer::COIN_NOT_ENOUGH : ToastLayer::DIAMOND_NOT_ENOUGH);
        return;
    }

    Util::playSound(Sounds::DRAW_CARD);
    std::vector<Card*> cards = count == ONE
                                   ? std::vector{Card::drawCard(kind, false, Card::ANY_CAMP, false, Card::ANY_STARS)}
                                   : Card::draw10Cards(kind, special);
    DailyMission::checkDailyMission(DailyMission::DRAW_CARDS, count);
    // The sure cards of a ten-card draw would otherwise always land first.
    Util::shuffle(cards);
    // The pictures keep the shuffled order, and the reveal numbers them by it: the first one lands
    // as card 1.
    std::vector<CardView*> views;
    views.reserve(cards.size());
    for (Card* card : cards)
        views.push_back(Screen::giveCard(card));
    if (coins)
        player->updateCoin(-cost);
    else
        player->updateDiamond(-cost);
    hub->refreshUI();
    // Saved after the cards are given and the price is taken, and before the reveal starts, so
    // quitting during the animation loses neither cards nor payment.
    player->save2Flash();

    DrawCardEffectLayer::reveal(views);
    // Ten cards for coins are reported as CoinDraw10 with a cost of 9000.
    platform::Analytics::spend((coins ? "CoinDraw" : "DiamondDraw") + Util::TtoS(count), 1, cost);
}

void DrawCardLayer::drawLayerCloseButtonCallBack(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    auto* hub = MainMenuScene::s_ptrMainMenu;
    hub->hideDrawCardLayer();
    hub->setCampHasCardCanEvolveSpot();
    // The tip from onEnter() may still be up if no ten-card coin draw was made.
    if (keepsLosing())
        Tutorial::hideClickTip(this);
}

} // namespace vexmoor
