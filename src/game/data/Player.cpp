// The record's rules. The stored form is in PlayerSave.cpp and PlayerPacking.cpp.

#include "game/data/Player.h"

#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/progression/TheTrialLayer.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int BASE_STAMINA = 38, STAMINA_PER_LEVEL = 2, MAX_FULL_STAMINA = 120;
constexpr int BASE_LEVEL_EXP = 40, MAX_LEVEL_EXP = 500;
constexpr int MIN_LEVEL_UP_STAMINA = 20, MAX_LEVEL_UP_STAMINA = 60, EXP_PER_LEVEL_UP_STAMINA = 6;

std::unique_ptr<Player>& instance()
{
    static std::unique_ptr<Player> player;
    return player;
}

int startOfRecoveryInterval(int time)
{
    return time - time % Player::STAMINA_RECOVER_INTERVAL;
}

} // namespace

Player* Player::getInstance()
{
    if (!instance())
        instance() = std::make_unique<Player>();
    return instance().get();
}

void Player::destroyInstance()
{
    instance().reset();
}

std::vector<DailyMission> Player::freshDailyMissions()
{
    std::vector<DailyMission> missions;
    missions.reserve(DailyMission::COUNT);
    for (int type = 0; type < DailyMission::COUNT; ++type)
        missions.push_back({.m_type = static_cast<DailyMission::DailyMissionType>(type)});
    return missions;
}

std::vector<PrimeMission> Player::freshPrimeMissions()
{
    std::vector<PrimeMission> missions;
    missions.reserve(PrimeMission::COUNT);
    for (int type = 0; type < PrimeMission::COUNT; ++type)
        missions.push_back({.m_type = static_cast<PrimeMission::PrimeMissionType>(type)});
    missions[PrimeMission::TEAM_LEVEL].m_nProgress = 1;
    return missions;
}

void Player::updateCoin(int delta)
{
    Coin = Util::addClamped(Coin, delta);
}

void Player::updateDiamond(int delta)
{
    Diamond = Util::addClamped(Diamond, delta);
}

int Player::getFullStamina() const
{
    return std::min(BASE_STAMINA + STAMINA_PER_LEVEL * LV, MAX_FULL_STAMINA);
}

void Player::updateStamina(int delta, bool force)
{
    if (force || delta < 0) {
        Stamina = Util::addClamped(Stamina, delta);
        saveStamina();
    } else if (Stamina < getFullStamina()) {
        // A refund leaves the clock running, so that the intervals which passed during the battle are not lost.
        Stamina = Util::addClamped(Stamina, delta);
        storeStamina();
    }
}

void Player::restoreCurrentStamina()
{
    const int now = Util::now();
    if (Stamina >= getFullStamina())
        return;
    if (now < StaminaReviveTime) {
        restartRecoveryAfterSetBack(now);
        return;
    }
    const int counted = countedRecoveryTime();
    if (now < counted) {
        // Still behind where the recovery had counted to before the clock was set back: whole intervals run from the
        // new start and move that mark on with them.
        const int intervals = (now - StaminaReviveTime) / STAMINA_RECOVER_INTERVAL;
        Stamina = std::min(Stamina + intervals, getFullStamina());
        StaminaReviveTime += intervals * STAMINA_RECOVER_INTERVAL;
        StaminaCountedTime = Util::addClamped(counted, intervals * STAMINA_RECOVER_INTERVAL);
        return;
    }
    // Past it, the intervals run from there, so that none counted before is credited again.
    Stamina = std::min(Stamina + (now - counted) / STAMINA_RECOVER_INTERVAL, getFullStamina());
    StaminaReviveTime = startOfRecoveryInterval(now);
    StaminaCountedTime = 0;
}

void Player::restoreStaminaAtCountdown()
{
    const int now = Util::now();
    if (now >= StaminaReviveTime || Stamina >= getFullStamina()) {
        restoreCurrentStamina();
        return;
    }
    // The clock was set back while the countdown ran, so the countdown alone saw the interval end.
    ++Stamina;
    StaminaCountedTime = Util::addClamped(countedRecoveryTime(), STAMINA_RECOVER_INTERVAL);
    restartRecoveryAfterSetBack(now);
}

int Player::secondsToNextStaminaPoint() const
{
    const int intoInterval = (Util::now() - StaminaReviveTime) % STAMINA_RECOVER_INTERVAL;
    return STAMINA_RECOVER_INTERVAL - (intoInterval + STAMINA_RECOVER_INTERVAL) % STAMINA_RECOVER_INTERVAL;
}

void Player::saveStamina()
{
    const int now = Util::now();
    if (now < StaminaReviveTime) // the clock was set back, and the start moves back: keep how far it had counted
        StaminaCountedTime = countedRecoveryTime();
    StaminaReviveTime = startOfRecoveryInterval(now);
    storeStamina();
}

void Player::restartRecoveryAfterSetBack(int now)
{
    // A whole interval from the current time, as the arena's chances wait. Stored at once, so that the next run
    // neither starts it again nor forgets how far the recovery had counted.
    StaminaCountedTime = countedRecoveryTime();
    StaminaReviveTime = now;
    storeStamina();
}

int Player::countedRecoveryTime() const
{
    return std::max(StaminaCountedTime, StaminaReviveTime);
}

void Player::storeStamina() const
{
    Settings::setInteger(TAG("Stamina"), Stamina);
    Settings::setInteger(TAG("StaminaReviveTime"), StaminaReviveTime);
    Settings::setInteger(TAG("StaminaCountedTime"), StaminaCountedTime);
    Settings::flush();
}

int Player::getNextLevelExp() const
{
    if (LV < 1)
        return MAX_LEVEL_EXP;
    int need = BASE_LEVEL_EXP;
    for (int below = 0; below < LV && need < MAX_LEVEL_EXP; ++below)
        need += 10 + 10 * (below / 10);
    return std::min(need, MAX_LEVEL_EXP);
}

int Player::updateRankExp(int exp)
{
    const int levelBefore = LV;
    CurrentLvExp = Util::addClamped(CurrentLvExp, exp);
    while (CurrentLvExp >= getNextLevelExp()) {
        CurrentLvExp -= getNextLevelExp();
        ++LV;
        PrimeMission::checkPrimeMission(PrimeMission::TEAM_LEVEL, 1);
        const int gift = getNextLevelExp() / EXP_PER_LEVEL_UP_STAMINA;
        Stamina = Util::addClamped(Stamina, std::clamp(gift, MIN_LEVEL_UP_STAMINA, MAX_LEVEL_UP_STAMINA));
    }
    if (LV > levelBefore)
        saveStamina();
    return LV - levelBefore;
}

int Player::getClearChance(int stage) const
{
    return stage >= 1 && stage <= std::ssize(ClearChance) ? ClearChance[stage - 1] : DAILY_CLEAR_CHANCES;
}

void Player::setClearChance(int stage, int chances)
{
    if (stage > std::ssize(ClearChance))
        ClearChance.resize(stage, DAILY_CLEAR_CHANCES);
    ClearChance[stage - 1] = std::clamp(chances, 0, DAILY_CLEAR_CHANCES);
}

int* Player::chosenTrialChance()
{
    switch (TheTrialLayer::getTrialType()) {
    case TheTrialLayer::FOOTMAN:
        return &TrialFootmanChance;
    case TheTrialLayer::RIDER:
        return &TrialRiderChance;
    case TheTrialLayer::SHOOTER:
        return &TrialShooterChance;
    case TheTrialLayer::NO_END:
        return &TrialNoEndChance;
    default:
        return nullptr;
    }
}

int Player::getTrialChance()
{
    const int* chances = chosenTrialChance();
    return chances ? *chances : 0;
}

void Player::setTrialChance(int chances)
{
    if (int* chosen = chosenTrialChance())
        *chosen = chances;
}

void Player::rotateSpecialDraw()
{
    SpecialDrawType = SpecialDrawType == FIVE_STAR_DRAW ? SAME_CAMP_DRAW : FIVE_STAR_DRAW;
    // The camps come round highest first, then one turn of any camp, and then the highest again.
    if (SpecialDrawType == SAME_CAMP_DRAW)
        SameUnitCamp = SameUnitCamp <= ANY_CAMP ? CAMP_COUNT - 1 : SameUnitCamp - 1;
}

std::vector<Card*> Player::getTeam(BattlePreparingType type) const
{
    const auto slotOf = [type](const Card* card) { return card->getSlotIndexByType(type); };
    std::vector<Card*> team;
    for (Card* card : CardInBox)
        if (slotOf(card) > 0)
            team.push_back(card);
    std::ranges::stable_sort(team, {}, slotOf);
    return team;
}

void Player::renumberTeams()
{
    for (const BattlePreparingType type : {BattlePreparingType::Story, BattlePreparingType::Arena})
        for (int slot = 1; Card * card : getTeam(type)) {
            card->setSlotIndexByType(type, slot <= CardSlot ? slot : 0);
            ++slot;
        }
}

void Player::research4Cards(const ResearchItem& item, bool fromSave)
{
    for (Card* card : CardInBox)
        item.applyResearch2Card(card, fromSave);
}

void Player::genInitialCards()
{
    for (const UnitKind kind : {Kinds::SwordMan, Kinds::CrossBowMan, Kinds::Cavalry, Kinds::Militia}) {
        CardInBox.push_back(Card::createCard4Newbie(kind.camp, kind.index));
        GearScore += CardInBox.back()->m_ptrUnit->getGearScore();
    }
}

std::string Player::createPlayerName()
{
    const auto pick = [](const std::vector<std::wstring>& words) {
        return words[Util::random(0, static_cast<int>(words.size()) - 1)];
    };
    const std::wstring prefix = pick(PREFIX_NAME);
    return Util::ws2Utf8(prefix + pick(SUFFIX_NAME));
}

void Player::cloudLoginCallback(bool ok, void* /*data*/)
{
    if (ok)
        createFakePlayer({});
}

void Player::getCloudParamCallback(bool ok, void* /*data*/)
{
    constexpr int FIVE_STAR_EVENT = 1, FIRST_CAMP_EVENT = 2;
    if (!ok)
        return;
    const int event = s_CloudParam.DrawCardEvent;
    if (event == FIVE_STAR_EVENT) {
        SpecialDrawType = FIVE_STAR_DRAW;
    } else if (event >= FIRST_CAMP_EVENT && event < FIRST_CAMP_EVENT + CAMP_COUNT) {
        SpecialDrawType = SAME_CAMP_DRAW;
        SameUnitCamp = event - FIRST_CAMP_EVENT;
    }
    createFakePlayer({});
}

} // namespace vexmoor
