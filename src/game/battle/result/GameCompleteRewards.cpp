// What a result earns, and how it reaches the player record.

#include "game/battle/result/GameCompleteLayer.h"

#include "engine/widgets/Widget.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/MainGame.h"
#include "game/battle/TrialConfig.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {

using enum GameCompleteLayer::GameCompleteType;

namespace {

/// What keeps the second and the third star.
constexpr int STAR_HEALTH_PERCENT = 50, STAR_SECONDS = 180;
constexpr int DIAMONDS_PER_STAR = 10;
constexpr int MAX_CARD_EXP = 500;

/// The chance of a card rises with each miss in a row, and after `mostMisses` the card is certain.
struct DropOdds {
    // The chance on the first try; each miss in a row adds 10.
    int basePercent;
    int mostMisses;
};
constexpr DropOdds NORMAL_ODDS{30, 5}, HARD_ODDS{50, 3}, TRIAL_ODDS{50, 2};

/// The normal story stops at these stages until the player has the rank.
struct RankGate {
    // The frontier stage at which the gate stands. It may be cleared, but the next stage stays
    // shut below the rank.
    int stage;
    int rank;
};
constexpr std::array RANK_GATES{RankGate{30, 10}, RankGate{60, 20}};

bool rollDrop(DropOdds odds, int& misses)
{
    // With the normal odds two misses raise the chance to 30 + 20 = 50, so a roll of 51 misses.
    // After five misses the second test fails and the roll no longer matters.
    const bool missed = Util::random(1, 100) > odds.basePercent + 10 * misses && misses < odds.mostMisses;
    misses = missed ? misses + 1 : 0;
    return !missed;
}

Card* giveNewCard(UnitKind kind, int level, int stars)
{
    // A very long endless run would give a level that the record cannot hold.
    level = std::min(level, Card::getLevelCap(Card::MAX_STARS));
    // A null card is passed on and counts as no drop, though the roll has already set the misses
    // back to 0.
    Card* card = Card::createMyCard(kind.camp, kind.index, level, stars);
    if (card)
        Screen::giveCard(card);
    return card;
}

int battleSeconds()
{
    return EnemyCreateManager::getInstance()->m_nBattleSeconds;
}

int storedStars()
{
    return Util::getStageStarNumber(Chapter::s_gameDifficulty, Chapter::getCurStage());
}

bool isFrontierHeldBack(const Player& player)
{
    // Hard mode waits at the last stage of each chapter until the normal frontier is a whole
    // chapter further on. If a chapter had 10 missions, hard stage 20 would wait for normal stage
    // 30.
    if (Chapter::isHard()) {
        const int frontier = player.getHardStage();
        return frontier % Chapter::MISSIONS_PER_CHAPTER == 0 &&
               player.getNormalStage() < frontier + Chapter::MISSIONS_PER_CHAPTER;
    }
    return std::ranges::any_of(
        RANK_GATES, [&](RankGate gate) { return player.getNormalStage() == gate.stage && player.LV < gate.rank; });
}

} // namespace

int GameCompleteLayer::calculateStarReward()
{
    // A sweep gives one star, so it cannot lower a better result already stored.
    if (isInPvEClear())
        return 1;
    // Under 80 seconds gives 1, from 80 gives 2 and from 90 gives 3; the clamp catches runs below
    // 70. The number only sets how long the rank bar waits.
    if (m_eGameCompleteType == TrialWin && isInEndlessTrial())
        return std::clamp((battleSeconds() - 70) / 10 + 1, 1, MAX_STARS);
    // Losses and arena results show no stars, and their coins and diamonds do not depend on this
    // number.
    if (!earnsStars())
        return MAX_STARS;

    const Fort* castle = m_ptrBattleLayer->getFort(Fort::FortType::Mine);
    // Widened to 64 bits so that the product cannot overflow. The division rounds down: 499 of
    // 1000 gives 49 and loses the star, while exactly half keeps it.
    const bool battered = std::int64_t{castle->m_nHp} * 100 / castle->m_nMaxHp < STAR_HEALTH_PERCENT;
    const bool slow = battleSeconds() > STAR_SECONDS;
    widget("Image_small_dark_star_2")->setVisible(battered);
    widget("Image_small_dark_star_3")->setVisible(slow);
    return MAX_STARS - (battered ? 1 : 0) - (slow ? 1 : 0);
}

int GameCompleteLayer::calculateXPReward() const
{
    switch (m_eGameCompleteType) {
    case StoryWin:
    case Clear:
        return 2 * Chapter::getCurStageStaminaCost();
    case ArenaWin:
        return s_CloudParam.PvPWinCounter;
    case ArenaLoss:
        return s_CloudParam.PvPLoseCounter;
    case TrialWin:
        // Difficulty 3 gives 40.
        return 10 * TheTrialLayer::getPricedDifficulty() + 10;
    default:
        return 0;
    }
}

/// Also counts the kills that it pays for towards their mission.
int GameCompleteLayer::calculateCoinReward(int stars) const
{
    if (isInBattlePvP())
        return isVictory() ? 100 : 10;
    if (isInEndlessTrial()) {
        const int best = Player::getInstance()->NoEndTrialBestTime;
        // Pays 50 for each second beyond the old best: 112 seconds against 100 give 300 + 600 =
        // 900. A first run has nothing to beat and gets the flat 300.
        return 300 + (best == 0 ? 0 : 50 * std::max(0, battleSeconds() - best));
    }
    // Three stars at difficulty 2 give 5 * 100 - 100 = 400.
    if (m_eGameCompleteType == TrialWin)
        return (stars + TheTrialLayer::getDifficulty()) * 100 - 100;

    // These values stand for a sweep, which has no field to count kills on or castle to measure.
    int killCoins = 0, castleCoins = 50;
    if (const BattleLayer* field = m_ptrBattleLayer) {
        killCoins = field->m_nKilledEnemyNum * Unit::getEnemyKillCoin();
        castleCoins = std::min(field->getFort(Fort::FortType::Mine)->m_nHp / 200, 500);
        // A side effect in a calculation: a second call for the same result would count the kills
        // twice.
        PrimeMission::checkPrimeMission(PrimeMission::KILL_ENEMIES, field->m_nKilledEnemyNum);
    }
    if (isDefeat())
        return killCoins;
    // Stage 10 gives 236, and the limit of 1000 is reached at stage 201. With 100 for kills and
    // 120 for the castle, stage 10 pays 456.
    const int stageCoins = std::min(4 * Chapter::getCurStage() + 196, 1000);
    return std::min(stageCoins + killCoins + castleCoins, Chapter::isHard() ? 1500 : 1200);
}

int GameCompleteLayer::calculateDiamondReward(int stars) const
{
    if (isInEndlessTrial()) {
        const int best = Player::getInstance()->NoEndTrialBestTime;
        if (best == 0)
            return 30;
        // Beating 100 seconds with 112 gives 12 + 15 = 27; equalling the record gives nothing.
        return battleSeconds() > best ? battleSeconds() - best + 15 : 0;
    }
    switch (m_eGameCompleteType) {
    case StoryWin:
        // Pays only for stars not yet held: going from 1 to 3 gives 20, and a repeat gives 0. This
        // relies on saveData running later.
        return DIAMONDS_PER_STAR * std::max(0, stars - storedStars());
    case ArenaWin:
        return 10;
    case TrialWin:
        return 5;
    default:
        return 0;
    }
}

int GameCompleteLayer::calculateCardXPReward() const
{
    if (isDefeat())
        return 0;
    // Stage 12 gives 130, and from 49 upwards the limit of 500 applies. Arena and trial wins have
    // no stage, so the player's level stands in.
    const int standing = isStageCleared() ? Chapter::getCurStage() : Player::getInstance()->LV;
    return std::min(10 * standing + 10, MAX_CARD_EXP);
}

std::vector<RefPtr<Card>> GameCompleteLayer::getChosenCards() const
{
    if (isInBattlePvP())
        return PvPLayer::s_ptrPvPLayer->getChosenCards();
    if (!isInPvEClear())
        return MainGame::getInstance()->getChosenCards();
    // The hub hands out plain pointers, and the copy turns them into counted ones so that all
    // three sources return the same type.
    const std::vector<Card*> team = MainMenuScene::s_ptrMainMenu->getChosenCards();
    return {team.begin(), team.end()};
}

Card* GameCompleteLayer::getDroppedCard()
{
    // Other results do not roll, so they leave the counts of misses alone.
    if (isStageCleared())
        m_ptrDroppedCard = getDropCardInPvE();
    else if (m_eGameCompleteType == TrialWin)
        m_ptrDroppedCard = getDropCardInTrial();

    // After a battle the next hub caches it with all the others.
    if (m_ptrDroppedCard && isInPvEClear())
        MainMenuScene::s_ptrMainMenu->createCacheArmature(m_ptrDroppedCard->m_ptrUnit);
    return m_ptrDroppedCard;
}

Card* GameCompleteLayer::getDropCardInPvE()
{
    const bool hard = Chapter::isHard();
    // Wins and sweeps share a count, but each difficulty has its own, so misses on normal stages
    // do not help on hard ones.
    if (!rollDrop(hard ? HARD_ODDS : NORMAL_ODDS, hard ? s_noPvEDropHardTimes : s_noPvEDropTimes))
        return nullptr;
    const int stage = Chapter::getCurStage();
    // Stages count from 1 and the table from 0. Stage 7 gives the first enemy of its list at level
    // 7, with two stars on hard and one on normal.
    return giveNewCard(Chapter::MISSION_ENEMY[stage - 1].front(), stage, hard ? 2 : 1);
}

Card* GameCompleteLayer::getDropCardInTrial()
{
    if (!rollDrop(TRIAL_ODDS, isInEndlessTrial() ? s_noTrialNoEndDropTimes : s_noTrialDropTimes))
        return nullptr;
    const int difficulty = TheTrialLayer::getDifficulty();
    const auto& team = TrialConfig::getTrialEnemyCards(TheTrialLayer::getTrialType(), difficulty);
    // Difficulty 3 gives level 30 with two stars.
    if (!isInEndlessTrial())
        return giveNewCard(team.front(), 10 * difficulty, difficulty / 2 + 1);
    // A run under a minute counts as one. 150 seconds give level 20 with two stars; stars stop at
    // 3, while the level climbs on to the cap in giveNewCard.
    const int minutes = std::max(1, battleSeconds() / 60);
    return giveNewCard(team[Util::random(0, static_cast<int>(team.size()) - 1)], 10 * minutes, std::min(minutes, 3));
}

void GameCompleteLayer::unlockNewStage() const
{
    Player& player = *Player::getInstance();
    const int frontier = player.getFrontier(Chapter::s_gameDifficulty);
    // Only clearing the furthest stage moves the frontier. When it is held back it stays there,
    // and a later clear of the same stage moves it once the condition is met.
    if (!isStageCleared() || Chapter::getCurStage() != frontier || isFrontierHeldBack(player))
        return;
    // At the last stage the min keeps the frontier in place.
    const auto [chapter, mission] =
        Chapter::convertStage2ChapterAndMission(std::min(frontier + 1, Chapter::STAGE_COUNT));
    (Chapter::isHard() ? player.m_nHardChapter : player.m_nNormalChapter) = chapter;
    (Chapter::isHard() ? player.m_nHardMission : player.m_nNormalMission) = mission;
}

void GameCompleteLayer::saveMission() const
{
    if (isStageCleared()) {
        DailyMission::checkDailyMission(DailyMission::WIN_STAGES, 1);
        // A hard stage counts towards both missions.
        if (Chapter::isHard())
            DailyMission::checkDailyMission(DailyMission::WIN_HARD_STAGES, 1);
    } else if (isInBattlePvP()) {
        // Lost arena battles count too, unlike lost stages and trials.
        DailyMission::checkDailyMission(DailyMission::FIGHT_IN_ARENA, 1);
    } else if (m_eGameCompleteType == TrialWin) {
        DailyMission::checkDailyMission(DailyMission::WIN_TRIALS, 1);
    }
}

void GameCompleteLayer::saveNoEndTrialBestTime()
{
    int& best = Player::getInstance()->NoEndTrialBestTime;
    if (!isInEndlessTrial() || battleSeconds() <= best)
        return;
    showNoEndTrialNewRewordTip();
    // best refers to the player's own field, so this changes the record itself, and saveData
    // writes it out afterwards.
    best = battleSeconds();
    sendSurviveTime(
        best, [this](bool success, void* data) { sendNoEndTrialTimeCallback(success, data); }, nullptr);
}

void GameCompleteLayer::sendNoEndTrialTimeCallback(bool success, void* /*data*/)
{
    // A failed send is only reported: the new best time stays in the player's record.
    if (!success)
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
}

void GameCompleteLayer::saveData(int coins, int diamonds, int stars) const
{
    Player& player = *Player::getInstance();
    player.updateCoin(coins);
    player.updateDiamond(diamonds);

    const int stage = Chapter::getCurStage();
    if (isStageCleared() && stars > storedStars()) {
        std::vector<int>& list = player.getStars(Chapter::s_gameDifficulty);
        // Stages without an entry are filled with 0: clearing stage 5 with a list of 3 makes it 5
        // long, with stage 4 at no stars.
        if (std::ssize(list) < stage)
            list.resize(stage);
        list[stage - 1] = stars;
    }
    if (isPvESuccessed() && Chapter::isHard() && stars == MAX_STARS && std::ssize(player.ClearChance) < stage)
        player.ClearChance.push_back(Player::DAILY_CLEAR_CHANCES);
    player.save2Flash();
}

} // namespace vexmoor
