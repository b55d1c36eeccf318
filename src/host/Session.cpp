/*
 * Turns command-line options into a running game and takes it down again. Session::start fills in
 * missing folders, checks them, starts the engine, settles which back end to use and only then
 * launches the application, because the game needs the cloud configuration for its first requests.
 * A failure on the way returns null with a reason, and the destructor undoes as much as had been
 * started. The background and foreground calls pass the phone's lifecycle on to the same
 * application, guarded by one flag.
 */
#include "host/Session.h"

#include "cloud/Server.h"
#include "cloud/Token.h"
#include "engine/audio/Mixer.h"
#include "engine/core/Clock.h"
#include "engine/core/Entropy.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Application.h"
#include "engine/scene/Director.h"
#include "game/app/JniUtil.h"
#include "game/app/Start.h"

#include <CLI/CLI.hpp>

#include <csignal>
#include <cstdio>
#include <filesystem>

namespace host {

namespace {

constexpr const char* CLOUD_DATABASE = "/cloud.db";
constexpr std::size_t CREDENTIAL_LENGTH = 48;
// Both ends are allowed. The message in parseSize spells these numbers out, so change them
// together.
constexpr int MIN_SIDE = 180, MAX_SIDE = 8192;

// An unset variable and an empty one look the same to the callers.
std::string environment(const char* name)
{
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// Programs are in build/FLAVOUR/bin, the assets in build/assets.
std::string defaultAssetFolder()
{
    std::error_code ignored;
    // Three steps up lead from build/FLAVOUR/bin/program to build. If the link cannot be read the
    // path is empty, and the result is "assets" in the working directory.
    return std::filesystem::read_symlink("/proc/self/exe", ignored).parent_path().parent_path().parent_path() /
           "assets";
}

// Empty when neither variable is set, which start reports as an error.
std::string defaultDataFolder()
{
    if (const std::string home = environment("XDG_DATA_HOME"); !home.empty())
        return home + "/vexmoor";
    const std::string home = environment("HOME");
    return home.empty() ? "" : home + "/.local/share/vexmoor";
}

void parseSize(const std::string& text, engine::View::Options& view)
{
    char separator = 0;
    std::istringstream stream(text);
    stream >> view.width >> separator >> view.height;
    const auto fits = [](int side) { return side >= MIN_SIDE && side <= MAX_SIDE; };
    // "1136x640" reads as 1136, 'x' and 640 and ends the stream. In "1136x640p" the p is left
    // over, so the end is not reached and the text is refused.
    if (!stream || !stream.eof() || separator != 'x' || !fits(view.width) || !fits(view.height))
        throw CLI::ValidationError("--size", "expected WIDTHxHEIGHT, each from 180 to 8192, not '" + text + "'");
}

std::string checkUrl(std::string& url)
{
    while (url.ends_with('/'))
        url.pop_back();
    return url.starts_with("http://") || url.starts_with("https://") ? "" : "expected an http:// or https:// address";
}

} // namespace

// The app keeps references into `options`, which must therefore outlive the parsing.
void Session::addOptions(CLI::App& app, Options& options)
{
    app.add_option("--data-dir", options.engine.dataFolder, "Where the save lives (default: $XDG_DATA_HOME/vexmoor)")
        ->type_name("DIR");
    app.add_option_function<std::string>(
           "--size", [&options](const std::string& text) { parseSize(text, options.engine.view); },
           "The frame size in pixels (default: 1136x640)")
        ->type_name("WxH");
    app.add_option("--cloud-url", options.cloudUrl,
                   "A back end to share with other players; its id and key come from VEXMOOR_CLOUD_ID and "
                   "VEXMOOR_CLOUD_KEY (default: one of the game's own)")
        ->type_name("URL")
        ->transform(CLI::Validator(checkUrl, ""));
    app.failure_message([](const CLI::App* failed, const CLI::Error& error) {
        return failed->get_name() + ": " + error.what() + " (see --help)\n";
    });
}

Session::Session() = default;

std::unique_ptr<Session> Session::start(Options options, std::string& error)
{
    // These refer to start's own copy, so the defaults filled in here do not reach the caller's
    // options.
    std::string& assetFolder = options.engine.assetFolder;
    std::string& dataFolder = options.engine.dataFolder;
    if (assetFolder.empty())
        assetFolder = defaultAssetFolder();
    if (dataFolder.empty())
        dataFolder = defaultDataFolder();
    if (dataFolder.empty()) {
        error = "no folder for the save: set HOME or give --data-dir";
        return nullptr;
    }
    // One known file stands for the whole folder; a lookup error counts as missing.
    if (std::error_code ignored; !std::filesystem::exists(assetFolder + "/Game/cardview.plist", ignored)) {
        error = "the game's assets are not in " + assetFolder + "; run.sh builds them";
        return nullptr;
    }
    std::signal(SIGPIPE, SIG_IGN); // a peer that hangs up is a failed request, not the end of the game

    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<Session> session(new Session);
    session->runtime = engine::Runtime::start(options.engine, error);
    if (!session->runtime)
        return nullptr;
    if (options.engine.sound && !engine::Mixer::isOpen())
        std::fprintf(stderr, "vexmoor: no sound device can be opened, so the game plays silently\n");
    session->connectCloud(options);
    vexmoor::CloudConfig::set(session->cloudConfig);
    if (options.beforeLaunch)
        options.beforeLaunch(session->cloudConfig);

    // There is no Java here, so the native entry point gets null for its environment and class.
    Java_com_vorq_vexmoor_AppActivity_androidLollipop(nullptr, nullptr);
    vexmoor::startGame();
    // Set before the launch is tried, so that a failed launch still runs stopGame when the session
    // is destroyed.
    session->launched = true;
    if (!engine::Application::getInstance()->applicationDidFinishLaunching()) {
        error = "the game failed to launch";
        return nullptr;
    }
    engine::Director::getInstance()->showNextScene();
    return session;
}

void Session::connectCloud(const Options& options)
{
    if (!options.cloudUrl.empty()) {
        cloudConfig = {options.cloudUrl, environment("VEXMOOR_CLOUD_ID"), environment("VEXMOOR_CLOUD_KEY")};
        return;
    }
    // The id and key are drawn anew on each run, and the server and the game receive the same
    // pair. The database lies in the data folder, so its contents outlast them.
    const cloud::Server::Options own{.databaseFile = options.engine.dataFolder + CLOUD_DATABASE,
                                     .applicationId = cloud::randomToken(CREDENTIAL_LENGTH),
                                     .applicationKey = cloud::randomToken(CREDENTIAL_LENGTH),
                                     .clock = engine::Clock::preciseNow,
                                     .idSeed = engine::Entropy::seed()};
    // Kept apart from start's error, since a missing back end does not stop the game: cloudConfig
    // simply keeps its defaults.
    std::string error;
    server = cloud::Server::start(own, error);
    if (server)
        cloudConfig = {server->url(), own.applicationId, own.applicationKey};
    else
        std::fprintf(stderr, "playing offline, since the back end cannot start: %s\n", error.c_str());
}

// Without `launched` the runtime may be null and there is no game to stop. The members then go in
// reverse order, so the runtime is destroyed before the server.
Session::~Session()
{
    if (!launched)
        return;
    runtime->endScene();
    vexmoor::stopGame();
}

void Session::enterBackground()
{
    // Repeated calls do nothing, so the application sees each change once.
    if (std::exchange(inBackground, true))
        return;
    // Touches are cancelled before the application hears of the change, so none is left held down
    // while it is away.
    engine::Director::getInstance()->getEventDispatcher()->touchCancelled();
    engine::Application::getInstance()->applicationDidEnterBackground();
    Java_com_vorq_vexmoor_AppActivity_setStateStop(nullptr, nullptr);
}

void Session::enterForeground()
{
    if (!std::exchange(inBackground, false))
        return;
    // The reverse of the order in enterBackground.
    Java_com_vorq_vexmoor_AppActivity_setStateStart(nullptr, nullptr);
    engine::Application::getInstance()->applicationWillEnterForeground();
}

} // namespace host
