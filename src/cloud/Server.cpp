#include "cloud/Server.h"

#include "cloud/Api.h"
#include "cloud/GuardedServer.h"
#include "cloud/Parsing.h"
#include "cloud/Token.h"

#include <thread>

namespace cloud {

namespace {

constexpr std::size_t MAX_BODY_BYTES = 16384;
constexpr int URI_TOO_LONG = 414, NOT_IMPLEMENTED = 501;

void send(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
}

/// Why the library answered a request itself with this status.
const char* libraryReason(int status)
{
    switch (status) {
    case NOT_IMPLEMENTED:
        return "no route serves this method";
    case Refusal::TOO_LARGE:
        return "the body is too large";
    case URI_TOO_LONG:
        return "the request line is too long";
    default:
        return "bad request";
    }
}

/// What is wrong with a request as far as its headers tell, so that no body is read from a stranger.
std::optional<Reply> screen(const httplib::Request& request, const Server::Options& options)
{
    const bool idMatches = isSameSecret(request.get_header_value("X-AVOSCloud-Application-Id"), options.applicationId);
    const bool keyMatches =
        isSameSecret(request.get_header_value("X-AVOSCloud-Application-Key"), options.applicationKey);
    if (!idMatches || !keyMatches)
        return errorReply(Refusal::UNAUTHORIZED, "wrong application id or key");
    // The library caps only a body whose true length is declared.
    const bool hasBody = request.method != "GET" && request.method != "DELETE";
    if (request.has_header("Transfer-Encoding") || request.has_header("Content-Encoding") ||
        (hasBody && !request.has_header("Content-Length")))
        return errorReply(Refusal::BAD_REQUEST, "a body must be plain and declare its length");
    return std::nullopt;
}

} // namespace

struct Server::Parts {
    explicit Parts(Options given)
        : options(std::move(given)), store(options.databaseFile, options.clock, options.idSeed)
    {
    }

    void configure();

    Options options;
    Store store;
    GuardedServer http{IDEMPOTENCY_KEY_HEADER};
    std::thread listener;
};

void Server::Parts::configure()
{
    using Handled = httplib::Server::HandlerResponse;
    http.set_tcp_nodelay(true);
    http.set_payload_max_length(MAX_BODY_BYTES);
    // The library's default would let a second server share the port, and with it half of the players.
    http.set_socket_options([](socket_t socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });

    http.set_pre_routing_handler([this](const httplib::Request& request, httplib::Response& response) {
        if (const auto refusal = screen(request, options)) {
            send(response, *refusal);
            return Handled::Handled;
        }
        return Handled::Unhandled;
    });
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        // Not `get_header_value`, which would end the key at a zero byte.
        const auto key = request.headers.find(IDEMPOTENCY_KEY_HEADER);
        send(response,
             answer(store, request.method, request.target, request.body,
                    key == request.headers.end() ? std::nullopt : std::optional<std::string_view>(key->second)));
    };
    const std::string everyPath; // as GuardedServer leaves each path: `answer` reads the target as it was sent
    http.Get(everyPath, serve).Post(everyPath, serve).Put(everyPath, serve).Delete(everyPath, serve);
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (!response.body.empty())
            return; // the answer of a route
        // The library's own answers. It finds no route only for another method: that is not the refusal of a row,
        // which a 404 would be to the game, and a delete refused so would drop the game's claim to its code.
        if (response.status == Refusal::NOT_FOUND)
            response.status = NOT_IMPLEMENTED;
        send(response, errorReply(response.status, libraryReason(response.status)));
    });
}

Server::Server(std::unique_ptr<Parts> running) : parts(std::move(running)) {}

std::unique_ptr<Server> Server::start(const Options& options, std::string& error)
{
    if (options.applicationId.empty() || options.applicationKey.empty()) {
        error = "an application id and key are needed";
        return nullptr;
    }
    std::unique_ptr<Parts> parts;
    try {
        parts = std::make_unique<Parts>(options);
    } catch (const DatabaseError& failure) {
        error = "cannot use " + options.databaseFile + ": " + failure.what();
        return nullptr;
    }

    parts->configure();
    if (options.port == 0)
        parts->options.port = parts->http.bind_to_any_port(options.address);
    if (options.port == 0 ? parts->options.port < 0 : !parts->http.bind_to_port(options.address, options.port)) {
        error = "cannot listen on " + options.address + ":" + std::to_string(options.port);
        return nullptr;
    }
    parts->listener = std::thread([running = parts.get()] { running->http.serve(); });
    return std::unique_ptr<Server>(new Server(std::move(parts)));
}

Server::~Server()
{
    parts->http.halt();
    parts->listener.join();
}

std::string Server::url() const
{
    const std::string& address = parts->options.address;
    const bool isIpv6 = address.find(':') != std::string::npos;
    return "http://" + (isIpv6 ? "[" + address + "]" : address) + ":" + std::to_string(parts->options.port);
}

} // namespace cloud
