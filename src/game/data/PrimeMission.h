#pragma once

#include <array>

namespace vexmoor {

/// One of the seven long-term missions: a ladder of goals that pays diamonds at each step. The record holds each at
/// the index of its type.
class PrimeMission {
public:
    enum PrimeMissionType : int {
        ANY = -1, ///< also the type of a blank entry
        NORMAL_STAGES,
        HARD_STAGES,
        STAR_CARDS,
        KILL_ENEMIES,
        CASTLE_LEVEL,
        MINE_LEVEL,
        TEAM_LEVEL,
    };

    static constexpr int COUNT = 7;
    static constexpr int DIAMOND_REWARD = 20;
    static constexpr std::array<int, COUNT> PRIME_MISSION_MAX_LV{18, 18, 12, 12, 8, 8, 0};
    static constexpr std::array PRIME_CARD_NUMBER{1, 2, 3, 1, 2, 3, 4, 1, 2, 3, 4, 5};
    static constexpr std::array PRIME_KILL_NUMBER{100,  400,  1000, 2000, 3000, 4000,
                                                  5000, 6000, 7000, 8000, 9000, 10000};
    static constexpr std::array PRIME_CITY_LV{5, 10, 20, 30, 40, 50, 60, 70};
    static constexpr std::array PRIME_MINE_LV{5, 10, 20, 30, 40, 50, 60, 70};

    /// Brings the progress up to date (only cards and kills count `amount`) and tells whether the step is done.
    static bool checkPrimeMission(PrimeMissionType type, int amount);
    /// Whether that mission, or with `ANY` some mission, waits for its reward to be taken.
    static bool checkHasCompleteMission(PrimeMissionType type);
    /// Counts a card that was drawn or evolved, if it has the stars that the card mission asks for.
    static void countStarCard(int stars);

    /// The goal of the current step; a finished mission keeps that of its last one.
    int getMissionGoal() const;
    /// The stars that the card mission asks for at its current step.
    int getStarTier() const;
    /// A finished mission is never done again.
    bool checkIfMissionDone() const;
    /// Moves to the next step after a reward.
    void refresh();

    PrimeMissionType m_type = ANY;
    int m_nProgress = 0;
    int m_nLevel = 0; ///< the step, from 0
    bool m_bFinished = false;
};

} // namespace vexmoor
