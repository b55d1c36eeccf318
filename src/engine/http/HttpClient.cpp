#include "engine/http/HttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"

#include <curl/curl.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <deque>
#include <memory>
#include <set>
#include <utility>
#include <vector>

namespace engine {

namespace {

constexpr int ABORT_CHECK_MILLISECONDS = 50;

/// Goes up with every shutdown; an exchange that began under an older number gives up.
std::atomic<unsigned> epoch = 0;

/// A completion whose exchange has ended, kept back by a hold.
struct Waiting {
    std::shared_ptr<const HttpResponse> response;
    HttpClient::Completion done;
    double deadline; ///< on the steady clock: when the request would have timed out
};

/// On the steady clock, from when a hold began to when it ended.
struct HeldSpan {
    double from, until;
};

/// Only the main thread, which sends the requests and runs the completions, reads and writes it.
struct Hold {
    bool on = false;
    bool checkDue = false;       ///< a check runs between the next frames
    double heldFrom = -INFINITY; ///< on the steady clock, when the hold that is on began
    /// The holds that have ended, oldest first. No frame runs in the background to take an answer in, so one may come
    /// only after several holds, each of which it waited through all the same. A hold that ended before the deadline
    /// of every exchange under way can matter no more, and goes.
    std::deque<HeldSpan> ended;
    /// Of the exchanges whose completions have not yet come to `complete`.
    std::multiset<double> deadlinesUnderWay;
    std::deque<Waiting> completions; ///< in the order in which their answers came
};

Hold& hold()
{
    static Hold state;
    return state;
}

const char* methodName(HttpRequest::Method method)
{
    constexpr const char* NAMES[] = {"GET", "POST", "PUT", "DELETE"};
    return NAMES[static_cast<int>(method)];
}

std::size_t appendBody(char* bytes, std::size_t, std::size_t count, void* body)
{
    static_cast<std::string*>(body)->append(bytes, count);
    return count;
}

void configure(CURL* transfer, const HttpRequest& request)
{
    curl_easy_setopt(transfer, CURLOPT_URL, request.url.c_str());
    curl_easy_setopt(transfer, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(transfer, CURLOPT_PATH_AS_IS, 1L);
    curl_easy_setopt(transfer, CURLOPT_CUSTOMREQUEST, methodName(request.method));
    curl_easy_setopt(transfer, CURLOPT_CONNECTTIMEOUT, static_cast<long>(request.connectTimeout));
    curl_easy_setopt(transfer, CURLOPT_TIMEOUT, static_cast<long>(request.readTimeout));
    curl_easy_setopt(transfer, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(transfer, CURLOPT_QUICK_EXIT, 1L); // an abort must not wait for a name look-up
    for (const char* loopback : {"://127.0.0.1", "://localhost", "://[::1]"})
        if (request.url.find(loopback) == request.url.find("://"))
            curl_easy_setopt(transfer, CURLOPT_PROXY, ""); // the user's proxy cannot reach this machine

    using enum HttpRequest::Method;
    if (!request.body.empty() || request.method == Post || request.method == Put) {
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
        curl_easy_setopt(transfer, CURLOPT_POSTFIELDS, request.body.data());
    }
}

/// libcurl drops a line with nothing after the colon, and sends one ending in ";" as a header of no value.
std::string curlHeaderLine(const std::string& line)
{
    const std::size_t colon = line.find(':');
    const bool blank = colon != std::string::npos && line.find_first_not_of(" \t", colon + 1) == std::string::npos;
    return blank ? line.substr(0, colon) + ";" : line;
}

/// Like curl_easy_perform, but notices a shutdown at once.
CURLcode perform(CURL* transfer, unsigned startEpoch)
{
    const std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> multi(curl_multi_init(), curl_multi_cleanup);
    curl_multi_add_handle(multi.get(), transfer);
    int running = 1;
    while (epoch == startEpoch && curl_multi_perform(multi.get(), &running) == CURLM_OK && running)
        curl_multi_poll(multi.get(), nullptr, 0, ABORT_CHECK_MILLISECONDS, nullptr);

    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_ABORTED_BY_CALLBACK;
    curl_multi_remove_handle(multi.get(), transfer);
    return result;
}

HttpResponse exchange(const HttpRequest& request, unsigned startEpoch)
{
    HttpResponse response{.tag = request.tag};
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers(nullptr, curl_slist_free_all);
    for (const auto& line : request.headers)
        headers.reset(curl_slist_append(headers.release(), curlHeaderLine(line).c_str()));

    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> transfer(curl_easy_init(), curl_easy_cleanup);
    configure(transfer.get(), request);
    curl_easy_setopt(transfer.get(), CURLOPT_HTTPHEADER, headers.get());
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEFUNCTION, appendBody);
    curl_easy_setopt(transfer.get(), CURLOPT_WRITEDATA, &response.body);

    if (const CURLcode result = perform(transfer.get(), startEpoch); result != CURLE_OK) {
        response.error = curl_easy_strerror(result);
        return response;
    }
    long status = 0;
    curl_easy_getinfo(transfer.get(), CURLINFO_RESPONSE_CODE, &status);
    response.status = static_cast<int>(status);
    return response;
}

void checkHeld();

/// Runs a completion with its answer, or with the time-out that it met while the answer was held.
void run(const Waiting& waiting, bool timedOut)
{
    if (timedOut)
        waiting.done({.tag = waiting.response->tag, .error = curl_easy_strerror(CURLE_OPERATION_TIMEDOUT)});
    else
        waiting.done(*waiting.response);
}

void scheduleCheck()
{
    if (!std::exchange(hold().checkDue, true))
        Jobs::run({}, checkHeld, Jobs::Lane::Network);
}

/// Runs the completions that may run now: all of them once the hold is over, and those that have timed out.
void checkHeld()
{
    Hold& state = hold();
    state.checkDue = false;
    // Taken out first, since a completion may send a request or hold again.
    std::vector<Waiting> due;
    const double now = Clock::preciseSteadySeconds();
    for (auto waiting = state.completions.begin(); waiting != state.completions.end();) {
        if (state.on && waiting->deadline > now) {
            ++waiting;
            continue;
        }
        due.push_back(std::move(*waiting));
        waiting = state.completions.erase(waiting);
    }
    if (!state.completions.empty())
        scheduleCheck();
    for (const Waiting& waiting : due)
        run(waiting, waiting.deadline <= now);
}

bool fellWithinAHold(double deadline)
{
    return std::ranges::any_of(
        hold().ended, [deadline](const HeldSpan& span) { return span.from <= deadline && deadline <= span.until; });
}

/// Runs a completion now, unless a hold or the completions that still wait behind one keep it back.
void complete(Waiting waiting)
{
    Hold& state = hold();
    if (!state.on && state.completions.empty()) {
        run(waiting, fellWithinAHold(waiting.deadline));
        return;
    }
    state.completions.push_back(std::move(waiting));
    scheduleCheck();
}

} // namespace

void HttpClient::send(HttpRequest request, Completion completion)
{
    [[maybe_unused]] static const CURLcode initialised = curl_global_init(CURL_GLOBAL_DEFAULT);
    const unsigned startEpoch = epoch;
    // As the exchange's own time-out, which counts the time that passes, whatever the wall clock is set to.
    const double deadline = Clock::preciseSteadySeconds() + request.readTimeout;
    const auto response = std::make_shared<HttpResponse>();
    hold().deadlinesUnderWay.insert(deadline);
    Jobs::run([=, sent = std::move(request)] { *response = exchange(sent, startEpoch); },
              [=, done = std::move(completion)] {
                  if (epoch != startEpoch)
                      return; // forgotten with the hold
                  auto& underWay = hold().deadlinesUnderWay;
                  underWay.erase(underWay.find(deadline));
                  if (done)
                      complete({response, done, deadline});
              },
              Jobs::Lane::Network);
}

void HttpClient::holdCompletions(bool on)
{
    Hold& state = hold();
    if (on && !state.on) {
        state.heldFrom = Clock::preciseSteadySeconds();
    } else if (!on && state.on) {
        state.ended.push_back({state.heldFrom, Clock::preciseSteadySeconds()});
        const auto& underWay = state.deadlinesUnderWay;
        std::erase_if(state.ended,
                      [&](const HeldSpan& span) { return underWay.empty() || span.until < *underWay.begin(); });
    }
    state.on = on;
    if (!on && !state.completions.empty())
        scheduleCheck();
}

void HttpClient::shutdown()
{
    ++epoch;
    hold() = {};
}

} // namespace engine
