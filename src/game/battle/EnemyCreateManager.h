#pragma once

#include "game/Prelude.h"

#include <array>
#include <list>
#include <vector>

namespace vexmoor {

class Unit;

/// The enemy director. Once a battle second it decides whether a team (a small group) or a wave (a larger one) comes,
/// makes its units and queues them by lane; each lane then takes one unit a second. Its count of seconds is the battle
/// clock.
class EnemyCreateManager {
public:
    enum class EnemyCheck { Team, Wave };

    /// Added to a story wave's base size on hard difficulty, by chapter.
    static constexpr std::array<float, 6> HARD_WAVE_BONUS{0.5f, 0.4f, 0.3f, 0.2f, 0.1f, 0};

    static EnemyCreateManager* getInstance();

    /// Winds the clock back and drops the units that are still queued.
    void reset();
    /// One battle second.
    void onUpdate(float dt);

    void enemyCheck(EnemyCheck kind, int seconds);
    int getPvETeamUnitNum() const;
    int getPvEWaveUnitNum() const;
    int getTrialTeamUnitNum() const;
    int getTrialWaveUnitNum() const;
    /// Whether the coming wave is led by a boss.
    bool isBigWave() const;
    void createATeam(int count, bool isWave);
    /// Sends more than `count` units when the player has the upper hand.
    void createAWave(int count);
    void sendFrontUnits();

    int getNextUnitLane(int unitIndex);
    int getNextBossLane() const;
    /// The worst defended of the lanes in which the player is nearing the castle; -1 when there is none.
    int findMyFirstAttackingUnit(int excludedLane) const;
    static int useMyAttackingLaneOrRand(int lane);

    int m_nBattleSeconds = 0;

private:
    /// How a group is spread over the lanes.
    enum class LanePattern { None, OneLane, TwoLanes, Spread, SpreadToo };

    static constexpr int FIRST_TEAM_TIME = 4;
    static constexpr int FIRST_WAVE_TIME = 20;
    static constexpr int EXTRA_WAVE_CHANCES = 2;

    int getThreatLane() const;
    int nextInterval(EnemyCheck kind) const;
    float announceWave(float baseSize) const;
    bool isTutorialTruce(int afterSecond) const;

    int m_nNextTeamTime = FIRST_TEAM_TIME;
    int m_nNextWaveTime = FIRST_WAVE_TIME;
    int m_nTeamCount = 0;
    int m_nWaveCount = 0;
    LanePattern m_nLanePattern = LanePattern::None;
    int m_nLastLane = 0;
    int m_nLastTeamSize = 0;
    int m_nExtraWaveChances = EXTRA_WAVE_CHANCES;
    std::vector<std::list<RefPtr<Unit>>> m_vLaneQueues;

    static inline int s_nFirstPatternLane = 0;
    static inline int s_nSecondPatternLane = 0;
};

} // namespace vexmoor
