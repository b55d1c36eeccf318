/*
 * Puts single units into lanes and checks how they walk, strike, heal, suffer debuffs, shoot and
 * die, mostly against dummies that do nothing. Each test starts from the field that `SetUp` opens,
 * places units by the position of their front, lets time run with `pass` or `passUntil`, and reads
 * the damage or state directly from the units. At the end, a parameterized suite repeats two basic
 * checks for every kind of unit, for both sides and both kinds of blow.
 */
#include "FieldTest.h"
#include "engine/armature/Armature.h"
#include "game/battle/units/Projectile.h"
#include "game/data/Player.h"

#include <gmock/gmock.h>

namespace vexmoor {
namespace {

using Debuff = Unit::UNIT_DEBUFF_TYPE;
using State = Unit::UnitState;

class UnitInLane : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        // The base class has to finish its set-up before the field can be opened. No card has been
        // enlisted here, so a militia leads and gives no bonus that would change the numbers
        // below.
        openField();
    }
};

TEST_F(UnitInLane, WalksUpToTheForemostEnemyAndStrikesInRhythm)
{
    Unit* sword = mine(Kinds::SwordMan, 500);
    // The further dummy is added first, and the closest one stands in another lane: neither the
    // order of arrival nor a neighbouring lane may decide the target.
    Unit* behind = dummy(true, 700);
    Unit* foremost = dummy(true, 600);
    Unit* otherLane = dummy(true, 520, 1);

    pass(1);
    // One second at a speed of 50 takes the front from 500 to 550.
    EXPECT_NEAR(sword->getFront(), 550, 2);
    ASSERT_TRUE(passUntil([&] { return damageTaken(foremost) > 0; }, 3));
    EXPECT_NEAR(sword->getFront(), 600, 1.5);
    EXPECT_EQ(damageTaken(foremost), 40);

    ASSERT_TRUE(passUntil([&] { return sword->m_nState == State::Idle; }, 2));
    // The pause between blows lasts more than 0.7 and less than about 0.9 seconds from the moment
    // the unit is idle.
    pass(0.7f);
    EXPECT_EQ(sword->m_nState, State::Idle);
    pass(0.2f);
    EXPECT_EQ(sword->m_nState, State::NormalAttack);
    EXPECT_EQ(damageTaken(behind) + damageTaken(otherLane), 0);
}

TEST_F(UnitInLane, DamageCountsCountersLuckAndDefence)
{
    // The blow is worth 40. A countered kind doubles it, a critical hit doubles it again, and
    // defence is taken off last: 40 x 2 x 2 - 10 = 150 for the archer. Defence cannot push it
    // below half, so 100 points of it still let 20 through. A chance of 0 rules a critical hit
    // out, and 2 makes it certain.
    const struct {
        UnitKind victim;
        float critChance;
        int defence, damage;
    } cases[] = {{Kinds::Knight, 0, 10, 30},
                 {Kinds::Archer, 0, 10, 70},
                 {Kinds::Knight, 2, 10, 70},
                 {Kinds::Archer, 2, 10, 150},
                 {Kinds::Knight, 0, 100, 20}};
    Unit* sword = mine(Kinds::SwordMan, 500);
    for (const auto& blow : cases) {
        // A new victim for each row, so that its damage starts from nothing.
        Unit* victim = enemy(blow.victim, 900);
        victim->m_nDEF = blow.defence;
        sword->m_fCritChance = blow.critChance;
        victim->beAttacked(sword, false);
        EXPECT_EQ(damageTaken(victim), blow.damage);
    }
}

TEST_F(UnitInLane, MonkHealsTheWeakestInRangeButNotPastItsMaximum)
{
    dummy(true, 650);
    Unit* monk = mine(Kinds::Monk, 500);
    monk->m_nSkillChance = 100;
    Unit* patient = dummy(false, 560);
    Unit* tooFar = dummy(false, 200);
    patient->m_nHP -= 100;
    // With one hit point left this is the weakest of all, but it stands out of range and must not
    // be chosen.
    tooFar->m_nHP = 1;

    ASSERT_TRUE(passUntil([&] { return damageTaken(patient) < 100; }, 4));
    // A heal is worth 67, so 100 missing points become 33. The next one would give more than is
    // missing and has to stop at the maximum.
    EXPECT_EQ(damageTaken(patient), 33);
    pass(5);
    EXPECT_EQ(damageTaken(patient), 0);
    EXPECT_EQ(tooFar->m_nHP, 1);
}

TEST_F(UnitInLane, DebuffsHurtSlowHoldAndWearOff)
{
    Unit* poisoned = mine(Kinds::SwordMan, 300, 0);
    Unit* iced = mine(Kinds::SwordMan, 300, 1);
    Unit* stunned = mine(Kinds::SwordMan, 300, 2);
    Unit* immune = mine(Kinds::SwordMan, 300, 3);
    immune->m_bImmune = true;
    poisoned->gainDebuff(Debuff::Poison);
    iced->beAttacked(1, false, 0); // the red flash must not wash out the ice
    iced->gainDebuff(Debuff::Ice);
    stunned->gainDebuff(Debuff::Stun);
    immune->gainDebuff(Debuff::Stun);
    EXPECT_EQ(countShown(immune, "immune.png"), 1);

    // The debuffs are still active after 2.2 seconds. Ice slows the walk from 50 to 30 a second,
    // 300 + 66 = 366, stun holds the unit exactly where it was, and the immune one covers the full
    // 110.
    pass(2.2f);
    EXPECT_THAT(damageTaken(poisoned), testing::AllOf(testing::Ge(75), testing::Le(104)));
    EXPECT_NEAR(iced->getFront(), 366, 2);
    EXPECT_EQ(iced->m_ptrArmature->getColor(), Unit::COLOR_ICE);
    EXPECT_FLOAT_EQ(stunned->getFront(), 300);
    EXPECT_NEAR(immune->getFront(), 410, 2);

    // By 3.7 seconds each debuff must have ended and given back state, speed and colour.
    pass(1.5f);
    for (const Unit* unit : {poisoned, iced, stunned}) {
        EXPECT_EQ(unit->m_eDebuff, Debuff::None);
        EXPECT_EQ(std::pair(unit->m_nState, unit->m_nMoveSpeed), std::pair(State::Walk, 50));
        EXPECT_EQ(unit->m_ptrArmature->getColor(), Color::WHITE);
    }
}

TEST_F(UnitInLane, TimeSpentUnderIceIsNotChargedAsPoison)
{
    Unit* sword = mine(Kinds::SwordMan, 300);
    sword->gainDebuff(Debuff::Ice);
    pass(3);
    sword->gainDebuff(Debuff::Poison);
    pass(2.1f);
    // For 500 hit points the limit is 105, about a tenth of the maximum for each second since the
    // poisoning. The three seconds under ice must not be added to that time.
    EXPECT_LE(damageTaken(sword), sword->m_nMaxHP * 21 / 100);
}

TEST_F(UnitInLane, DeathPaysOnceAndTheBodyGoesTwoSecondsLater)
{
    // The weak pointer turns null when the body is removed, which the last lines wait for.
    const WeakPtr<Unit> soldier = enemy(Kinds::Militia, 900);
    Unit* boss = enemy(Kinds::Militia, 900, 1);
    boss->setBoss();
    const int coins = Player::getInstance()->getCoin();
    // The soldier is struck twice but pays its 3 coins once; the boss pays 6. The stun that
    // follows hits a dead unit and must not bring it back.
    for (Unit* victim : {soldier.get(), soldier.get(), boss})
        victim->beAttacked(TOUGH, false, 0);
    soldier->gainDebuff(Debuff::Stun);

    EXPECT_TRUE(soldier->isDead());
    EXPECT_EQ(Player::getInstance()->getCoin() - coins, 3 + 6);
    EXPECT_EQ(field()->m_nKilledEnemyNum, 2);
    EXPECT_EQ(countShown(field(), "mine_icon.png"), 3);
    step();
    EXPECT_EQ(field()->getTotalUnitNum(BattleLayer::UnitType::Enemy), 0);
    pass(1.8f);
    EXPECT_TRUE(soldier);
    pass(0.4f);
    EXPECT_FALSE(soldier);
}

TEST_F(UnitInLane, ABlowWhoseTargetHasGoneHitsNothing)
{
    Unit* sword = mine(Kinds::SwordMan, 600);
    const WeakPtr<Unit> victim = dummy(true, 600);
    step();
    ASSERT_EQ(sword->getLastTarget(), victim.get());
    // Freezes the animation after the target has been chosen and before the blow lands, so that
    // the victim can die and be removed in between.
    sword->m_ptrArmature->setSpeedScale(0);
    victim->beAttacked(TOUGH, false, 0);
    ASSERT_TRUE(passUntil([&] { return !victim; }, 3));

    sword->m_ptrArmature->setSpeedScale(1);
    // The blow now finishes without a target, and the unit must simply walk on.
    EXPECT_TRUE(passUntil([&] { return sword->m_nState == State::Walk; }, 2));
}

TEST_F(UnitInLane, BerserkAxesAndBlastsStrikeTheNearestThree)
{
    int laneIndex = 0;
    for (const UnitKind kind : {Kinds::Berserk, Kinds::Cannon}) {
        const float reach = 500 + static_cast<float>(Unit::UINT_ATK_RANGE[kind]);
        std::vector<Unit*> row;
        // Added out of order on purpose: the three nearest are those at 0, 10 and 20, and the one
        // at 30, first in the list, must be spared.
        for (const float behind : {30.0f, 0.0f, 20.0f, 10.0f})
            row.push_back(dummy(true, reach + behind, laneIndex));
        mine(kind, 500, laneIndex++)->m_nSkillChance = 100;
        // Waits for the nearest to be hit. The other two must have been hit by the same frame,
        // since no more time passes before they are checked.
        ASSERT_TRUE(passUntil([&] { return damageTaken(row[1]) > 0; }, 4));
        EXPECT_EQ(damageTaken(row[0]), 0);
        EXPECT_GT(damageTaken(row[2]), 0);
        EXPECT_GT(damageTaken(row[3]), 0);
    }
}

TEST_F(UnitInLane, ArrowStopsAtItsFirstHitAndTheBladeCutsAllTwice)
{
    Unit* first = dummy(true, 700);
    Unit* second = dummy(true, 705);
    mine(Kinds::Archer, 500)->remoteAttack();
    lane()->m_lMyUnits.front()->beAttacked(TOUGH, false, 0); // the shot outlives its archer
    pass(1);
    EXPECT_EQ(std::pair(damageTaken(first), damageTaken(second)), std::pair(45, 0));

    Unit* camel = mine(Kinds::Camel, 600);
    // The state is set by hand so that the camel throws the blade of its skill. Celebrate
    // afterwards keeps further blows of its own out of the totals.
    camel->m_nState = State::SkillAttack;
    camel->remoteAttack();
    camel->m_nState = State::Celebrate;
    pass(1.7f);
    // The blade passes through both dummies and cuts each twice, 60 in all; the first one still
    // carries the 45 from the arrow.
    EXPECT_EQ(std::pair(damageTaken(first), damageTaken(second)), std::pair(45 + 60, 60));
    EXPECT_TRUE(lane()->m_lProjectiles.empty());
}

TEST_F(UnitInLane, RapidVolleysAreHeardOnce)
{
    Unit* zhuge = mine(Kinds::Zhuge, 500);
    Unit* offScreen = mine(Kinds::Zhuge, 1400);
    // Discards the sounds recorded so far. No time passes during the 24 calls that follow, and two
    // sounds are all that may come of them.
    Journal::take();
    for (int shot = 0; shot < 12; ++shot)
        for (Unit* unit : {zhuge, offScreen})
            unit->m_eventHelper.attackSound(UnitEventHelper::AttackType::Skill);
    EXPECT_EQ(Journal::take().sounds.size(), 2u);
}

class EveryKind : public UnitInLane, public testing::WithParamInterface<UnitKind> {
protected:
    /// One lane for each side and blow.
    template <class Check>
    void forEachSideAndBlow(Check check)
    {
        // Lanes 0 to 3 take the four combinations in turn. Each lane is emptied after its check,
        // also when the check returns early, so that no unit interferes with the next.
        int laneIndex = 0;
        for (const bool isEnemy : {false, true}) {
            for (const bool skill : {false, true}) {
                SCOPED_TRACE(testing::Message() << (isEnemy ? "enemy" : "mine") << (skill ? ", skill" : ", normal"));
                check(isEnemy, skill, laneIndex);
                lane(laneIndex++)->releaseUnits();
            }
        }
    }
};

TEST_P(EveryKind, LandsBothBlowsOnBothSidesAndDies)
{
    forEachSideAndBlow([&](bool isEnemy, bool skill, int laneIndex) {
        const float range = static_cast<float>(Unit::UINT_ATK_RANGE[GetParam()]) + 20;
        Unit* unit = place(GetParam(), isEnemy, isEnemy ? 600 + range : 600 - range, laneIndex);
        Unit* victim = dummy(!isEnemy, 600, laneIndex);
        victim->m_bImmune = false;
        // The unit is about to be left with one hit point, so a victim that could strike back
        // would end the test too soon.
        victim->m_nATK = victim->m_nSkillATK = 0;
        unit->m_nSkillChance = skill ? 100 : 0;
        unit->m_nHP = 1;

        const bool heals = skill && GetParam() == Kinds::Monk;
        // A monk's skill heals instead of hurting, so there the sign of success is its own hit
        // points rising above 1.
        EXPECT_TRUE(passUntil([&] { return heals ? unit->m_nHP > 1 : damageTaken(victim) > 0; }, 4));
        EXPECT_TRUE(passUntil([&] { return unit->m_bInCooldown; }, 3));
        unit->beAttacked(TOUGH, false, 0);
        pass(1);
    });
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_P(EveryKind, ReachesTheCastleFromWhereItStops)
{
    forEachSideAndBlow([&](bool isEnemy, bool skill, int laneIndex) {
        if (skill && GetParam() == Kinds::Monk)
            return;
        const Fort* fort = isEnemy ? myFort() : enemyFort();
        // The castle is shared by all four runs and keeps its damage, so each run compares with
        // what was left before it.
        const int before = fort->m_nHp;
        // Ten units beyond the attack range, so the unit has to walk a little and then stop at its
        // own distance before it strikes.
        const int distance = Unit::UINT_ATK_RANGE[GetParam()] + 10;
        const int front = fort->getInBattlePositionX() + (isEnemy ? distance : -distance);
        Unit* unit = place(GetParam(), isEnemy, static_cast<float>(front), laneIndex);
        unit->m_nSkillChance = skill ? 100 : 0;
        EXPECT_TRUE(passUntil([&] { return fort->m_nHp < before; }, 5));
    });
}

// The names of the tests come from `PrintTo` for `UnitKind`, so its text has to be unique for each
// kind and made of characters that GoogleTest accepts in a name.
INSTANTIATE_TEST_SUITE_P(Units, EveryKind, testing::ValuesIn(Kinds::ALL), testing::PrintToStringParamName());

} // namespace
} // namespace vexmoor
