/*
 * Runs a real engine for each test with its time, randomness and storage pinned, and drives it
 * frame by frame. SetUp builds the runtime and shows an empty scene, the test then sends touches
 * straight to the director's dispatcher and moves time on with step, and TearDown destroys the
 * runtime. Pixels are read back after drawing the scene once more.
 */
#include "support/EngineTest.h"

#include "engine/core/Clock.h"
#include "engine/core/Entropy.h"
#include "engine/core/Jobs.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"

#include <cmath>
#include <filesystem>
#include <fstream>

using namespace engine;

namespace {

EventDispatcher* input()
{
    return Director::getInstance()->getEventDispatcher();
}

Image capture()
{
    Director::getInstance()->drawFrame();
    return Director::getInstance()->getView()->readPixels();
}

} // namespace

TemporaryFolder::TemporaryFolder() : folder(std::filesystem::temp_directory_path() / "vexmoor-test-XXXXXX")
{
    // mkdtemp replaces the six X's in place, so folder holds the real name from here on.
    EXPECT_NE(mkdtemp(folder.data()), nullptr);
}

TemporaryFolder::~TemporaryFolder()
{
    // Taking an error code makes a failed removal go unreported instead of throwing out of a
    // destructor.
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

std::string TemporaryFolder::write(const std::string& name, const std::string& content) const
{
    std::string file = folder + "/" + name;
    std::ofstream(file, std::ios::binary) << content;
    return file;
}

// dataFolder is declared before options, so the folder exists by the time its path is read here.
EngineTest::EngineTest() : options{VEXMOOR_ASSET_DIR, dataFolder.path(), {.kind = View::Kind::Blind}} {}

void EngineTest::SetUp()
{
    Clock::makeVirtual(START_TIME);
    Entropy::fix(1);
    Journal::startRecording();
    // Empties the journal, so that a test sees only what is recorded from here on.
    Journal::take();
    std::string error;
    runtime = Runtime::start(options, error);
    ASSERT_TRUE(runtime) << error;
    show(Scene::create());
}

void EngineTest::TearDown()
{
    runtime.reset();
}

Scene* EngineTest::scene()
{
    return Director::getInstance()->getRunningScene();
}

void EngineTest::show(Scene* next)
{
    Director::getInstance()->replaceScene(next);
    // One frame of no length lets the new scene take over without moving the clock.
    step(1, 0);
}

void EngineTest::step(int frames, float dt)
{
    for (int frame = 0; frame < frames; ++frame) {
        // Background work ends before the frame starts, so its outcome does not depend on how
        // threads are scheduled.
        Jobs::wait();
        Clock::elapse(dt);
        Director::getInstance()->advanceFrame(dt);
    }
}

void EngineTest::pass(float seconds)
{
    // Half a second is 30 frames. Rounding keeps a quotient just below a whole number from losing
    // a frame.
    step(static_cast<int>(std::lround(seconds / FRAME)));
}

void EngineTest::down(Vec2 point)
{
    input()->touchBegan(point);
}

void EngineTest::move(Vec2 point)
{
    input()->touchMoved(point);
}

void EngineTest::up(Vec2 point)
{
    input()->touchEnded(point);
}

void EngineTest::tap(Vec2 point)
{
    down(point);
    up(point);
}

void EngineTest::tap(const Node* node)
{
    ASSERT_NE(node, nullptr);
    tap(node->getWorldBox().center());
}

void EngineTest::pressBack()
{
    input()->keyReleased(KeyCode::Back);
}

Color EngineTest::pixelAt(Vec2 point)
{
    const Image image = capture();
    const Vec2 pixel = Director::getInstance()->getView()->pictureToWindow(
        {point.x / visibleSize().width, point.y / visibleSize().height});
    // Four bytes a pixel, row after row: pixel (3, 2) of a picture 100 wide starts at 4 * (2 * 100
    // + 3) = 812.
    const std::size_t at = 4 * (static_cast<std::size_t>(pixel.y) * image.width + static_cast<std::size_t>(pixel.x));
    return {image.pixels.at(at), image.pixels.at(at + 1), image.pixels.at(at + 2)};
}

void EngineTest::screenshot(const std::string& file)
{
    EXPECT_TRUE(capture().savePng(file)) << file;
}

// gtest finds this by the argument's type. The unary plus turns a channel into an int, so that it
// is not printed as a character.
void engine::PrintTo(Color color, std::ostream* out)
{
    *out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

void engine::PrintTo(Vec2 point, std::ostream* out)
{
    *out << "(" << point.x << ", " << point.y << ")";
}
