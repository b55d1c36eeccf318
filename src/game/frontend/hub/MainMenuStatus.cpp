// What the hub shows of the player's record, and the clocks that change it.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/field/Mine.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/data/ResearchCenter.h"
#include "game/frontend/hub/ResourceDlgLayer.h"
#include "game/frontend/hub/ResourceShowLayer.h"
#include "game/frontend/popups/ChooseNewCardLayer.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

/// On a screen of exactly this width the player's corner is drawn smaller.
constexpr float CRAMPED_WIDTH = 854;

// The player's icon and the full resource bar get a different place when this holds; a scale of
// exactly 1 does not count as narrow.
bool isNarrow()
{
    return Screen::narrowScale() < 1;
}

bool isStaminaFull()
{
    return Player::getInstance()->Stamina >= Player::getInstance()->getFullStamina();
}

} // namespace

// The icon must be found before createNameEditBox runs, because the name label becomes its child.
// It takes no touches itself: taps go to the name button and the portrait.
void MainMenuScene::initPlayerCorner()
{
    m_ptrPlayerIcon = Screen::find<Button>(m_ptrRoot, "Button_player_icon");
    m_ptrPlayerIcon->setTouchEnabled(false);
    m_ptrNameButton = Screen::bind(m_ptrRoot, "Button_player_name", this, &MainMenuScene::buttonClickedCallback);
    m_ptrNameButton->setLocalZOrder(-1);
    Button* portrait = Screen::bind(m_ptrRoot, "Button_player_pic", this, &MainMenuScene::headIconClickedCallback);
    portrait->setLocalZOrder(-1);
    if (visibleSize().width == CRAMPED_WIDTH)
        for (Button* button : {m_ptrPlayerIcon, m_ptrNameButton, portrait})
            button->setScale(0.8f);

    createHeadIcon();
    createNameEditBox();
    // The resting place is stored after the narrow-screen shift, so it already includes it: {100,
    // 500} becomes {80, 510}.
    m_playerIconHome = m_ptrPlayerIcon->getPosition() + (isNarrow() ? Vec2(-20, 10) : Vec2());
    m_ptrPlayerIcon->setPosition(m_playerIconHome);
}

void MainMenuScene::createHeadIcon()
{
    const UnitKind kind = ChooseNewCardLayer::getFirstCardKind();
    Widget* holder = Screen::find(m_ptrRoot, "Image_player_head");
    holder->setLocalZOrder(-1);
    // Emptying the holder first lets this run again without one head piling on another.
    holder->removeAllChildren();
    Sprite* head = Sprite::create(CardView::getHeadResource(kind.camp, kind.index));
    head->setScale(0.5f);
    head->setPosition(holder->getContentSize().center());
    holder->addChild(head);
}

void MainMenuScene::createNameEditBox()
{
    Widget* marker = Screen::find(m_ptrRoot, "TextField_name");
    Screen::setOffered(marker, false);
    m_ptrNameLabel = Screen::createLabel({}, 20);
    m_ptrNameLabel->setString(Player::getInstance()->Name);
    m_ptrNameLabel->setDimensions(140, 40);
    m_ptrNameLabel->setAnchorPoint(Anchor::LEFT);
    m_ptrNameLabel->setPosition(marker->getPosition() + Vec2(-2, -9));
    m_ptrPlayerIcon->addChild(m_ptrNameLabel);
}

void MainMenuScene::headIconClickedCallback(Ref* /*sender*/, TouchEventType type)
{
    if (type == TouchEventType::Ended)
        showSettingLayer();
}

// With a cloud ID, the label shows the new name at once while the record keeps the old one until
// updateNameCallback reports success; an unchanged name returns early and spares a request.
// Without an ID the name goes straight into the record and is saved.
void MainMenuScene::renamePlayer(const std::string& name)
{
    Player* player = Player::getInstance();
    const bool inCloud = !player->ID.empty();
    if (inCloud && name == player->Name)
        return;
    // updateNameCallback takes the requested name from here, not from the answer.
    m_strPendingName = name;
    m_ptrNameLabel->setString(name);
    if (inCloud) {
        updateName(
            Util::encodeText(name), [this](bool ok, void* data) { updateNameCallback(ok, data); }, nullptr);
    } else {
        player->Name = name;
        player->save2Flash();
    }
}

void MainMenuScene::updateNameCallback(bool ok, void* /*data*/)
{
    Player* player = Player::getInstance();
    if (ok) {
        player->Name = m_strPendingName;
        // The name alone: the answer may come while another screen has a step of its own half done.
        player->storeAnswer({.members = {"Name"}});
    }
    // Runs on either outcome: after a failure it takes the label back to the old name, which the
    // record still holds.
    m_ptrNameLabel->setString(player->Name);
}

void MainMenuScene::createRankBar()
{
    m_ptrRankBar = Screen::find<LoadingBar>(m_ptrRoot, "ProgressBar_rank_bar");
    m_ptrRankLabel = Screen::find<TextAtlas>(m_ptrRoot, "AtlasLabel_rank");
    m_ptrRankLabel->setColor(Color::YELLOW);
    m_ptrRankLabel->setCharacterOffset(-1);
    m_ptrCurrentXpLabel = Screen::find<TextAtlas>(m_ptrRoot, "AtlasLabel_current_xp");
    m_ptrTotalXpLabel = Screen::find<TextAtlas>(m_ptrRoot, "AtlasLabel_total_xp");
}

void MainMenuScene::refreshRankBar()
{
    const Player* player = Player::getInstance();
    const int needed = player->getNextLevelExp();
    Screen::setNumber(m_ptrRankLabel, player->LV);
    Screen::setNumber(m_ptrCurrentXpLabel, player->CurrentLvExp);
    Screen::setNumber(m_ptrTotalXpLabel, needed);
    // Both numbers become float before the division; as integers, 30 of 120 would give 0 instead
    // of 25 percent.
    m_ptrRankBar->setPercent(static_cast<float>(player->CurrentLvExp) / static_cast<float>(needed) * 100);
}

void MainMenuScene::createResourceShowLayer()
{
    ResourceShowLayer* bar = m_ptrResourceShowLayer = ResourceShowLayer::create();
    // Centred, then moved 45 to the right: a bar 960 wide on a screen 1136 wide rests at (1136 -
    // 960) / 2 + 45 = 133. A narrow screen uses a fixed -80 instead.
    m_fullBarHome = {(visibleSize().width - bar->getContentSize().width) / 2 + 45, 0};
    if (isNarrow()) {
        m_fullBarHome = {-80, 0};
        bar->getBackButton()->setPositionX(bar->getBackButton()->getPositionX() + 40);
    }
    bar->setPosition(m_fullBarHome);
    addChild(bar, Z_FULL_BAR);
}

void MainMenuScene::createResourceDlgLayer()
{
    ResourceDlgLayer* bar = m_ptrResourceDlgLayer = ResourceDlgLayer::create();
    bar->setPosition((visibleSize().width - bar->getContentSize().width) / 2, 0);
    bar->setScale(Screen::narrowScale());
    // Starts hidden, yet refreshResourceBars and the stamina clock update it along with the full
    // bar, so its numbers keep pace while it is out of sight.
    bar->setVisible(false);
    addChild(bar, Z_COMPACT_BAR);
}

void MainMenuScene::refreshResourceBars()
{
    m_ptrResourceShowLayer->refreshUI();
    m_ptrResourceDlgLayer->refreshUI();
}

void MainMenuScene::refreshUI()
{
    // A dt of exactly 0 asks for both bars to be redrawn without moving the countdown.
    updateStaminaOnUI(0);
    refreshRankBar();
    const Player* player = Player::getInstance();
    // The mark needs both the price in diamonds and a level left to gain, so it goes out once the
    // mine reaches its highest level.
    m_ptrMineUpgradeSpot->setVisible(player->getDiamond() >= Mine::getMineLvUpCost() &&
                                     player->MineLevel < Mine::getMaxLv());
}

void MainMenuScene::tick(float dt)
{
    updateStaminaOnUI(dt);
    handleResearch();
}

void MainMenuScene::updateStaminaOnUI(float dt)
{
    Player& player = *Player::getInstance();
    if (dt == 0) {
        refreshResourceBars();
    } else if (!isStaminaFull()) {
        // The record counts the time and gives the points, so that what is shown runs out with the point it shows.
        const int stamina = player.Stamina;
        // Recovery must run before the countdown is read, or the time shown could belong to a
        // point that is already due.
        player.restoreCurrentStamina();
        m_nStaminaCountDown = player.secondsToNextStaminaPoint();
        if (player.Stamina != stamina)
            refreshResourceBars();
    } else if (--m_nStaminaCountDown <= 0) {
        // At full stamina the countdown drops by one per call and starts over at the interval
        // here, so it does not run below zero.
        m_nStaminaCountDown = Player::STAMINA_RECOVER_INTERVAL;
    }
    // With 125 seconds left this gives 2 minutes and 5 seconds.
    const int minutes = m_nStaminaCountDown / 60, seconds = m_nStaminaCountDown % 60;
    m_ptrResourceShowLayer->updateStaminaRecoverTime(minutes, seconds);
    m_ptrResourceDlgLayer->updateStaminaRecoverTime(minutes, seconds);
}

void MainMenuScene::updateStaminaTimeCountDown()
{
    // While stamina is full the countdown is left alone, so it must have been given a value
    // before, as initWidgets does with the full interval.
    if (!isStaminaFull())
        m_nStaminaCountDown = Player::getInstance()->secondsToNextStaminaPoint();
}

void MainMenuScene::initResearchData()
{
    ResearchCenter::restoreResearch();
}

void MainMenuScene::handleResearch()
{
    ResearchCenter::tickResearch();
}

} // namespace vexmoor
