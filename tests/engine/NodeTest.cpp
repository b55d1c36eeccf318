/*
 * Checks the order in which nodes, scenes, timers and listeners hear of things. Witness nodes and
 * test listeners append short lines to one shared log, events, and take() hands that log over and
 * empties it. Each expectation therefore covers just what happened since the take() before it.
 * Changes that wait for the end of a frame show up only after step() or pass().
 */
#include "engine/actions/Actions.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;

namespace {

using Events = std::vector<std::string>;

/// Writes down what happens to it.
class Witness : public Node {
public:
    // The log is borrowed from the fixture, not owned.
    bool init(Events* log, const char* label)
    {
        events = log;
        setName(label);
        return true;
    }
    // Each of these notes itself before calling the base, which passes the call on to the
    // children; that puts a parent's line ahead of its child's.
    void onEnter() override { note("enter"), Node::onEnter(); }
    void onEnterTransitionDidFinish() override { note("entered"), Node::onEnterTransitionDidFinish(); }
    void onExitTransitionDidStart() override { note("leaving"), Node::onExitTransitionDidStart(); }
    void onExit() override { note("exit"), Node::onExit(); }
    // Adds up the time as delivered, so the sum shows the effect of scale, pause and stop.
    void update(float dt) override { seconds += dt; }

    float seconds = 0;

private:
    void note(const char* what) { events->push_back(getName() + " " + what); }
    Events* events = nullptr;
};

class NodeTest : public EngineTest {
protected:
    Witness* witness(const char* label) { return make<Witness>(&events, label); }
    Scene* sceneWith(Node* child)
    {
        auto* made = Scene::create();
        made->addChild(child);
        return made;
    }
    // The label is kept as a bare pointer, so pass string literals.
    Node* listening(const char* label, int z, bool swallow)
    {
        auto* node = Node::create();
        auto* listener = TouchListener::create();
        listener->setSwallowTouches(swallow);
        // Returning true claims the touch, which is what makes the ended or cancelled call follow.
        listener->onTouchBegan = [=, this](Touch*) { return events.emplace_back(label), true; };
        listener->onTouchEnded = [=, this](Touch*) { events.push_back(label + std::string(" ended")); };
        listener->onTouchCancelled = [=, this](Touch*) { events.push_back(label + std::string(" cancelled")); };
        node->addListener(listener);
        scene()->addChild(node, z);
        return node;
    }
    Events take() { return std::exchange(events, {}); }

    Events events;
};

TEST_F(NodeTest, EntersAtOnceAndLeavesInTwoSteps)
{
    auto* parent = witness("parent");
    parent->addChild(witness("child"));
    scene()->addChild(parent);
    EXPECT_THAT(take(), ElementsAre("parent enter", "child enter", "parent entered", "child entered"));

    // A weak pointer watches the node without keeping it alive.
    const WeakPtr<Node> watched = parent;
    parent->removeFromParent();
    EXPECT_THAT(take(), ElementsAre("parent leaving", "child leaving", "parent exit", "child exit"));
    EXPECT_TRUE(watched) << "a removed node lives until the frame ends";
    step();
    EXPECT_FALSE(watched);
}

TEST_F(NodeTest, ScenesChangeAtTheEndOfTheFrameAndSlideWithoutInput)
{
    show(sceneWith(witness("old")));
    // Drops the lines from entering "old", which are not the subject here.
    take();
    Director::getInstance()->replaceScene(sceneWith(witness("new")), {0.5f});
    EXPECT_THAT(take(), ElementsAre());
    step();
    // The two scenes overlap: "old exit" and "new entered" wait until the half-second slide is
    // over.
    EXPECT_THAT(take(), ElementsAre("old leaving", "new enter"));

    listening("touch", 0, true);
    // Falls within the slide, so the listener must stay silent although it would accept the touch.
    tap({5, 5});
    pass(0.6f);
    EXPECT_THAT(take(), ElementsAre("old exit", "new entered"));
}

TEST_F(NodeTest, ActionsAndTimersWaitOutsideTheRunningScene)
{
    // Held by a strong pointer, because the node spends whole frames without a parent to keep it.
    const RefPtr<Node> node = Node::create();
    int ticks = 0;
    node->runAction(act::moveBy(1, {60, 0}));
    node->schedule("tick", 0.5f, [&](float) { ++ticks; });
    pass(2);
    scene()->addChild(node);
    pass(0.5f);
    // Passing false removes the node without clean-up, so its action and timer wait rather than
    // end. Only the half second in the scene counts: 30 of the 60 units and one tick.
    node->removeFromParent(false);
    pass(2);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01);
    EXPECT_EQ(ticks, 1);

    scene()->addChild(node);
    // Without the argument the removal cleans up, so being added again revives neither the action
    // nor the timer.
    node->removeFromParent();
    scene()->addChild(node);
    pass(2);
    EXPECT_NEAR(node->getPositionX(), 30, 0.01) << "clean-up ends them";
    EXPECT_EQ(ticks, 1);
}

TEST_F(NodeTest, TimeFollowsTheScaleThePauseAndTheStop)
{
    auto* director = Director::getInstance();
    auto* node = witness("clock");
    int ticks = 0;
    scene()->addChild(node);
    node->scheduleUpdate();
    node->schedule("second", 1, [&](float) { ++ticks; });
    director->getScheduler()->setTimeScale(1.5f);
    // 60 s at a scale of 1.5 are 90 s for the timer; an error carried over from tick to tick would
    // cost or add one.
    pass(60);
    EXPECT_EQ(ticks, 90) << "a timer must not drift";

    node->seconds = 0;
    director->pause();
    listening("touch", 0, true);
    // Clears the lines that the clock logged when it entered the scene. The tap after it shows
    // that a pause stops time but not touches.
    take();
    tap({5, 5});
    pass(1);
    EXPECT_THAT(take(), ElementsAre("touch", "touch ended"));
    director->resume();
    director->stopAnimation();
    pass(1);
    director->startAnimation();
    // The first frame after a restart counts as one ordinary FRAME however long it took, so a long
    // stop does not make the game leap ahead.
    step(1, 30);
    EXPECT_FLOAT_EQ(node->seconds, FRAME * 1.5f);
}

TEST_F(NodeTest, ListenersAreAskedTopmostFirstUntilOneSwallows)
{
    listening("bottom", -1, false);
    Node* middle = listening("middle", 1, true);
    // Has the same z as "middle" but was added later, which puts it on top. It lets the touch
    // through, "middle" keeps it, and "bottom" is not asked.
    listening("top", 1, false);
    tap({5, 5});
    EXPECT_THAT(take(), ElementsAre("top", "middle", "top ended", "middle ended"));

    down({5, 5});
    // Goes while it holds a touch and hears no more of it. For "top" that touch ends as cancelled
    // before the new tap begins, and "bottom" is now reached.
    middle->removeFromParent();
    step();
    tap({5, 5});
    EXPECT_THAT(take(), ElementsAre("top", "middle", "top cancelled", "top", "bottom", "top ended", "bottom ended"));
}

TEST_F(NodeTest, AKeyHandlerMayRemoveItselfAddListenersAndStopTheKey)
{
    const auto add = [this](const char* label, bool stop) {
        auto* node = Node::create();
        node->addListener(KeyListener::create([=, this](KeyCode, KeyEvent* event) {
            events.emplace_back(label);
            // The removed node lives until the frame ends, so what this handler captured stays
            // valid for the lines below.
            node->removeFromParent();
            // Adds a touch listener while the key is still being handed out, to change the set of
            // listeners in the middle of a dispatch.
            listening("late", 9, true);
            if (stop)
                event->stopPropagation();
        }));
        scene()->addChild(node);
    };
    // Keys go to the newest first: "toast" passes the key on, "dialog" stops it, and "screen" gets
    // the second press.
    add("screen", false);
    add("dialog", true);
    add("toast", false);
    pressBack();
    EXPECT_THAT(take(), ElementsAre("toast", "dialog"));
    step();
    pressBack();
    EXPECT_THAT(take(), ElementsAre("screen"));
}

TEST_F(NodeTest, NamedEventsGoByPriorityAndAHandlerMayChangeWhoHears)
{
    EventDispatcher* dispatcher = Director::getInstance()->getEventDispatcher();
    const auto hearing = [this](const char* event, const char* label) {
        return CustomListener::create(event, [=, this] { events.emplace_back(label); });
    };
    CustomListener* late = hearing("ping", "late");
    CustomListener* removed = hearing("ping", "removed");
    // On the first "ping" it takes out a listener whose turn is still to come and adds one whose
    // priority comes before its own; neither may hear that event. On the second, "late" has
    // already been heard when it is removed and added again, and must not be called twice.
    CustomListener* changer = CustomListener::create("ping", [&, this] {
        events.emplace_back("first");
        dispatcher->removeListener(removed);
        dispatcher->removeListener(late);
        dispatcher->addListener(late, 0);
    });
    dispatcher->addListener(removed, 2);
    dispatcher->addListener(changer, 1);
    // Listens to another name at the front priority, and so must not show up among the "ping"
    // lines.
    dispatcher->addListener(hearing("pong", "other"), 0);
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_THAT(take(), ElementsAre("first")) << "one added now hears the next event";
    dispatcher->dispatchCustomEvent("ping");
    EXPECT_THAT(take(), ElementsAre("late", "first"));
}

TEST_F(NodeTest, TransformsNestAndSkewMirrors)
{
    auto* parent = Node::create();
    parent->setContentSize({100, 40});
    parent->setAnchorPoint(Anchor::CENTER);
    parent->setPosition(500, 300);
    parent->setScale(2);
    auto* child = Node::create();
    child->setPosition(60, 20);
    child->setRotationSkewY(180);
    parent->addChild(child);
    // The centred anchor and the scale put the parent's corner at (400, 260) and the child at
    // (520, 300). The skew by 180 turns x around, so (5, 5) becomes (-5, 5), doubled to (-10, 10).
    EXPECT_EQ(child->convertToWorldSpace({5, 5}), Vec2(510, 310));
    parent->setRotation(90);
    // The child lies 10 to the right of the parent's anchor, 20 after scaling; a clockwise quarter
    // turn points that straight down, to (500, 280).
    EXPECT_LT(child->convertToWorldSpace({}).distance({500, 280}), 0.01f);
    EXPECT_LT(child->convertToNodeSpace({500, 280}).length(), 0.01f);

    auto* layer = Layer::create();
    layer->setScale(0.5f);
    // A scaled layer must shrink about its own middle and so stay centred on the screen.
    EXPECT_EQ(layer->getWorldBox().center(), visibleSize().center());
}

} // namespace
