/*
 * Measures a battle in two ways: its drawn frames against the same quads sent straight to GL, and
 * its undrawn frames against real time and against the size of the crowd. The drawn side replays
 * each frame's own vertices and batches right after timing it, so both do the same drawing. The
 * undrawn side only advances the game.
 */
#include "bench/Bench.h"
#include "bench/Stage.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShaderProgram.h"
#include "engine/scene/Director.h"

namespace bench {

using namespace engine;

namespace {

constexpr int DRAWN_FRAMES = 200, BLIND_FRAMES = 300, BLIND_ROUNDS = 9;

/// The floor: the last frame's quads and textures, straight into GL. The renderer's buffers are still bound.
void replayLastFrame(const Renderer& renderer)
{
    glClear(GL_COLOR_BUFFER_BIT);
    const auto& vertices = renderer.getVertices();
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof vertices[0]), vertices.data(),
                 GL_STREAM_DRAW);
    const ShaderProgram* current = nullptr;
    for (const Renderer::Batch& batch : renderer.getBatches()) {
        // Switches only when the program differs from the previous batch's. The null at the start
        // makes the first batch set its own.
        if (std::exchange(current, batch.program) != batch.program)
            batch.program->use(visibleSize().width, visibleSize().height);
        batch.blended ? glEnable(GL_BLEND) : glDisable(GL_BLEND);
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        // The offset is in bytes, at six two-byte indices a quad: a batch that begins at quad 10
        // starts at 120.
        glDrawElements(
            GL_TRIANGLES, 6 * batch.quadCount, GL_UNSIGNED_SHORT,
            reinterpret_cast<const void*>(6 * sizeof(GLushort) * batch.firstQuad)); // NOLINT(performance-no-int-to-ptr)
    }
    // Waits for GL, so that the time covers the drawing and not just the queuing of commands.
    glFinish();
}

double blindFrameMilliseconds(int unitCount)
{
    // Building the battle and letting it settle stays outside the timed part.
    Stage::enterBattle(unitCount);
    return millisecondsFor([] {
               for (int frame = 0; frame < BLIND_FRAMES; ++frame)
                   Stage::advance();
           }) /
           BLIND_FRAMES;
}

} // namespace

void battleFrameAgainstBareGl(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        Stage::enterBattle(100);
        const Director& director = *Director::getInstance();
        std::vector<double> frames;
        std::vector<double> floors;
        for (int frame = 0; frame < DRAWN_FRAMES; ++frame) {
            frames.push_back(millisecondsFor(Stage::advanceAndDraw));
            // Must come right after the drawn frame, whose vertices, batches and bound buffers it
            // uses.
            floors.push_back(millisecondsFor([&] { replayLastFrame(*director.getRenderer()); }));
        }
        state.counters["a frame of 100 units, ms"] = median(frames);
        state.counters["draw calls"] = director.getFrameStats().drawCalls;
        state.counters["quads"] = director.getFrameStats().quads;
        state.counters["times the bare GL loop (goal: at most 1.2)"] = median(frames) / median(floors);
    }
}

void battleWithoutDrawing(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        std::vector<double> speeds;
        std::vector<double> crowding;
        for (int round = 0; round < BLIND_ROUNDS; ++round) {
            // Game time over real time, both in milliseconds: with a FRAME of 1/60, frames of 0.5
            // ms give 16.7 / 0.5, about 33.
            speeds.push_back(1000 * Stage::FRAME / blindFrameMilliseconds(100));
            // Cost per unit in both crowds: 4 ms for 400 and 0.4 ms for 50 give 0.01 / 0.008 =
            // 1.25. A ratio of 1 means that the cost grows in step with the units.
            crowding.push_back((blindFrameMilliseconds(400) / 400) / (blindFrameMilliseconds(50) / 50));
        }
        state.counters["100 units, times real time (goal: at least 25)"] = median(speeds);
        state.counters["a unit among 400, times one among 50 (goal: at most 1.5)"] = median(crowding);
    }
}

} // namespace bench
