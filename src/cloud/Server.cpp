#include "cloud/Server.h"

#include "cloud/Api.h"
#include "cloud/GuardedServer.h"
#include "cloud/Parsing.h"
#include "cloud/Token.h"

#include <thread>

namespace cloud {

namespace {

constexpr std::size_t MAX_BODY_BYTES = 16384;

void send(httplib::Response& response, const Reply& reply)
{
    response.status = reply.status;
    response.set_content(reply.body, "application/json");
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
        const auto refusal = screen(request, options);
        if (refusal)
            send(response, *refusal);
        return refusal ? Handled::Handled : Handled::Unhandled;
    });
    const httplib::Server::Handler serve = [this](const httplib::Request& request, httplib::Response& response) {
        // Not `get_header_value`, which would end the key at a zero byte.
        const auto key = request.headers.find(IDEMPOTENCY_KEY_HEADER);
        send(response,
             answer(store, request.method, request.target, request.body,
                    key == request.headers.end() ? std::nullopt : std::optional<std::string_view>(key->second)));
    };
    const std::string anyPath = ".{0,256}";
    http.Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve).Delete(anyPath, serve);
    http.set_error_handler([](const httplib::Request&, httplib::Response& response) {
        if (response.body.empty())
            send(response, errorReply(response.status,
                                      response.status == Refusal::TOO_LARGE ? "the body is too large" : "bad request"));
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
