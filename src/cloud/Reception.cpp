#include "cloud/Reception.h"

#include "cloud/OpenFiles.h"

#include <fcntl.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <string_view>

namespace cloud {

namespace {

/// Each connection may hold up to 64 KiB of its request here, so this many hold at most 512 MiB.
constexpr std::size_t MAX_CONNECTIONS = 8192;
/// How long the taking of connections rests when the process has no file left for one, and none to free.
constexpr std::chrono::milliseconds ACCEPT_PAUSE{50};
constexpr int EVENTS_AT_ONCE = 256;
/// So that a flood of new connections leaves time for reading those already taken.
constexpr int ACCEPTS_AT_ONCE = 256;
/// Fits in the room that a new connection has for sending.
constexpr std::string_view GO_ON = "HTTP/1.1 100 Continue\r\n\r\n";

bool isOutOfFiles(int error)
{
    return error == EMFILE || error == ENFILE;
}

bool isEmptyForNow(int error)
{
    return error == EAGAIN || error == EWOULDBLOCK || error == EINTR;
}

} // namespace

Reception::Reception() : wakeUp(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}

Reception::~Reception()
{
    ::close(wakeUp);
}

void Reception::run(socket_t listening, const HandOn& handOn)
{
    handingOn = &handOn;
    // A quarter of the files is left to the rest of the process: the database's, and in the game its own.
    capacity = std::min(MAX_CONNECTIONS, openFileLimit() - openFileLimit() / 4);
    ::fcntl(listening, F_SETFL, ::fcntl(listening, F_GETFL) | O_NONBLOCK);
    events = epoll_create1(EPOLL_CLOEXEC);
    watch(listening, EPOLL_CTL_ADD, EPOLLIN);
    watch(wakeUp, EPOLL_CTL_ADD, EPOLLIN);

    std::array<epoll_event, EVENTS_AT_ONCE> ready;
    while (!stopped) {
        const int count = epoll_wait(events, ready.data(), EVENTS_AT_ONCE, millisecondsToWait());
        for (int number = 0; number < count; ++number) {
            const int file = ready[static_cast<std::size_t>(number)].data.fd;
            if (file == listening)
                accept(listening);
            else if (file == wakeUp)
                takeBackLingering();
            else
                hear(file);
        }
        const Clock::time_point now = Clock::now();
        if (acceptPausedUntil && now >= *acceptPausedUntil) {
            acceptPausedUntil.reset();
            watch(listening, EPOLL_CTL_MOD, EPOLLIN);
        }
        while (!byDeadline.empty() && byDeadline.begin()->first <= now)
            handOnOrClose(byDeadline.begin()->second);
    }
    end();
}

void Reception::end()
{
    while (!byDeadline.empty())
        handOnOrClose(byDeadline.begin()->second);
    {
        const std::lock_guard lock(returning);
        ended = true;
        for (const Lingering& back : returned)
            ::close(back.socket);
        handedOn -= returned.size();
        returned.clear();
    }
    ::close(events);
    handingOn = nullptr;
}

void Reception::stop()
{
    stopped = true;
    wake();
}

void Reception::giveBack(socket_t socket, std::optional<Clock::time_point> lingerUntil)
{
    if (lingerUntil) {
        const std::lock_guard lock(returning);
        if (!ended) {
            returned.push_back({socket, *lingerUntil});
            wake();
            return;
        }
    }
    ::close(socket);
    --handedOn;
}

void Reception::watch(int file, int change, std::uint32_t wanted)
{
    epoll_event interest{.events = wanted, .data = {.fd = file}};
    epoll_ctl(events, change, file, &interest);
}

void Reception::wake()
{
    const std::uint64_t once = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeUp, &once, sizeof once);
}

void Reception::accept(socket_t listening)
{
    for (int taken = 0; taken < ACCEPTS_AT_ONCE; ++taken) {
        const socket_t socket = ::accept4(listening, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (socket == INVALID_SOCKET) {
            if (!isOutOfFiles(errno))
                return; // none left to take, or one that its client gave up before it was taken
            if (closeLongestWaiting())
                continue;
            acceptPausedUntil = Clock::now() + ACCEPT_PAUSE;
            watch(listening, EPOLL_CTL_MOD, 0);
            return;
        }
        if (waiting.size() + handedOn >= capacity && !closeLongestWaiting()) {
            ::close(socket); // every one held is being served
            continue;
        }
        take(socket, Clock::now() + MAX_CONNECTION_TIME, false);
    }
}

bool Reception::closeLongestWaiting()
{
    if (byDeadline.empty())
        return false;
    const socket_t longest = byDeadline.begin()->second;
    forget(longest);
    ::close(longest);
    return true;
}

void Reception::take(socket_t socket, Clock::time_point deadline, bool answered)
{
    watch(socket, EPOLL_CTL_ADD, EPOLLIN);
    waiting.try_emplace(socket, Waiting{.deadline = deadline, .answered = answered});
    byDeadline.emplace(deadline, socket);
}

void Reception::hear(socket_t socket)
{
    const auto found = waiting.find(socket);
    if (found == waiting.end())
        return; // closed since it was found ready
    Waiting& heard = found->second;
    for (;;) {
        const ssize_t count = ::recv(socket, scratch.data(), scratch.size(), 0);
        if (count < 0 && isEmptyForNow(errno))
            return;
        const std::string_view bytes(scratch.data(), static_cast<std::size_t>(std::max<ssize_t>(count, 0)));
        if (heard.answered) {
            heard.dropped += bytes.size();
            if (count <= 0 || heard.dropped >= MAX_REQUEST_BYTES) {
                forget(socket);
                ::close(socket);
                return;
            }
            continue;
        }
        heard.arrived += bytes;
        heard.head.take(bytes);
        const bool headEndsHere = heard.head.state() == HeadScan::State::Ended && !heard.body;
        if (headEndsHere)
            heard.body = bodyAfter(heard.head.text());
        if (count <= 0 || mayHandOn(heard)) {
            handOnOrClose(socket);
            return;
        }
        // Here, and not by a worker, which would then wait for the body.
        if (headEndsHere && asksToGoOn(heard.head.text()))
            ::send(socket, GO_ON.data(), GO_ON.size(), MSG_NOSIGNAL);
    }
}

bool Reception::mayHandOn(const Waiting& heard)
{
    if (heard.arrived.size() >= MAX_REQUEST_BYTES)
        return true;
    switch (heard.head.state()) {
    case HeadScan::State::Reading:
        return false;
    case HeadScan::State::Ended:
        return heard.arrived.size() - heard.head.text().size() >= *heard.body;
    default:
        return true; // the library reads no further than the line that stopped the head
    }
}

void Reception::handOnOrClose(socket_t socket)
{
    Waiting done = forget(socket);
    if (done.answered) {
        ::close(socket);
        return;
    }
    epoll_ctl(events, EPOLL_CTL_DEL, socket, nullptr);
    ++handedOn;
    (*handingOn)(Arrival{socket, done.deadline, std::move(done.arrived)});
}

Reception::Waiting Reception::forget(socket_t socket)
{
    Waiting gone = std::move(waiting.extract(socket).mapped());
    byDeadline.erase({gone.deadline, socket});
    return gone;
}

void Reception::takeBackLingering()
{
    std::uint64_t wakings = 0;
    [[maybe_unused]] const ssize_t read = ::read(wakeUp, &wakings, sizeof wakings);
    std::vector<Lingering> back;
    {
        const std::lock_guard lock(returning);
        back.swap(returned);
    }
    for (const auto& [socket, deadline] : back) {
        take(socket, deadline, true);
        --handedOn;
        hear(socket); // what has come already
    }
}

int Reception::millisecondsToWait() const
{
    std::optional<Clock::time_point> next = acceptPausedUntil;
    if (!byDeadline.empty())
        next = std::min(next.value_or(Clock::time_point::max()), byDeadline.begin()->first);
    if (!next)
        return -1;
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - Clock::now()).count();
    return static_cast<int>(std::clamp<decltype(wait)>(wait, 0, INT_MAX));
}

} // namespace cloud
