#pragma once

#include "engine/scene/Runtime.h"
#include "game/net/CloudConfig.h"

#include <functional>
#include <memory>
#include <string>

namespace CLI {
class App;
}
namespace cloud {
class Server;
}

namespace host {

/// One run of the game, started and ended as a phone would: the engine, the back end beside it, and the application's
/// lifecycle. The desktop program and the driver differ only in where frames and input come from.
class Session {
public:
    struct Options {
        engine::Runtime::Options engine;
        /// Empty for a back end inside this process.
        std::string cloudUrl;
        /// Called with the back end once it is known, before the game launches and sends its first requests.
        std::function<void(const vexmoor::CloudConfig&)> beforeLaunch;
    };

    /// Adds the options that every host takes: --data-dir, --size and --cloud-url.
    static void addOptions(CLI::App& app, Options& options);

    /// Null when the game cannot start, with the reason in `error`.
    static std::unique_ptr<Session> start(Options options, std::string& error);
    ~Session();

    void enterBackground();
    void enterForeground();
    const vexmoor::CloudConfig& getCloudConfig() const { return cloudConfig; }
    bool isInBackground() const { return inBackground; }

private:
    Session();
    void connectCloud(const Options& options);

    vexmoor::CloudConfig cloudConfig;
    std::unique_ptr<cloud::Server> server;
    std::unique_ptr<engine::Runtime> runtime;
    bool launched = false, inBackground = false;
};

} // namespace host
