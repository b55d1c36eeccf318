#pragma once

#include "game/net/CloudConfig.h"

#include <memory>
#include <string_view>
#include <thread>

namespace httplib {
class Server;
}

namespace drive {

/// Makes the network fail, by pointing the game at a bad address or at a server that answers badly, or slow, by holding
/// the fair server's answers back.
class Weather {
public:
    static constexpr std::string_view KINDS[] = {"up", "down", "error", "garbage", "hold"};

    explicit Weather(vexmoor::CloudConfig fairConfig);
    ~Weather();

    /// "up", "down" (refused), "error" (status 500), "garbage" (a web page) or "hold" (no answer until another kind is
    /// set, which hands over those held). False for any other word.
    bool set(std::string_view kind);

private:
    std::string badServerUrl();

    vexmoor::CloudConfig fair;
    std::unique_ptr<httplib::Server> badServer;
    std::thread listener;
    int port = 0;
};

} // namespace drive
