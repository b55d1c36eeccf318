/*
 * Starts the desktop game: it parses the arguments, starts a session and lets the window loop run
 * until it returns.
 */
#include "host/Desktop.h"
#include "host/Session.h"

#include <CLI/CLI.hpp>
#include <SDL_hints.h>

#include <cstdio>

int main(int argc, char** argv)
{
    host::Session::Options options{.engine{.view{.title = "Vexmoor"}, .sound = true}};
    CLI::App app("Vexmoor: a lane battler with a card collection.", "vexmoor");
    app.set_version_flag("--version", "Vexmoor " VEXMOOR_VERSION);
    app.add_flag("--fullscreen", options.engine.view.fullscreen, "Start in full screen (F11 or Alt+Enter toggles it)");
    host::Session::addOptions(app, options);
    // Returns from main by itself after --help, --version or a bad argument.
    CLI11_PARSE(app, argc, argv);

    // Hints come before the session starts, since SDL reads some of them only when it initialises.
    SDL_SetHint(SDL_HINT_APP_NAME, "Vexmoor");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");

    std::string error;
    const auto session = host::Session::start(options, error);
    if (!session) {
        std::fprintf(stderr, "vexmoor: %s\n", error.c_str());
        return EXIT_FAILURE;
    }
    host::Desktop(*session).run();
    return EXIT_SUCCESS;
}
