// Which parts of the result screen each kind of result shows, and where.

#include "game/battle/result/GameCompleteLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/data/Player.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

namespace vexmoor {

using enum GameCompleteLayer::GameCompleteType;
using namespace BattleWidgets;

namespace {

constexpr Color LIGHT_COLOR{255, 217, 0};
constexpr float DIGIT_SPACING = -2;

} // namespace

Widget* GameCompleteLayer::widget(const char* name) const
{
    // Callers use the result without a check, so each name passed in has to exist in the layout
    // file.
    return Screen::find(m_ptrRoot, name);
}

void GameCompleteLayer::showWidgets(std::initializer_list<const char*> names, bool visible) const
{
    for (const char* name : names)
        widget(name)->setVisible(visible);
}

void GameCompleteLayer::raiseWidgets(std::initializer_list<const char*> names, float points) const
{
    // The shift is relative, so a second call for the same widget adds to the first.
    for (const char* name : names)
        widget(name)->setPositionY(widget(name)->getPositionY() + points);
}

/// Where a widget stands, in this layer's coordinates.
Vec2 GameCompleteLayer::placeOf(const Node* part) const
{
    return positionIn(this, part);
}

void GameCompleteLayer::initWidgets()
{
    m_ptrRoot = Screen::loadLayout(this, "Game/GameCompleteLyer/GameCompleteLayer_1.ExportJson");
    // Continue and close share one handler, as do the castle and card upgrade buttons. Which of
    // each pair is on screen is settled in setWidgetsByType.
    m_ptrContinueButton = Screen::bind(m_ptrRoot, "Button_continue", this, &GameCompleteLayer::continueButtonClicked);
    Screen::bind(m_ptrRoot, "Button_close_button", this, &GameCompleteLayer::continueButtonClicked);
    Screen::bind(m_ptrRoot, "Button_upgrade", this, &GameCompleteLayer::upgradeCastleButtonClicked);
    Screen::bind(m_ptrRoot, "Button_upgrade_card", this, &GameCompleteLayer::upgradeCastleButtonClicked);
    Screen::bind(m_ptrRoot, "Button_envolve", this, &GameCompleteLayer::drawCardButtonClicked);

    m_ptrXpLabel = findDigits(m_ptrRoot, "AtlasLabel_xp", DIGIT_SPACING);
    m_ptrCoinLabel = findDigits(m_ptrRoot, "AtlasLabel_total_coin", DIGIT_SPACING);
    m_ptrDiamondLabel = findDigits(m_ptrRoot, "AtlasLabel_total_diamond", DIGIT_SPACING);
    m_ptrRankLabel = findDigits(m_ptrRoot, "AtlasLabel_rank", DIGIT_SPACING);

    // Names in the layout count from 1 and the containers from 0, so "Image_star_1" becomes
    // m_vStars[0]. Stars and card places start hidden, since what was earned is not known until
    // onEnter.
    const auto findHidden = [this](const char* prefix, int number) {
        Widget* found = Screen::find(m_ptrRoot, prefix + Util::TtoS(number));
        found->setVisible(false);
        return found;
    };
    for (int slot = 1; slot <= Player::MAX_CARD_SLOTS; ++slot)
        m_vCardPlaces.push_back(findHidden("Image_card_", slot));
    for (int star = 1; star <= MAX_STARS; ++star)
        m_vStars[star - 1] = findHidden("Image_star_", star);
    // The bar's picture stays hidden for good: it only marks the place where createRankBar puts
    // the real bar.
    showWidgets({"Image_drop_card_1", "Image_xp_bar"}, false);

    // 60 degrees a second, a full turn every 6 seconds, for as long as the screen lives.
    for (const char* name : {"Image_pve_win_texiao", "Image_win_texiao"})
        widget(name)->runAction(act::repeatForever(act::rotateBy(1, 60)));
    // The lights swell and shrink in a cycle of 4 seconds, behind their siblings. On a defeat
    // setFailTitlesAndButtons gives the second one another colour and depth.
    for (const char* name : {"Image_pve_light", "Image_yellow_light"}) {
        Widget* light = widget(name);
        light->setLocalZOrder(-1);
        light->setColor(LIGHT_COLOR);
        light->runAction(act::repeatForever(act::sequence({act::scaleTo(2, 0.8f), act::scaleTo(2, 1.4f)})));
    }
}

void GameCompleteLayer::hideAllWidgets()
{
    // Each branch of setWidgetsByType only adds to an empty screen. A widget meant for some
    // results but not others therefore belongs in this list, or it shows on all of them.
    showWidgets({"Image_win_texiao", "Image_pve_win_title", "Image_star_calculate", "Image_drop_card_bg",
                 "Image_title_lose", "Button_envolve", "Button_upgrade_card", "Button_upgrade", "Image_clear_title",
                 "Image_win_title", "Image_lose_tip", "Image_game_time", "Image_game_best_time", "Image_clear_bg",
                 "Image_reward_win_board", "Image_reward_lose_board", "Button_continue", "Button_close_button",
                 "Image_pvp_score"},
                false);
}

void GameCompleteLayer::setWidgetsByType()
{
    hideAllWidgets();
    m_ptrContinueButton->setVisible(true);
    // An arena battle changes a score and not the rank's experience, so one label takes the
    // other's place.
    if (isInBattlePvP()) {
        showWidgets({"Image_pvp_score"});
        showWidgets({"Image_xp"}, false);
    }
    if (isInEndlessTrial()) {
        showNoEndRecords();
        raiseWidgets({"Image_win_texiao"}, 20);
    }

    // The order of the tests matters. Defeats go first, then wins with stars, then the sweep,
    // which leaves arena wins and endless wins for the last branch.
    if (isDefeat()) {
        if (isInEndlessTrial())
            raiseWidgets({"Image_title_lose"}, 20);
        // Also lifts the root, so everything placed relative to it moves up as well, including the
        // lose title that an endless defeat has already raised by 20.
        setFailTitlesAndButtons();
        // The arena button leads to the bag, the other to the castle.
        showWidgets({isInBattlePvP() ? "Button_upgrade_card" : "Button_upgrade"});
    } else if (earnsStars()) {
        showWidgets({"Image_pve_win_title", "Image_drop_card_bg", "Image_star_calculate", "Image_reward_win_board"});
    } else if (isInPvEClear()) {
        showWidgets(
            {"Image_clear_title", "Image_win_texiao", "Image_drop_card_bg", "Image_clear_bg", "Button_close_button"});
        showWidgets({"Image_drop_text", "Image_fenge"}, false);
        // The light is laid out for another title, so it is moved behind the one a sweep shows.
        widget("Image_win_texiao")->setPosition(widget("Image_clear_title")->getPosition());
        m_ptrRoot->setPositionY(m_ptrRoot->getPositionY() + 30);
    } else {
        showWidgets({"Image_win_title", "Image_win_texiao", "Image_reward_win_board"});
        // An arena win drops no card, so the card panel stays hidden.
        if (isInBattlePvP())
            raiseWidgets({"Button_continue", "Image_win_texiao"}, 20);
        else
            showWidgets({"Image_drop_card_bg"});
    }
}

void GameCompleteLayer::setFailTitlesAndButtons()
{
    showWidgets(
        {"Image_title_lose", "Image_win_texiao", "Image_lose_tip", "Image_reward_lose_board", "Button_envolve"});
    // Replaces the colour and the depth of -1 set in initWidgets, and so has to run after it.
    Widget* light = widget("Image_yellow_light");
    light->setColor(DEFEAT_COLOR);
    light->setLocalZOrder(1);
    // Brings the continue button level with the upgrade button, whose height comes from the
    // layout.
    m_ptrContinueButton->setPositionY(widget("Button_upgrade")->getPositionY());
    m_ptrRoot->setPositionY(m_ptrRoot->getPositionY() + 30);
}

void GameCompleteLayer::showNoEndRecords()
{
    const auto showTime = [this](const char* minuteName, const char* secondName, int seconds) {
        // Splits the time into whole minutes and the rest: 135 seconds show as 2 and 15.
        findDigits(m_ptrRoot, minuteName, DIGIT_SPACING, seconds / 60);
        findDigits(m_ptrRoot, secondName, DIGIT_SPACING, seconds % 60);
        showWidgets({minuteName, secondName});
    };
    showTime("AtlasLabel_minute", "AtlasLabel_second", EnemyCreateManager::getInstance()->m_nBattleSeconds);
    // Runs from init, before onEnter stores a new best time, so even a record run is shown beside
    // the time it has beaten.
    showTime("AtlasLabel_best_minute", "AtlasLabel_best_second", Player::getInstance()->NoEndTrialBestTime);
    showWidgets({"Image_second_text", "Image_game_time", "Image_best_second_text", "Image_game_best_time"});
}

float GameCompleteLayer::getRankShare()
{
    const Player* player = Player::getInstance();
    // With 30 of 120 points the share is 0.25. The next level's need must not be zero.
    return static_cast<float>(player->CurrentLvExp) / static_cast<float>(player->getNextLevelExp());
}

void GameCompleteLayer::createRankBar()
{
    // Starts at the share held before this result, because the experience is added later, in
    // onEnter.
    m_ptrRankBar = createFillBar(Sprite::create("game_complete_rank_xp_bar.png"));
    m_ptrRankBar->setPosition(placeOf(widget("Image_xp_bar")));
    m_ptrRankBar->setPercentage(getRankShare() * 100);
    addChild(m_ptrRankBar, Z_RANK_BAR);
}

} // namespace vexmoor
