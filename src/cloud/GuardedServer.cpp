#include "cloud/GuardedServer.h"

#include "cloud/Api.h"

#include <memory>

namespace cloud {

namespace {

/// Answers go out whole and plain: asked for thousands of ranges, the library would repeat the answer for each.
void ignoreDeliveryWishes(httplib::Request& request)
{
    request.ranges.clear();
    request.headers.erase("Accept-Encoding");
}

/// The library would match the decoded path against each route's pattern with a regex that goes one call deeper for
/// each character, so that a long path would run the worker out of stack. The handlers read the target as it was sent
/// instead, so the library is left an empty path, which a route of the empty pattern takes.
void leaveNoPathToMatch(httplib::Request& request)
{
    request.path.clear();
}

} // namespace

bool GuardedServer::bind_to_port(const std::string& host, int port)
{
    return httplib::Server::bind_to_port(host, port) && ::listen(svr_sock_, SOMAXCONN) == 0;
}

int GuardedServer::bind_to_any_port(const std::string& host)
{
    const int port = httplib::Server::bind_to_any_port(host);
    return port >= 0 && ::listen(svr_sock_, SOMAXCONN) == 0 ? port : -1;
}

void GuardedServer::serve()
{
    const socket_t listening = svr_sock_;
    httplib::ThreadPool workers(CPPHTTPLIB_THREAD_POOL_COUNT);
    reception.run(listening, [&](Arrival arrival) {
        // The pool takes only what can be copied.
        workers.enqueue(
            [this, request = std::make_shared<Arrival>(std::move(arrival))] { serveRequest(std::move(*request)); });
    });
    svr_sock_ = INVALID_SOCKET;
    ::close(listening);
    workers.shutdown();
}

void GuardedServer::serveRequest(Arrival arrival)
{
    const Clock::time_point deadline = arrival.deadline;
    Connection connection(std::move(arrival), reception.stopping());
    constexpr bool LAST_REQUEST = true;
    bool closedByClient = false;
    process_request(connection, LAST_REQUEST, closedByClient, [&](httplib::Request& request) {
        ignoreDeliveryWishes(request);
        leaveNoPathToMatch(request);
        request.headers.erase("Expect"); // the reception told a client that waits to go on: the library would again
        request.headers.erase(keptHeader);
        if (auto value = valueAsSent(connection.takeHead(), keptHeader))
            request.headers.emplace(keptHeader, std::move(*value));
    });
    const auto unread = connection.answerToUnread();
    if (unread) {
        const Reply reply = errorReply(unread->status, unread->reason);
        connection.answer("HTTP/1.1 " + std::to_string(unread->status) + " " + unread->phrase +
                          "\r\nConnection: close\r\nContent-Type: application/json\r\nContent-Length: " +
                          std::to_string(reply.body.size()) + "\r\n\r\n" + reply.body);
    }
    reception.giveBack(connection.socket(), unread ? std::optional(deadline) : std::nullopt);
}

} // namespace cloud
