#pragma once

#include <functional>
#include <string>
#include <vector>

namespace engine {

struct HttpRequest {
    enum class Method { Get, Post, Put, Delete };

    Method method = Method::Get;
    std::string url;                  ///< sent as it is: percent-encoding is the caller's
    std::vector<std::string> headers; ///< whole lines, "Name: value"; the value may be empty
    std::string body;
    std::string tag;         ///< comes back in the response
    int connectTimeout = 30; ///< seconds
    int readTimeout = 60;    ///< seconds for the whole exchange
};

struct HttpResponse {
    std::string tag;
    int status = 0; ///< 0 when the exchange did not complete
    std::string body;
    std::string error; ///< why it did not

    bool succeeded() const { return status >= 200 && status <= 299; }
};

/// Sends HTTP and HTTPS requests in the background. Certificates are verified and redirects are not followed. Its calls
/// belong to the main thread.
class HttpClient {
public:
    using Completion = std::function<void(const HttpResponse&)>;

    /// Starts the exchange at once. The completion runs later, between frames on the main thread.
    static void send(HttpRequest request, Completion completion);
    /// While on, no completion runs, not even that of an exchange whose answer has come already: they wait, as behind
    /// a network that delays every answer. One that waits past its request's `readTimeout` (on `Clock`'s steady clock),
    /// also while the frame loop is stopped and in any of several holds that it waited through, runs as the time-out
    /// that it would have met, and its answer is lost.
    /// Turned off, the completions that waited run between the next frames, in the order in which their answers came.
    static void holdCompletions(bool hold);
    /// Aborts the exchanges under way, and ends a hold; their completions are never called.
    static void shutdown();
};

} // namespace engine
