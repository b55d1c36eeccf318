/*
 * Reads the options, starts the driver and lets the monkey play, with the script going to standard
 * output and errors to standard error.
 */
#include "drive/Driver.h"
#include "monkey/Monkey.h"

#include <CLI/CLI.hpp>

int main(int argc, char** argv)
{
    drive::Driver::Options options;
    long inputs = 1000;
    CLI::App app("Plays the game at random and checks its record. Standard output is the script of what it did, which "
                 "vexmoor-drive repeats; its last line is the number of inputs given.",
                 "vexmoor-monkey");
    drive::Driver::addOptions(app, options);
    app.add_option("--inputs", inputs, "How many inputs to give")->capture_default_str();
    CLI11_PARSE(app, argc, argv);

    std::string error;
    try {
        if (const auto driver = drive::Driver::start(options, error)) {
            // `play` returns before `printf` writes, so the count follows the whole script.
            // Without a seed 0 is used, which gives the same random sequence each time.
            std::printf("# gave %ld\n", monkey::Monkey(*driver, options.seed.value_or(0), stdout).play(inputs));
            return EXIT_SUCCESS;
        }
    } catch (const monkey::Fault& fault) {
        error = fault.what();
    }
    // Reached after a `Fault` and also when the driver did not start.
    std::fprintf(stderr, "vexmoor-monkey: %s\n", error.c_str());
    return EXIT_FAILURE;
}
