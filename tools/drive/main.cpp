/*
 * Wraps the driver in a command line program that reads one command a line and writes one JSON
 * answer a line. Standard output is claimed after the options are parsed but before the game
 * starts, so --help still prints there.
 */
#include "drive/Driver.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <cstdio>
#include <iostream>
#include <unistd.h>

namespace {

/// Standard output carries answers only: whatever a library prints there goes to standard error instead.
std::FILE* claimStandardOutput()
{
    // The copy has to come first: it keeps the real output open when descriptor 1 is turned to
    // standard error.
    std::FILE* answers = fdopen(dup(STDOUT_FILENO), "w");
    dup2(STDERR_FILENO, STDOUT_FILENO);
    return answers;
}

} // namespace

int main(int argc, char** argv)
{
    drive::Driver::Options options;
    CLI::App app("Runs the game without a window, one command a line from standard input (see docs/driver.md).",
                 "vexmoor-drive");
    drive::Driver::addOptions(app, options);
    CLI11_PARSE(app, argc, argv);

    std::FILE* answers = claimStandardOutput();
    std::string error;
    const auto driver = drive::Driver::start(options, error);
    if (!driver) {
        std::fprintf(stderr, "vexmoor-drive: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    // Asks the driver before it reads, so that after `quit` it does not wait for another line.
    for (std::string line; !driver->isFinished() && std::getline(std::cin, line);) {
        if (line.ends_with('\r'))
            line.pop_back();
        // Without the replace handler, dump() would throw on text that is not valid UTF-8.
        const std::string answer = driver->execute(line).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
        std::fprintf(answers, "%s\n", answer.c_str());
        std::fflush(answers);
    }
    return EXIT_SUCCESS;
}
