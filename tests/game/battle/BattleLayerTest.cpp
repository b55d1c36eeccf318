/*
 * Plays short fights on a running battle field and checks deployment, clean-up, the fireball,
 * castles, targeting, faces and dropped rewards. The fixture enlists a Militia card and opens the
 * field. Tests then place units directly or deploy them through the field, let time run with
 * step() and pass(), and read the state of lanes, units and castles. Timing carries much of the
 * meaning: a check right after an order sees what takes effect at once, a check after a pause sees
 * what was queued.
 */
#include "FieldTest.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "game/battle/field/EnemyDroppedReward.h"
#include "game/battle/units/Projectile.h"
#include "game/ui/Tutorial.h"
#include "support/CountAllocations.h"

namespace vexmoor {
namespace {

class Battlefield : public FieldTest {
protected:
    void SetUp() override
    {
        FieldTest::SetUp();
        // Enlisted before the field opens, because openField() adds a card of its own when the box
        // is empty. The pointer is kept so that tests can read the card's m_ptrUnit and reference
        // count.
        card = enlist(Kinds::Militia);
        openField();
    }
    static int myUnits() { return field()->getTotalUnitNum(BattleLayer::UnitType::Mine); }
    static void deploy(int count) { field()->createMyUnit(MainGame::getInstance()->getChosenCards(), 1, 0, count); }
    static bool cast(Vec2 point)
    {
        // The lane is worked out from the same point as the touch, so a test picks both the spot
        // and the lane with one coordinate.
        const Touch touch{point, point, point};
        return field()->showSkillEffect(&touch, field()->getSelectedLane(point));
    }

    Card* card = nullptr;
};

TEST_F(Battlefield, DeploymentIsPaidAtOnceAndMarchesOutASecondApart)
{
    field()->m_mine.m_fMineNumber = 25;
    deploy(3);
    // The 25 are spent before the first unit has appeared, so the price does not fall due unit by
    // unit.
    EXPECT_EQ(field()->getMineNumber(), 0);
    step();
    ASSERT_EQ(myUnits(), 1);
    EXPECT_NEAR(lane(1)->m_lMyUnits.front()->getFront(), 170, 0.01);
    EXPECT_EQ(lane(1)->m_lMyUnits.front()->getPositionY(), 204);
    pass(1.1f);
    EXPECT_EQ(myUnits(), 2);
    pass(3);
    EXPECT_EQ(myUnits(), 3);

    lane(1)->m_lMyUnits.front()->beAttacked(TOUGH, false, 0);
    EXPECT_EQ(card->m_ptrUnit->m_nAliveCount, 2);
}

TEST_F(Battlefield, NoUnitMarchesOutOnceTheBattleIsOverOrLeft)
{
    deploy(3);
    step();
    // Two of the three units are still queued here. The exploding castle has to cancel them, so
    // the count stays at 1 through the time in which they would have marched out.
    field()->showFortBoom();
    pass(3);
    EXPECT_EQ(myUnits(), 1);
    EXPECT_EQ(countShown(field(), "castle_enermy_front_broken_2.png"), 1);

    deploy(3);
    deploy(2);
    // Five more units were ordered in two batches. Leaving drops both batches and also the unit
    // that was already out, which takes the count from 1 to 0.
    field()->releaseUnits();
    pass(3);
    EXPECT_EQ(myUnits(), 0);
}

TEST_F(Battlefield, LeavingInMidFightFreesEverything)
{
    // Weak pointers become null when their node is destroyed, so they reveal a leak without
    // keeping anything alive. The battle is left with a projectile in the air, a felled unit, a
    // queued deployment and a fireball under way, as each could hold on to a node.
    std::vector<WeakPtr<Node>> watched{field(), lane()};
    for (const UnitKind kind : {Kinds::Archer, Kinds::Knight, Kinds::Mangonel}) {
        watched.emplace_back(mine(kind, 600));
        watched.emplace_back(enemy(kind, 600));
    }
    ASSERT_TRUE(passUntil([] { return !lane()->m_lProjectiles.empty(); }, 3));
    watched.emplace_back(lane()->m_lProjectiles.front().get());
    lane()->m_lEnemyUnits.front()->beAttacked(TOUGH, false, 0);
    deploy(3);
    cast({600, 150});
    step(2);

    show(Scene::create());
    pass(3);
    for (const Node* node : watched)
        EXPECT_EQ(node, nullptr);
    // A single remaining reference shows that no unit or queued deployment still holds the card.
    EXPECT_EQ(card->getReferenceCount(), 1);
}

TEST_F(Battlefield, FireballHitsWhoStoodInTheLaneAndOnlyWhenDroppedOnTheField)
{
    Unit* near = dummy(true, 300);
    Unit* far = dummy(true, 1400);
    Unit* spared[] = {dummy(true, 300, 1), dummy(false, 250), nullptr};
    EXPECT_FALSE(cast({169, 150}));
    EXPECT_FALSE(cast({600, 100}));
    EXPECT_TRUE(cast({600, 192})); // the border belongs to the lower lane
    step(2);
    // Arrives after the cast and stands at 800, between the targets at 300 and 1400. It must stay
    // unhurt, since the victims are settled when the fireball is dropped and not as it passes.
    spared[2] = dummy(true, 800);

    const int blow = 2 * MainGame::getInstance()->getEnemyCards().front()->m_ptrUnit->m_nMaxHP;
    pass(0.5f);
    EXPECT_EQ(std::pair(damageTaken(near), damageTaken(far)), std::pair(blow, 0));
    pass(2);
    EXPECT_EQ(std::pair(damageTaken(near), damageTaken(far)), std::pair(blow, blow));
    for (const Unit* unit : spared)
        EXPECT_EQ(damageTaken(unit), 0);
    // The four are the near, far, friendly and late units, so the fireball has left no node behind
    // in the lane.
    EXPECT_EQ(lane()->getChildrenCount(), 4);
}

TEST_F(Battlefield, CastleShakesAtAHeavyBlowOrAFourthQuickOneAndCracksAtHalf)
{
    // Strikes once, looks for the front sprite being pushed to the right two frames later, then
    // waits for it to settle. The position used for fighting has to stay at 1450 meanwhile, so
    // that a shake does not alter who is in reach.
    const auto shakes = [](int damage) {
        enemyFort()->beAttacked(damage);
        step(2);
        const bool moved = enemyFort()->m_ptrFrontSprite->getPositionX() > 1600.5f;
        EXPECT_EQ(enemyFort()->getInBattlePositionX(), 1450);
        pass(0.2f);
        return moved;
    };
    EXPECT_TRUE(shakes(200));
    // At 199 a blow is just too light to shake the castle alone, so only hits 4 and 8 do. This
    // also shows that the count starts again after a shake and that the heavy blow before did not
    // add to it.
    for (int hit = 1; hit <= 8; ++hit)
        EXPECT_EQ(shakes(199), hit % 4 == 0) << hit;

    EXPECT_EQ(countShown(field(), "castle_enermy_back.png"), 1);
    // Deals exactly the damage that leaves 5000 hit points, so the cracked picture is tested right
    // on its limit.
    shakes(enemyFort()->m_nHp - 5000);
    EXPECT_EQ(countShown(field(), "castle_enermy_back_broken_1.png"), 1);
    EXPECT_TRUE(enemyFort()->m_bUnderAttack);
    pass(2.5f);
    EXPECT_FALSE(enemyFort()->m_bUnderAttack);
    shakes(TOUGH);
    EXPECT_EQ(enemyFort()->m_nHp, 0);

    Tutorial::s_tutorialStep = Tutorial::DRAG_CARD;
    myFort()->beAttacked(TOUGH);
    EXPECT_EQ(myFort()->m_nHp, 10000);
}

TEST_F(Battlefield, ADefenderShieldsTheCastleWhichForgetsADeadAttacker)
{
    Unit* sword = mine(Kinds::SwordMan, 1450);
    ASSERT_TRUE(passUntil([&] { return enemyFort()->m_ptrLastAttacker == sword; }, 2));
    const int left = enemyFort()->m_nHp;
    Unit* defender = dummy(true, 1560);
    ASSERT_TRUE(passUntil([&] { return damageTaken(defender) > 0; }, 3));
    EXPECT_EQ(enemyFort()->m_nHp, left);
    sword->beAttacked(TOUGH, false, 0);
    EXPECT_FALSE(enemyFort()->m_ptrLastAttacker);
}

TEST_F(Battlefield, TargetOrderIsByAdvanceAndKeepsTies)
{
    const Unit* seeker = mine(Kinds::Archer, 200);
    const Unit* units[] = {dummy(true, 900), dummy(true, 700), dummy(true, 900), dummy(true, 700), dummy(true, 800)};
    const UnitList& sorted = lane()->sortOpponents(seeker);
    // Enemies advance towards lower x, so the pair at 700 comes first, then 800, then the pair at
    // 900. Within a pair the order of placement is kept, which needs a stable sort.
    EXPECT_EQ(std::vector<const Unit*>(sorted.begin(), sorted.end()),
              std::vector({units[1], units[3], units[4], units[0], units[2]}));
}

TEST_F(Battlefield, WalkingWaitingAndSearchingAllocateNothing)
{
    for (int count = 0; count < 20; ++count) {
        mine(Kinds::ALL[count], 200 + 3 * static_cast<float>(count));
        enemy(Kinds::ALL[count], 1400 - 3 * static_cast<float>(count));
    }
    Unit* waiting = mine(Kinds::Archer, 500, 1);
    waiting->m_bInCooldown = true;
    waiting->m_fAttackCD = 100;
    dummy(true, 700, 1);

    const long before = allocations;
    // Calls the field's update directly instead of step(), so that only allocations made by the
    // field are counted.
    for (int frame = 0; frame < 120; ++frame)
        field()->onUpdate(FRAME);
    EXPECT_EQ(allocations - before, 0);
    // Proves that the unit on cooldown did look for a target, without which the zero above would
    // say nothing about searching.
    EXPECT_NE(waiting->getLastTarget(), nullptr);
}

TEST_F(Battlefield, FacesTellHowTheLaneFaresAgainstTheDraggedCard)
{
    for (const UnitKind kind : {Kinds::Archer, Kinds::Zhuge, Kinds::Knight, Kinds::Cannon, Kinds::Monk})
        enemy(kind, 900);
    // Two of the five enemies cry and one laughs, so the other two show no face. The later call
    // with 1 has to clear these faces again.
    field()->showEnemyUnitFace(0, card->m_ptrUnit);
    EXPECT_EQ(std::pair(countShown(lane(), "unit_cry.png"), countShown(lane(), "unit_laugh.png")), std::pair(2, 1));
    field()->showEnemyUnitFace(1, card->m_ptrUnit);
    EXPECT_EQ(countShown(lane(), "unit_cry.png") + countShown(lane(), "unit_laugh.png"), 0);
}

TEST_F(Battlefield, ADroppedRewardCanBeCollectedOnlyWhileItLies)
{
    auto* reward = EnemyDroppedReward::create(EnemyDroppedReward::RewardType::Coin);
    field()->addChild(reward);
    field()->m_lDroppedRewards.emplace_back(reward);
    // With the field shifted by -100, a click at 400 falls on 500 in the field's own coordinates,
    // close to the reward dropped at 550.
    field()->setPositionX(-100);
    reward->drop({550, 350});
    EXPECT_FALSE(reward->collect());
    pass(0.6f);
    EXPECT_EQ(field()->isEnemyDroppedRewardClicked({400, 300}), reward);
    EXPECT_TRUE(reward->collect());
    pass(0.4f);
    EXPECT_EQ(reward->m_eState, EnemyDroppedReward::State::Gone);
}

} // namespace
} // namespace vexmoor
