#pragma once

#include "engine/core/Color.h"
#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Journal.h"
#include "engine/scene/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

/// A folder that is removed with all in it.
class TemporaryFolder {
public:
    TemporaryFolder();
    ~TemporaryFolder();
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;

    const std::string& path() const { return folder; }
    /// Writes a file into the folder and returns its absolute path, which the engine takes in place of an asset's.
    std::string write(const std::string& name, const std::string& content) const;

private:
    std::string folder;
};

/// The real engine with the built assets, a fresh data folder, a virtual clock, fixed entropy and an empty scene
/// running. It has no GL unless `options.view.kind` is set to `Offscreen` before `SetUp`, as `DrawingTest` does.
class EngineTest : public testing::Test {
public:
    static constexpr float FRAME = 1.0f / 60;
    /// Wednesday 2025-01-15 12:00 UTC.
    static constexpr long START_TIME = 1736942400;

protected:
    EngineTest();
    void SetUp() override;
    void TearDown() override;

    static engine::Scene* scene();
    /// Makes it the running scene at once.
    static void show(engine::Scene* next);
    /// Runs frames, and the clock with them; loads and requests finish between frames.
    static void step(int frames = 1, float dt = FRAME);
    static void pass(float seconds);

    static void down(engine::Vec2 point);
    static void move(engine::Vec2 point);
    static void up(engine::Vec2 point);
    static void tap(engine::Vec2 point);
    static void tap(const engine::Node* node);
    static void pressBack();

    /// What was reported missing since the journal was last taken.
    static std::vector<std::string> missing() { return engine::Journal::take().missing; }

    /// Draws the scene and returns the colour at a point.
    static engine::Color pixelAt(engine::Vec2 point);
    static void screenshot(const std::string& file);

    TemporaryFolder dataFolder;
    engine::Runtime::Options options;
    std::unique_ptr<engine::Runtime> runtime;
};

class DrawingTest : public EngineTest {
protected:
    DrawingTest() { options.view.kind = engine::View::Kind::Offscreen; }
};

namespace engine {
void PrintTo(Color color, std::ostream* out);
void PrintTo(Vec2 point, std::ostream* out);
} // namespace engine
