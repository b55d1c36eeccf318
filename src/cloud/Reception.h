#pragma once

#include "cloud/Connection.h"

#include <atomic>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <unordered_map>
#include <vector>

namespace cloud {

/// Takes the connections of a listening socket and reads their requests, all on one thread, so that a client that
/// sends slowly or not at all costs a buffer and no worker. A connection is handed on once the library can read its
/// request without waiting: when it is whole by HTTP's framing, past its size or its time, ended by its client, or
/// stopped by a line of its head, or when the server stops. Beyond what the process can hold, a new connection closes
/// the one that has waited longest, or is itself closed when all those held are being served.
class Reception {
public:
    /// Called on the reception's thread, and must not wait.
    using HandOn = std::function<void(Arrival)>;

    Reception();
    ~Reception();
    Reception(const Reception&) = delete;
    Reception& operator=(const Reception&) = delete;

    /// Until `stop`, which hands on every connection still arriving, for what the library makes of it.
    void run(socket_t listening, const HandOn& handOn);
    /// From any thread, even before `run`.
    void stop();
    const std::atomic<bool>& stopping() const { return stopped; }

    /// From any thread, for each connection handed on, when it is done with. A connection whose request was answered
    /// before it was read whole lingers till `lingerUntil`: what its client still sends, up to another 64 KiB, is taken
    /// in and dropped, since closing with that unread would reset the connection, maybe before the client has read
    /// the answer.
    void giveBack(socket_t socket, std::optional<Clock::time_point> lingerUntil);

private:
    struct Waiting {
        Clock::time_point deadline;
        bool answered = false; ///< lingering
        std::string arrived;
        HeadScan head;
        std::optional<std::size_t> body; ///< once the head has ended
        std::size_t dropped = 0;         ///< once it has been answered
    };
    struct Lingering {
        socket_t socket;
        Clock::time_point deadline;
    };

    void end();
    void watch(int file, int change, std::uint32_t wanted);
    void wake();
    void accept(socket_t listening);
    bool closeLongestWaiting();
    void take(socket_t socket, Clock::time_point deadline, bool answered);
    void hear(socket_t socket);
    static bool mayHandOn(const Waiting& heard);
    void handOnOrClose(socket_t socket);
    Waiting forget(socket_t socket);
    void takeBackLingering();
    int millisecondsToWait() const;

    const HandOn* handingOn = nullptr;
    int events = -1; ///< the epoll instance
    int wakeUp = -1; ///< an eventfd
    std::atomic<bool> stopped = false;
    std::size_t capacity = 0;
    std::unordered_map<socket_t, Waiting> waiting;
    std::set<std::pair<Clock::time_point, socket_t>> byDeadline;
    std::atomic<std::size_t> handedOn = 0;
    std::optional<Clock::time_point> acceptPausedUntil;
    std::array<char, 4096> scratch{};

    std::mutex returning;
    std::vector<Lingering> returned;
    bool ended = false;
};

} // namespace cloud
