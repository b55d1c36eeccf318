#pragma once

#include <httplib.h>

#include <string>

namespace cloud {

/// The HTTP library's server, with a bound on what one connection can cost. By itself the library reads a line or a
/// list of headers of any length before any handler sees it, waits afresh for each byte, and cannot stop meanwhile.
/// Here a connection carries one request of limited size and time, and a stop cuts off whoever is being waited for.
/// The library also percent-decodes every header's value, drops one that is empty and cuts one short at a zero byte;
/// the header named here reaches the handlers as it was sent instead, or not at all if it was not sent. A head that
/// HTTP/1.1 forbids a server to take (a blank before a colon, a folded line, a line end without its CR) is answered
/// 400 before any handler sees it, so that the library and that header's reader never read one head two ways.
/// A request that is not read whole within those bounds is answered as HTTP says for time or size, or not at all when
/// nobody is left to be answered, in place of the library's 400, which means a refusal of a request that was read.
class GuardedServer : public httplib::Server {
public:
    explicit GuardedServer(std::string headerKeptAsSent) : keptHeader(std::move(headerKeptAsSent)) {}

private:
    bool process_and_close_socket(socket_t socket) override;

    std::string keptHeader;
};

} // namespace cloud
