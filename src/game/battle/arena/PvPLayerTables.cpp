/*
 * Lists the attack times one row per unit kind, so that a kind's normal and skill values stay side
 * by side, and splits the rows into the two tables by kind that the class declares.
 */
#include "game/battle/arena/PvPLayer.h"

namespace vexmoor {

namespace {

using namespace Kinds;

struct AttackTime {
    UnitKind kind;
    float normal, skill;
};

constexpr AttackTime ATTACK_TIMES[] = {
    {SwordMan, 0.8125f, 1.0f},       {TwoHanded, 0.786f, 1.143f},
    {PikeMan, 0.625f, 1.714f},       {Monk, 1.0f, 2.6f},
    {Samurai, 1.0f, 1.615f},         {Berserk, 0.857f, 1.0f},
    {Militia, 0.62f, 1.0f},          {CrossBowMan, 0.69f, 0.923f},
    {Skirmisher, 1.0f, 1.154f},      {Archer, 1.3f, 1.36f},
    {Musketeer, 0.857f, 1.214f},     {Grenadier, 1.0f, 1.17f},
    {Zhuge, 1.417f, 2.06f},          {Cavalry, 0.857f, 1.545f},
    {Knight, 1.0f, 1.57f},           {CavalryArcher, 1.154f, 1.31f},
    {CavalryMusketeer, 1.0f, 1.58f}, {Camel, 1.154f, 2.6f},
    {WarElephant, 1.0f, 1.385f},     {WarChariot, 1.31f, 1.46f},
    {Scorpion, 1.0f, 1.286f},        {Cannon, 0.69f, 1.0f},
    {Mangonel, 1.0f, 1.33f},         {SiegeRam, 1.1f, 1.1f},
    {KoreaChariot, 0.93f, 1.0f},
};

} // namespace

// The member pointer picks the column, so Archer yields 1.3 here and 1.36 below. With constinit
// the tables are filled before any code runs, and a value not computable at compile time stops the
// build.
constinit const KindTable<float> PvPLayer::UNIT_NORMAL_ATTACK_TIME = kindColumn(ATTACK_TIMES, &AttackTime::normal);
constinit const KindTable<float> PvPLayer::UNIT_SKILL_ATTACK_TIME = kindColumn(ATTACK_TIMES, &AttackTime::skill);

} // namespace vexmoor
