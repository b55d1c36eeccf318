#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace cloud {

/// The back end: the REST protocol that the game speaks, served from one SQLite file on threads of its own.
class Server {
public:
    struct Options {
        std::string databaseFile;
        std::string applicationId, applicationKey;
        std::string address = "127.0.0.1";
        /// 0 picks a free one.
        int port = 0;
        /// Seconds since the epoch; the system's clock if empty. Called on the server's threads.
        std::function<double()> clock;
        /// Makes the ids of new rows repeatable, and so guessable: only for a back end with one player.
        std::optional<std::uint32_t> idSeed;
    };

    /// Null when it cannot start, with the reason in `error`.
    static std::unique_ptr<Server> start(const Options& options, std::string& error);
    /// Finishes the requests under way.
    ~Server();

    /// Scheme, address and port.
    std::string url() const;

private:
    struct Parts;
    explicit Server(std::unique_ptr<Parts> running);

    std::unique_ptr<Parts> parts;
};

} // namespace cloud
