/*
 * Works out the arena chances regained since a stored start, counts down to the next one, sells
 * packs of chances and opens the rankings. The count and the start live in Player, while
 * secondsLeft holds the rest of the current wait and drops by one at each tick. The regained
 * chances are credited before the widgets that show them are built, and again in
 * refreshPvPChanceNum; ticks, purchases and spent chances go through setPvPChanceNum instead,
 * which saves. The rankings take two network answers in a row, and the rank button stays disabled
 * until the chain has ended.
 */
#include "game/cards/team/BattlePreparePvPInfoLayer.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/cards/CardScreens.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/cards/team/PanelStyle.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/progression/RankingLayer.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>
#include <functional>

namespace vexmoor {
namespace {

// The wait for one chance: an empty count is full again after 10 * 1800 = 18000 seconds, which is
// five hours.
constexpr int RECOVER_SECONDS = 1800;
constexpr int PACK_PRICE = 50; ///< diamonds
constexpr int PACK_CHANCES = 5;
constexpr int Z_TOAST = 1;

/// The gear score of an even team at that team level.
std::int64_t expectedGearScore(int level)
{
    constexpr int STEEPER_FROM = 16;
    std::int64_t score = std::int64_t{1000} * level;
    // Up to level 16 the loop does not run and a level is worth 1000. Beyond that the extra per
    // level grows by 500 until it reaches 3000 at level 22, so level 18 gives 18000 + 500 + 1000 =
    // 19500.
    for (int k = 1; k <= level - STEEPER_FROM; ++k)
        score += std::min(500 * k, 3000);
    return score;
}

} // namespace

bool BattlePreparePvPInfoLayer::init(BattlePreparingLayer* owner)
{
    teamSelection = owner;
    initPvPChanceNumber();
    initWidgets();
    schedule("updatePvpRecoverTime", 1, [this](float seconds) { updatePvpRecoverTime(seconds); });
    return true;
}

void BattlePreparePvPInfoLayer::initPvPChanceNumber()
{
    auto* player = Player::getInstance();
    // A clock that was set back starts the wait anew, and takes nothing away. The moved start is stored with the
    // chances, which an earlier look may have brought back in memory only against the start that it replaces; nothing
    // else is, for the panel may open while another screen holds a step of its own half done.
    if (Util::beginAgainIfAhead(player->PvPRcvStartTime))
        player->storeAnswer({.members = {"PvPRcvStartTime", "PvPChanceNum"}});
    const std::int64_t now = Util::now();
    const std::int64_t regained = (now - player->PvPRcvStartTime) / RECOVER_SECONDS;
    // A count that is already full ends here too, as nothing is missing. The old start may stay,
    // because setPvPChanceNum sets a new one when the count leaves the maximum.
    if (regained >= MAX_PVP_CHANCE_NUM - player->PvPChanceNum) {
        player->PvPChanceNum = MAX_PVP_CHANCE_NUM;
        return;
    }
    // Fewer than the chances missing, and less than one wait left.
    player->PvPChanceNum += static_cast<int>(regained);
    // Moving the start by whole waits keeps the part already waited. With 7 chances and a start
    // 4000 seconds ago, 2 are regained, the start moves by 3600 and 1800 - 400 = 1400 seconds are
    // left.
    player->PvPRcvStartTime += regained * RECOVER_SECONDS;
    secondsLeft = static_cast<int>(RECOVER_SECONDS - (now - player->PvPRcvStartTime));
}

void BattlePreparePvPInfoLayer::initWidgets()
{
    auto* root =
        Screen::loadLayout(this, "UI/BattlePreparing/BattlePreParePvPInfoLayer/BattlePreParePvPInfoLayer_1.ExportJson");
    rankButton = Screen::bind(root, "Button_rank", this, &BattlePreparePvPInfoLayer::rankButtonClicked);
    buyButton = Screen::bind(root, "Button_buy", this, &BattlePreparePvPInfoLayer::buyButtonClicked);

    const auto showRecord = [root](const char* caption, const std::wstring& text, const char* number, int value) {
        PanelStyle::showCaption(root, caption, text)->setFontSize(28);
        PanelStyle::showNumber(root, number, -2, value, Color::WHITE);
    };
    const auto* player = Player::getInstance();
    showRecord("Label_win_times", WIN_TIMES, "AtlasLabel_win_times", player->PvPTotalWinTimes);
    showRecord("Label_my_lose_times", LOSE_TIMES, "AtlasLabel_lose_times", player->PvPTotalLoseTimes);
    showRecord("Label_my_total_score", TOTAL_SCORE, "AtlasLabel_total_score", player->Score);
    showRecord("Label_my_weekly_score", WEEKLY_SCORE, "AtlasLabel_weekly_score", player->PvPWeeklyScore);

    PanelStyle::showCaption(root, "Label_chance_left", CHANCE_LEFT);
    PanelStyle::showCaption(root, "Label_recover_time", RECOVER_TIME);
    chanceLabel = PanelStyle::showNumber(root, "AtlasLabel_chance_left", -5, 0);
    PanelStyle::showNumber(root, "AtlasLabel_total_chance", -5, MAX_PVP_CHANCE_NUM);
    minuteLabel = PanelStyle::showNumber(root, "AtlasLabel_recover_time_minute", -3, 0);
    secondLabel = PanelStyle::showNumber(root, "AtlasLabel_recover_time_second", -3, 0);
    for (const char* name : {"Image_fenge", "Image_maohao"})
        Screen::find(root, name)->setColor(PanelStyle::INK);

    // These come last because they write to the labels and the button found above; the second can
    // also credit a chance, which shows the count again.
    showChances();
    updatePvpRecoverTime(0);
}

void BattlePreparePvPInfoLayer::showChances()
{
    Screen::setNumber(chanceLabel, getPvPChanceNum());
    Screen::setOffered(buyButton, getPvPChanceNum() < 1);
}

int BattlePreparePvPInfoLayer::getPvPChanceNum() const
{
    return Player::getInstance()->PvPChanceNum;
}

void BattlePreparePvPInfoLayer::setPvPChanceNum(int count)
{
    auto* player = Player::getInstance();
    // Only leaving the maximum starts a new wait. Going from 8 to 7 leaves the running countdown
    // alone, so a fight does not cost the time already waited.
    const bool wasFull = player->PvPChanceNum == MAX_PVP_CHANCE_NUM;
    player->PvPChanceNum = std::clamp(count, 0, MAX_PVP_CHANCE_NUM);
    if (wasFull && player->PvPChanceNum < MAX_PVP_CHANCE_NUM) {
        player->PvPRcvStartTime = Util::now();
        secondsLeft = RECOVER_SECONDS;
        // This cannot recurse without end: the countdown has just been reset, so the call does not
        // reach the branch that credits a chance.
        updatePvpRecoverTime(0);
    }
    player->save2Flash();
    showChances();
}

void BattlePreparePvPInfoLayer::refreshPvPChanceNum()
{
    initPvPChanceNumber();
    showChances();
    updatePvpRecoverTime(0);
}

void BattlePreparePvPInfoLayer::updatePvpRecoverTime(float)
{
    // A full count holds the countdown at one whole wait, shown as 30:00.
    if (getPvPChanceNum() == MAX_PVP_CHANCE_NUM) {
        secondsLeft = RECOVER_SECONDS;
    } else if (--secondsLeft <= 0) {
        secondsLeft = RECOVER_SECONDS;
        // The stored start advances with the credited chance, so that a later initPvPChanceNumber
        // does not credit the same wait twice.
        Player::getInstance()->PvPRcvStartTime += RECOVER_SECONDS;
        setPvPChanceNum(getPvPChanceNum() + 1);
    }
    Screen::setNumber(minuteLabel, secondsLeft / 60);
    Screen::setTwoDigits(secondLabel, secondsLeft % 60);
}

void BattlePreparePvPInfoLayer::buyButtonClicked(Ref*, TouchEventType type)
{
    // A pack is sold only at 0 chances, so it brings the count to 5 and the clamp in
    // setPvPChanceNum cuts nothing off.
    if (type != TouchEventType::Ended || getPvPChanceNum() > 0)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    if (!CardScreens::requireDiamonds(PACK_PRICE))
        return;
    Player::getInstance()->updateDiamond(-PACK_PRICE);
    setPvPChanceNum(getPvPChanceNum() + PACK_CHANCES);
    MainMenuScene::s_ptrMainMenu->refreshUI();
}

Networker::PvPResult BattlePreparePvPInfoLayer::getPvpPrediction()
{
    constexpr int BEGINNER_BELOW_LEVEL = 10;
    // At least 1, which keeps the expected score, the divisor below, above zero.
    const int level = std::max(1, Player::getInstance()->LV);
    const std::int64_t expected = expectedGearScore(level);
    // An even team gets 50. At level 10, where 10000 is expected, a team score of 12000 gives 2000
    // * 50 / 10000 + 50 = 60. The upper bound of 85 is reached at 1.7 times the expected score.
    const std::int64_t percent = (BattlePreparingLayer::s_nTeamGS - expected) * 50 / expected + 50;
    const std::int64_t lowest = level < BEGINNER_BELOW_LEVEL ? 30 : 20, highest = 85;
    return std::clamp(percent, lowest, highest) <= Util::random(1, 100) ? PVP_LOSE : PVP_WIN;
}

void BattlePreparePvPInfoLayer::rankButtonClicked(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended || !CardScreens::isTopScreen(teamSelection))
        return;
    // Keeps a second chain of requests from starting; getTotalRankListCallback enables the button
    // again.
    rankButton->setTouchEnabled(false);
    Util::playSound(Sounds::BUTTON_CLICK);
    getPvPRank(std::bind_front(&BattlePreparePvPInfoLayer::getPvPRankCallback, this), MainMenuScene::s_ptrMainMenu);
}

void BattlePreparePvPInfoLayer::getPvPRankCallback(bool ok, void* data)
{
    if (!ok) {
        // A failed first request ends in the last callback as well, so the button is enabled and
        // the toast shown in one place.
        getTotalRankListCallback(false, nullptr);
        return;
    }
    Player::getInstance()->PvPRank = *static_cast<const int*>(data);
    getTotalRankList(std::bind_front(&BattlePreparePvPInfoLayer::getTotalRankListCallback, this),
                     MainMenuScene::s_ptrMainMenu);
}

void BattlePreparePvPInfoLayer::getTotalRankListCallback(bool ok, void*)
{
    rankButton->setTouchEnabled(true);
    if (ok)
        showRankingLayer();
    else
        CardScreens::toastAtCentre(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
}

void BattlePreparePvPInfoLayer::showRankingLayer()
{
    auto* ranking = RankingLayer::create(RankingLayer::RankLayerType::Total);
    ranking->setOwner(this);
    rankingLayer = ranking;
    rankingBackdrop = ranking->showOnHub();
}

void BattlePreparePvPInfoLayer::hideRankingLayer()
{
    // The pointer is cleared before the layer is hidden, so a repeated call finds nothing to hide.
    if (RankingLayer* ranking = std::exchange(rankingLayer, nullptr))
        Util::hideLayer(ranking, rankingBackdrop);
}

} // namespace vexmoor
