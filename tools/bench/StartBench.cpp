/*
 * Measures what a cold start costs by running this same program again as a child, in turn with an
 * empty GL window and with the title, and comparing the two. startToTitle() is the parent's side:
 * it collects each child's time and peak memory through costOf(). showEmptyWindow() and
 * showTitle() are the child's side, reached from main() by the arguments. They exit as soon as a
 * picture is presented, so the child's whole life is the thing measured.
 */
#include "bench/Bench.h"
#include "engine/render/Gl.h"
#include "engine/scene/Director.h"
#include "host/Session.h"

#include <cstdio>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace bench {

using namespace engine;

namespace {

// Odd, so that median() has a true middle to pick: the fourth of seven.
constexpr int ROUNDS = 7;
const View::Options WINDOW{.kind = View::Kind::Offscreen};

struct Cost {
    double milliseconds = 0, megabytes = 0;
};

/// Of this program run with other arguments.
Cost costOf(std::vector<const char*> arguments)
{
    // posix_spawn() wants the program's name first and a null pointer last. The caller's own first
    // argument is at index 1 from here on, which the error text below relies on.
    arguments.insert(arguments.begin(), "vexmoor-bench");
    arguments.push_back(nullptr);
    rusage usage{};
    // Stays -1 when the spawn fails, so that counts as a failed run just as a non-zero exit does.
    int status = -1;
    const double milliseconds = millisecondsFor([&] {
        pid_t child = 0;
        if (posix_spawn(&child, "/proc/self/exe", nullptr, nullptr, const_cast<char**>(arguments.data()), environ) == 0)
            wait4(child, &status, 0, &usage);
    });
    if (status != 0)
        throw std::runtime_error(std::string("the run with ") + arguments[1] + " failed");
    // Linux gives ru_maxrss in kilobytes: 204800 becomes 200.
    return {milliseconds, static_cast<double>(usage.ru_maxrss) / 1024};
}

/// The clock stops at the first picture, so shutting down is left out.
[[noreturn]] void leaveOncePresented(View& view)
{
    view.finishIfOffscreen();
    view.present();
    std::_Exit(EXIT_SUCCESS);
}

} // namespace

int showEmptyWindow()
{
    std::string error;
    if (View* view = View::open(WINDOW, error)) {
        glClear(GL_COLOR_BUFFER_BIT);
        leaveOncePresented(*view);
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
}

int showTitle(const std::string& dataFolder)
{
    std::string error;
    if (const auto session =
            host::Session::start({.engine{.dataFolder = dataFolder, .view = WINDOW, .sound = true}}, error)) {
        Director::getInstance()->drawFrame();
        leaveOncePresented(*Director::getInstance()->getView());
    }
    std::fprintf(stderr, "%s\n", error.c_str());
    return EXIT_FAILURE;
}

void startToTitle(benchmark::State& state)
{
    // The children inherit this, so the title can open its sound on a machine without a sound
    // card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    for ([[maybe_unused]] auto once : state) {
        const std::string dataFolder = scratchFolder();
        std::vector<double> windows;
        std::vector<double> titles;
        std::vector<double> memory;
        for (int round = 0; round < ROUNDS; ++round) {
            const Cost window = costOf({"--empty-window"});
            const Cost title = costOf({"--title", dataFolder.c_str()});
            windows.push_back(window.milliseconds);
            titles.push_back(title.milliseconds);
            // Subtracted within the round, whereas the ratio of times below divides one median by
            // another.
            memory.push_back(title.megabytes - window.megabytes);
        }
        state.counters["to the title, ms"] = median(titles);
        state.counters["to the title, times an empty GL window (goal: at most 3)"] = median(titles) / median(windows);
        state.counters["peak memory above that window's, MB (goal: at most 250)"] = median(memory);
    }
}

} // namespace bench
