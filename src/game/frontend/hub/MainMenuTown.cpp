// The town: the dial with its seven buildings, their marks, and the sky and mountains that turn behind it.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ScrollView.h"
#include "game/cards/draw/DrawCardLayer.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/ui/RotateView.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

/// Enough for a draw of ten cards.
constexpr int MARKET_TIP_COINS = 9000;

// Limits the remembered angle on either side: a stored 9 is brought back to 6.5. The clamp in
// initWidgets must come before createDial, which turns the dial to that angle.
constexpr float MAX_DIAL_DEGREES = 6.5f;
// Lies one and a half heights below the bottom edge, so a node turned about it swings along a
// shallow arc. For a dial 640 high, createDial sets y to -960 + 50 = -910, and a background band
// anchored there has its bottom edge at 50.
constexpr Vec2 PIVOT_ANCHOR{0.5f, -1.5f};
constexpr int PRESSED_TIP_TAG = 100;
constexpr int Z_PRESSED_TIP = -3;
constexpr int Z_BUILDING = 2;

struct Site {
    const char* frame;
    Vec2 position;
};

// Entry i becomes m_buildings[i], and that index is cast back to Building when the button is
// tapped. The order must therefore follow the enum, with an entry for each building.
constexpr Site SITES[]{
    {"mainmenu_castle_btn.png", {797, 407}}, {"mainmenu_mission_btn.png", {1131, 292}},
    {"mainmenu_jjc_btn.png", {247, 147}},    {"mainmenu_trial_btn.png", {1307, 114}},
    {"mainmenu_fight_btn.png", {988, 87}},   {"mainmenu_camp_btn.png", {566, 81}},
    {"mainmenu_market_btn.png", {444, 330}},
};

Sprite* addAnimation(Node* parent, const char* prefix, int frames, Vec2 position, int z, float frameSeconds = 0.08f)
{
    Sprite* sprite = Sprite::create();
    sprite->setPosition(position);
    sprite->runAction(Util::CreateAnimationAction(frames, prefix, frameSeconds, true));
    parent->addChild(sprite, z);
    return sprite;
}

/// `offset` from the point that lies at `share` of the button's width and height.
Vec2 pointOn(const Node* button, Vec2 share, Vec2 offset)
{
    // On a button of 120 by 90, a share of {5/6, 2/3} with an offset of {32, 32} gives {100 + 32,
    // 60 + 32} = {132, 92}.
    const Size size = button->getContentSize();
    return Vec2(size.width * share.x, size.height * share.y) + offset;
}

Sprite* addSpot(Node* button, Vec2 share, Vec2 offset)
{
    Sprite* spot = Sprite::create("CompleteSpot.png");
    spot->setPosition(pointOn(button, share, offset));
    spot->setVisible(false);
    button->addChild(spot);
    return spot;
}

float randomBetween(int low, int high)
{
    return static_cast<float>(Util::random(low, high));
}

// Both birds start left of the sky's origin and share one pair of offsets. The moves are relative,
// so the birds keep their distance while they go 2000 to the right in 120 seconds and 2000 back in
// another 120.
void addBirds(Node* sky)
{
    constexpr int FRAMES = 10;
    constexpr float FLIGHT_SECONDS = 120, FLIGHT_LENGTH = 2000;
    Sprite* far = addAnimation(sky, "bird_", FRAMES, Vec2{randomBetween(-200, -100), randomBetween(520, 550)}, 1);
    far->setScale(0.2f);
    Sprite* near =
        addAnimation(sky, "bird_", FRAMES, Vec2{randomBetween(-200, -100), randomBetween(450, 500)}, 1, 0.1f);
    near->setScale(0.3f);

    const Vec2 out{FLIGHT_LENGTH, randomBetween(-100, 100)};
    const Vec2 back{-FLIGHT_LENGTH, randomBetween(-100, 100)};
    for (Sprite* bird : {far, near})
        bird->runAction(
            act::repeatForever(act::sequence({act::moveBy(FLIGHT_SECONDS, out), act::moveBy(FLIGHT_SECONDS, back)})));
}

} // namespace

void MainMenuScene::initWidgets()
{
    m_ptrRoot = Screen::loadLayout(this, "UI/MainMenu/MainMenuBackground/MainMenuBackground_1.ExportJson", Z_TOWN);
    s_lastScrollPercent = std::clamp(s_lastScrollPercent, -MAX_DIAL_DEGREES, MAX_DIAL_DEGREES);
    createDial();
    createButtons();
    showUnlockTip();
    // The marks become children of the buildings, so createButtons has to run first.
    m_ptrMissionSpot = addSpot(m_buildings[MISSION], {5 / 6.0f, 2 / 3.0f}, {32, 32});
    m_ptrEvolveSpot = addSpot(m_buildings[CAMP], {0.8f, 2 / 3.0f}, {-20, 74});
    m_ptrMineUpgradeSpot = addSpot(m_buildings[CASTLE], {0.8f, 2 / 3.0f}, {-28, -10});

    m_ptrScrollPanel = Screen::find<ScrollView>(m_ptrRoot, "ScrollView_panel");
    m_ptrScrollPanel->setContentSize(visibleSize());
    m_ptrScrollPanel->setVisible(false);
    m_ptrScrollPanel->scrollToPercentHorizontal(s_lastScrollPercent, scrollPanelSeconds());

    m_ptrGrowStrongerButton =
        Screen::bind(m_ptrRoot, "Button_grow_stronger", this, &MainMenuScene::buttonClickedCallback);
    initPlayerCorner();

    // The record first catches up on recovered stamina. The countdown then gets the full interval,
    // which updateStaminaTimeCountDown replaces with the real remainder unless stamina is full.
    Player::getInstance()->restoreCurrentStamina();
    m_nStaminaCountDown = Player::STAMINA_RECOVER_INTERVAL;
    updateStaminaTimeCountDown();
}

// The largest angle gives 6.5 / 100 * 0.4 = 0.026 seconds; zero and negative angles give 0.
// resumeTutorial waits this long before it points at a building.
float MainMenuScene::scrollPanelSeconds()
{
    return std::max(0.0f, s_lastScrollPercent / 100 * 0.4f);
}

void MainMenuScene::createDial()
{
    Sprite* left = Sprite::create("UI/MainMenu/main_menu_left.png");
    Sprite* right = Sprite::create("UI/MainMenu/main_menu_right.png");
    m_ptrDial = RotateView::create(left, right);
    m_ptrDial->setPosition(visibleSize().width / 2, PIVOT_ANCHOR.y * m_ptrDial->getContentSize().height + 50);
    // The tutorial locks the dial, and needs the town's middle in view.
    if (s_bDialRemembered && Tutorial::isFinished())
        m_ptrDial->setRotation(s_lastScrollPercent);
    m_ptrRoot->addChild(m_ptrDial);

    // A wide screen sees past the ends of the turned dial.
    const auto addOutskirts = [](Sprite* half, const char* picture, Vec2 anchor, float x) {
        // Drawn behind its half and tucked 2 units under the edge so that no gap shows: the left
        // piece ends at x = 2, and the right one starts at 998 if its half is 1000 wide.
        Sprite* outskirts = Sprite::create(picture);
        outskirts->setAnchorPoint(anchor);
        outskirts->setPositionX(x);
        half->addChild(outskirts, -1);
    };
    constexpr float OVERLAP = 2;
    addOutskirts(left, "UI/MainMenu/main_menu_far_left.png", Anchor::BOTTOM_RIGHT, OVERLAP);
    addOutskirts(right, "UI/MainMenu/main_menu_far_right.png", Anchor::BOTTOM_LEFT,
                 right->getContentSize().width - OVERLAP);
}

void MainMenuScene::createButtons()
{
    for (std::size_t i = 0; i < m_buildings.size(); ++i) {
        // Both button states use the same picture, so a press is shown by the hidden tip added
        // below, which buttonClickedCallback finds by its tag. As children of the dial, the
        // buildings turn with it.
        Button* button = m_buildings[i] = Button::create(SITES[i].frame, SITES[i].frame);
        button->setPosition(SITES[i].position);
        Screen::bind(button, this, &MainMenuScene::buttonClickedCallback);
        m_ptrDial->addChild(button, Z_BUILDING);

        Sprite* tip = Sprite::create("main_menu_btn_pressed_tip.png");
        tip->setPosition(button->getContentSize().center());
        tip->setVisible(false);
        button->addChild(tip, Z_PRESSED_TIP, PRESSED_TIP_TAG);
    }
    addAnimation(m_buildings[CASTLE], "castle_flag_", 8, {85, 317}, -1);
    addAnimation(m_buildings[CAMP], "red_flag_", 8, {151, 225}, -1);
    addAnimation(m_buildings[CAMP], "red_flag_", 8, {69, 170}, 1);
    addAnimation(m_buildings[MARKET], "smoke_", 12, {56, 178}, -2);
    addAnimation(m_buildings[MARKET], "smoke_stack_", 8, {59, 139}, -1);
}

// Needs the dial, whose size and position the bands copy. The closing update(0) lines them up with
// the dial at once, so a remembered angle causes no jump on the first frame.
void MainMenuScene::createBackground()
{
    m_ptrClouds =
        createBackgroundBand("UI/MainMenu/main_menu_cloud_left.jpg", "UI/MainMenu/main_menu_cloud_right.jpg", Z_CLOUDS);
    addBirds(m_ptrClouds);
    m_ptrMountains = createBackgroundBand("UI/MainMenu/main_menu_mountain_left.png",
                                          "UI/MainMenu/main_menu_mountain_right.png", Z_MOUNTAINS);
    update(0);
}

Node* MainMenuScene::createBackgroundBand(const char* left, const char* right, int z)
{
    const Size size = m_ptrDial->getContentSize();
    Node* band = Node::create();
    band->setContentSize(size);
    band->setAnchorPoint(PIVOT_ANCHOR);
    band->setPosition(m_ptrDial->getPosition());
    addChild(band, z);

    for (const char* picture : {left, right}) {
        Sprite* half = Sprite::create(picture);
        const float inset = half->getContentSize().width / 2;
        // Comparing pointers is enough, because the loop runs over the two parameters themselves.
        // Each half touches its own edge: in a band 1400 wide, halves 700 wide have their centres
        // at 350 and 1050.
        half->setPosition(picture == left ? inset : size.width - inset, size.height / 2 - 120);
        band->addChild(half, z);
    }
    return band;
}

void MainMenuScene::update(float /*dt*/)
{
    // The clouds turn less than the mountains, which makes them look farther away: with the dial
    // at 4 degrees the mountains stand at 1 and the clouds at 0.5.
    m_ptrClouds->setRotation(m_ptrDial->getRotation() * 0.125f);
    m_ptrMountains->setRotation(m_ptrDial->getRotation() * 0.25f);
}

void MainMenuScene::setDialEnabled(bool enabled)
{
    m_ptrScrollPanel->setInertiaScrollEnabled(enabled);
    m_ptrDial->m_bCanRotate = enabled;
}

// Moves are ignored, so the pressed tip stays lit while the finger slides; an event other than
// Began puts it out. The click sounds on every Ended, but the action waits for Screen::isTap to
// accept the touch.
void MainMenuScene::buttonClickedCallback(Ref* sender, TouchEventType type)
{
    auto* button = static_cast<Widget*>(sender);
    if (type == TouchEventType::Moved)
        return;
    if (Node* tip = button->getChildByTag(PRESSED_TIP_TAG))
        tip->setVisible(type == TouchEventType::Began);
    if (type == TouchEventType::Ended)
        Util::playSound(Sounds::BUTTON_CLICK);
    if (Screen::isTap(sender, type))
        handleButtonOnEnded(button);
}

// A button that is neither the name button nor the grow-stronger button is taken for a building,
// so a new button bound to this callback needs its own branch here. Before the DRAW_CARD step the
// grow-stronger button does nothing.
void MainMenuScene::handleButtonOnEnded(Widget* button)
{
    if (button == m_ptrNameButton)
        showPickUpNameLayer();
    else if (button != m_ptrGrowStrongerButton)
        enterBuilding(static_cast<Building>(Util::indexOfVector(m_buildings, button)));
    else if (Tutorial::s_tutorialStep >= Tutorial::DRAW_CARD)
        showInhenceLayer();
}

void MainMenuScene::enterBuilding(Building building)
{
    Player* player = Player::getInstance();
    switch (building) {
    case CASTLE:
        showCastleLayer();
        break;
    case MISSION:
        // The mission screen asks for the next tip itself, once its list is built.
        if (Tutorial::isAt(Tutorial::OPEN_MISSIONS)) {
            Tutorial::hideClickTip(this);
            Tutorial::nextStep();
        }
        showMissionLayer();
        break;
    case ARENA:
        if (requireRank(ARENA_RANK)) {
            showBattlePreparingLayer(BattlePreparingType::Arena);
            acknowledgeUnlockTip(ARENA, player->ShowPvPTip);
        }
        break;
    case TRIAL:
        if (requireRank(TRIAL_RANK)) {
            showTrialLayer();
            acknowledgeUnlockTip(TRIAL, player->ShowTrialTip);
        }
        break;
    case FIGHT:
        showStageSelectLayerAtProgress();
        break;
    case CAMP:
        // The screen opens before the step advances, because the next tip may point inside it:
        // findTutorialTarget looks into m_ptrBagLayer.
        showBagLayer();
        if (Tutorial::isAt(Tutorial::OPEN_BAG))
            showNextStepTutorialInMainMenu();
        break;
    case MARKET:
        showDrawCardLayer();
        if (Tutorial::isAt(Tutorial::OPEN_DRAW))
            showNextStepTutorialInMainMenu();
        // True only on a visit that takes the badge down, so later visits do not repeat the hint
        // about drawing ten cards.
        if (acknowledgeUnlockTip(MARKET, player->DrawCardTip))
            m_ptrDrawCardLayer->showDraw10CardTip();
        break;
    case BUILDING_COUNT:
        break;
    }
}

// A level equal to the rank passes; a lower one gets a toast. The callers acknowledge the unlock
// badge only after true, so a refused tap does not use it up.
bool MainMenuScene::requireRank(int rank)
{
    if (Player::getInstance()->LV >= rank)
        return true;
    Screen::toast(this, Z_TOAST, L"需要战队等级达到" + Util::TtoWS(rank) + L"级!");
    return false;
}

// Can run repeatedly, since m_unlockTipShown keeps a badge from being added twice. A badge is due
// while its threshold is met and the record has not marked it as seen: the market's comes at 9000
// coins, not at 8999.
void MainMenuScene::showUnlockTip()
{
    const auto badge = [this](Building building, bool due, Vec2 fromTopRight) {
        if (!due || m_unlockTipShown[building])
            return;
        m_unlockTipShown[building] = true;
        Tutorial::showUnlockClickTip(m_buildings[building],
                                     pointOn(m_buildings[building], Anchor::TOP_RIGHT, fromTopRight));
    };
    const Player* player = Player::getInstance();
    badge(ARENA, player->LV >= ARENA_RANK && !player->ShowPvPTip, {-89, -10});
    badge(TRIAL, player->LV >= TRIAL_RANK && !player->ShowTrialTip, {-4, -61});
    badge(MARKET, player->getCoin() >= MARKET_TIP_COINS && !player->DrawCardTip, {-23, -19});
}

// Takes the record's own flag by reference, so setting it before save2Flash puts it into the save.
// Without a badge on show nothing changes: entering the market with 500 coins leaves its badge
// free to appear later.
bool MainMenuScene::acknowledgeUnlockTip(Building building, bool& acknowledged)
{
    if (acknowledged || !m_unlockTipShown[building])
        return false;
    acknowledged = true;
    Player::getInstance()->save2Flash();
    Tutorial::hideUnlockClickTip(m_buildings[building]);
    m_unlockTipShown[building] = false;
    return true;
}

void MainMenuScene::setMissionButtonCompleteSpot()
{
    m_ptrMissionSpot->setVisible(DailyMission::checkHasCompleteMission(DailyMission::ANY) ||
                                 PrimeMission::checkHasCompleteMission(PrimeMission::ANY));
}

void MainMenuScene::setCampHasCardCanEvolveSpot()
{
    const CardList& cards = Player::getInstance()->CardInBox;
    // An empty box gives false and hides the mark; otherwise the search stops at the first card
    // that can evolve.
    m_ptrEvolveSpot->setVisible(std::ranges::any_of(cards, [](const Card* card) { return card->canCardEvovle(); }));
}

} // namespace vexmoor
