/*
 * Drives widgets with simulated touches, frames and typing, and checks what they report and where
 * they end up. Buttons made by the fixture add one letter per touch event to a shared string,
 * which the tests read and clear between gestures. Scrolling is measured as a distance from the
 * top of the content, after swipes that advance one frame per move. The page and edit box tests
 * build their own widgets and watch positions or delegate calls.
 */
#include "engine/scene/Layer.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/TextField.h"
#include "engine/widgets/TextInput.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class WidgetTest : public EngineTest {
protected:
    /// A button of 100 by 100 that notes what it hears as B, M, E and C.
    Button* addButton(Node* parent, Vec2 centre)
    {
        Button* button = Button::create();
        button->setContentSize({100, 100});
        button->setPosition(centre);
        // The event type is used as an index, so the letters must stay in the order of the
        // enumeration's values.
        button->addTouchEventListener([this](Ref*, TouchEventType type) { events += "BMEC"[static_cast<int>(type)]; });
        parent->addChild(button);
        return button;
    }

    /// A view of 200 by 200 at the origin, over content 1000 high.
    static ScrollView* addList()
    {
        ScrollView* list = ScrollView::create();
        list->setContentSize({200, 200});
        list->setInnerContainerSize({200, 1000});
        scene()->addChild(list);
        return list;
    }

    // The content is 800 higher than the view, so its container sits at -800 while the top shows.
    // Adding 800 gives 0 at the top and 800 at the far end.
    static float scrolled(ScrollView* list) { return list->getInnerContainer()->getPositionY() + 800; }

    // A frame passes after every move, which gives the gesture a speed. Resting frames let that
    // speed die away before the finger lifts, and the lift happens where the last move ended.
    static void swipe(Vec2 from, Vec2 perFrame, int frames, int restingFrames = 0)
    {
        down(from);
        for (int frame = 0; frame < frames; ++frame) {
            move(from += perFrame);
            step();
        }
        step(restingFrames);
        up(from);
    }

    // Reading also clears, so each expectation covers only what happened since the one before.
    std::string heard() { return std::exchange(events, {}); }

    std::string events;
};

} // namespace

TEST_F(WidgetTest, ATapEndsOnlyIfTheFingerLiftsInside)
{
    // The button reaches from 50 to 150. A finger at 120 is still inside and ends the tap, one at
    // 180 is outside and cancels it, and a lift at 300 cancels even without a move before it.
    addButton(scene(), {100, 100});
    swipe({100, 100}, {20, 0}, 1);
    EXPECT_EQ(heard(), "BME");
    swipe({100, 100}, {80, 0}, 1);
    EXPECT_EQ(heard(), "BMC");
    down({100, 100});
    up({300, 100});
    EXPECT_EQ(heard(), "BC");
}

TEST_F(WidgetTest, OneThatIsHiddenDisabledOrClippedAwayLetsTheTouchPass)
{
    int passed = 0;
    // This button lies underneath and counts the taps that reach it. The new listener replaces the
    // fixture's, so it adds no letters.
    addButton(scene(), {100, 100})->addTouchEventListener([&](Ref*, TouchEventType type) {
        passed += type == TouchEventType::Ended;
    });
    const std::function<void(Layout*, Button*)> obstacles[] = {
        [](Layout*, Button* button) { button->setVisible(false); },
        [](Layout*, Button* button) { button->setEnabled(false); },
        [](Layout*, Button* button) { button->setTouchEnabled(false); },
        [](Layout* panel, Button*) { panel->setVisible(false); },
        [](Layout* panel, Button*) { panel->setEnabled(false); },
        [](Layout* panel, Button*) { panel->setClippingEnabled(true); },
    };
    for (const auto& obstruct : obstacles) {
        Layout* panel = Layout::create();
        panel->setContentSize({80, 80});
        // A plain node between panel and button makes sure that the panel's state reaches widgets
        // that are not its direct children.
        Node* between = Node::create();
        panel->addChild(between);
        scene()->addChild(panel);
        Button* button = addButton(between, {100, 100});
        tap(button);
        // The tap must first be taken by the upper button. Otherwise the check after the obstacle
        // would prove nothing.
        EXPECT_EQ(heard(), "BE");
        EXPECT_EQ(passed, 0);

        obstruct(panel, button);
        tap(button);
        EXPECT_EQ(heard(), "");
        EXPECT_EQ(std::exchange(passed, 0), 1);
        panel->removeFromParent();
    }
}

TEST_F(WidgetTest, AHandlerMayRemoveItsWidgetAndReplaceItself)
{
    const WeakPtr<Button> button = addButton(scene(), {100, 100});
    // The handler drops the very closure it runs in and then still reads a captured string. Forty
    // characters are too long for the usual in-place storage, so the text would be lost if the
    // closure died before the call returned.
    button->addTouchEventListener([&, note = std::string(40, 'x')](Ref*, TouchEventType) {
        button->addTouchEventListener(nullptr);
        button->removeFromParent();
        events = note;
    });
    tap(button.get());
    step();
    EXPECT_EQ(heard().size(), 40u);
    EXPECT_FALSE(button);
}

TEST_F(WidgetTest, AScrollViewTakesADragOverFromAChild)
{
    ScrollView* list = addList();
    // A height of 900 in the content is 100 on the screen while the top shows, so the swipes begin
    // on the button.
    Button* button = addButton(list, {100, 900});
    swipe({100, 100}, {0, 4}, 1);
    EXPECT_EQ(heard(), "BME");
    EXPECT_EQ(scrolled(list), 0);

    // The button hears both moves before the list takes over and cancels it. The content still
    // follows the whole 30, including the part before the takeover.
    swipe({100, 100}, {0, 15}, 2, 10);
    EXPECT_EQ(heard(), "BMMC");
    EXPECT_EQ(button->getTouchEndPosition() - button->getTouchBeganPosition(), Vec2(0, 30));
    pass(1);
    EXPECT_EQ(scrolled(list), 30) << "a finger that came to rest flings nothing";

    // Without the takeover, the child keeps the touch to its end and the list stays at 30.
    list->setTakesChildDrags(false);
    swipe({100, 100}, {0, 15}, 2);
    EXPECT_EQ(heard(), "BMME");
    EXPECT_EQ(scrolled(list), 30);
}

TEST_F(WidgetTest, AFlingCoastsAndStopsAtTheEnd)
{
    ScrollView* list = addList();
    list->setInertiaScrollEnabled(false);
    // Ten moves of 10 scroll exactly 100 when nothing coasts. The same swipe with inertia reaches
    // 200 under the finger and must go well beyond that afterwards.
    swipe({100, 20}, {0, 10}, 10);
    pass(1);
    EXPECT_EQ(scrolled(list), 100);

    list->setInertiaScrollEnabled(true);
    swipe({100, 20}, {0, 10}, 10);
    pass(3);
    EXPECT_GT(scrolled(list), 350);
    swipe({100, 20}, {0, 45}, 4);
    pass(3);
    EXPECT_EQ(scrolled(list), 800);
    EXPECT_FALSE(list->isAutoScrolling());
}

TEST_F(WidgetTest, OverstretchedContentSpringsBackEvenIfTheChildUnderTheFingerGoes)
{
    ScrollView* list = addList();
    list->setBounceEnabled(true);
    Button* button = addButton(list, {100, 900});
    down({100, 140});
    move({100, 40});
    // The finger pulls 100 past the top, but the content follows only partly, so the value lies
    // between the two limits.
    EXPECT_LT(scrolled(list), -10);
    EXPECT_GT(scrolled(list), -100);
    // The child that received the touch disappears with the finger still down. The list must let
    // go and spring back without seeing a lift.
    button->removeFromParent();
    pass(2);
    EXPECT_EQ(scrolled(list), 0);
}

TEST_F(WidgetTest, ResizedContentKeepsItsPlaceAndNeverLeavesAGap)
{
    ScrollView* list = addList();
    list->jumpToPercentVertical(25);
    list->setInnerContainerSize({200, 600});
    // At 25 percent the content is scrolled 200 from its top. With a height of 600 the same
    // distance gives 200 - 600 + 200 = -200, so the distance is kept and not the percentage.
    EXPECT_EQ(list->getInnerContainer()->getPositionY(), -200);
    list->setInnerContainerSize({200, 50});
    // Content lower than the view is raised to the view's height, which leaves no gap.
    EXPECT_EQ(list->getInnerContainer()->getBoundingBox(), Rect(0, 0, 200, 200));
}

TEST_F(WidgetTest, APageTurnsAfterALongDragAndFallsBackAfterAShortOne)
{
    PageView* book = PageView::create();
    book->setContentSize({200, 200});
    scene()->addChild(book);
    Node* second = Layout::create();
    book->addPage(Layout::create());
    book->addPage(second);
    // The cases build on each other. A drag of 20 falls back, 80 turns to the second page, another
    // 80 finds no third page and stays, and 80 the other way returns to the first.
    for (const auto& [drag, secondAt] : {std::pair{-20.f, 200.f}, {-80.f, 0.f}, {-80.f, 0.f}, {80.f, 200.f}}) {
        swipe({100, 100}, {drag, 0}, 1);
        pass(1);
        EXPECT_EQ(second->convertToWorldSpace({}).x, secondAt) << drag;
    }
}

TEST_F(WidgetTest, AnEditBoxTakesTypingWhileItHasTheFocus)
{
    struct : EditBoxDelegate {
        void editBoxEditingDidBegin(EditBox*) override { notes += "begin "; }
        void editBoxEditingDidEnd(EditBox*) override { notes += "end "; }
        void editBoxTextChanged(EditBox*, const std::string& text) override { notes += text + " "; }
        void editBoxReturn(EditBox*) override { notes += "return"; }
        std::string notes;
    } delegate;
    EditBox* box = EditBox::create({200, 40}, "");
    box->setPosition(400, 100);
    box->setMaxLength(3);
    box->setDelegate(&delegate);
    scene()->addChild(box);

    // Nothing has the focus yet, so this text must vanish and not turn up in the notes.
    TextInput::insert("lost");
    tap(box);
    EXPECT_EQ(TextInput::focusBox(), Rect(300, 80, 200, 40));
    TextInput::setComposition("ming");
    EXPECT_EQ(box->getText(), "");
    // The line break and the damaged byte are dropped, then the rest is cut to three characters,
    // counted as characters and not as bytes. The next insertion finds the box full and causes no
    // change notice.
    TextInput::insert("名\n\xFF字abc");
    TextInput::insert("full");
    TextInput::backspace();
    TextInput::backspace();
    TextInput::submit();
    EXPECT_EQ(delegate.notes, "begin 名字a 名字 名 end return");

    // The removal comes last, because the box has to be tapped again for each of the other ways.
    const std::function<void()> waysOut[] = {[] { tap(Vec2(900, 500)); },
                                             [&] {
                                                 tap(addButton(scene(), {100, 100}));
                                             },
                                             [&] { box->removeFromParent(); }};
    for (const auto& leave : waysOut) {
        tap(box);
        EXPECT_TRUE(TextInput::hasFocus());
        leave();
        EXPECT_FALSE(TextInput::hasFocus());
    }
}
