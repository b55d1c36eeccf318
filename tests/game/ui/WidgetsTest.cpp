/*
 * Exercises three custom widgets: a dial turned by dragging, a scroll view with its own bar, and a
 * sprite drawn through effects. The dial and scroll tests send raw touches and step frames, since
 * the time between pressing and lifting decides whether a drag becomes a fling and how long the
 * bar stays. The effect test draws for real and judges the result by the colour of one pixel.
 */
#include "game/GameTest.h"

#include "engine/render/View.h"
#include "game/ui/RotateView.h"
#include "game/ui/ShaderSprite.h"
#include "game/ui/TScrollView.h"

namespace vexmoor {
namespace {

class DialTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const auto half = [] {
            Sprite* sprite = Sprite::create();
            sprite->setContentSize({800, 640});
            return sprite;
        };
        dial = RotateView::create(half(), half());
        dial->setPosition(568, -960);
        scene()->addChild(dial);
    }

    /// Drags sideways, holding the finger down for that many frames.
    static void drag(float distance, int frames, Vec2 from = {500, 300})
    {
        down(from);
        move(from + Vec2(distance, 0));
        step(frames);
        up(from + Vec2(distance, 0));
    }

    RotateView* dial = nullptr;
};

TEST_F(DialTest, ADragTurnsItUpToItsLimitsAndAFlingCoasts)
{
    drag(-450, 0);
    // At 30 degrees per 1260 points this drag asks for about -10.7 degrees, so the dial must stop
    // exactly at its limit.
    EXPECT_EQ(dial->getRotation(), -6.5f);

    drag(40, 0);
    const float dragged = dial->getRotation();
    EXPECT_NEAR(dragged, -6.5 + 30 * 40 / 1260.0, 0.01);
    pass(1);
    EXPECT_EQ(dial->getRotation(), dragged) << "too short for a fling";

    // 2400 points a second count as 1000, which coast for 500 points: 10 degrees.
    drag(40, 1);
    // Read after the finger lifts, so that the drag's own turn of about 0.95 degrees is left out.
    // The dial goes from about -4.6 to about 5.4.
    const float released = dial->getRotation();
    pass(2);
    EXPECT_NEAR(dial->getRotation() - released, 10, 0.05);
}

TEST_F(DialTest, ItStandsStillDuringTheTutorial)
{
    Tutorial::s_tutorialStep = Tutorial::OPEN_BAG;
    dial->m_bCanRotate = false;
    drag(200, 5);
    pass(2);
    EXPECT_EQ(dial->getRotation(), 0);

    Tutorial::s_tutorialStep = Tutorial::FINISHED;
    // The test leaves m_bCanRotate at false, so the change of step is enough to let the dial turn
    // again.
    drag(200, 0);
    EXPECT_GT(dial->getRotation(), 0);
}

TEST_F(DialTest, ItTakesOverADragThatBeginsOnAButton)
{
    std::vector<TouchEventType> lastEvents;
    Screen::setHandler(Screen::addTouchShield(dial, dial->getContentSize()), [&](Ref*, TouchEventType type) {
        if (type == TouchEventType::Ended || type == TouchEventType::Cancelled)
            lastEvents.push_back(type);
    });
    // Four points still count as a press and the button gets its normal end. Six are enough for
    // the dial to take the touch, and the button must be cancelled so that it does not act as
    // well.
    drag(4, 0);
    EXPECT_EQ(dial->getRotation(), 0);
    drag(6, 0);
    EXPECT_GT(dial->getRotation(), 0);
    EXPECT_THAT(lastEvents, testing::ElementsAre(TouchEventType::Ended, TouchEventType::Cancelled));
}

using ScrollBarTest = GameTest;

TEST_F(ScrollBarTest, TheBarFollowsTheContentAndShowsOnlyWhenNeeded)
{
    TScrollView* view = TScrollView::create();
    view->setContentSize({200, 300});
    view->setInnerContainerSize({200, 600});
    scene()->addChild(view);
    const Node* bar = view->getOwnChildren().back();
    // The bar can be hidden by its flag or by fading out, so both are checked.
    const auto isShown = [bar] { return bar->isVisible() && bar->getOpacity() > 0; };
    step();
    EXPECT_FALSE(isShown());
    // The view shows 300 of 600 points, so the bar is half its height, 150. It starts at y 150
    // because the content starts at its top, and at x 188 because it is 12 wide in a view of 200.
    EXPECT_EQ(bar->getBoundingBox(), Rect(188, 150, 12, 150));

    down({100, 10});
    move({100, 50});
    move({100, 600});
    pass(0.3f);
    EXPECT_TRUE(isShown());
    EXPECT_EQ(bar->getBoundingBox().minY(), 0);
    up({100, 600});
    pass(1);
    EXPECT_FALSE(isShown());

    view->setAutoHidden(false);
    // With hiding by time switched off, the height alone decides: 10 points of overflow are too
    // few for a bar, 30 are enough.
    for (const auto& [height, shown] : {std::pair{310.0f, false}, {330.0f, true}}) {
        view->setInnerContainerSize({200, height});
        EXPECT_EQ(isShown(), shown);
    }
    view->setIsShowBar(false);
    EXPECT_FALSE(isShown());
}

using EffectTest = DrawingGameTest;

TEST_F(EffectTest, AGreyedPictureStaysGreyAfterTheContextIsLost)
{
    const Vec2 centre(300, 300);
    const auto isGrey = [&] {
        const Color pixel = pixelAt(centre);
        // The brightness floor keeps a black or nearly black pixel, whose channels are equal too,
        // from passing as grey.
        return pixel.r == pixel.g && pixel.g == pixel.b && pixel.r > 100;
    };
    ShaderSprite* sprite = ShaderSprite::createWithSpriteFrame(SpriteFrameCache::find("tutorial_arrow_down.png"));
    sprite->setPosition(centre);
    scene()->addChild(sprite);
    EXPECT_FALSE(isGrey());

    const WeakPtr<Effect> outline = EffectOutline::create();
    sprite->setEffect(outline);
    EXPECT_FALSE(isGrey());
    sprite->setEffect(EffectGreyScale::create());
    step();
    // Replacing the effect must release the old one; the weak pointer shows that nothing still
    // holds it.
    EXPECT_FALSE(outline);
    EXPECT_TRUE(isGrey());

    ASSERT_TRUE(Director::getInstance()->getView()->recreateContext());
    Director::getInstance()->notifyContextRecreated();
    EXPECT_TRUE(isGrey());

    // The number decides which effect has the last word at this pixel: an outline at -1 leaves it
    // grey, while one at 0 brings the colour back.
    sprite->addEffect(EffectOutline::create(), -1);
    EXPECT_TRUE(isGrey());
    sprite->addEffect(EffectOutline::create(), 0);
    EXPECT_FALSE(isGrey());
    EXPECT_THAT(missing(), testing::IsEmpty());
}

} // namespace
} // namespace vexmoor
