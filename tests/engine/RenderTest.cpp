/*
 * Builds small scenes, draws them, and reads single pixels back at world positions, where y grows
 * upward. The test picture has a different colour in each upper quarter and a third below, so one
 * pixel reveals a flip, a shift or a wrong crop. Draw calls and quads come from drawn(), which
 * draws a frame first. Broken files are checked through both the black screen and missing().
 */
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/Image.h"
#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/Widget.h"
#include "support/CountAllocations.h"
#include "support/EngineTest.h"
#include "support/Swatch.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::HasSubstr;

namespace {

class RenderTest : public DrawingTest {
protected:
    /// 40 by 40: red in the top left quarter, green in the top right, blue below.
    std::string picture()
    {
        constexpr int SIDE = 40;
        Image image{SIDE, SIDE};
        for (int i = 0; i < SIDE * SIDE; ++i) {
            // Rows count from the top: i = 25 is row 0, column 25, and so green; i = 800 starts
            // row 20, the first blue one.
            const Color color = i / SIDE >= SIDE / 2 ? Color::BLUE : i % SIDE < SIDE / 2 ? Color::RED : Color::GREEN;
            image.pixels.insert(image.pixels.end(), {color.r, color.g, color.b, 255});
        }
        std::string file = dataFolder.path() + "/quarters.png";
        EXPECT_TRUE(image.savePng(file));
        return file;
    }

    template <class T>
    static T* placed(T* node, Vec2 position = {100, 100}, int z = 0)
    {
        node->setPosition(position);
        scene()->addChild(node, z);
        return node;
    }

    // Each call draws another frame, so two calls in a row report on two frames.
    static const Director::FrameStats& drawn()
    {
        Director::getInstance()->drawFrame();
        return Director::getInstance()->getFrameStats();
    }
};

TEST_F(RenderTest, SpritesAreUprightAndFollowTheirTransformTintAndOrder)
{
    auto* sprite = placed(Sprite::create(picture()));
    // The sprite is 40 wide and centred on (100, 100), so it covers 80 to 120 both ways and this
    // point lies in its upper left quarter.
    EXPECT_EQ(pixelAt({90, 110}), Color::RED);
    EXPECT_EQ(pixelAt({100, 90}), Color::BLUE);
    sprite->setRotationSkewY(180);
    EXPECT_EQ(pixelAt({90, 110}), Color::GREEN);

    sprite->setVisible(false);
    // Frames are drawn both before and after the parent moves, so a position remembered from
    // before the move would be found out when the sprite shows again.
    drawn();
    scene()->setPosition(200, 0);
    drawn();
    sprite->setVisible(true);
    EXPECT_EQ(pixelAt({290, 110}), Color::GREEN) << "a move while hidden must not be missed";

    scene()->addChild(LayerColor::create({255, 255, 255, 255}), -1);
    sprite->setColor({0, 0, 0});
    sprite->setOpacity(51);
    // An opacity of 51 is a fifth, so black over white leaves 255 * 0.8 = 204.
    EXPECT_EQ(pixelAt({290, 110}), (Color{204, 204, 204}));
    scene()->addChild(LayerColor::create({255, 0, 0, 255}), 5);
    // Lifts the sprite above the red layer in spite of that layer's higher z, so a fifth of black
    // now darkens red.
    sprite->setGlobalZOrder(1);
    EXPECT_EQ(pixelAt({290, 110}), (Color{204, 0, 0}));
}

TEST_F(RenderTest, TrimmedFramesKeepTheirPlaceAndNineSlicesTheirBorders)
{
    // Called just to write quarters.png, which the sheet below names.
    picture();
    SpriteFrameCache::addSpriteFramesWithFile(dataFolder.write("sheet.plist", R"(<atlas image="quarters.png">
        <frame name="red" x="2" y="2" w="16" h="16" left="60" top="0" fullW="80" fullH="80"/>
        <frame name="all" x="0" y="0" w="40" h="40" left="0" top="0" fullW="40" fullH="40" insets="22 22 4 4"/></atlas>)"));
    placed(Sprite::create("red"));
    // The full frame of 80 covers 60 to 140; with 60 cut off on the left and nothing at the top,
    // the 16 pixels fall on x 120 to 136 and y 124 to 140. The middle of the frame was trimmed
    // away and stays empty.
    EXPECT_EQ(pixelAt({128, 132}), Color::RED);
    EXPECT_EQ(pixelAt({100, 100}), Color::BLACK);

    placed(Scale9Sprite::create("all"), {500, 300})->setContentSize({400, 200});
    // The left edge is at 300 and the top at 400, so this point is 16 in from both and still in
    // the unstretched 22-pixel border. At 326 the stretched middle has begun, which is green; a
    // plain tenfold stretch would still be red there.
    EXPECT_EQ(pixelAt({316, 384}), Color::RED);
    EXPECT_EQ(pixelAt({326, 384}), Color::GREEN);
    EXPECT_EQ(pixelAt({316, 374}), Color::BLUE);
}

TEST_F(RenderTest, ProgressTimersShowTheirShare)
{
    auto* timer = placed(ProgressTimer::create(Sprite::create(picture())));
    timer->setPercentage(25);
    // A quarter runs clockwise from the top and fills the upper right; reversed, it fills the
    // upper left.
    EXPECT_EQ(pixelAt({117, 117}), Color::GREEN);
    EXPECT_EQ(pixelAt({110, 90}), Color::BLACK);
    timer->setReverseDirection(true);
    EXPECT_EQ(pixelAt({110, 110}), Color::BLACK);
    EXPECT_EQ(pixelAt({90, 110}), Color::RED);

    timer->setType(ProgressTimer::Type::Bar);
    timer->setMidpoint({0, 0});
    timer->setBarChangeRate({1, 0});
    // The bar grows from the left edge at 80, and 25 percent of 40 ends it at 90, between these
    // two points.
    EXPECT_EQ(pixelAt({87, 85}), Color::BLUE);
    EXPECT_EQ(pixelAt({93, 85}), Color::BLACK);
}

TEST_F(RenderTest, AClippingNodeCutsToItsStencilOrAroundIt)
{
    auto* hole = Sprite::create(picture());
    hole->setPosition(100, 100);
    // Placed at the origin, so that the stencil's own position is also its position in the world.
    auto* clip = placed(ClippingNode::create(hole), {});
    clip->setAlphaThreshold(0);
    clip->addChild(LayerColor::create({255, 255, 0, 255}));
    for (const bool inverted : {false, true}) {
        clip->setInverted(inverted);
        EXPECT_EQ(pixelAt({100, 100}), inverted ? Color::BLACK : Color::YELLOW);
        EXPECT_EQ(pixelAt({300, 300}), inverted ? Color::YELLOW : Color::BLACK);
    }
}

TEST_F(RenderTest, PicturesAndShadersSurviveALostContext)
{
    placed(Sprite::create(picture()))->setShaderProgram(ShaderProgram::grey());
    const Color grey = pixelAt({110, 110});
    // The point lies in the green quarter, whose weight in the grey is 0.587: 255 * 0.587 rounds
    // to 150.
    EXPECT_EQ(grey, (Color{150, 150, 150}));
    ASSERT_TRUE(Director::getInstance()->getView()->recreateContext());
    // Must follow the recreation, since what is rebuilt has to belong to the new context.
    Director::getInstance()->notifyContextRecreated();
    EXPECT_EQ(pixelAt({110, 110}), grey);
}

TEST_F(RenderTest, OneTextureIsOneCallAndWhatCannotBeSeenIsNotDrawn)
{
    const std::string file = picture();
    for (int i = 0; i < 100; ++i) {
        placed(Sprite::create(file), {static_cast<float>(10 * i), 100});
        // Wholly off the screen, as it ends at -80. Like the fully transparent one below, it must
        // add no quad, which leaves the 100 of the first kind.
        placed(Sprite::create(file), {-100, 100});
        placed(Sprite::create(file))->setOpacity(0);
    }
    EXPECT_EQ(drawn().drawCalls, 1);
    EXPECT_EQ(drawn().quads, 100);
}

TEST_F(RenderTest, WhatLiesBehindALargePictureShowsAroundItAndThroughIt)
{
    scene()->addChild(LayerColor::create({255, 255, 0, 255}));
    auto* board = placed(Sprite::create(picture()), {600, 300});
    board->setScale(20, 12);
    EXPECT_EQ(pixelAt({300, 500}), Color::RED);
    // The board is 800 by 480 and covers 200 to 1000 and 60 to 540, so each point is one pixel
    // beyond an edge. The layer behind must not be left out there.
    for (const Vec2 outside : {Vec2{199, 300}, Vec2{1001, 300}, Vec2{600, 59}, Vec2{600, 541}})
        EXPECT_EQ(pixelAt(outside), Color::YELLOW);
    board->setOpacity(204);
    // At 204 of 255 the red counts for 0.8 and the yellow behind for 0.2: red stays 255 and green
    // is 51.
    EXPECT_EQ(pixelAt({300, 500}), (Color{255, 51, 0}));
}

TEST_F(RenderTest, DrawingAnUnchangedSceneAllocatesNothing)
{
    SpriteFrameCache::addSpriteFramesWithFile("Game/cardview.plist");
    placed(LayoutReader::load("UI/MainMenu/SettingLayer/SettingLayer_1.ExportJson"), {});
    ArmatureCache::addFile("Game/FightAnimation/NewAnimation.ExportJson");
    placed(Armature::create("NewAnimation"))->play("PVE");
    pass(0.5f);
    // Makes sure that there is plenty on the screen, or a count of no allocations would prove
    // little.
    ASSERT_GT(drawn().quads, 50);
    drawn(); // the GL driver compiles on its first sight of each state

    const long before = allocations;
    // Draws without letting time pass, so the scene is the same as in the frame before.
    drawn();
    EXPECT_EQ(allocations, before);
}

TEST_F(RenderTest, BrokenAssetsAreReportedByNameAndDrawNothing)
{
    // A PNG that breaks off inside its header, after a width and height of 16. The explicit length
    // is needed because the text holds zero bytes, at which a plain string would end.
    const std::string header = "\x89PNG\r\n\x1a\n" + std::string("\0\0\0\rIHDR\0\0\0\x10\0\0\0\x10", 16);
    for (const std::string& file :
         {dataFolder.write("text.png", "words"), dataFolder.write("cut.png", header), std::string("nowhere.png")}) {
        placed(Sprite::create(file));
        EXPECT_EQ(pixelAt({100, 100}), Color::BLACK);
        // Expects one entry per round, although the sprites of earlier rounds are still being
        // drawn; a failed file must be reported once and not again with each frame.
        EXPECT_THAT(missing(), testing::ElementsAre(HasSubstr(file)));
    }
    SpriteFrameCache::addSpriteFramesWithFile(dataFolder.write("bad.plist", "<atlas"));
    EXPECT_THAT(missing(), testing::ElementsAre(HasSubstr("bad.plist")));
}

TEST_F(RenderTest, ASparkBurstGlowsInItsColourAndRemovesItselfWhenItsLastSparkDies)
{
    const std::string spark = writeSwatch(dataFolder, "spark.png", Color::WHITE, 8);
    auto* burst = ParticleSystem::create(dataFolder.write(
        "burst.plist", R"(<particles image=")" + spark + R"(" count="20" life="1" speed="0" size="10"/>)"));
    burst->setStartColor(1, 0, 0, 1);
    burst->setAutoRemoveOnFinish(true);
    const WeakPtr<Node> watched = placed(burst, {300, 300});
    step();
    // With no speed the sparks stay on one spot, 10 wide, so red reaches 305 and the point at 310
    // stays black. The white picture takes on the start colour.
    EXPECT_EQ(pixelAt({300, 300}), Color::RED);
    EXPECT_EQ(pixelAt({310, 300}), Color::BLACK);
    // Just short of the one-second life; the 0.2 s after it goes past the end.
    pass(0.9f);
    EXPECT_TRUE(watched);
    pass(0.2f);
    EXPECT_FALSE(watched);

    // A missing particle file must still give a node, since placed() uses it at once.
    placed(ParticleSystem::create("gone.plist"));
    EXPECT_EQ(pixelAt({100, 100}), Color::BLACK);
    EXPECT_THAT(missing(), testing::ElementsAre(HasSubstr("gone.plist")));
}

TEST_F(RenderTest, AsynchronousLoadsCallBackBetweenFramesEvenWhenCached)
{
    const std::string file = picture();
    // The first round loads from the file and the second finds it cached. Neither may call back
    // inside addImageAsync(), so callers can count on the same order both times.
    for (int round = 0; round < 2; ++round) {
        Texture* loaded = nullptr;
        TextureCache::addImageAsync(file, [&](Texture* texture) { loaded = texture; });
        EXPECT_EQ(loaded, nullptr);
        step();
        ASSERT_NE(loaded, nullptr);
        EXPECT_EQ(loaded->getContentSize(), Size(40, 40));
    }
}

} // namespace
