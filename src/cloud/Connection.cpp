#include "cloud/Connection.h"

#include <cerrno>

namespace cloud {

namespace {

/// How often a wait looks whether the server is stopping.
constexpr int WAIT_SLICE_MILLISECONDS = 20;

} // namespace

Connection::Connection(Arrival arrival, const std::atomic<bool>& serverStopping)
    : client(arrival.socket),
      deadline(arrival.deadline),
      stopping(serverStopping),
      arrived(std::move(arrival.bytes)),
      unread(arrived),
      received(arrived.size())
{
}

std::optional<UnreadAnswer> Connection::answerToUnread() const
{
    if (unreadBecause == Unread::TooLate)
        return UnreadAnswer{408, "Request Timeout", "the request did not arrive in time"};
    if (unreadBecause != Unread::TooLarge)
        return std::nullopt; // the caller has gone, or the server is going
    if (head.state() == HeadScan::State::Ended)
        return UnreadAnswer{413, "Payload Too Large", "the body is too large"};
    if (head.inRequestLine())
        return UnreadAnswer{414, "URI Too Long", "the request line is too long"};
    return UnreadAnswer{431, "Request Header Fields Too Large", "the headers are too large"};
}

void Connection::answer(std::string_view whole)
{
    answering = true;
    write(whole.data(), whole.size());
    ::shutdown(client, SHUT_WR);
}

ssize_t Connection::read(char* bytes, std::size_t size)
{
    if (unread.empty()) {
        if (received >= MAX_REQUEST_BYTES)
            return giveUp(Unread::TooLarge);
        if (!is_readable())
            return giveUp(stopping ? Unread::Stopping : Clock::now() >= deadline ? Unread::TooLate : Unread::Dropped);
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

ssize_t Connection::write(const char* bytes, std::size_t size)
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

/// Keeps what is read of the head, and tells whether it may go on: the library reads the request line itself, and
/// skips or cuts some header lines that it cannot read, so any head with such a line is turned down whole.
bool Connection::keepHead(std::string_view bytes)
{
    head.take(bytes);
    if (head.state() == HeadScan::State::LongLine) {
        giveUp(Unread::TooLarge);
        return false;
    }
    return head.state() != HeadScan::State::BadLine;
}

/// What needs no waiting is always allowed, so a request that has been carried out gets its answer.
bool Connection::waitFor(short event) const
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

} // namespace cloud
