/*
 * Turns a dialog kind and an optional number into a node that holds the dialog's text. The plain
 * questions and notices get one wrapped label; the kinds in `TITLES` get a title with one or two
 * reward lines below it, whose amounts come from the mission data or the caller. The kind travels
 * in the node's tag, from which `PopDialogLayer` later picks the sound of its OK button. Building
 * the gift code body also empties the totals that it shows.
 */
#include "game/ui/PopDialogContentFactory.h"

#include "engine/text/Label.h"
#include "game/data/DailyMission.h"
#include "game/data/Player.h"
#include "game/data/PrimeMission.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

#include <map>

namespace vexmoor {

namespace {

using Kind = PopDialogContentFactory::PopDialogType;

constexpr int FONT_SIZE = 26;
constexpr Color INK{126, 81, 22};
constexpr Size WRAPPED_BOX{350, 110};
// Positions are relative to the body node, so 0, 0 is the point at which the dialog places the
// body.
constexpr Vec2 WRAPPED_POSITION{0, 10}, TITLE_POSITION{0, 60}, REWARD_POSITION{0, 5};
constexpr Vec2 EXP_POSITION{-80, 5}, COINS_POSITION{110, 5};

// An entry here also makes a kind valid: one that has neither its own case in `createContent` nor
// a title here yields no body.
const std::map<Kind, const wchar_t*> TITLES{
    {Kind::DAILY_NORMAL_STAGES, L"完成：通关10次普通关卡"},
    {Kind::DAILY_HARD_STAGES, L"完成：通关3次精英关卡"},
    {Kind::DAILY_ARENA, L"完成：3次竞技场战斗"},
    {Kind::DAILY_TRIAL, L"完成：3次试炼战斗"},
    {Kind::DAILY_EVOLVE, L"完成：1次卡牌进化"},
    {Kind::DAILY_DRAW_CARDS, L"完成：3次抽卡"},
    {Kind::DAILY_UPGRADE, L"完成：升级主城或矿2次"},
    {Kind::DAILY_LOGIN_STAMINA, L"完成：登录送体力"},
    {Kind::DAILY_LOGIN_DIAMONDS, L"完成：每日钻石"},
    {Kind::SELL_CARD, L"确认出售这张卡牌?"},
    {Kind::PRIME_NORMAL_STAGE, L"完成：通关普通关卡"},
    {Kind::PRIME_HARD_STAGE, L"完成：通关精英关卡"},
    {Kind::PRIME_STAR_CARDS, L"完成：获得卡牌"},
    {Kind::PRIME_CASTLE_LEVEL, L"完成：升级主城"},
    {Kind::PRIME_MINE_LEVEL, L"完成：升级矿场"},
    {Kind::PRIME_KILL_ENEMIES, L"完成：奋勇杀敌"},
    {Kind::PRIME_TEAM_LEVEL, L"完成：战队升级"},
};

Label* addLine(Node* body, const std::wstring& text, Vec2 position)
{
    Label* label = Screen::createLabel(text, FONT_SIZE, INK);
    label->setPosition(position);
    body->addChild(label);
    return label;
}

void addWrapped(Node* body, const std::wstring& text, Vec2 position = WRAPPED_POSITION)
{
    addLine(body, text, position)->setDimensions(WRAPPED_BOX.width, WRAPPED_BOX.height);
}

// Only for the daily kinds, whose order gives the mission type by subtraction: `DAILY_ARENA` is 8
// and `DAILY_NORMAL_STAGES` is 6, so the type is 2. The two login rewards are read through the
// default part too, though they are shown as stamina and diamonds.
std::wstring dailyReward(Kind kind, DailyMission::DailyRewordType part = DailyMission::REWARD_EXP)
{
    const auto type = static_cast<DailyMission::DailyMissionType>(kind - Kind::DAILY_NORMAL_STAGES);
    return Util::TtoWS(DailyMission::getMissionReward4PopLayer(type, part));
}

/// The time that one point of stamina takes to come back, in minutes and seconds.
std::wstring recoveryInterval()
{
    constexpr int SECONDS_PER_MINUTE = 60;
    const int minutes = Player::STAMINA_RECOVER_INTERVAL / SECONDS_PER_MINUTE;
    const int seconds = Player::STAMINA_RECOVER_INTERVAL % SECONDS_PER_MINUTE;
    // A part that is zero is left out: 90 seconds read 1分30秒, 300 seconds just 5分.
    return (minutes > 0 ? Util::TtoWS(minutes) + L"分" : L"") + (seconds > 0 ? Util::TtoWS(seconds) + L"秒" : L"");
}

/// What the gift codes have paid since it was last shown.
std::wstring takeGiftAmounts()
{
    // Reading a total resets it, so a second call with no new gift in between returns an empty
    // text.
    const int coins = std::exchange(SettingLayer::s_nCoinCount, 0);
    const int diamonds = std::exchange(SettingLayer::s_nDiamondCount, 0);
    const std::wstring card = std::exchange(SettingLayer::s_strCardName, {});
    std::wstring text;
    const auto add = [&text](const std::wstring& part) { text += (text.empty() ? L"" : L"，") + part; };
    if (coins > 0)
        add(Util::TtoWS(coins) + L"金币");
    if (diamonds > 0)
        add(Util::TtoWS(diamonds) + L"钻石");
    if (!card.empty())
        add(card);
    return text;
}

void addRewardLines(Node* body, Kind kind, const std::wstring& amount)
{
    // The kinds below the daily ones would pass this test too, but they have their own cases in
    // `createContent` and never get here. The last branch serves the `PRIME_` kinds, which all pay
    // the same amount.
    if (kind <= Kind::DAILY_UPGRADE) {
        addLine(body, L"奖励战队经验:" + dailyReward(kind), EXP_POSITION);
        addLine(body, L"金币:" + dailyReward(kind, DailyMission::REWARD_COINS), COINS_POSITION);
    } else if (kind == Kind::DAILY_LOGIN_STAMINA) {
        addLine(body, L"获得体力:" + dailyReward(kind), REWARD_POSITION);
    } else if (kind == Kind::DAILY_LOGIN_DIAMONDS) {
        addLine(body, L"获得钻石:" + dailyReward(kind), REWARD_POSITION);
    } else if (kind == Kind::SELL_CARD) {
        addLine(body, L"售价:" + amount + L"金币", REWARD_POSITION);
    } else {
        addLine(body, L"获得钻石:" + Util::TtoWS(PrimeMission::DIAMOND_REWARD), REWARD_POSITION);
    }
}

} // namespace

Node* PopDialogContentFactory::createContent(PopDialogType kind, int value)
{
    Node* body = Node::create();
    body->setTag(kind);
    const std::wstring amount = Util::TtoWS(value);
    switch (kind) {
    case BUY_STAMINA:
        addWrapped(body, L"是否花50钻石购买50体力？\n（每" + recoveryInterval() + L"回复1点）");
        break;
    case EVOLVE_MATERIAL_SHORT:
        addWrapped(body, L"进阶材料不足", {0, 0});
        break;
    case BUY_CARD_SLOT:
        addWrapped(body, L"是否购买卡槽？需要花费" + amount + L"金币");
        break;
    case SIGN_IN_COINS:
    case SIGN_IN_DIAMONDS:
        addWrapped(body, L"恭喜你获得签到奖励：\n" + amount + (kind == SIGN_IN_COINS ? L"金币" : L"钻石"));
        break;
    case GIFT_CODE_REWARD:
        addWrapped(body, L"领取：" + takeGiftAmounts(), {0, -10});
        break;
    case CONFIRM_EXIT:
        addWrapped(body, L"确认退出游戏？");
        break;
    default:
        if (!TITLES.contains(kind))
            return nullptr;
        addLine(body, TITLES.at(kind), TITLE_POSITION);
        addRewardLines(body, kind, amount);
    }
    return body;
}

} // namespace vexmoor
