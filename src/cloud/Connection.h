#pragma once

#include "cloud/RequestHead.h"

#include <httplib.h>
#include <poll.h>

#include <array>
#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cloud {

using Clock = std::chrono::steady_clock;

/// The request line, the headers and the body together.
inline constexpr std::size_t MAX_REQUEST_BYTES = 65536;
/// From the connection's opening.
inline constexpr std::chrono::seconds MAX_CONNECTION_TIME{5};

/// A connection with what has arrived of its request so far, and until when the rest may come.
struct Arrival {
    socket_t socket;
    Clock::time_point deadline;
    std::string bytes;
};

/// Why a request was not read whole.
enum class Unread { No, TooLate, TooLarge, Stopping, Dropped };

/// What answers a request that was not read whole. Not the library's 400, by which the back end turns down a request
/// that it has read: the caller would take it for a refusal of what it asked, which may even have been carried out when
/// it sent the same before.
struct UnreadAnswer {
    int status;
    const char *phrase, *reason;
};

/// What the library reads one request from and writes its answer to: first what has arrived, then the socket, within
/// the connection's size and time, and only while the server is not stopping. It leaves the socket open.
class Connection : public httplib::Stream {
public:
    Connection(Arrival arrival, const std::atomic<bool>& serverStopping);

    /// The request line and the headers, once the library has read them.
    std::string takeHead() { return head.takeText(); }

    /// What the request that could not be read whole is to be answered with, if anything.
    std::optional<UnreadAnswer> answerToUnread() const;

    /// Sends an answer of its own, and then nothing more.
    void answer(std::string_view whole);

    bool is_readable() const override { return !unread.empty() || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }
    socket_t socket() const override { return client; }
    // The back end has no use for addresses.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    ssize_t read(char* bytes, std::size_t size) override;
    ssize_t write(const char* bytes, std::size_t size) override;

private:
    ssize_t giveUp(Unread why)
    {
        unreadBecause = why;
        return -1;
    }

    bool keepHead(std::string_view bytes);
    bool waitFor(short event) const;
    bool mayWait() const { return !stopping && Clock::now() < deadline; }

    socket_t client;
    Clock::time_point deadline;
    const std::atomic<bool>& stopping;
    std::string arrived;
    std::array<char, 4096> buffer{}; ///< the library reads lines a byte at a time
    std::string_view unread;
    std::size_t received;
    HeadScan head;
    Unread unreadBecause = Unread::No;
    bool answering = false; ///< with an answer of its own
};

} // namespace cloud
