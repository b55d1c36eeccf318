#pragma once

#include <array>
#include <utility>

namespace vexmoor {

/// One of the nine missions that start again every day. The record holds each at the index of its type.
class DailyMission {
public:
    enum DailyMissionType : int {
        ANY = -1,
        WIN_STAGES,
        WIN_HARD_STAGES,
        FIGHT_IN_ARENA,
        WIN_TRIALS,
        EVOLVE_CARD,
        DRAW_CARDS,
        UPGRADE_CASTLE_OR_MINE,
        LOGIN_STAMINA,  ///< always done; pays stamina
        LOGIN_DIAMONDS, ///< always done; pays diamonds
    };
    enum DailyRewordType : int { REWARD_EXP, REWARD_COINS };

    static constexpr int COUNT = 9;
    static constexpr std::array<int, COUNT> MISSION_EXP_REWARD{30, 30, 30, 50, 50, 30, 30, 30, 100};
    static constexpr std::array<int, COUNT> MISSION_GOLD_REWARD{500, 500, 500, 500, 1000, 500, 500, 30, 100};

    /// Counts an event. True when this very call completed the mission.
    static bool checkDailyMission(DailyMissionType type, int amount);
    /// Whether that mission, or with `ANY` some mission, waits for its reward to be taken.
    static bool checkHasCompleteMission(DailyMissionType type);
    static int getMissionReward4PopLayer(DailyMissionType type, DailyRewordType kind);

    int getMissionGoal() const;
    /// (team experience, coins).
    std::pair<int, int> getMissionDoneReward() const;
    bool checkIfMissionDone();
    /// Pays. Marking the mission as rewarded and saving are the caller's.
    void applyMissionReward() const;
    void refresh();

    DailyMissionType m_type = WIN_STAGES;
    int m_nProgress = 0;
    bool m_bRewarded = false;
};

} // namespace vexmoor
