#pragma once

#include <httplib.h>

namespace cloud {

/// The HTTP library's server, with a bound on what one connection can cost. By itself the library reads a line or a
/// list of headers of any length before any handler sees it, waits afresh for each byte, and cannot stop meanwhile.
/// Here a connection carries one request of limited size and time, and a stop cuts off whoever is being waited for.
class GuardedServer : public httplib::Server {
private:
    bool process_and_close_socket(socket_t socket) override;
};

} // namespace cloud
