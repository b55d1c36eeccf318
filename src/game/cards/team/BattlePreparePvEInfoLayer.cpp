/*
 * Shows the story stage or trial about to be fought, with its enemies, attempts, stars and stamina
 * cost, and handles sweeping a stage and buying attempts. init() reads the stage's stored attempts
 * into clearChances before filling the widgets that depend on them; trials bypass that copy and
 * ask the player's data directly. setButtonState() decides which button is offered and has to run
 * again after the attempts change. The enemies are real cards, made with the stars that the battle
 * gives them, and their pictures are placed over the layout's markers.
 */
#include "game/cards/team/BattlePreparePvEInfoLayer.h"

#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/MainGame.h"
#include "game/battle/TrialConfig.h"
#include "game/cards/CardScreens.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/cards/team/PanelStyle.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/hub/ResourceDlgLayer.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

// Prices in diamonds.
constexpr int SWEEP_PRICE = 2;
// This price and the next buy the whole daily number of attempts, not a single one.
constexpr int HARD_ATTEMPTS_PRICE = 20;
constexpr int TRIAL_ATTEMPTS_PRICE = 50;

/// A purchase puts the sweep button where the buy button was, under the finger that bought. The second touch of a
/// hurried double tap comes down within about a third of a second of the first, so for half a second the sweep button
/// takes no tap; one made a second after the purchase is meant for it, and sweeps.
constexpr float SWEEP_DEAF_SECONDS = 0.5f;
// The scheduler key that joins the two handlers: a purchase schedules it, and the sweep is refused
// while it is pending.
constexpr const char* SWEEP_DEAF = "sweepDeafAfterPurchase";

// The trial's priced difficulty is added to this, so a value of 2 costs 7 stamina.
constexpr int TRIAL_BASE_STAMINA = 5;
constexpr int STAGE_STARS = 3;
constexpr std::size_t SHOWN_ENEMIES = 6;
constexpr float ENEMY_SCALE = 0.62f;

// Orders this layer's own children: the boss mark lies over the enemy cards, the stamp over both,
// and toasts over everything else.
enum ZOrder { Z_CONTENT = 1, Z_BOSS_MARK, Z_STAMP, Z_TOAST = 999 };

struct MissionInfo {
    std::wstring name, content;
    std::string picture;
};

MissionInfo getNameAndContent()
{
    if (!MainGame::isTrial()) {
        // Stages count from 1 and the table from 0, so stage 1 reads entry 0. The picture is
        // shared by all stages of a chapter.
        const auto& [name, content] = Chapter::MISSION_NAME[Chapter::getCurStage() - 1];
        return {Chapter::isHard() ? name + L"-精英" : name, content, "chapter_" + Util::TtoS(Chapter::s_nCurChapter)};
    }
    // The hints follow a ring: riders beat footmen, shooters beat riders, and footmen beat
    // shooters. Any other type is treated as the endless trial.
    switch (TheTrialLayer::getTrialType()) {
    case TheTrialLayer::FOOTMAN:
        return {TheTrialLayer::TRIAL_FOOTMAN_NAME, L"使用骑兵克制步兵，可以更容易完成试炼！", "trial_footman"};
    case TheTrialLayer::RIDER:
        return {TheTrialLayer::TRIAL_RIDER_NAME, L"使用射手克制骑兵，可以更容易完成试炼！", "trial_rider"};
    case TheTrialLayer::SHOOTER:
        return {TheTrialLayer::TRIAL_SHOOTER_NAME, L"使用步兵克制射手，可以更容易完成试炼！", "trial_shooter"};
    default:
        return {TheTrialLayer::TRIAL_NO_END_NAME, L"试试身手，坚持越久惊喜越大哦！", "trial_endless"};
    }
}

/// Reorders the stored tables, so the battle meets the same leader that the panel shows.
void shuffleTrialEnemies()
{
    if (TheTrialLayer::isNoEndTrial()) {
        Util::shuffle(TrialConfig::TRIAL_NO_END_ENEMY.front());
        return;
    }
    // All three camps' tables for the present difficulty are shuffled, not just that of the trial
    // on show.
    for (const auto type : {TheTrialLayer::FOOTMAN, TheTrialLayer::RIDER, TheTrialLayer::SHOOTER})
        Util::shuffle(TrialConfig::getTrialEnemyCards(type, TheTrialLayer::getDifficulty()));
}

/// The stars that the battle gives them, so that their details are those of the enemies fought.
int enemyStars(bool leader)
{
    if (!MainGame::isTrial() || !TheTrialLayer::isNoEndTrial())
        return Card::getEnemyStars(leader);
    // Counts the chapters already behind the player, for leader and followers alike. In the first
    // chapter the integer division gives 0, which is raised to one star; in the third it gives 2.
    return std::max(1, (Player::getInstance()->getNormalStage() - 1) / Chapter::MISSIONS_PER_CHAPTER);
}

// Normal story stages are the ones without a daily limit.
bool attemptsAreLimited()
{
    return MainGame::isTrial() || Chapter::isHard();
}

} // namespace

bool BattlePreparePvEInfoLayer::init(BattlePreparingLayer* owner)
{
    teamSelection = owner;
    // Must come before initWidgets(), whose labels and buttons read the count.
    initClearChanceNum();
    initWidgets();
    showMissionInfo();
    return true;
}

const std::vector<UnitKind>& BattlePreparePvEInfoLayer::getEnemyCards()
{
    return MainGame::getEnemyCardsByType();
}

void BattlePreparePvEInfoLayer::initClearChanceNum()
{
    // A copy of the stored number for the current stage. The daily reset can change the original
    // while the panel is open, so the copy is read again before attempts are spent or bought.
    clearChances = Player::getInstance()->getClearChance(Chapter::getCurStage());
}

int BattlePreparePvEInfoLayer::getChanceNum() const
{
    return MainGame::isTrial() ? Player::getInstance()->getTrialChance() : clearChances;
}

int BattlePreparePvEInfoLayer::getTotalChanceNum()
{
    return MainGame::isTrial() ? Player::DAILY_TRIAL_CHANCES : Player::DAILY_CLEAR_CHANCES;
}

int BattlePreparePvEInfoLayer::getStaminaCost()
{
    return MainGame::isTrial() ? TheTrialLayer::getPricedDifficulty() + TRIAL_BASE_STAMINA
                               : Chapter::getCurStageStaminaCost();
}

int BattlePreparePvEInfoLayer::getStarNum()
{
    return Util::getStageStarNumber(Chapter::s_gameDifficulty, Chapter::getCurStage());
}

void BattlePreparePvEInfoLayer::initWidgets()
{
    root =
        Screen::loadLayout(this, "UI/BattlePreparing/BattlePreparePvEInfoLayer/BattlePreparePvEInfoLayer_1.ExportJson");
    clearButton = Screen::bind(root, "Button_clear", this, &BattlePreparePvEInfoLayer::clearButtonClicked);
    buyButton = Screen::bind(root, "Button_buy", this, &BattlePreparePvEInfoLayer::buyButtonClicked);
    // With no attempts to show, the button moves into their place.
    if (!Chapter::isHard())
        clearButton->setPositionX(clearButton->getPositionX() - 90);
    setButtonState();

    auto* chanceCaption = PanelStyle::showCaption(root, "Label_chance", CHANCE_TEXT);
    chanceCaption->setAnchorPoint(Anchor::LEFT);
    chanceCaption->setFontSize(22);
    if (attemptsAreLimited()) {
        chanceCaption->setVisible(true);
        Screen::find(root, "Image_buy_text_50")->setVisible(MainGame::isTrial());
        Screen::find(root, "Image_buy_text_20")->setVisible(!MainGame::isTrial());
        auto* separator = Screen::find(root, "Image_fenge");
        separator->setVisible(true);
        separator->setColor(PanelStyle::INK);
        PanelStyle::showNumber(root, "AtlasLabel_chance_total", -5, getTotalChanceNum());
        showChances();
    }
    PanelStyle::showCaption(root, "Label_stamina", STAMINA_TEXT);
    PanelStyle::showNumber(root, "AtlasLabel_stamine_cost", -3, getStaminaCost());
    showStars();
}

void BattlePreparePvEInfoLayer::showChances()
{
    PanelStyle::showNumber(root, "AtlasLabel_chance_left", -5, getChanceNum());
}

void BattlePreparePvEInfoLayer::showStars()
{
    const bool story = !MainGame::isTrial();
    for (int i = 1; i <= STAGE_STARS; ++i) {
        // Each place has a bright and a dark star. With two stars earned, places 1 and 2 are
        // bright and 3 is dark; in a trial both kinds are hidden.
        Screen::find(root, "Image_star_" + Util::TtoS(i))->setVisible(story && i <= getStarNum());
        Screen::find(root, "Image_star_dark_" + Util::TtoS(i))->setVisible(story && i > getStarNum());
    }
}

void BattlePreparePvEInfoLayer::setButtonState()
{
    // At most one of the two buttons is offered. A hard stage with no attempts left offers the
    // purchase; with attempts and at least one star it offers the sweep. A normal stage is never
    // used up, and a trial with attempts left offers neither.
    const bool usedUp = attemptsAreLimited() && getChanceNum() < 1;
    Screen::setOffered(buyButton, usedUp);
    Screen::setOffered(clearButton, !MainGame::isTrial() && !usedUp && getStarNum() > 0);
}

Vec2 BattlePreparePvEInfoLayer::placeOf(const std::string& widgetName) const
{
    // The labels and cards are children of this layer and not of the layout, so a marker's
    // position has to be expressed in this layer's space.
    return positionIn(this, Screen::find(root, widgetName));
}

void BattlePreparePvEInfoLayer::showMissionInfo()
{
    showNameAndContentInfo();
    showEnemyCardInfo();
}

void BattlePreparePvEInfoLayer::showNameAndContentInfo()
{
    const MissionInfo info = getNameAndContent();
    Screen::find<ImageView>(root, "Image_scene")->loadTexture("UI/BattlePreparing/Scenes/" + info.picture + ".png");
    createLabelUsingFont(info.name, 24, placeOf("Label_city_name") - Vec2(0, 3), Anchor::LEFT);
    auto* content = createLabelUsingFont(info.content, 18, placeOf("Label_city_info_limited"), Anchor::TOP_LEFT);
    content->setAlignment(TextAlign::Left);
    // Two lines of height 27 take 54 of the 60 units.
    content->setDimensions(275, 60);
    content->setLineHeight(27);

    auto* stamp = Sprite::create("enemy_team_text.png");
    stamp->setPosition(150, 167);
    stamp->setRotation(-15);
    addChild(stamp, Z_STAMP);
}

Label* BattlePreparePvEInfoLayer::createLabelUsingFont(const std::wstring& text, int fontSize, Vec2 position,
                                                       Vec2 anchor)
{
    auto* label = Screen::createLabel(text, fontSize, PanelStyle::INK);
    label->setMaxLineWidth(200);
    label->setAnchorPoint(anchor);
    label->setPosition(position);
    addChild(label, Z_CONTENT);
    return label;
}

void BattlePreparePvEInfoLayer::releaseEnemyCards()
{
    for (CardView* view : enemyViews)
        view->removeFromParent();
    enemyViews.clear();
    enemyTeam.clear();
}

void BattlePreparePvEInfoLayer::showEnemyCardInfo()
{
    releaseEnemyCards();
    // Has to happen before getEnemyCards() is read below, or the panel would show the order from
    // before the shuffle.
    if (MainGame::isTrial())
        shuffleTrialEnemies();
    for (const UnitKind kind : getEnemyCards()) {
        // The first enemy is the leader: the team is still empty when it is made. Level and stars
        // both depend on this.
        const bool leader = enemyTeam.empty();
        enemyTeam.emplace_back(
            Card::createEnemyCard(kind.camp, kind.index, Card::getEnemyLevel(leader), enemyStars(leader)));
    }

    const auto viewType = MainGame::isEndlessTrial() ? CardViewType::Unknown : CardViewType::Display;
    // The whole team is created, but the layout has places for six pictures. The place names count
    // from 1.
    for (std::size_t i = 0; i < std::min(enemyTeam.size(), SHOWN_ENEMIES); ++i) {
        auto* view = enemyTeam[i]->createCardView(viewType);
        view->setPosition(placeOf("Image_card_" + Util::TtoS(i + 1)));
        view->setScale(ENEMY_SCALE);
        addChild(view, Z_CONTENT);
        enemyViews.push_back(view);
    }
    auto* bossMark = Sprite::create("boss.png");
    // The leader's picture is the first, so the enemy list must hold at least one card.
    bossMark->setPosition(enemyViews.front()->getPosition());
    addChild(bossMark, Z_BOSS_MARK);
}

void BattlePreparePvEInfoLayer::updateClearChance(int delta)
{
    auto* player = Player::getInstance();
    // Read again so that the change applies to the stored number and not to an old copy: with 2
    // stored, -1 stores 1. The buttons are left to the caller.
    initClearChanceNum();
    clearChances += delta;
    player->setClearChance(Chapter::getCurStage(), clearChances);
    player->save2Flash();
    showChances();
}

void BattlePreparePvEInfoLayer::clearButtonClicked(Ref*, TouchEventType type)
{
    // The checks from here to the diamonds take nothing from the player, so each can simply
    // return.
    if (type != TouchEventType::Ended || getStarNum() < 1 || !CardScreens::isTopScreen(teamSelection) ||
        isScheduled(SWEEP_DEAF))
        return;
    auto* player = Player::getInstance();
    if (teamSelection->getSlotViews().empty()) {
        CardScreens::toastAtCentre(this, Z_TOAST, ToastLayer::NO_CARD);
        return;
    }
    if (player->Stamina < getStaminaCost()) {
        teamSelection->showStaminaNotEnoughPopDialog();
        return;
    }
    if (!CardScreens::requireDiamonds(SWEEP_PRICE))
        return;
    Util::playSound(Sounds::DRAW_CARD);
    // Normal stages have no count to keep. For hard ones the attempt is taken after the other
    // checks have passed, so a lack of stamina or diamonds does not cost one.
    if (Chapter::isHard()) {
        initClearChanceNum();
        if (getChanceNum() < 1) {
            CardScreens::toastAtCentre(this, Z_TOAST, ToastLayer::NO_CHANCE);
            setButtonState();
            return;
        }
        updateClearChance(-1);
        // Spending the last attempt replaces the sweep button with the buy button.
        setButtonState();
    }

    auto* hub = MainMenuScene::s_ptrMainMenu;
    // Stamina and diamonds must be taken before showGameCompleteLayer(), whose save then includes
    // them.
    player->updateStamina(-getStaminaCost(), false);
    player->updateDiamond(-SWEEP_PRICE);
    hub->updateStaminaTimeCountDown();
    teamSelection->showGameCompleteLayer(); // pays the rewards, and saves
    hub->refreshUI();
}

void BattlePreparePvEInfoLayer::buyButtonClicked(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // The daily reset may have brought the attempts back while the panel was open.
    initClearChanceNum();
    // If the attempts have come back in the meantime, nothing is charged and the lines at the end
    // just bring the panel up to date.
    if (getChanceNum() < 1) {
        const int price = MainGame::isTrial() ? TRIAL_ATTEMPTS_PRICE : HARD_ATTEMPTS_PRICE;
        if (!CardScreens::requireDiamonds(price))
            return;
        auto* player = Player::getInstance();
        // Taken before either branch saves, so the payment and the attempts are stored together.
        player->updateDiamond(-price);
        if (MainGame::isTrial()) {
            player->setTrialChance(getTotalChanceNum());
            player->save2Flash();
        } else {
            // Adds to what is stored, which is 0 once the attempts are used up, so the full daily
            // number results. It saves by itself, unlike setting the trial attempts above.
            updateClearChance(getTotalChanceNum());
        }
        auto* hub = MainMenuScene::s_ptrMainMenu;
        hub->refreshUI();
        hub->m_ptrResourceDlgLayer->showScaleAction(hub->m_ptrResourceDlgLayer->getDiamondLabel());
        scheduleOnce(SWEEP_DEAF, SWEEP_DEAF_SECONDS, [](float) {}); // the sweep only waits for it to run out
    }
    // Also needed when nothing was bought, and after a trial purchase, which does not update the
    // label itself.
    showChances();
    setButtonState();
}

} // namespace vexmoor
