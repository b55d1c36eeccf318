/*
 * Decides when enemies come, how many, with which cards and in which lanes. `onUpdate` counts one
 * battle second per call, so it must run once a second; it checks the team and wave clocks
 * separately and then lets the lane queues drain. Group sizes come from the stage or the trial,
 * from the counters and from the previous group, and lanes from where the player is attacking.
 * `reset` has to come before a battle, since it sizes the queues that are indexed by lane.
 */
#include "game/battle/EnemyCreateManager.h"

#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/data/Card.h"
#include "game/data/Chapter.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {
namespace {

constexpr int NO_LANE = BattleLayer::NO_LANE;
constexpr int LEADER_CARD = 0;
/// A group larger than this is always spread out, and mixed.
constexpr int SMALL_GROUP = 3;
constexpr int ONE_CARD_GROUP_PERCENT = 20;
constexpr float MAX_BASE_WAVE = 8;
constexpr float MIN_BIG_WAVE = 4;
/// The last seconds at which the tutorial's battle still sends anything.
constexpr int LAST_TUTORIAL_TEAM = 35, LAST_TUTORIAL_WAVE = 30;

// Grows by one for every 30 stages: stage 30 gives 2, and from stage 210 on the cap of 8 holds.
float baseWaveSize(int stage)
{
    return std::min(static_cast<float>(stage / 30.0 + 1), MAX_BASE_WAVE);
}

// Rolls between the size and a quarter more, both rounded: 2 gives 2 to 3, and 8 gives 8 to 10.
int rollWaveSize(float size)
{
    return Util::random(static_cast<int>(std::lround(size)), static_cast<int>(std::lround(1.25f * size)));
}

int randomLane()
{
    return Util::random(0, Lane::getMaxLaneNumber() - 1);
}

} // namespace

EnemyCreateManager* EnemyCreateManager::getInstance()
{
    static EnemyCreateManager instance;
    return &instance;
}

void EnemyCreateManager::reset()
{
    // Carried over, so the last group of one battle still influences the first team of the next.
    const int lastTeamSize = m_nLastTeamSize;
    *this = {};
    m_nLastTeamSize = lastTeamSize;
    m_vLaneQueues.resize(Lane::getMaxLaneNumber());
}

void EnemyCreateManager::onUpdate(float /*dt*/)
{
    ++m_nBattleSeconds;
    enemyCheck(EnemyCheck::Team, m_nBattleSeconds);
    enemyCheck(EnemyCheck::Wave, m_nBattleSeconds);
    // Comes after both checks, so a unit queued in this second can leave at once if its lane had
    // none waiting.
    sendFrontUnits();
}

void EnemyCreateManager::enemyCheck(EnemyCheck kind, int seconds)
{
    int& nextTime = kind == EnemyCheck::Team ? m_nNextTeamTime : m_nNextWaveTime;
    // Tested for equality, so a time that was stepped over would not fire again: the clock must
    // advance by one, and intervals must be at least 1.
    if (seconds != nextTime)
        return;
    if (kind == EnemyCheck::Team) {
        createATeam(MainGame::isTrial() ? getTrialTeamUnitNum() : getPvETeamUnitNum(), false);
        ++m_nTeamCount;
    } else {
        createAWave(MainGame::isTrial() ? getTrialWaveUnitNum() : getPvEWaveUnitNum());
        // Raised only after the wave is built, because `isBigWave` must give the same answer for
        // its size, its reinforcement and its boss.
        ++m_nWaveCount;
    }
    nextTime += nextInterval(kind);
}

int EnemyCreateManager::nextInterval(EnemyCheck kind) const
{
    // The trial last chosen sets the pace of the teams in story battles too.
    const int longestTeamWait = TheTrialLayer::isNoEndTrial() ? 10 : 15 - TheTrialLayer::getDifficulty();
    // Waves slow down gradually: 15 seconds after each of the first three, 16 after the fourth.
    const int interval = kind == EnemyCheck::Wave ? m_nWaveCount / 4 + 15 : Util::random(8, longestTeamWait);
    // Half as long again, rounded down: 15 becomes 22.
    return MainGame::isEndlessTrial() ? interval * 3 / 2 : interval;
}

bool EnemyCreateManager::isTutorialTruce(int afterSecond) const
{
    return Chapter::getCurStage() == 1 && Tutorial::s_tutorialStep <= Tutorial::OPEN_DRAW &&
           m_nBattleSeconds > afterSecond;
}

bool EnemyCreateManager::isBigWave() const
{
    const int stage = Chapter::getCurStage();
    // At stage 15 the period is 3, so the waves counted 2, 5 and 8 are big; at stage 12 it is 4,
    // and they are 3, 7 and 11.
    const int period = stage % 5 == 0 && stage >= 11 ? 3 : 4;
    return m_nWaveCount % period == period - 1;
}

/// Sounds the horn for a big wave, and returns the size enlarged for it.
float EnemyCreateManager::announceWave(float baseSize) const
{
    if (!isBigWave())
        return baseSize;
    Util::playSound(Sounds::FIGHT);
    // A size of 2 is lifted to 4, and a size of 6 becomes 9.
    return std::max(MIN_BIG_WAVE, 1.5f * baseSize);
}

int EnemyCreateManager::getPvETeamUnitNum() const
{
    if (isTutorialTruce(LAST_TUTORIAL_TEAM))
        return 0;
    const int stage = Chapter::getCurStage();
    int maximum = stage < 6 ? 1 : 2;
    // Threes are ruled out for the first team and after a group of three or more. Waves count as
    // groups here, since they set `m_nLastTeamSize` too.
    if ((stage > 45 || Chapter::isHard()) && m_nLastTeamSize <= 2 && m_nTeamCount > 0)
        maximum = 3;
    const int size = Util::random(1, maximum);
    // From stage 11, or on hard, a single unit does not follow another single one but becomes a
    // pair.
    const bool secondLoner = size == 1 && m_nLastTeamSize == 1;
    return secondLoner && (stage > 10 || Chapter::isHard()) ? 2 : size;
}

int EnemyCreateManager::getPvEWaveUnitNum() const
{
    float size = baseWaveSize(Chapter::getCurStage());
    // Chapters are numbered from 1 and the table from 0.
    if (Chapter::isHard())
        size += HARD_WAVE_BONUS[Chapter::s_nCurChapter - 1];
    size = announceWave(size);
    // A zero stays zero in `createAWave`, whose reinforcements start at stage 3.
    return isTutorialTruce(LAST_TUTORIAL_WAVE) ? 0 : rollWaveSize(size);
}

int EnemyCreateManager::getTrialTeamUnitNum() const
{
    if (TheTrialLayer::isNoEndTrial())
        return Util::random(1, m_nBattleSeconds / 30 + 2);
    const int difficulty = TheTrialLayer::getDifficulty();
    return difficulty < 3 ? Util::random(1, 2) : Util::random(2, difficulty);
}

int EnemyCreateManager::getTrialWaveUnitNum() const
{
    if (TheTrialLayer::isNoEndTrial()) {
        // The first wave has 2 to 4 units; from the fifth on it is 4 to 8.
        const int largest = std::min(m_nWaveCount + 4, 8);
        return Util::random(largest / 2, largest);
    }
    // A difficulty is worth a chapter of the story.
    return rollWaveSize(announceWave(baseWaveSize(TheTrialLayer::getDifficulty() * Chapter::MISSIONS_PER_CHAPTER)));
}

void EnemyCreateManager::createAWave(int count)
{
    const BattleLayer* field = MainGame::getInstance()->getBattleLayer();
    const int own = field->getTotalUnitNum(BattleLayer::UnitType::Mine);
    // At least 1, since it divides below.
    const int enemy = std::max(1, field->getTotalUnitNum(BattleLayer::UnitType::Enemy));

    if (Chapter::getCurStage() >= 3) {
        const bool midBattle = m_nWaveCount >= 3 && m_nBattleSeconds >= 30 && m_nBattleSeconds < 150;
        const bool overrun = own >= 6 && own / enemy >= 2;
        if (midBattle && overrun && m_nExtraWaveChances > 0 && !isBigWave()) {
            --m_nExtraWaveChances;
            // With 9 units of the player's against 3 enemies, a wave of 3 gains the larger of 3
            // and 6, and comes as 9.
            count += std::max(count, 2 * own / 3);
        } else if (own >= count + enemy + 2) {
            ++count;
        }
    }
    createATeam(count, true);
}

void EnemyCreateManager::createATeam(int count, bool isWave)
{
    MainGame* game = MainGame::getInstance();
    const auto& cards = game->getEnemyCards();
    const auto drawCard = [&] { return Util::random(0, static_cast<int>(cards.size()) - 1); };

    m_nLastTeamSize = count;
    // The cast relies on the patterns being numbered from 1 to 4.
    m_nLanePattern = count > SMALL_GROUP ? LanePattern::Spread : static_cast<LanePattern>(Util::random(1, 4));
    const bool mixed = count > SMALL_GROUP || Util::random(1, 100) > ONE_CARD_GROUP_PERCENT;
    const bool bigWave = isWave && isBigWave();
    int card = drawCard();

    for (int i = 0; i < count; ++i) {
        int lane = getNextUnitLane(i); // also for a boss, since it fixes the lane of the pattern
        const bool boss = bigWave && i == 0;
        if (boss) {
            lane = getNextBossLane();
            game->showBossComingWarning();
            // Stays in `card` for the next unit, where the test for the leader card forces a new
            // draw; otherwise the escort of an unmixed group would repeat the leader.
            card = LEADER_CARD;
        } else if (mixed || card == LEADER_CARD) {
            card = drawCard();
        }
        Unit* unit = cards[card]->createUnitInBattle(game->getLanes()[lane], bigWave && !boss);
        if (boss)
            unit->setBoss();
        m_vLaneQueues[lane].emplace_back(unit);
        m_nLastLane = lane;
    }
}

// Sends one unit per lane and call, so a group queued in a single lane comes out one after
// another.
void EnemyCreateManager::sendFrontUnits()
{
    for (Lane* lane : MainGame::getInstance()->getLanes()) {
        auto& queue = m_vLaneQueues[lane->m_nIndex];
        if (queue.empty())
            continue;
        lane->sendUnit(queue.front());
        queue.pop_front();
    }
}

// Prefers the lane of the living unit that last struck the enemy fort, and otherwise the least
// defended lane under attack, leaving out the one used last. May return `NO_LANE`, which
// `useMyAttackingLaneOrRand` turns into a random lane.
int EnemyCreateManager::getThreatLane() const
{
    const Unit* attacker = MainGame::getInstance()->getFort(Fort::FortType::Enemy)->m_ptrLastAttacker;
    if (!attacker || attacker->isDead() || !attacker->m_ptrLane)
        return findMyFirstAttackingUnit(m_nLastLane);

    const int lane = attacker->m_ptrLane->m_nIndex;
    if (lane != m_nLastLane || m_vLaneQueues[lane].empty())
        return lane;
    // Help is already on its way there.
    if (const int other = findMyFirstAttackingUnit(lane); other != NO_LANE)
        return other;
    const int laneCount = Lane::getMaxLaneNumber();
    // The step is at least 1 and less than the lane count, so the result is another lane: with 5
    // lanes, lane 3 and step 4 give 2. This needs two lanes or more.
    return (lane + Util::random(1, laneCount - 1)) % laneCount;
}

int EnemyCreateManager::useMyAttackingLaneOrRand(int lane)
{
    return lane >= 0 && lane < Lane::getMaxLaneNumber() ? lane : randomLane();
}

// Must be called with indices rising from 0: index 0 stores the first lane of the pattern and
// index 1 the second, and later units read them back. For two lanes, units 0, 2 and 4 share the
// first, and 1 and 3 the second, which may be the same lane.
int EnemyCreateManager::getNextUnitLane(int unitIndex)
{
    const int lane = useMyAttackingLaneOrRand(getThreatLane());
    if (m_nLanePattern != LanePattern::OneLane && m_nLanePattern != LanePattern::TwoLanes)
        return lane;

    if (unitIndex == 0)
        s_nFirstPatternLane = lane;
    if (m_nLanePattern == LanePattern::OneLane || unitIndex % 2 == 0)
        return s_nFirstPatternLane;
    if (unitIndex == 1)
        s_nSecondPatternLane = randomLane();
    return s_nSecondPatternLane;
}

int EnemyCreateManager::findMyFirstAttackingUnit(int excludedLane) const
{
    int weakest = NO_LANE, lowestScore = 0;
    float furthestX = 0;
    for (Lane* lane : MainGame::getInstance()->getLanes()) {
        const Unit* front = lane->m_nIndex == excludedLane ? nullptr : lane->getMyUnitNearEnemyFort();
        if (!front)
            continue;
        // Queued units count as defence; otherwise the units of one group, still waiting, would
        // not affect each other's choice.
        const int defence = static_cast<int>(lane->m_lEnemyUnits.size() + m_vLaneQueues[lane->m_nIndex].size());
        if (defence == 0)
            return lane->m_nIndex;
        const int score = defence - static_cast<int>(lane->m_lMyUnits.size());
        // Three defenders against one attacker score 2, and two against three score -1, so the
        // second lane is chosen. On a tie, the player's unit further along x decides.
        if (weakest == NO_LANE || score < lowestScore || (score == lowestScore && front->getPositionX() > furthestX)) {
            weakest = lane->m_nIndex;
            lowestScore = score;
            furthestX = front->getPositionX();
        }
    }
    return weakest;
}

int EnemyCreateManager::getNextBossLane() const
{
    int chosen = NO_LANE, most = 1;
    for (const Lane* lane : MainGame::getInstance()->getLanes()) {
        const int attackers = lane->getAttackingUnitNum();
        // A lane needs at least one attacker. Ties are settled by a coin, so single attackers may
        // all be passed over, and the boss then gets a random lane.
        if (attackers > most || (attackers == most && Util::random(0, 1) == 1)) {
            chosen = lane->m_nIndex;
            most = attackers;
        }
    }
    return useMyAttackingLaneOrRand(chosen);
}

} // namespace vexmoor
