/*
 * Sends requests to servers that run inside the test process and checks the answers that the
 * client hands back. An exchange runs in the background, but its callback waits for a frame on the
 * calling thread, so the tests step the engine before they look at an answer. Most go through one
 * helper that sends, steps and returns the response. The tests of shutdown and of held answers
 * send for themselves, because there the moment at which a callback runs, or that it never does,
 * is the point.
 */
#include "engine/http/HttpClient.h"

#include "engine/core/Clock.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Director.h"
#include "support/EngineTest.h"

#include <gmock/gmock.h>
#include <httplib.h>
#include <netinet/in.h>
#include <openssl/x509.h>

#include <future>

using namespace engine;
using namespace std::string_literals;

namespace {

/// Runs a server on the loopback interface for as long as it lives.
class Serving {
public:
    // The port is taken before the thread starts, so url() is right from the beginning. Waiting
    // until the server runs means that neither a request nor the stop in the destructor can come
    // too early.
    explicit Serving(httplib::Server& which) : server(which), port(server.bind_to_any_port("127.0.0.1"))
    {
        thread = std::jthread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
    }
    // Ends the listening loop; without it the thread's destructor, which joins, would wait
    // forever.
    ~Serving() { server.stop(); }

    std::string url(const std::string& path, const char* scheme = "http") const
    {
        return scheme + "://127.0.0.1:"s + std::to_string(port) + path;
    }

private:
    // Declared before the port, since members are initialised in this order and the port is
    // obtained through this reference.
    httplib::Server& server;
    int port;
    std::jthread thread;
};

class HttpClientTest : public EngineTest {
protected:
    static HttpResponse fetch(HttpRequest request)
    {
        std::optional<HttpResponse> answer;
        // The callback fills a local by reference, so it has to run before this function returns;
        // value() throws if the step brought no answer.
        HttpClient::send(std::move(request), [&, caller = std::this_thread::get_id()](const HttpResponse& response) {
            EXPECT_EQ(std::this_thread::get_id(), caller);
            answer = response;
        });
        EXPECT_FALSE(answer);
        step();
        return answer.value();
    }

    httplib::Server server;
};

} // namespace

TEST_F(HttpClientTest, SendsMethodTargetHeadersAndBodyAsGiven)
{
    const auto echo = [](const httplib::Request& request, httplib::Response& response) {
        response.body = request.method + request.target + request.get_header_value("X-Key") + request.body;
    };
    server.Get("/row", echo).Post("/row", echo).Put("/row", echo).Delete("/row", echo);
    const Serving serving(server);

    using enum HttpRequest::Method;
    // The escapes and the empty parameter between the two ampersands must arrive unchanged,
    // neither decoded nor tidied up.
    const std::string target = "/row?where=%7B%22a%22%7D&&limit=1";
    // The s suffix keeps the zero byte and what follows it, so a body that is cut at a zero would
    // be noticed.
    const std::tuple<HttpRequest::Method, std::string, std::string> cases[] = {
        {Get, "GET", ""}, {Post, "POST", "名\0字"s}, {Post, "POST", ""}, {Put, "PUT", "{}"}, {Delete, "DELETE", ""}};
    for (const auto& [method, name, body] : cases) {
        const HttpResponse response =
            fetch({method, serving.url(target), {"Content-Type: application/json", "X-Key: k"}, body, "tag"});
        EXPECT_TRUE(response.succeeded()) << response.error;
        EXPECT_EQ(response.body, name + target + "k" + body);
        EXPECT_EQ(response.tag, "tag");
    }
}

TEST_F(HttpClientTest, AHeaderOfNoValueStillGoesOut)
{
    // Read off the socket, since the server library drops such a header as it parses the request.
    const int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    // Port 0 lets the system pick a free one, which getsockname() then writes back into the
    // address.
    sockaddr_in address{.sin_family = AF_INET, .sin_port = 0, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(listener, reinterpret_cast<const sockaddr*>(&address), length), 0);
    ::listen(listener, 1);
    ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
    std::string received(4096, '\0');
    std::jthread server([&] {
        const int client = ::accept(listener, nullptr, nullptr);
        // Shrinks the buffer to what came in; a failed read gives -1, which is taken as nothing
        // received.
        received.resize(std::max<ssize_t>(::recv(client, received.data(), received.size(), 0), 0));
        const std::string_view reply = "HTTP/1.1 204 No Content\r\nConnection: close\r\n\r\n";
        ::send(client, reply.data(), reply.size(), MSG_NOSIGNAL);
        ::close(client);
    });
    const std::string url = "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/";
    EXPECT_TRUE(fetch({.url = url, .headers = {"X-Key: ", "X-Other: k"}}).succeeded());
    // The thread writes to the received text, so it has to be finished before that is read and
    // before the listener is closed.
    server.join();
    ::close(listener);
    EXPECT_THAT(received, testing::AllOf(testing::HasSubstr("\r\nX-Key:"), testing::HasSubstr("\r\nX-Other: k\r\n")));
}

TEST_F(HttpClientTest, OnlyACompletedExchangeInThe200sSucceeds)
{
    server.Get(R"(/(\d+))",
               [](const auto& request, auto& response) { response.status = std::stoi(request.matches[1]); });
    server.Get("/cut", [](const auto&, httplib::Response& response) {
        // Promises 100 bytes and then gives up, so the status is good but the body never
        // completes.
        response.set_content_provider(100, "text/plain", [](std::size_t, std::size_t, auto&) { return false; });
    });
    std::string closed;
    {
        const Serving serving(server);
        // A redirect counts as a failure too: 302 is reported as it is.
        for (const int status : {200, 201, 299, 302, 404, 500})
            EXPECT_EQ(fetch({.url = serving.url("/" + std::to_string(status))}).succeeded(), status < 300) << status;
        EXPECT_FALSE(fetch({.url = serving.url("/cut")}).succeeded());
        // Keeps an address whose server is gone once the scope ends, so that the next request
        // finds nobody listening.
        closed = serving.url("/200");
    }
    EXPECT_FALSE(fetch({.url = closed}).succeeded());
    EXPECT_EQ(fetch({.url = "file://" + dataFolder.write("secret", "text")}).body, "");
}

TEST_F(HttpClientTest, AnUnknownCertificateIsRefused)
{
    // Builds a certificate that is its own issuer, with a name that fits the address and a
    // validity from an hour ago to an hour ahead. What remains to object to is that nobody known
    // vouches for it.
    const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
    const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
    X509_NAME* name = X509_get_subject_name(certificate.get());
    X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>("127.0.0.1"), -1, -1,
                               0);
    X509_set_issuer_name(certificate.get(), name);
    X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -3600);
    X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
    X509_set_pubkey(certificate.get(), key.get());
    // Comes last, because the signature covers the fields set above.
    X509_sign(certificate.get(), key.get(), EVP_sha256());

    httplib::SSLServer secure(certificate.get(), key.get());
    const Serving serving(secure);
    EXPECT_THAT(fetch({.url = serving.url("/", "https")}).error, testing::HasSubstr("certificate"));
}

TEST_F(HttpClientTest, ShutdownAbandonsAnExchangeThatHangs)
{
    // Declared before the server starts, so that both outlive the thread whose handler uses them.
    std::promise<void> arrived, released;
    server.Get("/", [&](const auto&, auto&) {
        arrived.set_value();
        released.get_future().wait();
    });
    const Serving serving(server);
    // With so long a time-out, only the shutdown can end this exchange. Its callback must not run,
    // not even in the frame after.
    HttpClient::send({.url = serving.url("/"), .readTimeout = 100000}, [](const HttpResponse&) { ADD_FAILURE(); });
    arrived.get_future().wait();
    HttpClient::shutdown();
    step();
    // Lets the handler return; otherwise stopping the server at the end of the test would wait for
    // it forever.
    released.set_value();
}

TEST_F(HttpClientTest, AHoldKeepsAnswersBackUntilItEndsOrTheirRequestTimesOut)
{
    server.Get(R"(/(\w+))", [](const auto& request, auto& response) { response.body = request.matches[1]; });
    const Serving serving(server);
    std::vector<std::string> answers;
    const auto send = [&](const std::string& path, int seconds) {
        HttpClient::send({.url = serving.url("/" + path), .readTimeout = seconds}, [&, path](const HttpResponse& got) {
            answers.push_back(got.succeeded() ? got.body : path + " failed: " + got.error);
        });
    };
    send("first", 60);
    HttpClient::holdCompletions(true); // the answer is on its way, and may have come
    step();
    send("second", 60);
    send("brief", 2);
    pass(1);
    EXPECT_THAT(answers, testing::IsEmpty());

    // Brings the total to 2.5 seconds, past the 2 that the brief request allows. Its failure is
    // told despite the hold, while the other two go on waiting.
    pass(1.5f);
    const auto timedOut = testing::StartsWith("brief failed: ");
    EXPECT_THAT(answers, testing::ElementsAre(timedOut));
    HttpClient::holdCompletions(false);
    EXPECT_THAT(answers, testing::SizeIs(1)) << "nothing runs before the next frame";
    step(2);
    EXPECT_THAT(answers, testing::ElementsAre(timedOut, "first", "second"));

    send("later", 60);
    step();
    EXPECT_THAT(answers, testing::ElementsAre(timedOut, "first", "second", "later"));
}

TEST_F(HttpClientTest, AHeldAnswerTimesOutOnlyAfterThatMuchTimeHasPassedWhateverTheWallClockSays)
{
    server.Get("/", [](const auto&, auto& response) { response.body = "answer"; });
    const Serving serving(server);
    struct Again {
        float lifted, held; ///< seconds with the hold lifted, and then with it on again
    };
    const struct {
        double clockSet; ///< as the system's settings would set it, while the answer is held
        float passed;    ///< held, from the request on; it times out after 30 s
        bool stopped;    ///< in the background, where no frame hands over the answer that has come
        bool answered;
        // Holds that follow the first. With 10 seconds passed, {5, 20} lifts the hold from 10 to
        // 15 and holds again until 35, so the time-out at 30 falls within a hold and the request
        // fails. With 20 passed, {15, 20} lifts it from 20 to 35, and the same moment finds no
        // hold.
        std::vector<Again> holdsAfter = {};
    } cases[] = {
        {3600, 29, false, true},
        {-3600, 31, false, false},
        {-3600, 31, true, false},
        {0, 29, true, true},
        // Whichever of several holds the time-out fell in, the answer met it.
        {0, 40, true, false, {{0, 1}}},
        {0, 40, true, false, {{0, 0}}},
        {0, 10, true, false, {{5, 20}, {5, 10}}},
        {0, 10, true, false, {{0, 10}, {0, 15}}},
        {0, 20, false, false, {{0, 20}}},
        // Between them the network answered: in the background the answer is taken in only at the end, but it came.
        {0, 20, true, true, {{15, 20}}},
        {0, 20, false, true, {{5, 20}}},
    };
    for (const auto& each : cases) {
        const auto& [clockSet, passed, stopped, answered, holdsAfter] = each;
        // The loop variable is a reference into the array, so subtracting the array's start gives
        // the index of the case.
        SCOPED_TRACE(testing::Message() << "case " << &each - cases);
        std::optional<HttpResponse> answer;
        HttpClient::holdCompletions(true);
        HttpClient::send({.url = serving.url("/"), .readTimeout = 30}, [&](const HttpResponse& got) { answer = got; });
        // Lets the exchange finish first, so the time that passes below is spent on holding an
        // answer that has already come.
        Jobs::wait();
        if (stopped)
            Director::getInstance()->stopAnimation();
        Clock::advance(clockSet);
        pass(passed);
        for (const auto [lifted, held] : holdsAfter) {
            HttpClient::holdCompletions(false);
            pass(lifted);
            HttpClient::holdCompletions(true);
            pass(held);
        }
        Director::getInstance()->startAnimation();
        // Now nothing holds the answer back, and one frame must bring either the body or the
        // time-out.
        HttpClient::holdCompletions(false);
        step();
        ASSERT_TRUE(answer);
        EXPECT_EQ(answer->succeeded(), answered) << answer->error;
    }
}
