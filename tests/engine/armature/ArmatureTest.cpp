/*
 * Plays a small two-boned figure and checks what can be observed of it: the events it sends, where
 * its bones are, which pixels it paints and what is reported as missing. The fixture writes the
 * figure's files to a temporary folder, and the tests then move time on by steps or by seconds.
 * Callbacks append characters to one string, which is emptied as it is read, so an expectation
 * covers just what came since the last reading. The same fixture sits on two bases, one for tests
 * of behaviour and one for tests that read pixels.
 */
#include "engine/armature/Armature.h"

#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"
#include "engine/storage/FileUtils.h"
#include "support/Swatch.h"

#include <gmock/gmock.h>

using namespace engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// A red body with a blue arm, which "swing" carries from 40 to 140 points ahead and "die" puts behind the body.
constexpr const char* KNIGHT = R"({
    "armature": "Knight", "atlases": ["knight.plist"], "bounds": [-20, 0, 40, 80],
    "bones": [{"name": "body", "z": 1, "pose": [0, 20, 0, 1, 1, 1], "displays": [{"frame": "body.png"}]},
              {"name": "arm", "parent": "body", "z": 2, "pose": [30, 0, 0, 1, 1, 1], "displays": [{"frame": "blue.png"}]}],
    "movements": [
        {"name": "swing", "duration": 1, "loop": true,
         "tracks": {"arm": [[0, 40, 0, 0, 1, 1, 1, 0, 2], [1, 140, 0, 0, 1, 1, 1, 0, 2]]},
         "events": [{"time": 1, "bone": "arm", "name": "c"}, {"time": 0, "bone": "arm", "name": "a"},
                    {"time": 0.5, "bone": "arm", "name": "b"}]},
        {"name": "die", "duration": 0.5, "tracks": {"arm": [[0, 30, 0, 0, 1, 1, 1, 0, 0]]},
         "events": [{"time": 0.25, "bone": "body", "name": "d"}]}]})";

template <class Base>
class WithKnight : public Base {
protected:
    // The asset root has to point at the temporary folder before a test loads the knight by its
    // bare file name. The atlas lists only body.png, so the arm's blue.png comes from the image
    // file of that name.
    void SetUp() override
    {
        Base::SetUp();
        // Needs this-> because the base depends on the template argument, and its members are not
        // found by plain name.
        const TemporaryFolder& folder = this->dataFolder;
        FileUtils::setAssetRoot(folder.path());
        writeSwatch(folder, "knight.png", Color::RED, 40);
        writeSwatch(folder, "blue.png", Color::BLUE, 40);
        folder.write("knight.plist", R"(<atlas image="knight.png">
            <frame name="body.png" x="0" y="0" w="40" h="40" left="0" top="0" fullW="40" fullH="40"/></atlas>)");
        folder.write("knight.ExportJson", KNIGHT);
    }

    /// Notes frame events by name, and start, completion and a loop's end as '<', '.' and '>'.
    Armature* addKnight()
    {
        ArmatureCache::addFile("knight.ExportJson");
        Armature* knight = Armature::create("Knight");
        knight->setPosition(300, 100);
        knight->setFrameEventCallback([this](Bone*, const std::string& name, int, int) { events += name; });
        // Indexing the text by the enumerator relies on start, completion and a loop's end having
        // the values 0, 1 and 2.
        knight->setMovementEventCallback(
            [this](Armature*, MovementEventType type, const std::string&) { events += "<.>"[static_cast<int>(type)]; });
        Base::scene()->addChild(knight);
        return knight;
    }

    std::string heard() { return std::exchange(events, {}); }

    std::string events;
};

using ArmatureTest = WithKnight<EngineTest>;
using ArmatureDrawingTest = WithKnight<DrawingTest>;

} // namespace

TEST_F(ArmatureTest, EveryEventFiresOnceWhateverThePace)
{
    struct Pace {
        int frames;
        float timeScale, speed;
    };
    Armature* knight = addKnight();
    for (const auto [frames, timeScale, speed] :
         {Pace{1, 1, 1}, {9, 1, 1}, {135, 1, 1}, {7, 1.5f, 2.5f}, {999, 1.1f, 0.6f}}) {
        Director::getInstance()->getScheduler()->setTimeScale(timeScale);
        knight->setSpeedScale(speed);
        // Dividing by both scales makes the frames of a pace add up to 2.25 seconds of movement:
        // two whole loops, then a quarter of a third, which has passed a at 0 but not b at 0.5.
        // The fourth pace, for one, gets 2.25 / 1.5 / 2.5 / 7, about 0.086 seconds a frame.
        const float dt = 2.25f / timeScale / speed / static_cast<float>(frames);
        knight->play("swing");
        step(frames, dt);
        // The file lists c, a, b, but they are heard by time. As c lies at the very end of the
        // loop, it must come before the loop's end is told.
        EXPECT_EQ(heard(), "<abc>abc>a") << frames;
        knight->play("die");
        step(frames, dt);
        EXPECT_EQ(heard(), "<d.") << frames;
    }
    knight->play("swing", false);
    // The last pace's scales still apply, so this is 10 * 1.1 * 0.6 = 6.6 seconds of movement. The
    // false overrides the loop flag in the file, so it completes once.
    step(1, 10);
    EXPECT_EQ(heard(), "<abc.");
}

TEST_F(ArmatureTest, ACallbackMaySwitchTheMovementPauseOrRemoveTheNode)
{
    const WeakPtr<Armature> knight = addKnight();
    const auto runUntilB = [&](const std::function<void()>& act) {
        // Copies act, because the callback stays on the knight after this call returns and runs
        // again when the paused movement resumes.
        knight->setFrameEventCallback([&, act](Bone*, const std::string& name, int, int) {
            events += name;
            if (name == "b")
                act();
        });
        knight->play("swing");
        step(1, 1.25f);
        return heard();
    };
    // The 0.75 seconds left of the step are not spent on the new movement, or its d at 0.25 would
    // be heard too.
    EXPECT_EQ(runUntilB([&] { knight->play("die"); }), "<ab<");

    EXPECT_EQ(runUntilB([&] { knight->pause(); }), "<ab");
    step(1, 5);
    knight->resume();
    // The pause held the movement at 0.5, so this takes it to 1.25: past c at 1, round the loop
    // and past a.
    step(1, 0.75f);
    EXPECT_EQ(heard(), "c>a");

    // The parent lets go of the knight in the middle of the knight's own update. The weak pointer
    // then shows that it is gone after the next frame.
    EXPECT_EQ(runUntilB([&] { knight->removeFromParent(); }), "<ab");
    step();
    EXPECT_FALSE(knight);
}

TEST_F(ArmatureTest, PlaysOnWhenItIsAddedAgainAndOutlivesItsFile)
{
    // Holds the knight while it has no parent. The second that passes meanwhile does not count for
    // it, so d at 0.25 is heard only once it is back.
    const RefPtr<Armature> knight = addKnight();
    knight->play("die");
    knight->removeFromParent();
    ArmatureCache::removeFile("knight.ExportJson");
    pass(1);
    EXPECT_EQ(heard(), "<");
    scene()->addChild(knight);
    pass(1);
    EXPECT_EQ(heard(), "d.");
}

TEST_F(ArmatureTest, AnEventSeesItsBoneWhereItIsAtThatMoment)
{
    Armature* knight = addKnight();
    knight->setScale(2);
    std::vector<Vec2> places;
    knight->setFrameEventCallback(
        [&](Bone* bone, const auto&, int, int) { places.push_back(bone->getWorldPosition()); });
    knight->play("swing");
    step(1, 0.75f);
    // Although one step covers both events, each sees the arm at its own time: 300 + 2 * 40 = 380
    // at the start, and 300 + 2 * 90 = 480 halfway.
    EXPECT_THAT(places, ElementsAre(Vec2(380, 140), Vec2(480, 140)));
    EXPECT_EQ(knight->getBone("arm")->getPosition(), Vec2(115, 20));
    EXPECT_EQ(knight->getBoundingBox(), Rect(260, 100, 80, 160));
}

TEST_F(ArmatureTest, BackgroundLoadsAnswerInOrderAlsoWhenLoadedOrMissing)
{
    std::vector<std::pair<int, float>> answers;
    const auto request = [&](int id, const char* path) {
        ArmatureCache::addFileAsync(path, [&, id](float share) { answers.emplace_back(id, share); });
    };
    request(1, "knight.ExportJson");
    request(2, "gone.ExportJson");
    step(3);
    EXPECT_EQ(Armature::create("Knight")->getContentSize(), Size(40, 80));
    request(3, "knight.ExportJson");
    // Even a file that is already loaded is answered in a later frame, not from within the
    // request.
    EXPECT_EQ(answers.size(), 2u);
    step();
    // The share counts answered requests among those made together, and a missing file counts as
    // answered: 1 of 2, then 2 of 2. The third was asked for alone.
    EXPECT_THAT(answers, ElementsAre(std::pair(1, 0.5f), std::pair(2, 1.0f), std::pair(3, 1.0f)));
    EXPECT_THAT(missing(), ElementsAre("file gone.ExportJson"));
}

TEST_F(ArmatureTest, WhatIsMissingOrMalformedIsReported)
{
    Armature* knight = addKnight();
    knight->play("fly");
    // An unknown bone or armature still yields an object that can be called, so the mistake shows
    // in the report and not as a crash.
    knight->getBone("wing")->setDisplayVisible(false);
    Armature::create("Dragon")->playWithIndex(0);
    EXPECT_THAT(missing(),
                ElementsAre("movement Knight/fly", "bone Knight/wing", "armature Dragon", "movement Dragon/0"));

    for (const char* damaged :
         {"{", R"({"armature": "X", "bounds": [0, 0]})",
          R"({"armature": "X", "bounds": [0, 0, 1, 1], "bones": [{"name": "a", "parent": "a"}]})"}) {
        ArmatureCache::addFile(dataFolder.write("bad.ExportJson", damaged));
        EXPECT_THAT(missing(), ElementsAre(HasSubstr("bad.ExportJson"))) << damaged;
    }
}

TEST_F(ArmatureDrawingTest, BonesTakeTheirOrderColourOpacityAndMirroring)
{
    Armature* knight = addKnight();
    // The body covers 280 to 320 across and the arm 310 to 350, so 315 lies in both and 340 in the
    // arm alone.
    const Vec2 overlap(315, 120), arm(340, 120);
    EXPECT_EQ(pixelAt(overlap), Color::BLUE);
    knight->play("die");
    EXPECT_EQ(pixelAt(overlap), Color::RED);

    knight->setColor({255, 255, 128});
    knight->setOpacity(128);
    // Colour and opacity multiply: 255 * 128/255 * 128/255 is about 64 over black.
    EXPECT_NEAR(pixelAt(arm).b, 64, 1);
    knight->setRotationSkewY(180);
    EXPECT_EQ(pixelAt(arm), Color::BLACK);
    // Mirrored about the knight's 300, the point at 340 moves to 260.
    EXPECT_NEAR(pixelAt({260, 120}).b, 64, 1);
    knight->getBone("arm")->setDisplayVisible(false);
    EXPECT_EQ(pixelAt({260, 120}), Color::BLACK);
}

TEST_F(ArmatureDrawingTest, ALimbThatReachesOntoTheScreenIsDrawn)
{
    Armature* knight = addKnight();
    // Puts the body and the stated bounds wholly left of the screen. The arm ends at -140 + 140 =
    // 0 and covers -20 to 20, so culling by the bounds would lose it.
    knight->setPositionX(-140);
    knight->play("swing", false);
    pass(2);
    EXPECT_EQ(pixelAt({10, 120}), Color::BLUE);
}
