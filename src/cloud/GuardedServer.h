#pragma once

#include "cloud/Reception.h"

#include <httplib.h>

#include <string>

namespace cloud {

/// The HTTP library's server, with a bound on what one connection can cost. By itself the library reads a line or a
/// list of headers of any length before any handler sees it, waits afresh for each byte, cannot stop meanwhile, and
/// gives each connection one of its few workers for as long as its client takes to send. Here a connection carries
/// one request of limited size and time, which arrives in a `Reception` and reaches a worker only once the library can
/// read it without waiting; and a stop cuts off whoever is being waited for.
/// The library also percent-decodes every header's value, drops one that is empty and cuts one short at a zero byte;
/// the header named here reaches the handlers as it was sent instead, or not at all if it was not sent. A head that
/// HTTP/1.1 forbids a server to take (a blank before a colon, a folded line, a line end without its CR) is answered
/// 400 before any handler sees it, so that the library and that header's reader never read one head two ways.
/// Its routes see an empty path, and their handlers read the request's target as it was sent.
/// A request that is not read whole within those bounds is answered as HTTP says for time or size, or not at all when
/// nobody is left to be answered, in place of the library's 400, which means a refusal of a request that was read.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(std::string headerKeptAsSent) : keptHeader(std::move(headerKeptAsSent)) {}

    /// As the library's, but the port has room for a burst of connections not yet taken from the moment that it is
    /// bound: the library leaves room for 5, so that the next would wait a second or more to be let in again, and a
    /// client told of the port before `serve` begins could come in that burst.
    bool bind_to_port(const std::string& host, int port);
    int bind_to_any_port(const std::string& host);

    /// Serves on the socket that `bind_to_port` or `bind_to_any_port` made until `halt`, then closes it and finishes
    /// the requests under way.
    void serve();
    /// From any thread, even before `serve`.
    void halt() { reception.stop(); }

private:
    // The library's own loop, in which each connection holds a worker from its start.
    using httplib::Server::is_running;
    using httplib::Server::listen;
    using httplib::Server::listen_after_bind;
    using httplib::Server::stop;

    void serveRequest(Arrival arrival);

    std::string keptHeader;
    Reception reception;
};

} // namespace cloud
