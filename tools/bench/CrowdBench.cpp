#include "bench/Bench.h"
#include "cloud/OpenFiles.h"
#include "cloud/Server.h"

#include <httplib.h>

#include <arpa/inet.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <string_view>
#include <thread>

namespace bench {

namespace {

using namespace std::chrono_literals;

constexpr std::size_t SLOW_CONNECTIONS = 2000;
/// Another loopback address than the player's, and the player's own, in turn.
constexpr std::array SLOW_SOURCES = {"127.0.0.2", "127.0.0.1"};
/// A head that a byte every half second does not end in the 5 seconds that a connection has.
constexpr std::string_view SLOW_HEAD = "GET /1.1/classes/Player HTTP/1.1\r\nHost: 127.0.0.1\r\n\r\n";
constexpr auto TRICKLE_PAUSE = 500ms;
/// Long enough for the first of them to be cut off and opened again.
constexpr auto CROWDED_TIME = 7s;
constexpr auto ALONE_TIME = 1s;
constexpr auto BETWEEN_REQUESTS = 20ms;

/// Connections that each send a request's head one byte every half second, each opened again once the server has
/// ended it, for as long as it lives.
class SlowCrowd {
public:
    explicit SlowCrowd(int port) : server{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))}
    {
        inet_pton(AF_INET, "127.0.0.1", &server.sin_addr);
        for (std::size_t number = 0; number < SLOW_CONNECTIONS; ++number)
            connections.push_back({opened(number), 0});
        trickling = std::jthread([this](const std::stop_token& stop) { trickle(stop); });
    }

    ~SlowCrowd()
    {
        trickling = {};
        for (const Slow& slow : connections)
            ::close(slow.socket);
    }

private:
    struct Slow {
        int socket;
        std::size_t sent;
    };

    /// One not waited for, as whoever opens many would.
    int opened(std::size_t number) const
    {
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, SLOW_SOURCES[number % SLOW_SOURCES.size()], &source.sin_addr);
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        ::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&server), sizeof server);
        return socket;
    }

    void trickle(const std::stop_token& stop)
    {
        while (!stop.stop_requested()) {
            for (std::size_t number = 0; number < connections.size(); ++number) {
                Slow& slow = connections[number];
                char answer = 0;
                if (::recv(slow.socket, &answer, 1, 0) < 0 && errno == EAGAIN) {
                    // Still connecting, when this fails.
                    if (::send(slow.socket, &SLOW_HEAD[slow.sent % SLOW_HEAD.size()], 1, MSG_NOSIGNAL) == 1)
                        ++slow.sent;
                    continue;
                }
                ::close(slow.socket); // answered, or ended
                slow = {opened(number), 0};
            }
            for (auto waited = 0ms; waited < TRICKLE_PAUSE && !stop.stop_requested(); waited += 10ms)
                std::this_thread::sleep_for(10ms);
        }
    }

    sockaddr_in server;
    std::vector<Slow> connections;
    std::jthread trickling;
};

} // namespace

void cloudAmongSlowConnections(benchmark::State& state)
{
    cloud::raiseOpenFileLimit(); // for both ends of every connection
    for ([[maybe_unused]] auto once : state) {
        std::string error;
        const auto server = cloud::Server::start(
            {.databaseFile = scratchFolder() + "/crowd.db", .applicationId = "id", .applicationKey = "key"}, error);
        if (!server) {
            state.SkipWithError(error.c_str());
            return;
        }
        httplib::Client player(server->url());
        player.set_read_timeout(30s); // as the game waits
        const httplib::Headers secrets{{"X-AVOSCloud-Application-Id", "id"}, {"X-AVOSCloud-Application-Key", "key"}};
        const auto measure = [&](std::vector<double>& times, std::chrono::seconds length) {
            for (const auto end = std::chrono::steady_clock::now() + length; std::chrono::steady_clock::now() < end;) {
                times.push_back(millisecondsFor([&] {
                    const auto answer = player.Get("/1.1/classes/Player?limit=1", secrets);
                    if (!answer || answer->status != 200)
                        state.SkipWithError("a quick request was not answered");
                }));
                std::this_thread::sleep_for(BETWEEN_REQUESTS);
            }
        };

        std::vector<double> alone, crowded;
        measure(alone, ALONE_TIME);
        {
            const SlowCrowd crowd(std::stoi(server->url().substr(server->url().rfind(':') + 1)));
            measure(crowded, CROWDED_TIME);
        }
        measure(alone, ALONE_TIME);
        state.counters["quick request among 2,000 slow connections, times alone (goal: at most 3)"] =
            median(crowded) / median(alone);
        state.counters["quick request alone, milliseconds"] = median(alone);
        state.counters["quick request among them at its slowest, milliseconds"] = std::ranges::max(crowded);
    }
}

} // namespace bench
