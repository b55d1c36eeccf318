/*
 * Runs actions on nodes in the live scene, moves time on by hand with pass() and step(), and
 * compares the nodes with values worked out beforehand. The cases cover the curve of single
 * actions, several actions on one node, frames longer than an action, and callbacks that change
 * the node or the action they run in. Nodes come from running(), which starts them at (100, 100).
 */
#include "engine/actions/Actions.h"
#include "engine/scene/Layer.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class ActionsTest : public EngineTest {
protected:
    // The start away from the origin tells relative moves from absolute ones. Passing null gives a
    // placed node without an action, for callbacks that need the node's pointer first.
    Node* running(Action* action)
    {
        auto* node = Node::create();
        node->setPosition(100, 100);
        scene()->addChild(node);
        node->runAction(action);
        return node;
    }
};

TEST_F(ActionsTest, EachIsWhereItShouldBeHalfWayAndAtTheEnd)
{
    const auto x = [](Node* node) { return node->getPositionX(); };
    const auto y = [](Node* node) { return node->getPositionY(); };
    const auto angle = [](Node* node) { return node->getRotation(); };
    // Half-way values that are not plain averages: the jump adds its full height to half its rise,
    // 100 + 10 + 50; the curve gives 3/8 of 80 twice, so 160; turning to 270 takes the short way
    // to -90; easing in at rate 2 covers 0.5 squared, a quarter of the way; easing back first dips
    // below the start; and in the spawn the short move is done while the long one is half through,
    // 100 + 10 + 50.
    const struct {
        Node* node;
        float (*read)(Node*);
        float halfWay, end;
    } cases[] = {
        {running(act::moveTo(1, {300, 0})), x, 200, 300},
        {running(act::jumpBy(1, {0, 20}, 50, 1)), y, 160, 120},
        {running(act::bezierBy(1, {0, 80}, {0, 80}, {0, 0})), y, 160, 100},
        {running(act::rotateTo(1, 270)), angle, -45, -90},
        {running(act::repeat(act::rotateBy(0.25f, 100), 4)), angle, 200, 400},
        {running(act::scaleTo(1, 3)), [](Node* node) { return node->getScale(); }, 2, 3},
        {running(act::fadeTo(1, 55)), [](Node* node) { return float(node->getOpacity()); }, 155, 55},
        {running(act::easeIn(act::moveBy(1, {100, 0}), 2)), x, 125, 200},
        {running(act::easeBackIn(act::moveBy(1, {100, 0}))), x, 91.23f, 200},
        {running(act::spawn({act::moveBy(0.25f, {10, 0}), act::moveBy(1, {100, 0})})), x, 160, 210},
    };
    pass(0.5f);
    for (const auto& check : cases)
        EXPECT_NEAR(check.read(check.node), check.halfWay, 0.02) << "case " << &check - cases;
    pass(0.5f);
    for (const auto& check : cases) {
        EXPECT_NEAR(check.read(check.node), check.end, 0.02) << "case " << &check - cases;
        EXPECT_EQ(check.node->getNumberOfRunningActions(), 0) << "case " << &check - cases;
    }
}

TEST_F(ActionsTest, MovesAddUpWithEachOtherAndWithDirectChanges)
{
    // The two steps on x cancel out, so x gains just the 30 direct changes of 1 and y the 30 of
    // the second move. An action that wrote positions counted from its own start would wipe out
    // the direct changes.
    Node* walker = running(act::sequence({act::moveBy(0.1f, {6, 0}), act::moveBy(0.1f, {-6, 0})}));
    walker->runAction(act::moveBy(0.3f, {0, 30}));
    for (int frame = 0; frame < 30; ++frame) {
        walker->setPositionX(walker->getPositionX() + 1);
        step();
    }
    EXPECT_LT(walker->getPosition().distance({130, 130}), 0.01f);
}

TEST_F(ActionsTest, ALongFrameLosesNoTimeAndSkipsNoCallback)
{
    int calls = 0;
    running(act::repeatForever(act::sequence({act::delay(0.25f), act::call([&] { ++calls; })})));
    // One frame of 1.1 s holds the delays ending at 0.25, 0.5, 0.75 and 1.0. The 0.1 s left over
    // must carry on, so that 0.15 s more completes the fifth.
    step(1, 1.1f);
    EXPECT_EQ(calls, 4);
    step(1, 0.15f);
    EXPECT_EQ(calls, 5);

    // An animation without frames takes no time, so a repeat that runs until the frame's time is
    // used up would never finish.
    running(act::repeatForever(act::animate({}, 0.1f)));
    step(); // must return
}

TEST_F(ActionsTest, ACallbackMayStopItsActionOrRemoveItsNode)
{
    Node* stopper = running(nullptr);
    stopper->runAction(act::sequence({act::call([stopper] {
                                          // Stops the very sequence that is calling it: the 50 on
                                          // x must not follow, while the move started here must
                                          // still run, which gives (100, 105).
                                          stopper->stopAllActions();
                                          stopper->runAction(act::moveBy(0.1f, {0, 5}));
                                      }),
                                      act::moveBy(0.1f, {50, 0})}));
    const int before = Ref::liveCount();
    bool followed = false;
    Node* leaver = running(nullptr);
    const WeakPtr<Node> watched = leaver;
    // The callback sits in an action of the node it holds, which makes a cycle of references.
    // Ending the sequence has to break it, yet the callback after removeSelf() must still run.
    leaver->runAction(act::sequence({act::removeSelf(), act::call([&, self = RefPtr(leaver)] { followed = true; })}));
    pass(1);
    EXPECT_EQ(stopper->getPosition(), Vec2(100, 105));
    EXPECT_TRUE(followed);
    EXPECT_FALSE(watched) << "a callback that holds its own node must not keep it for ever";
    EXPECT_LT(Ref::liveCount(), before);
}

} // namespace
