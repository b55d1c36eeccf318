// The record's rules. The stored form is in PlayerSave.cpp and PlayerPacking.cpp.

#include "game/data/Player.h"

#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/progression/TheTrialLayer.h"
#include "game/util/Util.h"

#include <climits>

namespace vexmoor {

namespace {

constexpr int BASE_STAMINA = 38, STAMINA_PER_LEVEL = 2, MAX_FULL_STAMINA = 120;
constexpr int BASE_LEVEL_EXP = 40, MAX_LEVEL_EXP = 500;
constexpr int MIN_LEVEL_UP_STAMINA = 20, MAX_LEVEL_UP_STAMINA = 60, EXP_PER_LEVEL_UP_STAMINA = 6;
/// Seconds of stamina recovery counted ahead of the clock that a kill may lose at most.
constexpr int STORE_COUNTED_TIME_EVERY = 60;

std::unique_ptr<Player>& instance()
{
    static std::unique_ptr<Player> player;
    return player;
}

std::int64_t startOfRecoveryInterval(std::int64_t time)
{
    return time - time % Player::STAMINA_RECOVER_INTERVAL;
}

/// The wall clock that stamina recovers on: the game's, which goes on past the largest 32-bit time, so that neither a
/// clock set beyond it nor the time played while it stands there is lost to a clamp.
std::int64_t staminaClock()
{
    return Util::now();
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
    const std::int64_t counted = countRecoveryTime();
    if (Stamina >= getFullStamina() || counted < StaminaReviveTime)
        return;
    const std::int64_t intervals = (counted - StaminaReviveTime) / STAMINA_RECOVER_INTERVAL;
    Stamina = static_cast<int>(std::min<std::int64_t>(Stamina + intervals, getFullStamina()));
    StaminaReviveTime += intervals * STAMINA_RECOVER_INTERVAL;
    // Each point is kept against a kill, since the clock may be set back before the next spend. Ahead of the clock,
    // the time counted towards the next is known to this run alone, and is kept now and then too.
    if (intervals > 0 || (counted > staminaClock() && counted - m_nStoredCountedTime >= STORE_COUNTED_TIME_EVERY))
        storeStamina();
}

int Player::secondsToNextStaminaPoint() const
{
    const std::int64_t intoInterval =
        std::max<std::int64_t>(0, recoveryTimeNow() - StaminaReviveTime) % STAMINA_RECOVER_INTERVAL;
    return STAMINA_RECOVER_INTERVAL - static_cast<int>(intoInterval);
}

void Player::saveStamina()
{
    StaminaReviveTime = startOfRecoveryInterval(countRecoveryTime());
    storeStamina();
}

std::int64_t Player::recoveryTimeNow() const
{
    const std::int64_t seen = std::clamp<std::int64_t>(Clock::steadySeconds() - m_nStaminaSeenAt, 0, INT_MAX);
    return std::max(staminaClock(), std::max(StaminaCountedTime, StaminaReviveTime) + seen);
}

std::int64_t Player::countRecoveryTime()
{
    StaminaCountedTime = recoveryTimeNow();
    m_nStaminaSeenAt = Clock::steadySeconds();
    return StaminaCountedTime;
}

void Player::storeStamina()
{
    Settings::setInteger(TAG("Stamina"), Stamina);
    Settings::setInteger(TAG("StaminaReviveTime"), StaminaReviveTime);
    Settings::setInteger(TAG("StaminaCountedTo"), StaminaCountedTime);
    Settings::flush();
    m_nStoredCountedTime = StaminaCountedTime;
}

void Player::adoptOlderStaminaClock(std::int64_t olderCountedTime)
{
    // Such a record has a counted time only while the clock stood behind it, and its wait ran on the clock from
    // `StaminaReviveTime`, which was none of the interval once the clock had passed the counted time.
    if (olderCountedTime <= StaminaReviveTime) {
        StaminaCountedTime = StaminaReviveTime;
        return;
    }
    const std::int64_t now = staminaClock();
    const std::int64_t waited = now < olderCountedTime ? std::max<std::int64_t>(0, now - StaminaReviveTime) : 0;
    StaminaCountedTime = olderCountedTime;
    StaminaReviveTime = olderCountedTime - waited;
}

void Player::limitStaminaLead()
{
    // Older versions kept these times in 32 bits, so no record of theirs leads the clock by more: such a record reads
    // as it did. A longer lead comes from a clock set far beyond any date of theirs, or from a damaged record, and
    // costs no more than that. Whichever of the times lies beyond, both move back together and by the same whole
    // intervals, so that a running wait goes on where it stood and a revive time stays on its grid.
    const std::int64_t latest = staminaClock() + INT_MAX;
    // Counted time behind the revive time is none of the wait, as `recoveryTimeNow` counts it.
    const std::int64_t counted = std::max(StaminaCountedTime, StaminaReviveTime);
    if (counted <= latest)
        return;
    const std::int64_t back =
        (counted - latest + STAMINA_RECOVER_INTERVAL - 1) / STAMINA_RECOVER_INTERVAL * STAMINA_RECOVER_INTERVAL;
    StaminaCountedTime = counted - back;
    // A wait that began that long before is owed every point already; it stays at the same place in its interval,
    // and not before the epoch, since a stored time is never negative.
    StaminaReviveTime = std::max(StaminaReviveTime - back, StaminaReviveTime % STAMINA_RECOVER_INTERVAL);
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
