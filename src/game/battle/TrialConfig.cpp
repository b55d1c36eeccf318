/*
 * Answers which enemies a trial fields, which rank opens a difficulty and which difficulty suits a
 * player. All the rank questions are read from one ladder of five ranks, shared by the footman,
 * rider and shooter trials. Difficulties count from 1 and table rows from 0, and values off the
 * ends are clamped or given a fallback. Teams are returned by reference to the static tables, so a
 * change made by a caller stays for the next one.
 */
#include "game/battle/TrialConfig.h"

#include "game/data/Player.h"

#include <algorithm>
#include <array>

namespace vexmoor {
namespace {

using namespace Kinds;

/// By difficulty.
constexpr std::array UNLOCK_RANKS{8, 10, 16, 24, 34};
// Taken from the ladder, and also used to index the three team tables, so each of those needs a
// row for every rank listed.
constexpr int DIFFICULTY_COUNT = static_cast<int>(UNLOCK_RANKS.size());
constexpr int RANK_BEYOND_THE_LADDER = 6;

// Out-of-range difficulties get the nearest row: 0 gives the first and 9 the fifth.
TrialConfig::EnemyTeam& rowOf(std::vector<TrialConfig::EnemyTeam>& table, int difficulty)
{
    return table[std::clamp(difficulty, 1, DIFFICULTY_COUNT) - 1];
}

int trialLevelOfPlayer()
{
    return TrialConfig::getTrialLevel(Player::getInstance()->LV, UNLOCK_RANKS.front());
}

} // namespace

// The teams grow with the difficulty, from two kinds in the first row to six in the fifth.
std::vector<TrialConfig::EnemyTeam> TrialConfig::TRIAL_FOOTMAN_ENEMY{
    {TwoHanded, Militia},
    {PikeMan, SwordMan, Militia},
    {Monk, PikeMan, SwordMan, Militia},
    {Samurai, Monk, PikeMan, SwordMan, Militia},
    {Berserk, Samurai, Monk, PikeMan, SwordMan, Militia},
};

std::vector<TrialConfig::EnemyTeam> TrialConfig::TRIAL_RIDER_ENEMY{
    {Knight, Cavalry},
    {CavalryArcher, Knight, Cavalry},
    {CavalryMusketeer, CavalryArcher, Knight, Cavalry},
    {Camel, CavalryMusketeer, CavalryArcher, Knight, Cavalry},
    {WarElephant, Camel, CavalryMusketeer, CavalryArcher, Knight, Cavalry},
};

std::vector<TrialConfig::EnemyTeam> TrialConfig::TRIAL_SHOOTER_ENEMY{
    {Skirmisher, CrossBowMan},
    {Archer, Skirmisher, CrossBowMan},
    {Musketeer, Archer, Skirmisher, CrossBowMan},
    {Grenadier, Musketeer, Archer, Skirmisher, CrossBowMan},
    {Zhuge, Grenadier, Musketeer, Archer, Skirmisher, CrossBowMan},
};

// The outer braces hold the one row, the inner ones its 24 kinds: the full fifth rows of the three
// tables above, followed by six more. The row must stay, as getTrialEnemyCards() takes front()
// unchecked.
std::vector<TrialConfig::EnemyTeam> TrialConfig::TRIAL_NO_END_ENEMY{{
    Berserk,       Samurai,    Monk,
    PikeMan,       SwordMan,   Militia, //
    WarElephant,   Camel,      CavalryMusketeer,
    CavalryArcher, Knight,     Cavalry, //
    Zhuge,         Grenadier,  Musketeer,
    Archer,        Skirmisher, CrossBowMan, //
    WarChariot,    Scorpion,   Cannon,
    Mangonel,      SiegeRam,   KoreaChariot,
}};

TrialConfig::EnemyTeam& TrialConfig::getTrialEnemyCards(TheTrialLayer::TrialType type, int difficulty)
{
    switch (type) {
    case TheTrialLayer::FOOTMAN:
        return rowOf(TRIAL_FOOTMAN_ENEMY, difficulty);
    case TheTrialLayer::RIDER:
        return rowOf(TRIAL_RIDER_ENEMY, difficulty);
    case TheTrialLayer::SHOOTER:
        return rowOf(TRIAL_SHOOTER_ENEMY, difficulty);
    // The difficulty plays no part here.
    default:
        return TRIAL_NO_END_ENEMY.front();
    }
}

int TrialConfig::getUnlockRankLevel(TheTrialLayer::TrialType type, int difficulty)
{
    switch (type) {
    case TheTrialLayer::FOOTMAN:
    case TheTrialLayer::RIDER:
    case TheTrialLayer::SHOOTER:
        return getUnlockRank(difficulty, RANK_BEYOND_THE_LADDER);
    case TheTrialLayer::NO_END:
        // The endless trial opens together with the first difficulty of the others, at rank 8.
        return UNLOCK_RANKS.front();
    default:
        return -1;
    }
}

int TrialConfig::getTrialChanceLeft()
{
    return Player::getInstance()->getTrialChance();
}

int TrialConfig::getFootmanTrialLevel()
{
    return trialLevelOfPlayer();
}

int TrialConfig::getRiderTrialLevel()
{
    return trialLevelOfPlayer();
}

int TrialConfig::getShooterTrialLevel()
{
    return trialLevelOfPlayer();
}

// Climbs the ladder while the rank is above the next entry. Rank 20 passes 10 and 16 and stops at
// 24, which gives level 3; rank 40 passes them all and stops at 5. The first test in the loop
// keeps the index inside the array.
int TrialConfig::getTrialLevel(int rank, int minimum)
{
    if (rank < minimum)
        return -1;
    int level = 1;
    while (level < DIFFICULTY_COUNT && rank > UNLOCK_RANKS[level])
        ++level;
    return level;
}

// Difficulty 3 gives 16, and anything below 1 counts as 1.
int TrialConfig::getUnlockRank(int difficulty, int fallback)
{
    return difficulty > DIFFICULTY_COUNT ? fallback : UNLOCK_RANKS[std::max(difficulty, 1) - 1];
}

} // namespace vexmoor
