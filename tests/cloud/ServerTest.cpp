/*
 * Runs a real HTTP server on loopback over a temporary SQLite file and checks what it answers,
 * stores and refuses. Requests go through an HTTP client or, where exact bytes or their timing
 * matter, through a plain socket, and come back as a status with parsed JSON. The fixture owns the
 * folder, the file, an adjustable clock and the server; several tests open the same file beside
 * the server, through the store or raw SQL, to plant rows that requests may not create. Those
 * outside the fixture check the listening port, durability after a kill, and that the back end and
 * the game agree on which gifts can be paid.
 */
#include "cloud/Server.h"
#include "cloud/GiftCodes.h"
#include "cloud/GuardedServer.h"
#include "cloud/Sqlite.h"
#include "cloud/Store.h"
#include "game/battle/units/Unit.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/net/Networker.h"
#include "support/EngineTest.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <arpa/inet.h>
#include <poll.h>

#include <array>
#include <atomic>
#include <chrono>
#include <climits>
#include <csignal>
#include <thread>

namespace {

using nlohmann::json;

// A value-initialised one, with status 0 and null JSON, stands for no answer at all. A body that
// is not JSON arrives as a discarded value, since parsing here does not throw.
struct Answer {
    int status;
    json body;
};

// Each test gets its own instance, so its own folder, database and server. Members are destroyed
// in reverse order: the server goes first, while the clock it reads and the folder holding its
// file still exist.
class CloudServerTest : public testing::Test {
protected:
    CloudServerTest()
    {
        std::string error;
        // The clock looks at `now` through `this` whenever the server calls it, so a test moves
        // the server's time by assigning to `now`, without a restart.
        server = cloud::Server::start({.databaseFile = file,
                                       .applicationId = "id",
                                       .applicationKey = "key",
                                       .clock = [this] { return now.load(); }},
                                      error);
        EXPECT_EQ(error, "");
        EXPECT_TRUE(server->url().starts_with("http://127.0.0.1:")) << "loopback unless told otherwise";
    }

    // Opens a new connection for each call, so no state carries over between requests. `place` is
    // the table with, where wanted, a row or a query, and goes out as the caller escaped it.
    Answer ask(const std::string& method, const std::string& place, const std::string& body = "",
               const std::string& key = "key", const httplib::Headers& more = {}) const
    {
        httplib::Client client(server->url());
        // With the client's own encoding on, the escapes that tests write by hand, and the
        // malformed ones such as "%7", would not reach the server as written.
        client.set_url_encode(false);
        httplib::Request request;
        request.method = method;
        request.path = "/1.1/classes/" + place;
        request.headers = {{"X-AVOSCloud-Application-Id", "id"},
                           {"X-AVOSCloud-Application-Key", key},
                           {"Content-Type", "application/json"}};
        // The headers form a multimap: `more` adds lines and replaces none of those above.
        request.headers.insert(more.begin(), more.end());
        request.body = body;
        const auto result = client.send(request);
        return result ? Answer{result->status, json::parse(result->body, nullptr, false)} : Answer{};
    }

    // A refused creation has no "objectId", so `at` throws and the test fails here rather than
    // later with an empty id.
    std::string addPlayer(const json& fields) { return ask("POST", "Player", fields.dump()).body.at("objectId"); }

    /// The place of a gift code's row, looked up as the game looks it up.
    std::string giftCodeRow(const std::string& code) const
    {
        // The JSON goes into the query unescaped, which is enough for codes of plain letters and
        // digits. A code without a row makes `at(0)` throw.
        const Answer found = ask("GET", "GiftCode?where=" + json{{"Code", code}}.dump());
        return "GiftCode/" + found.body["results"].at(0)["objectId"].get<std::string>();
    }

    /// A socket connected to the server from that loopback address, for what its HTTP client would not send.
    int connected(const char* from = "127.0.0.1") const
    {
        const std::string url = server->url();
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(std::stoi(url.substr(url.rfind(':') + 1)))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        sockaddr_in source{.sin_family = AF_INET};
        inet_pton(AF_INET, from, &source.sin_addr);
        const int socket = ::socket(AF_INET, SOCK_STREAM, 0);
        EXPECT_EQ(::bind(socket, reinterpret_cast<const sockaddr*>(&source), sizeof source), 0);
        EXPECT_EQ(::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address), 0);
        return socket;
    }

    /// Sends the parts of a request byte for byte, with `pause` between them, and reads what the server answers before
    /// it closes; no status if it answers nothing. After the last part the caller sends nothing more.
    Answer exchange(const std::vector<std::string>& parts, std::chrono::milliseconds pause = {}) const
    {
        const std::string reply = replyTo(parts, pause);
        // The first blank line ends the head. An interim "100 Continue" would therefore be taken
        // for the whole answer, so a test that expects one uses `replyTo`.
        const std::size_t body = reply.find("\r\n\r\n");
        if (!reply.starts_with("HTTP/1.1 ") || body == std::string::npos)
            return {};
        // "HTTP/1.1 " is nine characters long, so the three digits from position 9 are the status:
        // "HTTP/1.1 404 Not Found" gives 404.
        return {std::stoi(reply.substr(9, 3)), json::parse(reply.substr(body + 4), nullptr, false)};
    }

    /// As `exchange`, all that the server sends.
    std::string replyTo(const std::vector<std::string>& parts, std::chrono::milliseconds pause) const
    {
        const int socket = connected();
        for (const std::string& part : parts) {
            // Compares addresses, not contents, as two parts may hold the same text. The pause
            // comes before each part but the first.
            if (&part != &parts.front())
                std::this_thread::sleep_for(pause);
            ::send(socket, part.data(), part.size(), MSG_NOSIGNAL); // the server may have closed by then
        }
        ::shutdown(socket, SHUT_WR);
        // Closing the sending side tells the server that no more will come and still leaves the
        // answer readable. The loop ends when the server closes, which `recv` reports as 0, or at
        // an error.
        std::string reply;
        std::array<char, 4096> buffer;
        for (ssize_t count; (count = ::recv(socket, buffer.data(), buffer.size(), 0)) > 0;)
            reply.append(buffer.data(), static_cast<std::size_t>(count));
        ::close(socket);
        return reply;
    }

    /// Deletes a row with the header lines given, byte for byte.
    Answer removeWith(const std::string& place, const std::string& headerLines) const
    {
        // Each line in `headerLines` must bring its own line end; the one added here makes the
        // blank line that ends the head. The credentials are the caller's to give.
        return exchange({"DELETE /1.1/classes/" + place + " HTTP/1.1\r\nHost: 127.0.0.1\r\n" + headerLines + "\r\n"});
    }

    // Joins the names in the order of the answer, so one comparison checks both which rows came
    // and their order: "bac+=" is b, then a, then c+=. A refused query has no "results" and
    // throws.
    std::string names(const std::string& query) const
    {
        std::string all;
        const Answer answer = ask("GET", "Player?" + query);
        for (const json& row : answer.body.at("results"))
            all += row.at("Name").get<std::string>();
        return all;
    }

    TemporaryFolder folder;
    std::string file = folder.path() + "/cloud.db";
    // Atomic because the server's threads read it while a test changes it. A quarter of a second
    // is exact in binary, so stamps end in ".250Z" without rounding.
    std::atomic<double> now = EngineTest::START_TIME + 0.25;
    std::unique_ptr<cloud::Server> server;
};

TEST_F(CloudServerTest, AnswersTheQueriesOfTheArenaAndTheRankings)
{
    const std::string a = addPlayer({{"Name", "a"}, {"Score", 10}, {"GearScore", 100}});
    // Ten days separate the first player from the other two, which gives the query on "updatedAt"
    // something to tell apart.
    now += 10 * 86400;
    addPlayer({{"Name", "b"}, {"Score", 10}, {"GearScore", 300}, {"SurviveTime", 5}});
    addPlayer({{"Name", "c+="}, {"Score", 5}, {"GearScore", 200}, {"SurviveTime", 9}});

    // The queries use doubled ampersands and mix escaped with bare braces. In the third, a and b
    // tie at 10 points and b leads by its GearScore of 300 to 100; in the fourth, a has no
    // SurviveTime and comes last. The date lies one millisecond after a was created, so a drops
    // out although it was never updated. The last query must match its quote as plain text and so
    // finds no row.
    const std::pair<const char*, const char*> cases[] = {
        {R"(where=%7B"GearScore":{"$gte":150}%7D&&order=GearScore&&limit=1)", "c+="},
        {R"(where={"GearScore":{"$lte":199}}&&order=-GearScore&&limit=1)", "a"},
        {"order=-Score,-GearScore&&limit=100", "bac+="},
        {"order=-SurviveTime,-GearScore&&limit=100", "c+=ba"},
        {R"(where={"updatedAt":{"$gte":{"__type":"Date","iso":"2025-01-15T12:00:00.251Z"}}}&&order=-Score)", "bc+="},
        {R"(where={"Name":"c+="})", "c+="},
        {R"(where={"Name":"'%20OR%201=1--"})", ""},
    };
    for (const auto& [query, expected] : cases)
        EXPECT_EQ(names(query), expected) << query;
    // The count ignores the limit: a and b both have 10 points, so it is 2 although no row is
    // listed.
    EXPECT_EQ(ask("GET", R"(Player?where={"Score":{"$gte":10}}&&count=1&&limit=0)").body,
              (json{{"results", json::array()}, {"count", 2}}));
    // Those strictly better than a score, leaving one's own row out.
    EXPECT_EQ(names(R"(where={"Score":{"$gt":5},"objectId":{"$ne":")" + a + R"("}})"), "b");
    // An empty table gives an empty list, and without `count=1` there is no "count" key.
    EXPECT_EQ(ask("GET", "Config").body, (json{{"results", json::array()}}));
}

TEST_F(CloudServerTest, AListHasAHundredRowsUnlessAskedAndNeverMoreThanAThousand)
{
    // Written straight into the file, which spares 1500 requests. The number exceeds both the
    // default of 100 and the ceiling of 1000, so each of the limits shows in the size of the
    // answer.
    cloud::Sqlite database(file);
    database.run(R"(
        WITH RECURSIVE numbers(n) AS (SELECT 1 UNION ALL SELECT n + 1 FROM numbers WHERE n < 1500)
        INSERT INTO Player (objectId, Score) SELECT n, n FROM numbers)");
    for (const auto& [query, rows] : {std::pair{"", 100u}, {"?limit=7", 7u}, {"?limit=5000", 1000u}})
        EXPECT_EQ(ask("GET", std::string("Player") + query).body["results"].size(), rows) << query;
}

TEST_F(CloudServerTest, ALoginIsStampedWithTheServersTime)
{
    const Answer created = ask("POST", "Login", R"({"Counter":0})");
    EXPECT_EQ(created.body["createdAt"], "2025-01-15T12:00:00.250Z");
    EXPECT_FALSE(created.body.contains("updatedAt")) << "the game tells a first login by this";
    // One day on, the update must carry the new time and not that of the creation.
    now += 86400;
    EXPECT_EQ(ask("PUT", "Login/" + created.body["objectId"].get<std::string>(), R"({"Counter":1})").body["updatedAt"],
              "2025-01-16T12:00:00.250Z");
}

TEST_F(CloudServerTest, TimesPast32BitsAndPastALeapYearsEndAreStampedAndComparedWhole)
{
    // The first value is the last second that a signed 32-bit count can hold and the second lies
    // just past it. The last two are one second apart across the end of February 2100. The
    // fractions are exact in binary, so the milliseconds are too.
    const std::pair<double, const char*> stamps[]{
        {2147483647.0, "2038-01-19T03:14:07.000Z"},
        {2147483648.25, "2038-01-19T03:14:08.250Z"},
        {4107542399.5, "2100-02-28T23:59:59.500Z"}, // 2100 has no 29 February
        {4107542400.5, "2100-03-01T00:00:00.500Z"},
    };
    for (const auto& [time, stamp] : stamps) {
        now = time;
        const Answer created = ask("POST", "Player", json{{"Name", stamp}}.dump());
        EXPECT_EQ(created.body["createdAt"], stamp);
        const std::string row = "Player/" + created.body["objectId"].get<std::string>();
        // An update that changes no field still stamps the row.
        EXPECT_EQ(ask("PUT", row, "{}").body["updatedAt"], stamp);
    }
    // Each name is its row's own stamp, so the joined answer shows the order by itself. The first
    // row, at 03:14:07, lies one second before the bound and is left out.
    EXPECT_EQ(
        names(R"(where={"updatedAt":{"$gte":{"__type":"Date","iso":"2038-01-19T03:14:08.000Z"}}}&&order=-updatedAt)"),
        "2100-03-01T00:00:00.500Z2100-02-28T23:59:59.500Z2038-01-19T03:14:08.250Z");
}

// Four threads add 10 points 25 times each to one row that starts without a score: 4 * 25 * 10 =
// 1000. An increment done as a separate read and write could lose some of them.
TEST_F(CloudServerTest, ConcurrentIncrementsAllCount)
{
    const std::string row = "Player/" + addPlayer({{"Name", "a"}});
    std::vector<std::jthread> players;
    for (int player = 0; player < 4; ++player) {
        players.emplace_back([&] {
            for (int match = 0; match < 25; ++match)
                EXPECT_EQ(ask("PUT", row, R"({"Score":{"__op":"Increment","amount":10}})").status, 200);
        });
    }
    // Destroying the threads joins them, so the score is read after the last increment was
    // answered.
    players.clear();
    EXPECT_EQ(ask("GET", "Player").body["results"][0]["Score"], 1000);
}

TEST_F(CloudServerTest, RefusesAllElseWithAnErrorAndChangesNothing)
{
    const std::string row = "Player/" + addPlayer({{"Name", "a"}});
    // Cases that leave out `key` use the right one, so their refusal comes from something else.
    // Gift codes can be looked up by an exact code but not listed, hence the 403 for ranges and
    // other fields. The number 18446744073709551615 is 2^64 - 1, beyond a signed 64-bit column.
    // Where "Name" is paired with a bad second field, the valid part must not be written either.
    const struct {
        int status;
        std::string method, place, body{}, key = "key";
    } cases[] = {
        {401, "GET", "Player", "", "kez"},
        {401, "GET", "Player", "", ""},
        {404, "GET", "sqlite_master"},
        {404, "PUT", "Player/nobody", "{}"},
        {404, "PUT", "Player/", "{}"},
        {403, "DELETE", row},
        {501, "PATCH", row, R"({"Name":"b"})"}, // no route, which is not the refusal of a row
        {403, "POST", "Config", "{}"},
        {403, "POST", "GiftCode", R"({"Code":"x"})"},
        {403, "GET", "GiftCode"},
        {403, "GET", R"(GiftCode?where={"Code":{"$gte":""}})"},
        {403, "GET", R"(GiftCode?where={"Sequence":0})"},
        {400, "GET", "Player?order=Score;DROP%20TABLE%20Player"},
        {400, "GET", R"(Player?where={"Score":{"$in":[1]}})"},
        {400, "GET", "Player?where=%7"},
        {400, "GET", "Player?limit=-1"},
        {400, "PUT", row, R"({"Name":"b","objectId":"x"})"},
        {400, "PUT", row, R"({"Name":"b","Score":"high"})"},
        {400, "PUT", row, R"({"Score":18446744073709551615})"},
        {400, "PUT", row, R"({"Name":)" + std::string(8000, '[')},
        {400, "PUT", row, R"({"Team":")" + std::string(3000, '1') + "\"}"},
        {413, "PUT", row, R"({"Name":")" + std::string(20000, 'b') + "\"}"},
    };
    for (const auto& [status, method, place, body, key] : cases) {
        const Answer answer = ask(method, place, body, key);
        EXPECT_EQ(answer.status, status) << method << " " << place << " " << body.substr(0, 40);
        EXPECT_TRUE(answer.body.contains("error")) << method << " " << place;
    }
    // The row keeps its name although several of the refused updates asked for another.
    EXPECT_EQ(names(""), "a");
}

TEST_F(CloudServerTest, AStrangerCannotMakeItReadOrWriteWithoutEnd)
{
    httplib::Client client(server->url());
    // Three overlapping ranges would, if honoured, repeat the content in a multipart answer, which
    // does not parse as JSON.
    const auto ranges = client.Get("/", {{"Range", "bytes=0-,0-,0-"}});
    ASSERT_TRUE(ranges);
    EXPECT_TRUE(json::parse(ranges->body, nullptr, false).contains("error")) << "the answer, once";

    httplib::Headers flood{{"X-AVOSCloud-Application-Id", "id"}, {"X-AVOSCloud-Application-Key", "key"}};
    // A hundred lines of 4000 bytes come to some 400 kB of headers. The server may answer 431 or
    // cut the connection while the client is still sending, so either outcome passes; the request
    // after it shows that the server goes on working.
    for (int line = 0; line < 100; ++line)
        flood.emplace("Padding", std::string(4000, 'a'));
    const auto flooded = client.Get("/1.1/classes/Player", flood);
    EXPECT_TRUE(!flooded || flooded->status == 431);
    EXPECT_EQ(ask("GET", "Player").status, 200);
}

TEST_F(CloudServerTest, StoppingDoesNotWaitForAnIdleClient)
{
    const int idle = connected();
    std::this_thread::sleep_for(std::chrono::milliseconds(100)); // for the server to take it up
    const auto start = std::chrono::steady_clock::now();
    // The idle socket stays open and has sent nothing. A stop that waited for its reader would
    // last as long as that read may take. The fixture's own clean-up later finds the pointer
    // empty.
    server.reset();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "quitting the game waits for it";
    ::close(idle);
}

// Opens far more slow connections than the server has workers, keeps them alive byte by byte, and
// meanwhile asks as a normal player would. Each question must be answered within a second.
// Afterwards every slow socket must be in the state its kind predicts, which shows that the server
// did not keep its speed by dropping those it should wait for.
TEST_F(CloudServerTest, ConnectionsThatSendSlowlyHoldNoPlayerUp)
{
    const std::string app = "X-AVOSCloud-Application-Id: id\r\nX-AVOSCloud-Application-Key: key\r\n";
    const std::string head = "GET /1.1/classes/Player HTTP/1.1\r\nHost: 127.0.0.1\r\n" + app + "\r\n";
    const auto putting = [&app](const std::string& headerLines) {
        return "PUT /1.1/classes/Player/x HTTP/1.1\r\n" + app + headerLines + "\r\n";
    };
    const struct {
        const char* what;
        const char* from;
        // The first part goes out on connecting, the second at one byte each half second. A
        // hundred bytes would thus take 50 seconds, far longer than the test runs, so none of
        // these requests is completed.
        std::string atOnce, thenByteByByte;
        int status; ///< the answer that each has by the end; none for one still waited for
    } kinds[] = {
        {"a head, from another address", "127.0.0.2", "", head, 0},
        {"a head, from the player's own", "127.0.0.1", "", head, 0},
        {"nothing", "127.0.0.3", "", "", 0},
        {"a body, with the key", "127.0.0.1", putting("Content-Length: 100\r\n"), std::string(100, 'b'), 0},
        {"a body after being told to go on", "127.0.0.3", putting("Expect: 100-continue\r\nContent-Length: 100\r\n"),
         std::string(100, 'b'), 100},
        // The library skips an empty header and percent-decodes the value of one.
        {"a body of a length as the library reads it", "127.0.0.2",
         putting("Content-Length:\r\nContent-Length: %31%30%30\r\n"), std::string(100, 'b'), 0},
        {"more after a header line too long", "127.0.0.2", "GET / HTTP/1.1\r\nPadding: " + std::string(9000, 'p'),
         std::string(100, 'p'), 431},
    };
    // With seven kinds this makes 420 open connections.
    constexpr int EACH = 60; // many times the server's workers
    // `rest` refers to a string inside `kinds`, which must therefore outlive both the list and the
    // thread that sends from it.
    struct Slow {
        int socket;
        const std::string& rest;
    };
    std::vector<Slow> slow;
    for (const auto& kind : kinds) {
        for (int number = 0; number < EACH; ++number) {
            slow.push_back({connected(kind.from), kind.thenByteByByte});
            ::send(slow.back().socket, kind.atOnce.data(), kind.atOnce.size(), MSG_NOSIGNAL);
        }
    }
    std::atomic<bool> asking = true;
    // One index serves all sockets: in round `sent`, each gets the byte at that position of its
    // own text, and those whose text is used up or empty get nothing. `MSG_NOSIGNAL` keeps a
    // connection closed by the server from ending the process with a signal.
    std::jthread trickling([&] {
        for (std::size_t sent = 0; asking; ++sent, std::this_thread::sleep_for(std::chrono::milliseconds(500)))
            for (const Slow& each : slow)
                if (sent < each.rest.size())
                    ::send(each.socket, &each.rest[sent], 1, MSG_NOSIGNAL);
    });
    for (int request = 0; request < 4; ++request) {
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(ask("GET", "Player").status, 200);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1)) << "alone, a few milliseconds";
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
    }
    // The sender must have stopped before the sockets are read and closed below, or it could write
    // to a closed descriptor. It looks at the flag once per round, so joining takes about half a
    // second at most.
    asking = false;
    trickling.join();

    for (std::size_t number = 0; number < slow.size(); ++number) {
        // The sockets were added kind by kind, 60 of each, so number 125 belongs to 125 / 60 = 2,
        // the kind that sends nothing.
        const auto& kind = kinds[number / EACH];
        std::array<char, 12> reply{};
        // Without blocking, an open connection that has had no answer gives -1 with `EAGAIN`,
        // whereas a closed one gives 0. Twelve bytes hold exactly "HTTP/1.1 " and the three
        // digits.
        const ssize_t received = ::recv(slow[number].socket, reply.data(), reply.size(), MSG_DONTWAIT);
        if (kind.status == 0) {
            EXPECT_TRUE(received < 0 && errno == EAGAIN) << kind.what << ": closed or answered";
        } else {
            EXPECT_EQ(std::string(reply.data(), reply.size()), "HTTP/1.1 " + std::to_string(kind.status)) << kind.what;
        }
        ::close(slow[number].socket);
    }
}

TEST_F(CloudServerTest, AClientThatWaitsToBeToldToGoOnIsToldOnce)
{
    const std::string body = json{{"Name", "b"}}.dump();
    const std::string head = "PUT /1.1/classes/Player/" + addPlayer({{"Name", "a"}}) +
                             " HTTP/1.1\r\nX-AVOSCloud-Application-Id: id\r\nX-AVOSCloud-Application-Key: key\r\n"
                             "Expect: 100-continue\r\nContent-Length: " +
                             std::to_string(body.size()) + "\r\n\r\n";
    // The pause leaves the server waiting for the body, so it has reason to send the interim
    // answer. The whole reply is needed here: the final status must follow directly on one "100
    // Continue", with no second one between.
    const std::string reply = replyTo({head, body}, std::chrono::milliseconds(100));
    EXPECT_TRUE(reply.starts_with("HTTP/1.1 100 Continue\r\n\r\nHTTP/1.1 200 OK\r\n")) << reply;
    EXPECT_EQ(names(""), "b");
}

// A client told of the port may come before the server begins to take connections: a burst of them must not wait
// for their first try to be sent again, a second or more later.
TEST(CloudGuardedServerTest, APortLetsInABurstOfConnectionsFromTheMomentItIsBound)
{
    // Bound but not told to serve, so nothing accepts a connection. Whatever completes does so in
    // the kernel's queue for the port, whose length is what this test measures.
    cloud::GuardedServer notServing("X-Kept");
    const int port = notServing.bind_to_any_port("127.0.0.1");
    ASSERT_GT(port, 0);
    constexpr int BURST = 64;
    std::vector<pollfd> burst;
    for (int number = 0; number < BURST; ++number) {
        // Non-blocking, so that `connect` returns at once and the 64 attempts run side by side. A
        // socket becomes writable when its connection is made.
        const int socket = ::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
        sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
        inet_pton(AF_INET, "127.0.0.1", &address.sin_addr);
        ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address);
        burst.push_back({.fd = socket, .events = POLLOUT});
    }
    // One deadline for the whole burst. Half a second is shorter than the wait before a first try
    // is repeated, so a connection that needed a second try does not count.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    int connected = 0;
    for (pollfd& each : burst) {
        // Rounded up so that a fraction of a millisecond still waits, and held at zero or more
        // because a negative timeout makes `poll` wait without end. Once the deadline is past, the
        // remaining sockets are still looked at, without waiting.
        const auto left = std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        // An exact comparison: a failed connection reports an error or hang-up flag as well, and
        // is not counted.
        connected +=
            ::poll(&each, 1, static_cast<int>(std::max<long>(left.count(), 0))) == 1 && each.revents == POLLOUT;
    }
    EXPECT_EQ(connected, BURST) << "some wait to be let in";
    for (const pollfd& each : burst)
        ::close(each.fd);
}

TEST(CloudStoreDeathTest, AnAcknowledgedWriteSurvivesAKill)
{
    const TemporaryFolder folder;
    const std::string file = folder.path() + "/cloud.db";
    // Runs in the child process of the death test. `SIGKILL` lets no destructor run, so a store
    // that left its writing until it was closed would lose the row.
    const auto createAndDie = [&] {
        cloud::Store store(file);
        store.create(cloud::tables::PLAYER, {});
        std::raise(SIGKILL);
    };
    EXPECT_EXIT(createAndDie(), testing::KilledBySignal(SIGKILL), "");
    // The parent opens the file afresh; the row must have been in it when `create` returned.
    EXPECT_EQ(cloud::Store(file).count(cloud::tables::PLAYER, {}), 1);
}

TEST_F(CloudServerTest, AGiftCodeIsFoundByItsCodeAndDeletedOnce)
{
    cloud::Store store(file);
    // The card's numbers are camp, kind, stars and level, packed from the lowest byte up: 1 | 2 <<
    // 8 | 1 << 16 | 3 << 24 = 0x03010201, which the row holds in decimal after the coins and the
    // diamonds.
    const cloud::Gift gift{"WELCOME", 7, 100, 20, cloud::GiftCard{1, 2, 1, 3}};
    EXPECT_EQ(cloud::addGiftCode(store, gift), "");
    // Refused in turn are a code that exists already, an empty code, a negative amount and a gift
    // that contains nothing.
    for (const cloud::Gift& refused : {gift, cloud::Gift{"", 0, 1}, cloud::Gift{"a", 0, -1}, cloud::Gift{"a"}})
        EXPECT_NE(cloud::addGiftCode(store, refused), "");

    const json found = ask("GET", R"(GiftCode?where={"Code":"WELCOME"})").body["results"].at(0);
    EXPECT_EQ(found["Type"], "100,20," + std::to_string(0x03010201));
    EXPECT_EQ(found["Sequence"], 7);
    // The same delete twice, without a key: the second finds no row.
    for (const int status : {200, 404})
        EXPECT_EQ(ask("DELETE", "GiftCode/" + found["objectId"].get<std::string>()).status, status);
}

TEST_F(CloudServerTest, ARowIsFoundByItsIdAsTheGameEncodesItInThePath)
{
    // Rows written by hand may have ids of any kind.
    const std::string ids[]{"hand code 1", "50%off", "a+b", "a/b", "v1..2", "\xe5\x90\x8d \xc3\xbc", "%zz"};
    {
        cloud::Sqlite database(file);
        for (const std::string& id : ids) {
            database.run("INSERT INTO Player (objectId, Name) VALUES (?, 'a')", {id});
            database.run("INSERT INTO GiftCode (objectId, Code, Sequence, Type) VALUES (?, ?, 7, '0,30,0')", {id, id});
        }
    }
    for (const std::string& id : ids) {
        // Encoded by the game's own function, so this checks that both sides agree on the escapes.
        // An id such as "%zz" has to travel as "%25zz".
        const std::string sent = vexmoor::Networker::EncodeURL(id);
        EXPECT_EQ(ask("PUT", "Player/" + sent, R"({"Score":1})").status, 200) << sent;
        for (const int status : {200, 404})
            EXPECT_EQ(ask("DELETE", "GiftCode/" + sent).status, status) << sent;
    }
    EXPECT_EQ(ask("PUT", "Player/a+b", R"({"Score":2})").status, 200) << "a plus in a path is a plus";
    // Escapes cut short or not hexadecimal are a bad request and not an unknown row. A row with
    // the id "%zz" does exist, yet sent unescaped it must not be reached.
    for (const std::string sent : {"%zz", "%", "a%4"}) {
        const Answer answer = ask("PUT", "Player/" + sent, R"({"Score":3})");
        EXPECT_EQ(answer.status, 400) << sent;
        EXPECT_TRUE(answer.body.contains("error")) << sent;
    }
    // Score 3 was sent in the malformed requests alone, so no row may have it.
    EXPECT_EQ(ask("GET", R"(Player?where={"Score":3}&&count=1)").body["count"], 0);
}

TEST_F(CloudServerTest, EveryRowThatARequestCanNameIsOfferedChangedAndDeletedAndNoOtherIsOffered)
{
    const auto repeated = [](std::string_view part, std::size_t times) {
        std::string whole;
        for (std::size_t time = 0; time < times; ++time)
            whole += part;
        return whole;
    };
    const std::string han = "\xe6\xb1\x89"; // 汉
    // Texts of UTF-8 of up to 2 KiB, as rows written by hand may have them.
    const std::string named[]{
        // The character takes three bytes, so 682 of them make 2046, just within 2048. One more
        // makes 2049, which is why 683 stand among the ids below that are not offered.
        repeated(han, 79),
        repeated(han, 682),
        std::string(300, 'a'),
        std::string(2048, 'z'),
        "a\nb",
        "\n",
        "a\r\nb",
        "a\rb",
        "a\tb",
        "a\"b",
        "a\\b",
        R"("}\u0041)",
        std::string("a\0b", 3),
        "\xe2\x80\xa8",     // the line separator, which some JSON readers take for a line end
        "\xf0\x9f\x92\xa5", // beyond the first plane
        " ",
        "?#&=+%;",
        "twin", // a blob of the same bytes is another row, below
    };
    // Ids that no answer could carry as they are, or no request line, and an empty one, which names no row.
    const std::string unnamed[]{
        "a\xff"
        "b",
        "\xe6\xb1",     // cut short
        "\xc0\xaf",     // over-long
        "\xed\xa0\x80", // a surrogate
        repeated(han, 683),
        std::string(2049, 'z'),
        std::string(60000, 'z'),
        "",
    };
    // Codes are numbered in the order of insertion: the ids of `named` first, then those of
    // `unnamed`, then the blob and the null. The loops below rely on that order to find which id
    // belongs to a code.
    const auto codeOf = [](std::size_t number) { return "C" + std::to_string(number); };
    std::size_t rows = 0;
    {
        cloud::Sqlite database(file);
        // `idValue` is an SQL expression, so that an id can also be a blob or a null. Callers read
        // `rows` for the code before it is raised here, so the first row is "C0".
        const auto add = [&](const std::string& idValue, const cloud::Row& parameters) {
            database.run("INSERT INTO GiftCode (objectId, Code, Sequence, Type) VALUES (" + idValue +
                             ", ?, 7, '0,30,0')",
                         parameters);
            ++rows;
        };
        for (const std::string& id : named)
            database.run("INSERT INTO Player (objectId, Name) VALUES (?, 'a')", {id});
        for (const std::string& id : named)
            add("?", {id, codeOf(rows)});
        for (const std::string& id : unnamed)
            add("?", {id, codeOf(rows)});
        // SQLite does not treat a blob as equal to a text of the same bytes. This row therefore
        // stands beside the text "twin", and deleting that one must leave it.
        add("CAST(? AS BLOB)", {std::string("twin"), codeOf(rows)});
        add("NULL", {codeOf(rows)});
    }
    const auto lookUp = [&](std::size_t number) {
        return ask("GET", "GiftCode?where=" + vexmoor::Networker::EncodeURL(json{{"Code", codeOf(number)}}.dump()));
    };
    // An empty `claim` sends no key header at all, which is not the same as sending an empty one.
    const auto remove = [this](const std::string& id, const std::string& claim) {
        return ask("DELETE", "GiftCode/" + vexmoor::Networker::EncodeURL(id), "", "key",
                   claim.empty() ? httplib::Headers{} : httplib::Headers{{"Idempotency-Key", claim}})
            .status;
    };

    for (std::size_t number = 0; number < std::size(named); ++number) {
        const std::string shown = testing::PrintToString(named[number].substr(0, 20)) + " of " +
                                  std::to_string(named[number].size()) + " bytes";
        Answer found = lookUp(number);
        EXPECT_EQ(found.body["results"].size(), 1u) << shown;
        // Without exactly one row there is no id to go on with; the failure is recorded and the
        // next id is tried.
        if (found.body["results"].size() != 1)
            continue;
        const std::string id = found.body["results"][0]["objectId"];
        EXPECT_EQ(id, named[number]) << shown;
        // The id is taken from the answer, not from the list, so it makes the same round trip as
        // in the game: out of the database as JSON and back as an escaped path.
        Answer updated = ask("PUT", "Player/" + vexmoor::Networker::EncodeURL(id), R"({"Score":1})");
        EXPECT_EQ(updated.status, 200) << shown;
        EXPECT_EQ(updated.body["objectId"], named[number]) << shown;
        // The repeat with the same key is answered like the first, although the row is gone by
        // then. Without a key the missing row shows.
        for (const auto& [claim, status] : {std::pair{"mine", 200}, {"mine", 200}, {"", 404}})
            EXPECT_EQ(remove(id, claim), status) << shown << " " << claim;
    }
    // As many rows changed as there are names, so no update fell on a row twice while another went
    // without.
    EXPECT_EQ(ask("GET", R"(Player?where={"Score":1}&&count=1&&limit=0)").body["count"], std::size(named));

    for (std::size_t number = std::size(named); number < rows; ++number) {
        const std::string shown = number < std::size(named) + std::size(unnamed)
                                      ? testing::PrintToString(unnamed[number - std::size(named)].substr(0, 20))
                                      : "a blob or a null";
        // These codes exist, but their rows have ids that no request could name. Offering one
        // would give the game a row it could not delete.
        Answer found = lookUp(number);
        EXPECT_EQ(found.status, 200) << shown;
        EXPECT_EQ(found.body["results"], json::array()) << shown << ": as an unknown code, which costs nothing";
    }
    EXPECT_EQ(remove(std::string(60000, 'z'), "mine"), 414) << "never the refusal of a row";
    EXPECT_EQ(cloud::Store(file).count(cloud::tables::GIFT_CODE, {}), rows - std::size(named)) << "the others stay";
}

TEST_F(CloudServerTest, ADeleteSentAgainWithItsKeyIsAnsweredAsTheFirstAndNoOtherIs)
{
    {
        cloud::Store store(file);
        EXPECT_EQ(cloud::addGiftCode(store, {"ONCE", 7, 0, 30}), "");
        EXPECT_EQ(cloud::addGiftCode(store, {"SPARE", 7, 0, 30}), "");
    }
    const std::string row = giftCodeRow("ONCE"), spare = giftCodeRow("SPARE");
    const auto remove = [this](const std::string& place, const std::string& claim) {
        return ask("DELETE", place, "", "key",
                   claim.empty() ? httplib::Headers{} : httplib::Headers{{"Idempotency-Key", claim}})
            .status;
    };
    // One character over the longest key. The row must be left, as the next delete succeeds on it.
    EXPECT_EQ(remove(row, std::string(65, 'k')), 400);
    EXPECT_EQ(remove(row, "mine"), 200);
    // The first key is still honoured after others were turned away, so a failed attempt does not
    // overwrite what was noted.
    const std::tuple<std::string, int> again[]{{"mine", 200}, {"yours", 404}, {"", 404}, {"mine", 200}};
    for (const auto& [claim, status] : again)
        EXPECT_EQ(remove(row, claim), status) << claim;
    EXPECT_EQ(remove(spare, "mine"), 200) << "a key names one delete of one row";
    // A known key does not make a delete succeed for a row that was never there.
    EXPECT_EQ(remove("GiftCode/nothing", "mine"), 404);

    // The old server is gone before the new one opens the same file, so the second can know of the
    // delete from the database alone.
    server.reset();
    std::string error;
    server = cloud::Server::start({.databaseFile = file, .applicationId = "id", .applicationKey = "key"}, error);
    EXPECT_EQ(remove(row, "mine"), 200) << "the note outlives the server";
    EXPECT_EQ(remove(row, "yours"), 404);
}

TEST_F(CloudServerTest, ADeletesKeyIsKeptAsItWasSentOrRefusedWithTheRowLeft)
{
    const std::string app = "X-AVOSCloud-Application-Id: id\r\nX-AVOSCloud-Application-Key: key\r\n";
    const auto keyed = [&](const std::string& key) { return app + "Idempotency-Key: " + key + "\r\n"; };
    // Leaves out the usual application key so that the line under test is the one place where it
    // stands. A server that read such a line leniently would let the delete through.
    const auto appKeyed = [](const std::string& appKeyLine) {
        return "X-AVOSCloud-Application-Id: id\r\n" + appKeyLine + "\r\nIdempotency-Key: k\r\n";
    };
    // Keys are compared byte for byte: "%41" is kept as it stands, so "A" is another key, and so
    // is "c0de", the beginning of a longer one. The key with "!" and "~" has 64 characters, the
    // most allowed, and ends in the first and last printable ASCII characters after the space.
    const struct {
        std::string sent; ///< the header lines
        int status;
        /// For a key that is kept: sent again with `again` it is answered alike, and with `other` 404.
        std::string again{}, other{};
    } cases[] = {
        // The game's own, as its HTTP client sends it.
        {"Accept: */*\r\nContent-Type: application/json\r\n" + keyed("c0de-4x7q"), 200, "c0de-4x7q", "c0de"},
        {keyed("%00abc"), 200, "%00abc"},
        {keyed("%41"), 200, "%41", "A"},
        {keyed("!" + std::string(62, 'k') + "~"), 200, "!" + std::string(62, 'k') + "~"},
        {app + "Idempotency-Key:bare\r\n", 200, "bare"},
        {keyed(" \tpadded\t "), 200, "padded"}, // the blanks around a value are HTTP's, not the key's
        {keyed("a z"), 400},                    // but one inside is the key's, and a way there may fold or trim it
        {keyed(""), 400},
        {keyed("   "), 400},
        {keyed("a\x01z"), 400},
        {keyed("a\x7fz"), 400},
        {keyed("caf\xc3\xa9"), 400},
        {keyed("a\r\n z"), 400}, // folded: the key sent is "a z"
        {keyed(std::string(65, 'k')), 400},
        {keyed("twice") + "idempotency-key: twice\r\n", 400},
        // Heads that HTTP/1.1 forbids a server to take, which the library would read otherwise than HTTP.
        {app + "Idempotency-Key : k\r\n", 400},
        {app + "Idempotency-Key\t: k\r\n", 400},
        {appKeyed("X-AVOSCloud-Application-Key : key"), 400},
        {appKeyed("X-AVOSCloud-Application-Key\t: key"), 400},
        {app + "Idempotency-Key: k\n", 400},
        {appKeyed("X-AVOSCloud-Application-Key: key\r\n more"), 400},
        {appKeyed("X-AVOSCloud-Application-Key: key" + std::string(1, '\0') + "more"), 400},
        {app + "Accept: */*\r\n\tmore\r\nIdempotency-Key: k\r\n", 400},
        {app + "Accept: a\rb\r\nIdempotency-Key: k\r\n", 400},
    };
    cloud::Store store(file);
    for (int number = 0; const auto& [sent, status, again, other] : cases) {
        const std::string shown = testing::PrintToString(sent);
        // A code and so a row of its own for each case, as the keys repeat between cases and a
        // note is tied to its row.
        const std::string code = "CODE" + std::to_string(++number);
        ASSERT_EQ(cloud::addGiftCode(store, {code, 7, 0, 30}), "");
        const std::string row = giftCodeRow(code);
        const Answer answer = removeWith(row, sent);
        EXPECT_EQ(answer.status, status) << shown;
        if (status != 200) {
            EXPECT_TRUE(answer.body.contains("error")) << shown;
            // Had the refused delete been carried out, with whatever key, this one would find no row.
            for (int repeat = 0; repeat < 2; ++repeat)
                EXPECT_EQ(removeWith(row, keyed("proper")).status, 200) << shown << ": the row was left";
            // The row was deleted under "proper", and without that key it counts as missing.
            EXPECT_EQ(removeWith(row, app).status, 404) << shown;
            continue;
        }
        EXPECT_EQ(removeWith(row, keyed(again)).status, 200) << shown;
        EXPECT_EQ(removeWith(row, app).status, 404) << shown << ": the first delete had a key";
        if (!other.empty()) {
            // The note must hold the key that was sent, not a decoded or shortened form that
            // another key would match.
            EXPECT_EQ(removeWith(row, keyed(other)).status, 404) << shown;
        }
    }
}

TEST_F(CloudServerTest, ARequestNotReadWholeIsAnsweredAsHttpSaysAndNeverAsARefusal)
{
    {
        cloud::Store store(file);
        for (const char* code : {"RESENT", "FIRST"})
            ASSERT_EQ(cloud::addGiftCode(store, {code, 7, 0, 30}), "");
    }
    const std::string resent = giftCodeRow("RESENT"), first = giftCodeRow("FIRST");
    const std::string player = "Player/" + addPlayer({{"Name", "a"}});
    const std::string app = "X-AVOSCloud-Application-Id: id\r\nX-AVOSCloud-Application-Key: key\r\n";
    const auto request = [&](const std::string& line, const std::string& headerLines, const std::string& body = "") {
        return line + " HTTP/1.1\r\n" + app + headerLines + "\r\n" + body;
    };
    const auto deleting = [&](const std::string& row) {
        return request("DELETE /1.1/classes/" + row, "Idempotency-Key: mine\r\n");
    };
    const auto renaming = [&](const std::string& headerLines, const std::string& name) {
        const std::string body = json{{"Name", name}}.dump();
        return request("PUT /1.1/classes/" + player,
                       headerLines + "Content-Length: " + std::to_string(body.size()) + "\r\n", body);
    };
    // A line takes 11 bytes beyond its padding. Seventeen of 4000 make 68187, above 65536 though
    // each is short enough by itself, while a single one of 8200 exceeds 8192.
    const auto lines = [](int count, std::size_t length) {
        std::string all;
        for (int line = 0; line < count; ++line)
            all += "Padding: " + std::string(length, 'p') + "\r\n";
        return all;
    };
    // The two pieces go out with the pause between them, so everything from `at` on comes late.
    const auto cutAt = [](const std::string& whole, std::size_t at) {
        return std::vector{whole.substr(0, at), whole.substr(at)};
    };
    // Done first, so that a late repeat below concerns a delete already carried out. It must get
    // 408 and not 404, which would read as though the code had been used by someone else.
    ASSERT_EQ(exchange({deleting(resent)}).status, 200) << "carried out, and its answer lost";

    // The body case stays below each single limit: thirteen lines make 52143 bytes and the body
    // 14011, together 66154, just over 65536. The head that was cut off gets no answer, as its
    // sender has closed its side.
    const struct {
        const char* what;
        std::vector<std::string> parts;
        int status; ///< none for no answer
    } cases[] = {
        {"the delete sent again, its head late", cutAt(deleting(resent), deleting(resent).find("Idempotency")), 408},
        {"a first delete, its head late", cutAt(deleting(first), deleting(first).find("Idempotency")), 408},
        {"a first delete, its request line late", cutAt(deleting(first), 20), 408},
        {"a body late", cutAt(renaming("", "b"), renaming("", "b").size() - 3), 408},
        {"a head of more than 64 KiB", {request("GET /1.1/classes/Player", lines(17, 4000))}, 431},
        {"a header line of more than 8 KiB", {request("GET /1.1/classes/Player", lines(1, 8200))}, 431},
        {"a request line of more than 64 KiB",
         {request("GET /1.1/classes/Player?" + std::string(70000, 'a'), "")},
         414},
        {"a body beyond 64 KiB in all", {renaming(lines(13, 4000), std::string(14000, 'c'))}, 413},
        {"a head that its caller cut off", {deleting(first).substr(0, 80)}, 0},
    };
    // At once, as each one that is late waits out the time that a connection has.
    std::vector<Answer> answers(std::size(cases));
    {
        // Each thread writes an element of its own in a vector that is not resized, so no lock is
        // needed. Leaving the block joins them before the answers are read. The pause of 5.5
        // seconds is there to outlast the server's patience and affects the cases of two parts
        // alone.
        std::vector<std::jthread> callers;
        for (std::size_t number = 0; number < std::size(cases); ++number)
            callers.emplace_back(
                [&, number] { answers[number] = exchange(cases[number].parts, std::chrono::milliseconds(5500)); });
    }
    for (std::size_t number = 0; number < std::size(cases); ++number) {
        const int status = cases[number].status;
        EXPECT_EQ(answers[number].status, status) << cases[number].what;
        if (status != 0) {
            // The body repeats the status as "code", so a caller that sees the JSON alone can tell
            // a late request from a refusal.
            EXPECT_TRUE(answers[number].body["code"] == status && answers[number].body.contains("error"))
                << cases[number].what;
        }
    }

    EXPECT_EQ(names(""), "a") << "nothing that was not read whole was carried out";
    EXPECT_EQ(exchange({deleting(first)}).status, 200) << "the code is paid once, when its delete arrives whole";
    EXPECT_EQ(exchange({deleting(resent)}).status, 200);
    // Without the key the row is missing, so the 200 above came from a delete that was carried
    // out.
    EXPECT_EQ(removeWith(first, app).status, 404);
}

TEST(GiftCardTest, TheBackEndAcceptsExactlyTheCardsThatTheGameHas)
{
    using vexmoor::Unit;
    // One counter runs through every combination: camp from -1 to 4, index from -1 to 7, stars
    // from 0 to 6. Number 100 gives camp 100 % 6 - 1 = 3, index 16 % 9 - 1 = 6 and 100 / 54 = 1
    // star. The ranges reach past the valid ones on purpose.
    for (int number = 0; number < 6 * 9 * 7; ++number) {
        const int camp = number % 6 - 1, index = number / 6 % 9 - 1, stars = number / 54;
        const vexmoor::UnitKind kind{static_cast<vexmoor::UnitCamp>(camp), index};
        // The order matters: the kind is checked before it is used as an index for its highest
        // number of stars.
        const bool exists = kind.isValid() && stars >= 1 && stars <= Unit::UNIT_MAX_STAR[kind];
        // The level is the top byte of the packed card. 127 << 24 still fits a signed 32-bit
        // number and 128 << 24 does not, hence the cap. For a card that does not exist, level 1
        // makes sure that the level is not the reason for the refusal.
        const int highest = exists ? std::min(Unit::UNIT_LEVEL_CONSTRANS_BY_STARS[stars - 1], 127) : 1;
        EXPECT_EQ(cloud::whyNotPayable({camp, index, stars, highest}).empty(), exists) << camp << index << stars;
        EXPECT_NE(cloud::whyNotPayable({camp, index, stars, highest + 1}), "");
    }
}

TEST(GiftCardTest, TheGamePaysExactlyTheRewardsThatAddGiftCodeWrites)
{
    // The game meets rows written by hand too, and must take from them no reward that the command would refuse.
    TemporaryFolder folder;
    cloud::Store store(folder.path() + "/cloud.db");
    const cloud::Table& table = cloud::tables::GIFT_CODE;
    // The field's position in the table, used below as the index of its value in a row.
    const auto typeColumn = table.findField("Type") - table.fields.data();
    int number = 0;
    // Builds the reward text independently of the command and asks both sides about it. Each call
    // uses a new code, so a refusal cannot come from a duplicate.
    const auto expectAgreement = [&](int coins, int diamonds, std::optional<cloud::GiftCard> card) {
        // The level is widened before the shift, as 128 << 24 is 2147483648, one more than a
        // 32-bit `int` holds. Such a card has to be written down correctly for both sides to
        // refuse it.
        const std::int64_t packed =
            card ? card->camp | card->kind << 8 | card->stars << 16 | std::int64_t{card->level} << 24 : 0;
        const std::string reward =
            std::to_string(coins) + "," + std::to_string(diamonds) + "," + std::to_string(packed);
        const std::string code = "C" + std::to_string(++number);
        const bool added = cloud::addGiftCode(store, {code, 7, coins, diamonds, card}).empty();
        EXPECT_EQ(vexmoor::SettingLayer::canPayGift(reward), added) << reward;
        const cloud::Query byCode{.conditions = {{table.findField("Code"), cloud::Query::Relation::Equal, code}}};
        // Runs zero times for a refused gift. For an accepted one, the text in the row must be the
        // one that the game was asked about.
        for (const cloud::Row& row : store.find(table, byCode))
            EXPECT_EQ(std::get<std::string>(row[typeColumn]), reward) << "as the game reads it";
    };
    // Covers the empty gift, each currency alone at its smallest amount, and both at the largest
    // that an `int` holds.
    for (const auto& [coins, diamonds] : {std::pair(0, 0), {1, 0}, {0, 1}, {INT_MAX, INT_MAX}})
        expectAgreement(coins, diamonds, std::nullopt);
    for (const vexmoor::UnitKind kind : vexmoor::Kinds::ALL) {
        const int camp = static_cast<int>(kind.camp);
        for (const int stars : {0, 1, 2, 3, 4, 5, 6, 9, 255}) {
            // The table of highest levels is read for 1 to 5 stars only, positions 0 to 4; other
            // numbers of stars get 1 in its place.
            const int cap = stars >= 1 && stars <= 5 ? vexmoor::Unit::UNIT_LEVEL_CONSTRANS_BY_STARS[stars - 1] : 1;
            // The values surround both limits, that of the stars and that of the packed byte. Some
            // coincide when the cap is 1, which only repeats a check.
            for (const int level : {0, 1, cap, cap + 1, 127, 128})
                expectAgreement(0, 0, cloud::GiftCard{camp, kind.index, stars, level});
        }
    }
    expectAgreement(0, 0, cloud::GiftCard{1, 6, 1, 1}); // a kind that the camp does not have
}

} // namespace
