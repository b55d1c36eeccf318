#include "cloud/GuardedServer.h"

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

/// The request line, the headers and the body together.
constexpr std::size_t MAX_REQUEST_BYTES = 65536;
constexpr std::chrono::seconds MAX_CONNECTION_TIME{5};
/// How often a wait looks whether the server is stopping.
constexpr int WAIT_SLICE_MILLISECONDS = 20;

class Connection : public httplib::Stream {
public:
    /// `listening` is the server's own socket, which it gives up when it stops.
    Connection(socket_t accepted, const std::atomic<socket_t>& listening) : client(accepted), listener(listening) {}
    ~Connection() override { ::close(client); }

    /// What the library has read so far, which is the request line and the headers once it has read them.
    std::string takeHead()
    {
        readingHead = false;
        return std::move(head);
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
            if (received >= MAX_REQUEST_BYTES || !is_readable())
                return -1;
            const ssize_t count = ::recv(client, buffer.data(), buffer.size(), MSG_DONTWAIT);
            if (count <= 0)
                return count;
            unread = {buffer.data(), static_cast<std::size_t>(count)};
            received += unread.size();
        }
        const std::size_t count = unread.copy(bytes, size);
        unread.remove_prefix(count);
        if (readingHead)
            head.append(bytes, count);
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* bytes, std::size_t size) override
    {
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
    bool readingHead = true;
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

/// The value of the header `name` in a request's head, byte for byte as it was sent. Read line by line as the library
/// reads it; a line folded onto it joins it with a blank, and the header sent more than once is one value with ", "
/// between them, as HTTP reads both.
std::optional<std::string> valueAsSent(std::string_view head, std::string_view name)
{
    std::optional<std::string> value;
    bool inValue = false; ///< whether a folded line would go on with the wanted header
    head.remove_prefix(std::min(head.find('\n') + 1, head.size())); // the request line
    while (!head.empty()) {
        std::string_view line = head.substr(0, head.find('\n'));
        head.remove_prefix(std::min(line.size() + 1, head.size()));
        if (!line.ends_with('\r')) { // which the library skips
            inValue = false;
            continue;
        }
        line.remove_suffix(1);
        if (line.empty())
            break;
        if (BLANKS.find(line.front()) != std::string_view::npos) {
            if (inValue && value)
                *value += " " + std::string(withoutBlanksAround(line));
            continue;
        }
        const std::size_t colon = line.find(':');
        inValue = colon != std::string_view::npos && isSameName(line.substr(0, colon), name);
        if (!inValue)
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
    return process_request(connection, LAST_REQUEST, closedByClient, [&](httplib::Request& request) {
        ignoreDeliveryWishes(request);
        request.headers.erase(keptHeader);
        if (auto value = valueAsSent(connection.takeHead(), keptHeader))
            request.headers.emplace(keptHeader, std::move(*value));
    });
}

} // namespace cloud
