/*
 * Plays two parts. Run with --empty-window or --title, it is the child that startToTitle()
 * measures, and it returns before the benchmark library is set up. Otherwise it registers the
 * benchmarks in a fixed order, runs each for one iteration and prints the counters through
 * Reporter. The folders handed out by scratchFolder() are remembered until the end, when main()
 * closes the stage and removes them.
 */
#include "bench/Bench.h"
#include "bench/Stage.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace bench {

namespace {

std::vector<std::string> scratchFolders;

/// One line for each counter: the library's table would be several screens wide.
class Reporter : public benchmark::BenchmarkReporter {
public:
    // True lets the run go on; false would make the library skip the benchmarks.
    bool ReportContext(const Context&) override { return true; }

    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            std::printf("%s%s%s\n", run.run_name.function_name.c_str(), run.error_occurred ? ": " : "",
                        run.error_message.c_str());
            for (const auto& [name, counter] : run.counters)
                std::printf("  %10.2f  %s\n", counter.value, name.c_str());
            // Stays set once a run has failed, so one error is enough for a failing exit status.
            failed |= run.error_occurred;
        }
        std::fflush(stdout);
    }

    bool failed = false;
};

} // namespace

// Takes a copy because it sorts. There must be at least one value; of an even number it gives the
// upper middle one: 3 for {1, 2, 3, 4}.
double median(std::vector<double> values)
{
    std::ranges::sort(values);
    return values[values.size() / 2];
}

std::string scratchFolder()
{
    // mkdtemp() replaces the six X in place, so afterwards this string holds the real name.
    std::string folder = std::filesystem::temp_directory_path() / "vexmoor-bench-XXXXXX";
    if (!mkdtemp(folder.data()))
        throw std::runtime_error("cannot make " + folder);
    return scratchFolders.emplace_back(folder);
}

} // namespace bench

int main(int argc, char** argv)
{
    using namespace bench;
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    if (arguments == std::vector<std::string>{"--empty-window"})
        return showEmptyWindow();
    if (arguments.size() == 2 && arguments[0] == "--title")
        return showTitle(arguments[1]);

    // The start comes first: a child's peak memory counts from what its parent held.
    for (const auto& [name, function] : {std::pair{"start", &startToTitle},
                                         {"battle-frame", battleFrameAgainstBareGl},
                                         {"battle-rules", battleWithoutDrawing},
                                         {"bag", bagOf500Cards},
                                         {"cloud", cloudQueries},
                                         {"cloud-crowd", cloudAmongSlowConnections}})
        benchmark::RegisterBenchmark(name, function)->Iterations(1);
    // Takes the flags it knows out of argv, so that whatever remains can be reported as an error.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;
    Reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    Stage::close();
    for (const std::string& folder : scratchFolders)
        std::filesystem::remove_all(folder);
    return reporter.failed ? EXIT_FAILURE : EXIT_SUCCESS;
}
