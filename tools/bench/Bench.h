#pragma once

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

/// Each benchmark measures both sides of its ratio itself, turn and turn about, so that a busy machine slows both
/// alike, and reports the ratio as a counter beside its goal.
namespace bench {

void battleFrameAgainstBareGl(benchmark::State& state);
void battleWithoutDrawing(benchmark::State& state);
void bagOf500Cards(benchmark::State& state);
void startToTitle(benchmark::State& state);
void cloudQueries(benchmark::State& state);
void cloudAmongSlowConnections(benchmark::State& state);

/// The two sides of `startToTitle`, each run as a process of its own.
int showEmptyWindow();
int showTitle(const std::string& dataFolder);

template <class Work>
double millisecondsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

double median(std::vector<double> values);

/// A new empty folder, removed when the program ends.
std::string scratchFolder();

} // namespace bench
