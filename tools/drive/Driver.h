#pragma once

#include "drive/Weather.h"
#include "host/Session.h"

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace drive {

/// The real game with no window and no sound card, on a virtual clock, steered by lines of text (see docs/driver.md).
class Driver {
public:
    struct Options {
        host::Session::Options session;
        std::optional<std::int64_t> seed;
        std::optional<double> time;
        bool noDraw = false;
        /// Draws only the frames that `shot` or `stats` look at.
        bool drawOnDemand = false;
        /// One of `Weather::KINDS`, in force from the first request on.
        std::optional<std::string> network;
    };

    /// Adds the options of vexmoor-drive.
    static void addOptions(CLI::App& app, Options& options);
    /// Null when the game cannot start, with the reason in `error`.
    static std::unique_ptr<Driver> start(Options options, std::string& error);

    /// Carries out one command and returns its answer.
    nlohmann::ordered_json execute(const std::string& line);
    /// After `quit`, or when the game has ended itself.
    bool isFinished() const;

private:
    class Arguments;

    Driver() = default;
    void dispatch(const std::string& command, Arguments& arguments, nlohmann::ordered_json& answer);
    void step(int frames);
    void draw();
    void shot(const std::string& file);

    std::unique_ptr<Weather> weather;
    std::unique_ptr<host::Session> session;
    bool drawOnDemand = false, frameDrawn = false, quitting = false;
};

} // namespace drive
