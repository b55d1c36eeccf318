#pragma once

#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/progression/TheTrialLayer.h"

#include <vector>

namespace vexmoor {

/// The trials' enemy teams, the ranks that unlock them and the attempts that are left.
class TrialConfig {
public:
    /// The leader comes first.
    using EnemyTeam = std::vector<UnitKind>;

    /// One row for each difficulty. The trial panel shuffles the rows in place, and so picks the next battle's leader.
    static std::vector<EnemyTeam> TRIAL_FOOTMAN_ENEMY;
    static std::vector<EnemyTeam> TRIAL_RIDER_ENEMY;
    static std::vector<EnemyTeam> TRIAL_SHOOTER_ENEMY;
    /// A single row.
    static std::vector<EnemyTeam> TRIAL_NO_END_ENEMY;

    /// Anything but a footman, rider or shooter trial gets the endless team.
    static EnemyTeam& getTrialEnemyCards(TheTrialLayer::TrialType type, int difficulty);
    /// -1 when `type` is no trial.
    static int getUnlockRankLevel(TheTrialLayer::TrialType type, int difficulty);
    /// Of the trial chosen on the trial screen.
    static int getTrialChanceLeft();

    /// The difficulty that suits the player's rank; -1 while the trials are locked.
    static int getFootmanTrialLevel();
    static int getRiderTrialLevel();
    static int getShooterTrialLevel();
    static int getTrialLevel(int rank, int minimum);
    static int getUnlockRank(int difficulty, int fallback);
};

} // namespace vexmoor
