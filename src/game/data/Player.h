#pragma once

#include "engine/core/Clock.h"
#include "game/Prelude.h"
#include "game/cards/team/BattlePreparingType.h"
#include "game/data/CardList.h"
#include "game/data/Chapter.h"
#include "game/data/DailyMission.h"
#include "game/data/People.h"
#include "game/data/PrimeMission.h"
#include "game/data/ResearchItem.h"
#include "game/net/Networker.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vexmoor {

/// The one record of the person playing. Screens change it directly and then call `save2Flash`; only stamina, which
/// has stored keys of its own, is written as it changes. The team level is `LV` and the arena score `Score`. Its times
/// are seconds since the epoch in 64 bits, as `Util::now` gives them, so that they go on past 2038.
class Player : public People, public Networker {
public:
    static constexpr int STAMINA_RECOVER_INTERVAL = 250; ///< seconds per point
    static constexpr int INITIAL_STAMINA = 40;
    static constexpr int MAX_CARD_SLOTS = 6;
    static constexpr int DAILY_CLEAR_CHANCES = 3;
    static constexpr int DAILY_TRIAL_CHANCES = 5;
    static constexpr int SIGN_IN_DAYS = 15;
    /// The values of `SpecialDrawType`.
    static constexpr int FIVE_STAR_DRAW = 0, SAME_CAMP_DRAW = 1;
    /// The value of `SameUnitCamp` on the same-camp draw's turn of any camp, rolled for each card.
    static constexpr int ANY_CAMP = static_cast<int>(UnitCamp::None);

    static Player* getInstance();
    /// Drops the record and its cards at shutdown.
    static void destroyInstance();

    // Currencies: never below 0, never past the largest integer.
    int getCoin() const { return Coin; }
    int getDiamond() const { return Diamond; }
    void updateCoin(int delta);
    void updateDiamond(int delta);

    // Stamina
    int getFullStamina() const;
    /// A spend, a reward (`force`, which may pass the cap) or a refund; stored at once. Not for points regained with
    /// time: those come from the restore alone, so that each interval is credited once.
    void updateStamina(int delta, bool force);
    /// Credits the intervals that have ended since the last call. Safe to call at any time.
    ///
    /// Recovery runs on counted time, not on the clock. Counted time is the clock's wherever the clock is ahead of
    /// all that has been counted before; behind it, after the clock was set back, it moves on only with the time that
    /// the game saw pass. So no clock setting pays an interval twice, and a set-back neither restarts nor lengthens
    /// the wait.
    void restoreCurrentStamina();
    /// The seconds until the running interval ends, 1 to the whole interval.
    int secondsToNextStaminaPoint() const;
    /// Restarts the recovery clock and stores the stamina.
    void saveStamina();

    // Team level
    int getNextLevelExp() const;
    /// Returns the number of levels gained.
    int updateRankExp(int exp);

    // Story
    int getNormalStage() const { return Chapter::stageOf(m_nNormalChapter, m_nNormalMission); }
    int getHardStage() const { return Chapter::stageOf(m_nHardChapter, m_nHardMission); }
    /// The highest open stage.
    int getFrontier(Chapter::GameDifficulty d) const { return d == Chapter::HARD ? getHardStage() : getNormalStage(); }
    std::vector<int>& getStars(Chapter::GameDifficulty d) { return d == Chapter::HARD ? HardStar : NormalStar; }
    /// The clears left today on a hard stage.
    int getClearChance(int stage) const;
    void setClearChance(int stage, int chances);

    /// The attempts left at the trial chosen on the trial screen.
    int getTrialChance();
    void setTrialChance(int chances);
    /// Switches between the two special draws; the camp moves on each time the same-camp draw comes round.
    void rotateSpecialDraw();

    // Cards
    /// The team for that kind of battle, leader first.
    std::vector<Card*> getTeam(BattlePreparingType type) const;
    /// Numbers both teams 1 to n again, keeping their order.
    void renumberTeams();
    void research4Cards(const ResearchItem& item, bool fromSave);
    void genInitialCards();
    static std::string createPlayerName();

    void cloudLoginCallback(bool ok, void* data);
    void getCloudParamCallback(bool ok, void* data);

    // The stored form
    static const std::array<std::string_view, 80> JSON_TAG;
    /// The stored key of a name of `JSON_TAG`.
    static std::string TAG(std::string_view name);
    std::string EncodeMD5String(const std::string& json) const;
    std::string Serialize() const;
    /// Stores the whole record as it is now. False, with a line in the log, when it may not have reached the disk.
    bool save2Flash();
    /// What an answer of the back end, or the clock, changed on its own, to be stored over the record as it was last
    /// stored.
    struct AnswerChange {
        /// names of `JSON_TAG` of plain members, or "Research" for the research levels, stored as they are now
        std::vector<std::string_view> members;
        int diamonds = 0, coins = 0;    ///< added to the stored counts
        std::vector<const Card*> cards; ///< gained, added to the stored cards
    };
    /// Stores an answer's change alone, over the record as it was last stored: a screen may hold a step of its own
    /// half done (the tutorial stores its team only at its own steps), and an answer that comes meanwhile must not
    /// store that step with it. False when it may not have reached the disk.
    bool storeAnswer(const AnswerChange& change);
    /// Loads the stored record, or makes a new one, and logs in. Called once, at start-up.
    void Deserialize();

    std::string Version = "1.0";
    int Stamina = INITIAL_STAMINA;
    /// When the running recovery interval began, in counted time. Stamina's times have 64 bits, so that counted time
    /// goes on with the time played wherever the clock has been, past the largest 32-bit time too.
    std::int64_t StaminaReviveTime = STAMINA_RECOVER_INTERVAL;
    /// The counted time that recovery has reached (see `restoreCurrentStamina`); stored as "StaminaCountedTo".
    std::int64_t StaminaCountedTime = 0;
    int CurrentLvExp = 0;
    CardList CardInBox; ///< in order of gain; see Screen::giveCard and Screen::takeCard
    int m_nNormalChapter = 1, m_nNormalMission = 1;
    int m_nHardChapter = 1, m_nHardMission = 1;
    int CardSlot = 3;
    int PvPChanceNum = 5;
    std::int64_t PvPRcvStartTime = 0; ///< when the wait for the next arena chance began
    int TrialFootmanChance = DAILY_TRIAL_CHANCES;
    int TrialRiderChance = DAILY_TRIAL_CHANCES;
    int TrialShooterChance = DAILY_TRIAL_CHANCES;
    int TrialNoEndChance = DAILY_TRIAL_CHANCES;
    std::map<ResearchItem::ResearchType, std::map<ResearchItem::EffectType, int>> Research;
    int FortLevel = 1, MineLevel = 1;
    std::vector<int> NormalStar, HardStar; ///< at index stage - 1
    std::vector<int> ClearChance;          ///< at index stage - 1; a stage beyond the list has all its chances
    std::int64_t CoinDrawTime = 0;
    std::int64_t DiamondDrawTime = 0;                                  ///< when the special draw last changed
    std::vector<DailyMission> m_vDailyMissions = freshDailyMissions(); ///< always nine
    std::vector<PrimeMission> m_vPrimeMissions = freshPrimeMissions(); ///< always seven
    int PvPRank = 0;
    int LastRefreshDay = 0;  ///< the day of the month of the last daily reset
    int LastRefreshDate = 0; ///< the local date of the last daily reset, in days from 1 January 1970; 0 before one
    int SpecialDrawType = FIVE_STAR_DRAW;
    int SameUnitCamp = 3;
    int PvPTotalWinTimes = 0, PvPTotalLoseTimes = 0;
    int PvPWeeklyScore = 0;
    std::int64_t PvPRecoverTime = 0;
    int PvPSpeed = 1;
    bool AutoFight = false;
    int NoEndTrialBestTime = 0;
    std::string LoginID;
    int LoginCounter = 0; ///< the sign-in day, from 1 once a login has been answered
    /// The back end's time of the login that began the sign-in day. Only the back end's times go here: they are
    /// compared with the back end's times of later logins alone.
    std::int64_t LoginTime = 0;
    bool SignInOwed = false; ///< the sign-in day `LoginCounter` has begun and its reward is not claimed yet
    /// The device's time of a sign-in claimed before the login of its start was answered, 0 if none. Until a login
    /// answers, nobody knows which of the back end's days the claim paid; the device's clock is compared only with
    /// itself.
    std::int64_t SignInClaimTime = 0;
    /// The device's clock less the back end's, as the last answered login saw them (its answer's time on the way
    /// counts in); none until a login is answered. Through it a claim made before any answer is placed on the back
    /// end's day.
    std::optional<std::int64_t> LoginClockOffset;
    int TutorialStep = 0;
    int FirstCardIndex = 0;
    bool FirstTimeLost = true;
    bool AutoFightTip = false, ShowPvPTip = false, ShowTrialTip = false, DrawCardTip = false, ShowHardStageTip = false;
    std::string ExchangedGiftCodeType; ///< the batches of the redeemed codes, joined by commas
    std::string PendingGiftCode;       ///< a code whose delete was sent and not yet answered, as JSON; empty if none
    bool IsMusicOn = true, IsSoundOn = true;
    bool HasChangedName = false;
    int Diamond = 0, Coin = 0;

    // Not saved.
    bool m_bNewLoginDay = false;
    bool m_bLoginAnswered = false;        ///< a login has been answered in this run
    bool m_bSignInClaimedThisRun = false; ///< `SignInClaimTime` was set in this run
    int m_nSurviveRank = 0;
    int m_nEnemyLevel = 0;
    std::string m_strEnemyName;
    CardList m_lEnemyCards;
    std::vector<People> m_vTotalRankList, m_vWeeklyRankList, m_vSurviveRankList;

private:
    /// The steady clock's reading up to which the game's own time has gone into `StaminaCountedTime`.
    std::int64_t m_nStaminaSeenAt = Clock::steadySeconds();
    /// `StaminaCountedTime` as last stored.
    std::int64_t m_nStoredCountedTime = 0;
    /// The record as it was last stored, or read at the start; empty before either.
    std::string m_strStoredRecord;

    static constexpr std::string_view m_strMD5Salt = "vexmoor-record1";

    static std::vector<DailyMission> freshDailyMissions();
    static std::vector<PrimeMission> freshPrimeMissions();
    int* chosenTrialChance();
    /// The counted time now, without moving it on.
    std::int64_t recoveryTimeNow() const;
    /// Moves the counted time on to now, and returns it.
    std::int64_t countRecoveryTime();
    void storeStamina();
    /// Reads the stamina clock of a record stored before counted time was kept.
    void adoptOlderStaminaClock(std::int64_t olderCountedTime);
    /// Shortens a lead of the stored stamina times over the clock to the longest that 32-bit times can hold.
    void limitStaminaLead();

    void createNewRecord();
    bool storeRecord(const std::string& json);
    void readRecord(const JSONNode& record);
    void SerializeBasicInfo(JSONNode& record) const;
    void DeserializeBasicInfo(const JSONNode& record);
    void SerializeDailyMissions(JSONNode& record) const;
    void DeserializeDailyMissions(const JSONNode& record);
    void SerializePrimeMissions(JSONNode& record) const;
    void DeserializePrimeMissions(const JSONNode& record);
    static void Serialize4Bits(JSONNode& record, std::string_view name, const std::vector<int>& values);
    static std::vector<int> Deserialize4Bits(const JSONNode& record, std::string_view name);
    void SerializeStar(JSONNode& record, Chapter::GameDifficulty difficulty) const;
    void DeserializeStar(const JSONNode& record, Chapter::GameDifficulty difficulty);
    void SerializeClearChanceNum(JSONNode& record) const;
    void DeserializeClearChanceNum(const JSONNode& record);
    void SerializeChapter(JSONNode& record) const;
    void DeserializeChapter(const JSONNode& record);
    void SerializeCards(JSONNode& record) const;
    void DeserializeCards(const JSONNode& record);
    void SerializeResearchState(JSONNode& record) const;
    void DeserializeResearchState(const JSONNode& record);
};

} // namespace vexmoor
