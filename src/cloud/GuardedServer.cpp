#include "cloud/GuardedServer.h"

#include "cloud/Api.h"

#include <poll.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <optional>
#include <string_view>

namespace cloud {

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::string_view_literals;

/// The request line, the headers and the body together.
constexpr std::size_t MAX_REQUEST_BYTES = 65536;
constexpr std::chrono::seconds MAX_CONNECTION_TIME{5};
/// The library turns a longer header line down as if it were malformed.
constexpr std::size_t MAX_HEADER_LINE_BYTES = CPPHTTPLIB_HEADER_MAX_LENGTH;
/// How often a wait looks whether the server is stopping.
constexpr int WAIT_SLICE_MILLISECONDS = 20;

/// The characters of a header's name besides letters and digits.
constexpr std::string_view NAME_MARKS = "!#$%&'*+-.^_`|~";

bool isNameCharacter(unsigned char c)
{
    return std::isalnum(c) != 0 || NAME_MARKS.find(static_cast<char>(c)) != std::string_view::npos;
}

/// A header line with its line end: a name right before the colon, so no blank that would make it another header for
/// the library than for HTTP, nor one that begins the line and so folds it onto the header before; a line end of CR
/// LF, without which the library would skip the line; and no CR or zero byte inside the value.
bool isAllowedHeaderLine(std::string_view line)
{
    if (!line.ends_with("\r\n"))
        return false;
    line.remove_suffix(2);
    const std::size_t colon = line.find(':');
    const std::string_view name = line.substr(0, colon);
    return colon != std::string_view::npos && !name.empty() && std::ranges::all_of(name, isNameCharacter) &&
           line.substr(colon + 1).find_first_of("\r\0"sv) == std::string_view::npos;
}

/// Why a request was not read whole.
enum class Unread { No, TooLate, TooLarge, Stopping, Dropped };

/// What answers a request that was not read whole. Not the library's 400, by which the back end turns down a request
/// that it has read: the caller would take it for a refusal of what it asked, which may even have been carried out when
/// it sent the same before.
struct UnreadAnswer {
    int status;
    const char *phrase, *reason;
};

class Connection : public httplib::Stream {
public:
    /// `listening` is the server's own socket, which it gives up when it stops.
    Connection(socket_t accepted, const std::atomic<socket_t>& listening) : client(accepted), listener(listening) {}
    ~Connection() override { ::close(client); }

    /// The request line and the headers, once the library has read them.
    std::string takeHead() { return std::move(head); }

    /// What the request that could not be read whole is to be answered with, if anything.
    std::optional<UnreadAnswer> answerToUnread() const
    {
        if (unreadBecause == Unread::TooLate)
            return UnreadAnswer{408, "Request Timeout", "the request did not arrive in time"};
        if (unreadBecause != Unread::TooLarge)
            return std::nullopt; // the caller has gone, or the server is going
        if (headEnded)
            return UnreadAnswer{413, "Payload Too Large", "the body is too large"};
        if (lineStart == 0)
            return UnreadAnswer{414, "URI Too Long", "the request line is too long"};
        return UnreadAnswer{431, "Request Header Fields Too Large", "the headers are too large"};
    }

    /// Sends an answer of its own, then takes in what the caller still sends, within the connection's time and another
    /// 64 KiB: closing with that unread would reset the connection, maybe before the caller has read the answer.
    void answer(std::string_view whole)
    {
        answering = true;
        write(whole.data(), whole.size());
        ::shutdown(client, SHUT_WR);
        for (std::size_t dropped = 0; dropped < MAX_REQUEST_BYTES && waitFor(POLLIN);) {
            const ssize_t count = ::recv(client, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count <= 0)
                break;
            dropped += static_cast<std::size_t>(count);
        }
    }

    bool is_readable() const override { return !unread.empty() || waitFor(POLLIN); }
    bool is_writable() const override { return waitFor(POLLOUT); }
    socket_t socket() const override { return client; }
    // The back end has no use for addresses.
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}

    ssize_t read(char* bytes, std::size_t size) override
    {
        if (unread.empty()) {
            if (received >= MAX_REQUEST_BYTES)
                return giveUp(Unread::TooLarge);
            if (!is_readable())
                return giveUp(listener == INVALID_SOCKET ? Unread::Stopping
                              : Clock::now() >= deadline ? Unread::TooLate
                                                         : Unread::Dropped);
            const ssize_t count = ::recv(client, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count <= 0) {
                giveUp(Unread::Dropped);
                return count;
            }
            unread = {buffer.data(), static_cast<std::size_t>(count)};
            received += unread.size();
        }
        const std::size_t count = unread.copy(bytes, size);
        unread.remove_prefix(count);
        // Failing the read makes the library answer 400, as it does for any head that it cannot read.
        if (!keepHead({bytes, count}))
            return -1;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
        // Once a read has failed, the library's answer is to a request that it has not read whole.
        if (unreadBecause != Unread::No && !answering)
            return static_cast<ssize_t>(size);
        for (std::size_t sent = 0; sent < size;) {
            const ssize_t count =
                is_writable() ? ::send(client, bytes + sent, size - sent, MSG_DONTWAIT | MSG_NOSIGNAL) : -1;
            if (count < 0)
                return -1;
            sent += static_cast<std::size_t>(count);
        }
        return static_cast<ssize_t>(size);
    }

private:
    ssize_t giveUp(Unread why)
    {
        unreadBecause = why;
        return -1;
    }

    /// Keeps what is read of the head, and tells whether each of its header lines is one that HTTP/1.1 lets a server
    /// take. The library reads the request line itself, and skips or cuts some lines that it cannot read, where the
    /// kept header's reader would have to guess what the library made of them: so any such head is turned down whole.
    bool keepHead(std::string_view bytes)
    {
        for (const char byte : bytes) {
            if (headEnded)
                break;
            head += byte;
            const bool isRequestLine = lineStart == 0;
            if (!isRequestLine && head.size() - lineStart > MAX_HEADER_LINE_BYTES) {
                giveUp(Unread::TooLarge);
                return false;
            }
            if (byte != '\n')
                continue;
            const std::string_view line = std::string_view(head).substr(lineStart);
            lineStart = head.size();
            headEnded = line == "\r\n";
            if (!isRequestLine && !headEnded && !isAllowedHeaderLine(line))
                return false;
        }
        return true;
    }

    /// What needs no waiting is always allowed, so a request that has been carried out gets its answer.
    bool waitFor(short event) const
    {
        pollfd watched{.fd = client, .events = event, .revents = 0};
        for (int patience = 0;; patience = WAIT_SLICE_MILLISECONDS) {
            const int ready = ::poll(&watched, 1, patience);
            if (ready > 0)
                return true;
            if (!mayWait() || (ready < 0 && errno != EINTR))
                return false;
        }
    }

    bool mayWait() const { return listener != INVALID_SOCKET && Clock::now() < deadline; }

    socket_t client;
    const std::atomic<socket_t>& listener;
    Clock::time_point deadline = Clock::now() + MAX_CONNECTION_TIME;
    std::array<char, 4096> buffer{}; ///< the library reads lines a byte at a time
    std::string_view unread;
    std::size_t received = 0;
    std::string head;
    std::size_t lineStart = 0; ///< where the line being read begins in `head`
    bool headEnded = false;
    Unread unreadBecause = Unread::No;
    bool answering = false; ///< with an answer of its own
};

/// The blanks that HTTP allows around a header's value, which are not part of it.
constexpr std::string_view BLANKS = " \t";

std::string_view withoutBlanksAround(std::string_view text)
{
    text.remove_prefix(std::min(text.find_first_not_of(BLANKS), text.size()));
    text.remove_suffix(text.size() - (text.find_last_not_of(BLANKS) + 1));
    return text;
}

/// Header names are compared without regard to case.
bool isSameName(std::string_view name, std::string_view wanted)
{
    const auto lower = [](unsigned char c) { return std::tolower(c); };
    return std::ranges::equal(name, wanted, {}, lower, lower);
}

/// The value of the header `name` in a request's head, byte for byte as it was sent. Each line of a head that was let
/// in is one whole header ending in CR LF; the header sent more than once is one value with ", " between them, as
/// HTTP reads it.
std::optional<std::string> valueAsSent(std::string_view head, std::string_view name)
{
    std::optional<std::string> value;
    head.remove_prefix(std::min(head.find('\n') + 1, head.size())); // the request line
    for (std::size_t end; (end = head.find("\r\n")) != 0 && end != std::string_view::npos;) {
        const std::string_view line = head.substr(0, end);
        head.remove_prefix(end + 2);
        const std::size_t colon = line.find(':');
        if (!isSameName(line.substr(0, colon), name))
            continue;
        value = value ? *value + ", " : "";
        *value += withoutBlanksAround(line.substr(colon + 1));
    }
    return value;
}

/// Answers go out whole and plain: asked for thousands of ranges, the library would repeat the answer for each.
void ignoreDeliveryWishes(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

} // namespace

bool GuardedServer::process_and_close_socket(socket_t socket)
{
    Connection connection(socket, svr_sock_);
    constexpr bool LAST_REQUEST = true;
    bool closedByClient = false;
    const bool served = process_request(connection, LAST_REQUEST, closedByClient, [&](httplib::Request& request) {
        ignoreDeliveryWishes(request);
        request.headers.erase(keptHeader);
        if (auto value = valueAsSent(connection.takeHead(), keptHeader))
            request.headers.emplace(keptHeader, std::move(*value));
    });
    if (const auto unread = connection.answerToUnread()) {
        const Reply reply = errorReply(unread->status, unread->reason);
        connection.answer("HTTP/1.1 " + std::to_string(unread->status) + " " + unread->phrase +
                          "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
    }
    return served;
}

} // namespace cloud
