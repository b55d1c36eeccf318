/*
 * Drives the tutorial's saved progress and its on-screen tips, checking where a restart resumes
 * and which touches a tip lets through. The fixture lays a touch shield over the whole layer as a
 * counter: a tap that raises it was not blocked by a tip above. The shield and the target are the
 * layer's two lasting children, so a child count of two after hiding means that no part of a tip
 * remains.
 */
#include "game/GameTest.h"

#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"

namespace vexmoor {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class TutorialTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        layer = Layer::create();
        layer->setPosition(88, 0);
        scene()->addChild(layer);
        Screen::onTap(Screen::addTouchShield(layer, visibleSize()), [this] { ++taps; });
        target = Node::create();
        target->setContentSize({100, 60});
        target->setPosition(212, 200); // from (300, 200) to (400, 260) on the screen
        layer->addChild(target);
    }

    bool reaches(Vec2 point)
    {
        tap(point);
        // Resets the counter while reading it, so each call judges its own tap alone.
        return std::exchange(taps, 0) > 0;
    }

    Node* layer = nullptr;
    Node* target = nullptr;
    int taps = 0;
};

TEST_F(TutorialTest, ARestartResumesFromTheLastSavedStep)
{
    restart();
    std::vector<int> resumed;
    for (Tutorial::s_tutorialStep = 0; Tutorial::s_tutorialStep < 20; resumed.push_back(player().TutorialStep)) {
        Tutorial::nextStep();
        restart();
    }
    // Entry n is where a restart resumes after reaching step n. Steps 3, 4 and 5 fall back to 2,
    // and 11 to 16 fall back to 10.
    EXPECT_THAT(resumed, ElementsAre(1, 2, 2, 2, 2, 6, 6, 8, 8, 10, 10, 10, 10, 10, 10, 10, 17, 17, 19, 19));
}

TEST_F(TutorialTest, ABlockingTipLetsTouchesThroughItsHoleOnly)
{
    Tutorial::showClickTip(layer, target, true, true, Tutorial::ARROW_ABOVE);
    EXPECT_TRUE(reaches({301, 259}));
    EXPECT_FALSE(reaches({299, 230}));
    EXPECT_FALSE(reaches({350, 261}));

    Tutorial::showClickTip(layer, target, true, false, Tutorial::ARROW_BELOW);
    // The same point was blocked a moment ago, so the new tip must also have replaced the earlier
    // one and its shield.
    EXPECT_TRUE(reaches({299, 230}));
    EXPECT_TRUE(BackkeyInterface::s_bTutorialShield);
    EXPECT_LT(layer->getChildByTag(1556)->getWorldBox().maxY(), 200);

    Tutorial::hideClickTip(layer);
    EXPECT_FALSE(BackkeyInterface::s_bTutorialShield);
    EXPECT_EQ(layer->getChildrenCount(), 2);
}

TEST_F(TutorialTest, EveryOtherTipHasItsPicturesBlocksNothingAndIsHiddenWhole)
{
    const auto types = {Tutorial::UNLOCK_ARENA, Tutorial::UNLOCK_TRIAL, Tutorial::UNLOCK_DRAW_CARD,
                        Tutorial::UNLOCK_ARROW};
    for (const auto type : types)
        Tutorial::showUnlockClickTip(layer, target, type, 0);
    // This tip hangs on the target instead of the layer, which is why the final count adds the
    // children of both.
    Tutorial::showUnlockClickTip(target, {});
    Tutorial::showDragTip(layer, {}, {100, 100});
    Tutorial::showImageTip(layer, {}, 1, Sprite::create());
    // Shown twice but hidden once below: a repeated tip must not leave a second copy behind.
    Tutorial::showImageTip(layer, {}, 1, Sprite::create());
    EXPECT_TRUE(reaches({700, 500}));
    EXPECT_THAT(missing(), IsEmpty());

    for (const auto type : types)
        Tutorial::hideUnlockClickTip(layer, type);
    Tutorial::hideUnlockClickTip(target);
    Tutorial::hideDragTip(layer);
    Tutorial::hideImageTip(layer);
    EXPECT_EQ(layer->getChildrenCount() + target->getChildrenCount(), 2);
}

} // namespace
} // namespace vexmoor
