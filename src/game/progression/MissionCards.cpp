// The cards of the mission screen.

#include "game/progression/MissionLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/data/Chapter.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {
namespace {

constexpr Color RUST{189, 78, 30};
constexpr Rgba SHADOW{104, 58, 21, 255};
// On a daily card the go-to button stands at the same spot as the reward button but is added at 0,
// so the reward button is drawn above it.
constexpr int Z_REWARD_BUTTON = 2;
// The pitch is the distance between the middles of two cards in a column. Up to three cards add no
// height to the list; each further one adds one pitch.
constexpr int CARD_PITCH = 170, CARDS_IN_VIEW = 3;

/// An icon in the card's bottom line, and where its amount stands from the icon's right edge.
struct RewardLook {
    const char* icon;
    float x;
    Vec2 amountOffset;
    float shadow;
};
// Experience and coins share a card, so they need different x values. A login or prime card shows
// a single reward and can reuse the left place.
constexpr RewardLook EXPERIENCE{"mission_xp.png", 290, {28, -2}, 1};
constexpr RewardLook COINS{"coin.png", 420, {38, -2}, 1};
constexpr RewardLook LOGIN_STAMINA{"physical_power.png", 290, {28, -3}, 2};
constexpr RewardLook LOGIN_DIAMONDS{"diamond_dlg.png", 290, {34, -3}, 2};
constexpr RewardLook PRIME_DIAMONDS{"diamond.png", 275, {28, -2}, 1};

// The position is that of the text's left edge. Callers that change the anchor afterwards, as
// addReward and buildPrimeMissionButtons do, keep the point but make the text grow from it in
// another direction.
Label* addLabel(Node* card, std::wstring_view text, int fontSize, Vec2 position, Color color = Color::WHITE)
{
    Label* label = Screen::createLabel(text, fontSize, color);
    label->setAnchorPoint(Anchor::LEFT);
    label->setPosition(position);
    card->addChild(label);
    return label;
}

// The card is a button only for its picture: its own touch is switched off, and taps are meant for
// the buttons added on it later.
Button* createCard(const std::string& icon, const std::wstring& title, const std::string& description, bool done)
{
    auto* card = Button::create("MisstionButton.png");
    card->setTouchEnabled(false);
    const Size size = card->getContentSize();

    auto* board = Sprite::create("misssion_board.png");
    // The x is worked out from the board's own width so that its left edge stays 30 from the
    // card's, whatever the picture's size.
    board->setPosition(board->getContentSize().width / 2 + 30, size.height / 2 - 6);
    card->addChild(board);
    auto* picture = Sprite::create(icon);
    picture->setPosition(board->getContentSize().center());
    board->addChild(picture);

    addLabel(card, title, 30, {185, 117}, RUST);
    // Created empty because addLabel takes wide text, while the description is already UTF-8 and
    // goes in through setString.
    Label* task = addLabel(card, {}, 25, {185, 79});
    task->setString(description);
    task->enableShadow(SHADOW, {2, -2});
    addLabel(card, L"奖励:", 25, {190, 38});

    auto* seal = Sprite::create("mission_getreword.png");
    seal->setPosition(size.width - seal->getContentSize().width / 2 - 40, size.height / 2 + 25);
    seal->setVisible(done);
    card->addChild(seal);
    return card;
}

void addReward(Node* card, const RewardLook& look, int amount)
{
    auto* icon = Sprite::create(look.icon);
    icon->setPosition(look.x, 40);
    card->addChild(icon);

    // The offset counts from the icon's right edge, not its middle. A coin icon 40 wide at x 420
    // has its edge at 440, so the amount is centred at 478, and at 40 - 2 = 38 in height.
    const Vec2 edge = icon->getPosition() + Vec2(icon->getContentSize().width / 2, 0);
    Label* label = addLabel(card, L"+" + Util::TtoWS(amount), 28, edge + look.amountOffset);
    label->setAnchorPoint(Anchor::CENTER);
    label->enableShadow(SHADOW, {look.shadow, -look.shadow});
}

void addDailyRewards(Node* card, const DailyMission& mission)
{
    // The first number is stamina, diamonds or experience depending on the type; the second is
    // used only where coins are shown, so the login missions ignore it.
    const auto [amount, coins] = mission.getMissionDoneReward();
    if (mission.m_type == DailyMission::LOGIN_STAMINA) {
        addReward(card, LOGIN_STAMINA, amount);
    } else if (mission.m_type == DailyMission::LOGIN_DIAMONDS) {
        addReward(card, LOGIN_DIAMONDS, amount);
    } else {
        addReward(card, EXPERIENCE, amount);
        addReward(card, COINS, coins);
    }
}

Label* addProgress(Node* card, int progress, int goal, Vec2 position)
{
    return addLabel(card, Util::TtoWS(progress) + L" / " + Util::TtoWS(goal), 29, position, RUST);
}

Button* addButton(Node* card, const char* picture, int z)
{
    auto* button = Button::create(picture);
    button->setAnchorPoint({0, 0});
    button->setPosition(670, 15);
    card->addChild(button, z);
    return button;
}

Button* addRewardButton(Node* card)
{
    return addButton(card, "mission_getrewordButton.png", Z_REWARD_BUTTON);
}

bool asksForStage(const PrimeMission& mission)
{
    return mission.m_type == PrimeMission::NORMAL_STAGES || mission.m_type == PrimeMission::HARD_STAGES;
}

// A stage mission ends in a stage name, the others carry numbers. The goal counts stages from one
// and the name lookup from zero: goal 1 asks for name 0, and a goal beyond STAGE_COUNT is held at
// the last stage.
std::string describeGoal(const PrimeMission& mission)
{
    std::string text = Util::ws2Utf8(MissionLayer::PRIMEMISSION_BUTTON_STRINGS[mission.m_type]);
    const int goal = mission.getMissionGoal();
    if (asksForStage(mission))
        return text + Chapter::getStageNameByStageNumber(std::min(goal, Chapter::STAGE_COUNT) - 1);

    constexpr std::string_view PLACEHOLDER = "%d";
    // Each number takes the first placeholder still left, so the goal must come before the star
    // tier. With goal 5 and tier 3, "获得%d张%d星卡牌" becomes "获得5张3星卡牌"; a text with one placeholder
    // takes the goal and the tier is dropped.
    for (const int number : {goal, mission.getStarTier()})
        if (const auto place = text.find(PLACEHOLDER); place != std::string::npos)
            text.replace(place, PLACEHOLDER.size(), Util::TtoS(number));
    return text;
}

} // namespace

// Runs from the action that queueBuilding started, after rows was emptied. The rows pushed here
// are therefore the whole list, in the order of the missions given, and none refers to a card that
// removeAllChildren takes away.
void MissionLayer::buildDailyMissionButtons(const std::vector<DailyMission*>& missions)
{
    scrollView->removeAllChildren();
    for (DailyMission* mission : missions) {
        const auto type = mission->m_type;
        const bool done = mission->checkIfMissionDone();
        Button* card = createCard(MISSION_PIC_NAMES[type], MISSION_BUTTON_TITLE_STRINGS[type],
                                  Util::ws2Utf8(MISSION_BUTTON_STRINGS[type]), done);
        addDailyRewards(card, *mission);
        addProgress(card, mission->m_nProgress, mission->getMissionGoal(), {720, 90})->setVisible(!done);

        Button* goTo = addButton(card, "Mission_GoToButton.png", 0);
        Screen::bind(goTo, this, &MissionLayer::missionGoToButtonCallBack);
        Screen::setOffered(goTo, !done);
        Button* reward = addRewardButton(card);
        Screen::bind(reward, this, &MissionLayer::missionButtonCallBack);
        reward->setVisible(done);
        rows.push_back({.daily = mission, .card = card, .rewardButton = reward, .goToButton = goTo});
    }
    addButtons2ScrollView(rows);
}

void MissionLayer::buildPrimeMissionButtons(const std::vector<PrimeMission*>& missions)
{
    scrollView->removeAllChildren();
    for (PrimeMission* mission : missions) {
        const auto type = mission->m_type;
        const bool done = mission->checkIfMissionDone();
        Button* card = createCard(PRIMEMISSION_PIC_NAMES[type], PRIMEMISSION_BUTTON_TITLE_STRINGS[type],
                                  describeGoal(*mission), done);
        // The same constant that getMissionReword pays, so the card and the payment cannot drift
        // apart.
        addReward(card, PRIME_DIAMONDS, PrimeMission::DIAMOND_REWARD);

        // A stage is one thing to clear, however many lie before it.
        const auto [reached, goal] =
            asksForStage(*mission) ? std::pair(0, 1) : std::pair(mission->m_nProgress, mission->getMissionGoal());
        Label* progress = addProgress(card, reached, goal, {820, 120});
        // Anchored at its right end, so longer numbers grow to the left, away from the card's
        // edge.
        progress->setAnchorPoint(Anchor::RIGHT);
        progress->setVisible(!done);

        Button* reward = addRewardButton(card);
        Screen::bind(reward, this, &MissionLayer::primeDetailButtonCallBack);
        reward->setVisible(done);
        rows.push_back({.prime = mission, .card = card, .rewardButton = reward});
    }
    addButtons2ScrollView(rows);
}

void MissionLayer::addButtons2ScrollView(const std::vector<Row>& cards)
{
    const Size view = scrollView->getContentSize();
    // The count is made signed before the subtraction; unsigned, a single card would wrap round to
    // a huge number instead of giving -2. The maximum then keeps a short list from making the
    // container lower than the view.
    const int beyondView = std::max(0, static_cast<int>(cards.size()) - CARDS_IN_VIEW);
    const float height = std::trunc(view.height - 10) + static_cast<float>(CARD_PITCH * beyondView);
    scrollView->setInnerContainerSize({std::trunc(view.width), height});
    // The missions that can be claimed come first, so a new list is shown from its start.
    scrollView->jumpToPercentVertical(0);

    // Cards are placed from the top down, with y growing upwards. In a view 530 high, five cards
    // give 520 + 2 * 170 = 860, so they stand at 770, 600, 430, 260 and 90.
    float y = height - 90;
    for (const Row& row : cards) {
        row.card->setPosition(445, y);
        scrollView->addChild(row.card);
        y -= CARD_PITCH;
    }
}

} // namespace vexmoor
