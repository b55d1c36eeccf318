/*
 * Decides which address the game's cloud requests go to, and so what kind of network it meets.
 * set() switches the shared CloudConfig between the fair one kept from the start, a dead local
 * port and a small local server that answers badly. That server starts with the first `error` or
 * `garbage` and runs until the destructor stops it.
 */
#include "drive/Weather.h"

#include "engine/http/HttpClient.h"

#include <httplib.h>

#include <algorithm>

namespace drive {

namespace {
/// Reserved, so nothing listens on it.
constexpr const char* DEAD_URL = "http://127.0.0.1:1";
} // namespace

Weather::Weather(vexmoor::CloudConfig fairConfig) : fair(std::move(fairConfig)) {}

Weather::~Weather()
{
    if (!badServer)
        return;
    // Makes listen_after_bind() return on the listener's thread, which join() waits for.
    badServer->stop();
    listener.join();
}

bool Weather::set(std::string_view kind)
{
    if (std::ranges::find(KINDS, kind) == std::end(KINDS))
        return false;
    engine::HttpClient::holdCompletions(kind == "hold");
    if (kind == "up" || kind == "hold")
        vexmoor::CloudConfig::set(fair);
    else if (kind == "down")
        vexmoor::CloudConfig::set({DEAD_URL});
    else
        vexmoor::CloudConfig::set({badServerUrl() + "/" + std::string(kind)});
    return true;
}

std::string Weather::badServerUrl()
{
    if (!badServer) {
        const httplib::Server::Handler answer = [](const httplib::Request& request, httplib::Response& response) {
            // set() puts the kind at the front of the path, so one server does for both.
            response.status = request.path.starts_with("/error") ? 500 : 200;
            response.set_content("<html><body>Please sign in to this network.</body></html>", "text/html");
        };
        badServer = std::make_unique<httplib::Server>();
        badServer->set_tcp_nodelay(true).set_keep_alive_max_count(1);
        badServer->Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
        port = badServer->bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { badServer->listen_after_bind(); });
        // The address is handed out once the server is running. A failed bind gives a negative
        // port, and then there is nothing to wait for.
        while (port > 0 && !badServer->is_running())
            std::this_thread::yield();
    }
    return "http://127.0.0.1:" + std::to_string(port);
}

} // namespace drive
