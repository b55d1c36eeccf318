#include "game/GameTest.h"

#include "engine/core/Clock.h"
#include "engine/storage/Settings.h"
#include "game/battle/units/Unit.h"
#include "game/net/CloudConfig.h"
#include "game/util/Util.h"

#include <httplib.h>
#include <nlohmann/json.hpp>

#include <climits>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <ranges>
#include <thread>
#include <tuple>

namespace vexmoor {
namespace {

using Json = nlohmann::json;
using testing::AllOf;
using testing::ElementsAre;
using testing::Ge;
using testing::Le;

struct Client : Networker {};

/// While it lives, no save reaches the data folder, as on a full disk: the file that a save is written to first cannot
/// be made.
class FullDisk {
public:
    explicit FullDisk(const TemporaryFolder& folder) : staging(folder.path() + "/settings.json.new")
    {
        std::filesystem::create_directory(staging);
        std::ofstream(staging / "in the way");
    }
    ~FullDisk() { std::filesystem::remove_all(staging); }
    FullDisk(const FullDisk&) = delete;
    FullDisk& operator=(const FullDisk&) = delete;

private:
    std::filesystem::path staging;
};

/// The client against a server on loopback that notes each request and gives the reply that the test has set.
class NetworkerTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const auto answer = [this](const httplib::Request& request, httplib::Response& response) {
            const std::lock_guard lock(mutex);
            requests.push_back(request);
            const auto own = replies.find(request.method);
            const auto& [body, code] = own == replies.end() ? replies.at("") : own->second;
            response.status = code;
            response.set_content(body, "application/json");
        };
        server.Get(".*", answer).Post(".*", answer).Put(".*", answer).Delete(".*", answer);
        server.set_tcp_nodelay(true).set_keep_alive_max_count(1);
        const int port = server.bind_to_any_port("127.0.0.1");
        listener = std::thread([this] { server.listen_after_bind(); });
        while (!server.is_running())
            std::this_thread::yield();
        CloudConfig::set(
            {.url = "http://127.0.0.1:" + std::to_string(port), .applicationId = "id", .applicationKey = "key"});
    }

    void TearDown() override
    {
        CloudConfig::set({});
        GameTest::TearDown();
        server.stop();
        listener.join();
    }

    /// What the server answers from now on: to requests of that method, or with none given to every request.
    void answerWith(std::string body, int code = 200, const std::string& method = "")
    {
        const std::lock_guard lock(mutex);
        if (method.empty())
            replies.clear();
        replies[method] = {std::move(body), code};
    }
    void answerWithRows(const Json& rows) { answerWith(Json{{"results", rows}}.dump()); }

    /// Lets the request finish, and returns it as it was on the wire.
    std::string sent()
    {
        step();
        const std::lock_guard lock(mutex);
        const httplib::Request& last = requests.back();
        return last.method + " " + last.target + (last.body.empty() ? "" : " " + last.body);
    }

    static bool isWaiting() { return std::ranges::count(textsIn(scene()), "正在连接网络...") > 0; }
    /// A start's login may be answered after the delete that it sends, so deletes are looked for among the requests.
    auto deletesSent() const { return std::ranges::count(requests, std::string("DELETE"), &httplib::Request::method); }
    /// Looks up a gift code that the back end has as this row, and whose delete it carries out: what was reported.
    std::optional<Networker::GiftCodeResult> exchangeRow(const Json& row)
    {
        answerWithRows(Json::array({row}));
        answerWith("{}", 200, "DELETE");
        std::optional<Networker::GiftCodeResult> reported;
        client.exchangeGiftCode(
            "CODE",
            [&](bool, void* data) {
                if (data)
                    reported = *static_cast<Networker::GiftCodeResult*>(data);
            },
            scene());
        step(3);
        return reported;
    }

    /// A time as the back end writes its dates.
    static std::string backEndDate(std::int64_t seconds) { return Networker::formatCloudDate(seconds); }

    static std::string cloudCard(int position, int camp, int index, int stars, int level)
    {
        return std::to_string(position << 3 | camp << 6 | index << 10 | stars << 14 | level << 18);
    }

    Client client;
    std::vector<bool> outcomes;
    const Networker::CloudCallback note = [this](bool ok, void*) { outcomes.push_back(ok); };
    std::vector<httplib::Request> requests;

private:
    httplib::Server server;
    std::thread listener;
    std::mutex mutex;
    std::map<std::string, std::pair<std::string, int>> replies{{"", {"{}", 200}}};
};

TEST_F(NetworkerTest, CommandsOnThePlayersRow)
{
    player().Name = "ab";
    player().LV = 7;
    own(Kinds::SwordMan)->m_nPvPSlot = 1;
    own(Kinds::SwordMan)->m_nPvPSlot = 2;
    answerWith(R"({"objectId":"r1"})");
    client.createPlayer(player().CardInBox, 99, note, nullptr);
    EXPECT_EQ(sent(), R"(POST /1.1/classes/Player {"Name":"YWIA","LV":7,"Score":0,"GearScore":99,)"
                      R"("Team":"278537,278546","Version":1,"OS":1})");
    client.sendPvPResult(player().CardInBox, Networker::PVP_LOSE, note, nullptr);
    EXPECT_EQ(sent(), R"(PUT /1.1/classes/Player/r1 {"Score":{"__op":"Increment","amount":5},)"
                      R"("Team":"278537,278546","LV":7,"GearScore":1000})");
    client.updateName("eA==", note, nullptr);
    EXPECT_EQ(sent(), R"(PUT /1.1/classes/Player/r1 {"Name":"eA=="})");
    player().ID = "../Login/x?y";
    client.sendSurviveTime(61, note, nullptr);
    EXPECT_EQ(sent(), R"(PUT /1.1/classes/Player/%2E%2E%2FLogin%2Fx%3Fy {"SurviveTime":61})");
    EXPECT_THAT(outcomes, ElementsAre(true, true, true, true));

    player().LV = 221;
    client.sendPvPResult(player().CardInBox, Networker::PVP_WIN, note, scene());
    EXPECT_FALSE(isWaiting());
    step();
    EXPECT_EQ(requests.size(), 4u);
}

TEST_F(NetworkerTest, RankQueries)
{
    player().Score = 25;
    client.getPvPRank(note, nullptr);
    EXPECT_EQ(sent(), "GET /1.1/classes/Player?order=-Score,-GearScore&&"
                      "where=%7B%22Score%22%3A%7B%22%24gt%22%3A25%7D%7D&&count=1&&limit=0");
    // Once the player has a row of its own, that row does not count, whatever it holds.
    player().ID = "r1";
    player().NoEndTrialBestTime = 70;
    client.getSurviveRank(note, nullptr);
    step();
    EXPECT_EQ(requests.back().get_param_value("where"), R"({"SurviveTime":{"$gt":70},"objectId":{"$ne":"r1"}})");
    EXPECT_EQ(requests.back().get_header_value("Content-Type"), "application/json");
    EXPECT_EQ(requests.back().get_header_value("X-AVOSCloud-Application-Id"), "id");
    EXPECT_EQ(requests.back().get_header_value("X-AVOSCloud-Application-Key"), "key");
    client.getSurviveRankList(note, nullptr);
    EXPECT_EQ(sent(), "GET /1.1/classes/Player?order=-SurviveTime,-GearScore&&limit=100");

    client.getTotalRankList(note, nullptr);
    step();
    Clock::advance(3600); // the week ends when the total list came
    client.getWeeklyRankList(note, nullptr);
    EXPECT_THAT(sent(), testing::EndsWith("&&order=-Score&&limit=100"));
    EXPECT_EQ(requests.back().get_param_value("where"),
              R"({"updatedAt":{"$lte":{"__type":"Date","iso":"2025-01-15T12:00:00.111Z"},)"
              R"("$gte":{"__type":"Date","iso":"2025-01-08T12:00:00.111Z"}}})");
}

TEST_F(NetworkerTest, ThePanelStaysFromACountToTheEndOfItsList)
{
    answerWith(R"({"count":3})");
    int rank = 0;
    client.getPvPRank([&](bool, void* count) { rank = *static_cast<int*>(count); }, scene());
    EXPECT_TRUE(BackkeyInterface::s_bBackkeyHandled);
    step();
    EXPECT_EQ(rank, 4) << "behind the three who are better";
    EXPECT_TRUE(isWaiting());

    answerWithRows({{{"Name", Util::encodeText("a\n\xFF" + std::string(500, 'x'))}, {"Score", -4}, {"Team", "256,192"}},
                    {{"LV", 9}}});
    client.getTotalRankList(note, scene());
    step();
    EXPECT_FALSE(isWaiting());
    EXPECT_FALSE(BackkeyInterface::s_bBackkeyHandled);

    answerWithRows(Json::array());
    client.getTotalRankList(note, scene());
    step();
    const std::vector<People>& list = player().m_vTotalRankList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_EQ(list[0].Name, "a ?" + std::string(People::MAX_NAME_CHARACTERS - 3, 'x')) << "as long as the name box";
    EXPECT_EQ(list[0].Score, 0);
    EXPECT_EQ(list[0].LeaderCamp, UnitCamp::Chariot);
    EXPECT_EQ((UnitKind{list[1].LeaderCamp, list[1].LeaderKind}), Kinds::Samurai);
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(NetworkerTest, AFailureOfAnySortIsReportedAndChangesNothing)
{
    player().ID = player().LoginID = "kept";
    player().LoginCounter = 9;
    const std::string before = player().Serialize();
    const auto expectFailure = [&](auto send) {
        outcomes.clear();
        send();
        step();
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_FALSE(isWaiting() || BackkeyInterface::s_bBackkeyHandled || player().m_bNewLoginDay);
        EXPECT_EQ(player().Serialize(), before);
    };
    const auto login = [&] { client.cloudLogin(note, scene()); };
    const auto enrol = [&] { client.createPlayer({}, 0, note, scene()); };
    const auto count = [&] { client.getSurviveRank(note, scene()); };
    const auto rename = [&] { client.updateName("eA==", note, scene()); };

    answerWith("{}");
    expectFailure(login);
    expectFailure(enrol);
    for (const auto& [body, code] : {std::pair{"<html>Sign in to Wi-Fi</html>", 200},
                                     {"", 200},
                                     {R"({"objectId":"x"})", 500},
                                     {R"({"code":403,"error":"no"})", 403},
                                     {"<html>Not Found</html>", 404}}) {
        answerWith(body, code);
        expectFailure(login);
        expectFailure(enrol);
        expectFailure(count);
        expectFailure(rename);
    }
    CloudConfig::set({});
    expectFailure(count);
    expectFailure(login);
    expectFailure(rename);
}

TEST_F(NetworkerTest, ALostLoginRowIsMadeAgainAndTheStreakGoesOn)
{
    player().LoginID = "lost";
    player().LoginCounter = 15;
    player().LoginTime = 1451521800; // 2015-12-31 00:30 UTC
    answerWith(R"({"code":404,"error":"no such row"})", 404, "PUT");
    answerWith(R"({"objectId":"new","createdAt":"2016-01-01T08:00:00.000Z"})", 200, "POST");
    client.cloudLogin(note, scene());
    step(); // the row that is not there, and then a new one
    EXPECT_EQ(sent(), R"(POST /1.1/classes/Login {"Counter":15})");
    EXPECT_EQ(requests.front().method + " " + requests.front().target, "PUT /1.1/classes/Login/lost");
    EXPECT_THAT(outcomes, ElementsAre(true));
    EXPECT_EQ(std::tuple(player().LoginID, player().LoginCounter, player().m_bNewLoginDay), std::tuple("new", 1, true));
    EXPECT_FALSE(isWaiting() || BackkeyInterface::s_bBackkeyHandled);

    // On the day of the last login the new row counts no day.
    player().LoginID = "lost again";
    player().m_bNewLoginDay = false;
    answerWith(R"({"objectId":"newer","createdAt":"2016-01-01T23:00:00.000Z"})", 200, "POST");
    client.cloudLogin(note, nullptr);
    step(2);
    EXPECT_EQ(std::tuple(player().LoginID, player().LoginCounter, player().m_bNewLoginDay),
              std::tuple("newer", 1, false));

    // Where the class itself is missing, the first login's failure is the end of it.
    answerWith(R"({"code":404,"error":"no such class"})", 404);
    client.cloudLogin(note, nullptr);
    step(2);
    EXPECT_EQ(requests.size(), 6u);
    EXPECT_THAT(outcomes, ElementsAre(true, true, false));
}

TEST_F(NetworkerTest, ALostPlayerRowIsForgottenAndTheNextRegistrationCarriesTheScores)
{
    const std::function<void()> sends[]{
        [&] { client.sendPvPResult(player().CardInBox, Networker::PVP_WIN, note, scene()); },
        [&] { client.updateName("eA==", note, nullptr); },
        [&] { client.sendSurviveTime(61, note, nullptr); },
    };
    answerWith(R"({"code":404,"error":"no such row"})", 404);
    for (const auto& send : sends) {
        player().ID = "lost";
        player().Score = 35;
        player().NoEndTrialBestTime = 61;
        player().save2Flash();
        outcomes.clear();
        send();
        step();
        EXPECT_THAT(outcomes, ElementsAre(false));
        EXPECT_FALSE(isWaiting());
        restart();
        EXPECT_EQ(std::pair(player().ID, player().Score), std::pair(std::string(), 35));
        step(); // the login that every start sends
    }

    answerWith(R"({"objectId":"r2"})");
    client.createPlayer({}, 99, note, nullptr);
    EXPECT_EQ(sent(), R"(POST /1.1/classes/Player {"Name":")" + Util::encodeText(player().Name) +
                          R"(","LV":1,"Score":35,"GearScore":99,"Team":"","Version":1,"OS":1,"SurviveTime":61})");
    EXPECT_EQ(player().ID, "r2");
}

TEST_F(NetworkerTest, AnAnswerStoresItsOwnChangeAloneWhileAScreenHoldsAStepHalfDone)
{
    struct Case {
        const char* answer;
        std::string body;
        int status;
        std::function<void()> send;
        std::function<bool()> isStored;
    };
    const Case cases[]{
        {"the first login", R"({"objectId":"L","createdAt":"2025-01-15T12:00:00.000Z"})", 200,
         [&] { client.cloudLogin(note, nullptr); },
         [] { return std::pair(player().LoginID, player().LoginCounter) == std::pair(std::string("L"), 1); }},
        {"a registration", R"({"objectId":"r1"})", 200, [&] { client.createPlayer({}, 0, note, nullptr); },
         [] { return player().ID == "r1"; }},
        {"a row that is gone", R"({"code":404,"error":"no such row"})", 404,
         [&] { client.sendSurviveTime(61, note, nullptr); }, [] { return player().ID.empty(); }},
        {"a rename", "{}", 200, [] { MainMenuScene::s_ptrMainMenu->renamePlayer("新名"); },
         [] { return player().Name == "新名"; }},
    };
    own(Kinds::SwordMan);
    for (const auto& [answer, body, status, send, isStored] : cases) {
        SCOPED_TRACE(answer);
        player().LoginID.clear();
        player().LoginCounter = 0;
        player().ID = "row";
        player().Name = "旧名";
        player().save2Flash();
        makeTown();
        player().CardInBox[0]->m_nStorySlot = 1; // a team being picked, which its screen stores at its own step
        answerWith(body, status);
        send();
        step(2);
        show(Scene::create());
        restart();
        EXPECT_TRUE(isStored());
        EXPECT_EQ(player().CardInBox[0]->m_nStorySlot, 0);
    }
}

TEST_F(NetworkerTest, AReplyForASenderOrNodeThatHasGoneIsDropped)
{
    std::make_unique<Client>()->updateName("x", note, scene());
    step();
    EXPECT_FALSE(isWaiting() || BackkeyInterface::s_bBackkeyHandled);

    client.updateName("x", note, Node::create());
    Ref::drainReleasePool();
    step();
    EXPECT_FALSE(BackkeyInterface::s_bBackkeyHandled);
    EXPECT_THAT(outcomes, testing::IsEmpty());
}

TEST_F(NetworkerTest, TheOpponentIsSoughtBelowOrAboveTheTeam)
{
    const auto bound = [&](Networker::PvPResult predicted, const char* comparison, const char* ending) {
        client.getPvPEnemyFromCloud(predicted, 1000, note, nullptr);
        EXPECT_THAT(sent(), testing::EndsWith(ending));
        return Json::parse(requests.back().get_param_value("where"))["GearScore"][comparison].get<int>();
    };
    EXPECT_THAT(bound(Networker::PVP_WIN, "$lte", "&&order=-GearScore&&limit=1"), AllOf(Ge(800), Le(999)));
    EXPECT_THAT(bound(Networker::PVP_LOSE, "$gte", "&&order=GearScore&&limit=1"), AllOf(Ge(1200), Le(1400)));
    EXPECT_THAT(outcomes, ElementsAre(false, false)) << "no row, and no team to mirror";
}

TEST_F(NetworkerTest, AForgedTeamIsMadeFitToFight)
{
    std::string team = cloudCard(7, 1, 2, 15, 511) + "," + cloudCard(2, 9, 0, 1, 1) + "," + cloudCard(1, 0, 0, 0, 0);
    for (int i = 0; i < 20; ++i)
        team += "," + cloudCard(4, 0, 0, 1, 1);
    answerWithRows({{{"Team", team}, {"LV", 12}, {"Name", Util::encodeText("对手")}}});
    client.getPvPEnemyFromCloud(Networker::PVP_WIN, 1000, note, nullptr);
    step();

    std::vector<int> places;
    for (const Card* card : player().m_lEnemyCards)
        places.push_back(card->m_nPvPPosition);
    ASSERT_THAT(places, ElementsAre(2, 1, 4, 3, 5, 6));
    EXPECT_EQ(std::pair(player().m_lEnemyCards[0]->m_nStars, player().m_lEnemyCards[0]->m_nLevel), std::pair(5, 220));
    EXPECT_EQ(player().m_strEnemyName, "对手");
    EXPECT_EQ(player().m_nEnemyLevel, 12);
}

TEST_F(NetworkerTest, ARowWithoutAValidCardGivesAMirrorOfTheOwnTeam)
{
    own(Kinds::Archer, 20, 3)->m_nPvPSlot = 2;
    own(Kinds::Militia);
    own(Kinds::Knight, 9)->m_nPvPSlot = 1;
    answerWithRows({{{"Team", cloudCard(1, 1, 6, 1, 1)}, {"LV", 99}}});
    client.getPvPEnemyFromCloud(Networker::PVP_LOSE, 1000, note, nullptr);
    step();

    const CardList& enemies = player().m_lEnemyCards;
    ASSERT_EQ(enemies.size(), 2u);
    EXPECT_EQ(enemies[0]->getKind(), Kinds::Knight);
    EXPECT_TRUE(enemies[1]->isEnemy());
    EXPECT_EQ(enemies[1]->m_nLevel, 20);
    EXPECT_EQ(enemies[0]->m_nPvPPosition * enemies[1]->m_nPvPPosition, 2);
    EXPECT_LE(player().m_nEnemyLevel, 6);
    EXPECT_THAT(outcomes, ElementsAre(true));
}

TEST_F(NetworkerTest, TheServersDateDrivesTheSignInDays)
{
    answerWith(R"({"objectId":"L","createdAt":"2015-12-31T00:30:59.999Z"})");
    client.cloudLogin(note, nullptr);
    EXPECT_EQ(sent(), R"(POST /1.1/classes/Login {"Counter":0})");
    EXPECT_EQ(player().LoginTime, 1451521800);
    EXPECT_TRUE(player().m_bNewLoginDay && player().SignInOwed);

    player().LoginCounter = 14;
    const std::tuple<const char*, bool, int> logins[]{{"2015-12-31T23:59:00.000Z", false, 14},
                                                      {"2016-01-01T00:00:00.000Z", true, 15},
                                                      {"garbage", false, 15},
                                                      {"2015-12-31T00:00:00.000Z", false, 15},
                                                      {"2016-03-04T05:06:07.890Z", true, 1}};
    for (const auto& [date, newDay, counter] : logins) {
        player().m_bNewLoginDay = player().SignInOwed = false; // each day claimed before the next login
        answerWith(Json{{"updatedAt", date}}.dump());
        client.cloudLogin(note, nullptr);
        EXPECT_THAT(sent(), testing::StartsWith("PUT /1.1/classes/Login/L "));
        EXPECT_EQ(std::tuple(player().m_bNewLoginDay, player().SignInOwed, player().LoginCounter),
                  std::tuple(newDay, newDay, counter))
            << date;
    }
}

TEST_F(NetworkerTest, ADayLeftUnclaimedIsStillTheDayToClaimAtALaterLogin)
{
    player().LoginID = "L";
    player().LoginCounter = 2;
    player().LoginTime = 1736942400; // 2025-01-15 12:00 UTC
    player().SignInOwed = true;
    const auto login = [&](const char* date) {
        player().m_bNewLoginDay = false;
        answerWith(Json{{"updatedAt", date}}.dump());
        client.cloudLogin(note, nullptr);
        step();
        return std::tuple(player().m_bNewLoginDay, player().LoginCounter, player().SignInOwed);
    };
    EXPECT_EQ(login("2025-01-17T09:00:00.000Z"), std::tuple(true, 2, true)) << "two days on, day 2 is still owed";
    EXPECT_EQ(login("2025-01-17T23:00:00.000Z"), std::tuple(false, 2, true));
    player().SignInOwed = false; // claimed
    EXPECT_EQ(login("2025-01-17T23:30:00.000Z"), std::tuple(false, 2, false))
        << "no second day on the day of the claim";
    EXPECT_EQ(login("2025-01-18T00:00:00.000Z"), std::tuple(true, 3, true));
}

TEST_F(NetworkerTest, AnOwedDayPaysOnceWhicheverComesFirstTheLoginsAnswerOrTheClaim)
{
    enum When {
        BEFORE_THE_CLAIM,
        WHILE_THE_SIGN_IN_IS_OPEN,
        AFTER_CLOSING_IT,
        IN_A_BATTLE,
        AT_A_LATER_START,
        AFTER_A_CLAIM_ON_A_CLOCK_AHEAD
    };
    constexpr const char* WHEN[]{"before the claim",
                                 "after the claim, the sign-in still open",
                                 "after closing it",
                                 "in a battle",
                                 "at a later start, the first start's answer never having come",
                                 "after a claim made with the clock a year ahead, and the clock set right"};
    constexpr int HOUR = 3600, DAY = 24 * HOUR, YEAR = 365 * DAY;
    constexpr std::int64_t TWO_DAYS_ON = 1737072000; // 2025-01-17 00:00 UTC, on the back end's clock
    constexpr int DAY_2_DIAMONDS = 68, DAY_3_COINS = 1888;
    struct Offset {
        int deviceAhead, startHour; ///< the device's clock against the back end's, and the back end's hour of the start
    };
    constexpr Offset OFFSETS[]{{0, 9}, {3 * HOUR, 22}, {-3 * HOUR, 1}, {48 * HOUR, 10}, {-48 * HOUR, 10}};
    const auto answer = [&] {
        client.cloudLogin(note, nullptr);
        step();
    };
    own(Kinds::SwordMan);
    for (const auto [deviceAhead, startHour] : OFFSETS) {
        for (const When when : {BEFORE_THE_CLAIM, WHILE_THE_SIGN_IN_IS_OPEN, AFTER_CLOSING_IT, IN_A_BATTLE,
                                AT_A_LATER_START, AFTER_A_CLAIM_ON_A_CLOCK_AHEAD}) {
            SCOPED_TRACE(testing::Message()
                         << "the login answered " << WHEN[when] << ", the device " << deviceAhead / HOUR << " h ahead");
            // Day 2 began two days ago, was left unclaimed, and is still owed.
            const std::int64_t backEnd = TWO_DAYS_ON + startHour * HOUR;
            Clock::makeVirtual(backEnd + deviceAhead);
            player().LoginID = "L";
            player().LoginCounter = 2;
            player().LoginTime = backEnd - 2 * DAY;
            player().SignInOwed = true;
            player().updateDiamond(-player().getDiamond());
            player().updateCoin(-player().getCoin());
            player().save2Flash();
            answerWith("{}", 500); // a new run, whose own login goes unanswered
            restart();
            step();
            answerWith(Json{{"updatedAt", backEndDate(backEnd)}}.dump());

            if (when == BEFORE_THE_CLAIM)
                answer();
            if (when == AFTER_A_CLAIM_ON_A_CLOCK_AHEAD)
                Clock::advance(YEAR);
            MainMenuScene* town = makeTown();
            ASSERT_TRUE(town->m_ptrSignInLayer.isOpen());
            Layer* signIn = town->m_ptrSignInLayer.layer();
            if (when == WHILE_THE_SIGN_IN_IS_OPEN) {
                tap(Screen::find(signIn, "Button_day_2"));
                step(30);
                tap(Screen::find(signIn, "Button_ok")); // the reward's dialog
                step(30);
                answer();
            }
            tap(Screen::find(signIn, "Button_close"));
            step(30);
            if (when == AFTER_CLOSING_IT) {
                answer();
            } else if (when == IN_A_BATTLE) {
                show(Scene::create()); // the battle's, where there is no town
                answer();
            } else if (when == AT_A_LATER_START) { // the first start's answer never came
                Clock::advance(HOUR / 2);
                answerWith(Json{{"updatedAt", backEndDate(backEnd + HOUR / 2)}}.dump());
                restart();
                step();
            } else if (when == AFTER_A_CLAIM_ON_A_CLOCK_AHEAD) {
                Clock::advance(-YEAR);
                answer();
            }
            EXPECT_FALSE(makeTown()->m_ptrSignInLayer.isOpen()) << "the next town the same day";
            EXPECT_EQ(std::tuple(player().getDiamond(), player().LoginCounter, player().SignInOwed),
                      std::tuple(DAY_2_DIAMONDS, 2, false));

            Clock::advance(DAY);
            answerWith(Json{{"updatedAt", backEndDate(backEnd + DAY)}}.dump());
            restart();
            step();
            town = makeTown();
            ASSERT_TRUE(town->m_ptrSignInLayer.isOpen()) << "the next day";
            tap(Screen::find(town->m_ptrSignInLayer.layer(), "Button_close"));
            step(30);
            EXPECT_EQ(std::tuple(player().getCoin(), player().LoginCounter, player().SignInOwed),
                      std::tuple(DAY_3_COINS, 3, false));
        }
    }
}

TEST_F(NetworkerTest, SignInDaysAreTheBackEndsDaysWhateverTheDevicesClockSays)
{
    constexpr int HOUR = 3600, DAY = 24 * HOUR, DAYS = 7, MINUTES_BETWEEN_STARTS = 30;
    // On the back end's clock: 2025-01-15 00:00 UTC, and 2038-01-16 00:00 UTC, whose week goes past what 32 bits hold.
    constexpr std::int64_t FIRST_MIDNIGHTS[]{1736899200, 2147212800};
    struct Offset {
        int deviceAhead, startHour; ///< the device's clock against the back end's, and the back end's hour of a start
    };
    constexpr Offset OFFSETS[]{{-48 * HOUR, 10}, {-3 * HOUR, 1}, {0, 12}, {3 * HOUR, 22}, {48 * HOUR, 10}};
    own(Kinds::SwordMan);
    for (const auto [deviceAhead, startHour] : OFFSETS) {
        for (const auto& [startsADay, firstMidnight] :
             {std::pair(1, FIRST_MIDNIGHTS[0]), std::pair(2, FIRST_MIDNIGHTS[0]), std::pair(1, FIRST_MIDNIGHTS[1]),
              std::pair(2, FIRST_MIDNIGHTS[1])}) {
            SCOPED_TRACE(testing::Message() << "the device " << deviceAhead / HOUR << " h ahead, starts at "
                                            << startHour << ":00 of the back end's day, " << startsADay
                                            << " a day, from " << backEndDate(firstMidnight));
            player().LoginID.clear();
            player().LoginCounter = 0;
            player().LoginTime = 0;
            player().SignInOwed = false;
            player().save2Flash();
            std::vector<int> opened(DAYS), counters(DAYS);
            for (int day = 0; day < DAYS; ++day) {
                for (int start = 0; start < startsADay; ++start) {
                    const std::int64_t backEnd =
                        firstMidnight + day * DAY + startHour * HOUR + start * MINUTES_BETWEEN_STARTS * 60;
                    Clock::makeVirtual(backEnd + deviceAhead);
                    answerWith(day == 0 ? Json{{"objectId", "L"}, {"createdAt", backEndDate(backEnd)}}.dump()
                                        : Json{{"updatedAt", backEndDate(backEnd)}}.dump());
                    restart();
                    step(); // the start's login is answered
                    const MainMenuScene* town = makeTown();
                    if (town->m_ptrSignInLayer.isOpen()) {
                        ++opened[day];
                        tap(Screen::find(town->m_ptrSignInLayer.layer(), "Button_close")); // which claims the day
                        step(30);
                    }
                    counters[day] = player().LoginCounter;
                }
            }
            EXPECT_THAT(opened, testing::Each(1)) << "the sign-in opens once on each of the back end's days";
            EXPECT_THAT(counters, ElementsAre(1, 2, 3, 4, 5, 6, 7));
        }
    }
}

TEST_F(NetworkerTest, AClaimMadeBeforeAnyAnswerCountsOnTheBackEndsDayWhateverTheOffset)
{
    constexpr int MINUTE = 60, HOUR = 60 * MINUTE, NOON = 12 * HOUR;
    struct Case {
        const char* zone; ///< the device's, in which days are counted
        int deviceAhead;  ///< the device's clock against the back end's
        int claimedAt;    ///< the back end's time of day of a claim made with no network, the device on its own day
        int startDays;    ///< the back end's days from the claim to the next start, which is answered
        int startAt;      ///< and its time of day
        bool offsetKnown = true;
    };
    // Ahead, a claim late on a back-end day falls on the device's next day, on which the next start opens the back
    // end's next day; behind, one early on a back-end day falls on the device's day before, and a start later that
    // back-end day opens nothing.
    constexpr Case CASES[]{
        {"UTC", 3 * HOUR, 21 * HOUR + 30 * MINUTE, 1, 30 * MINUTE},
        {"UTC", HOUR, 23 * HOUR + 30 * MINUTE, 1, 30 * MINUTE},
        {"UTC", -3 * HOUR, HOUR, 0, 4 * HOUR},
        {"UTC", -HOUR, 30 * MINUTE, 0, 2 * HOUR},
        {"UTC", 25 * HOUR, 23 * HOUR + 30 * MINUTE, 1, 30 * MINUTE},
        {"UTC", -90 * MINUTE, 30 * MINUTE, 0, 5 * HOUR},
        {"UTC", 48 * HOUR, 23 * HOUR + 30 * MINUTE, 1, 30 * MINUTE},
        {"UTC", -48 * HOUR, 30 * MINUTE, 0, 2 * HOUR},
        {"CST-8", 3 * HOUR, 21 * HOUR + 30 * MINUTE, 1, 30 * MINUTE},
        {"EST5", -3 * HOUR, HOUR, 0, 4 * HOUR},
        {"UTC", 0, 23 * HOUR + 30 * MINUTE, 1, 30 * MINUTE, false},
    };
    own(Kinds::SwordMan);
    for (const Case& c : CASES) {
        SCOPED_TRACE(testing::Message() << "in " << c.zone << ", the device " << c.deviceAhead / MINUTE
                                        << " min ahead, the claim at " << c.claimedAt / MINUTE << " min, the start "
                                        << c.startDays << " days on at " << c.startAt / MINUTE << " min"
                                        << (c.offsetKnown ? "" : ", no offset known"));
        setenv("TZ", c.zone, 1);
        tzset();
        /// The back end's time on that day, counted from the day of the claim, 2025-01-15, in the device's zone.
        const auto backEnd = [](int day, int timeOfDay) {
            std::tm local{.tm_sec = timeOfDay % 60,
                          .tm_min = timeOfDay / 60 % 60,
                          .tm_hour = timeOfDay / 3600,
                          .tm_mday = 15 + day,
                          .tm_mon = 0,
                          .tm_year = 125,
                          .tm_isdst = -1};
            return static_cast<std::int64_t>(std::mktime(&local));
        };
        /// A start at that time of the back end's, with its login answered or not; whether its town opens the sign-in,
        /// which is then closed, and so claimed.
        const auto start = [&](std::int64_t time, bool answered) {
            Clock::makeVirtual(static_cast<double>(time + c.deviceAhead));
            if (answered)
                answerWith(Json{{"updatedAt", backEndDate(time)}}.dump());
            else
                answerWith("{}", 500);
            restart();
            step();
            MainMenuScene* town = makeTown();
            const bool opened = town->m_ptrSignInLayer.isOpen();
            if (opened) {
                tap(Screen::find(town->m_ptrSignInLayer.layer(), "Button_close"));
                step(30);
            }
            return opened;
        };

        // Day 2 was claimed two days before the claim's; day 3 began the day before it and is still owed.
        player().LoginID = "L";
        player().LoginCounter = 2;
        player().LoginTime = backEnd(-2, NOON);
        player().SignInOwed = false;
        player().LoginClockOffset.reset();
        player().save2Flash();
        if (c.offsetKnown) {
            Clock::makeVirtual(static_cast<double>(backEnd(-1, NOON) + c.deviceAhead));
            answerWith(Json{{"updatedAt", backEndDate(backEnd(-1, NOON))}}.dump());
            restart();
            step();
        } else { // as in a record that no answer has reached since the offset was kept
            player().LoginCounter = 3;
            player().LoginTime = backEnd(-1, NOON);
            player().SignInOwed = true;
            player().save2Flash();
        }
        ASSERT_EQ(std::pair(player().LoginCounter, player().SignInOwed), std::pair(3, true));

        EXPECT_TRUE(start(backEnd(0, c.claimedAt), false)) << "the owed day";
        const bool nextDay = c.startDays > 0;
        EXPECT_EQ(start(backEnd(c.startDays, c.startAt), true), nextDay) << "whether the back end's day is a new one";
        EXPECT_TRUE(start(backEnd(c.startDays + 1, NOON), true)) << "the back end's day after";
        EXPECT_EQ(std::pair(player().LoginCounter, player().SignInOwed), std::pair(nextDay ? 5 : 4, false));
    }
}

TEST_F(NetworkerTest, GiftCodesAreLimitedByBatchAndDeletedOnceAccepted)
{
    const auto redeem = [&](const Json& rows) {
        answerWithRows(rows);
        answerWith("{}", 200, "DELETE");
        bool accepted = false;
        client.exchangeGiftCode(
            "a\"}&limit=1+",
            [&](bool, void* result) { accepted = static_cast<Networker::GiftCodeResult*>(result)->accepted; }, scene());
        step(2);
        EXPECT_EQ(sent() == "DELETE /1.1/classes/GiftCode/g", accepted);
        return accepted;
    };
    EXPECT_FALSE(redeem(Json::array()));
    EXPECT_EQ(requests.back().get_param_value("where"), R"({"Code":"a\"}&limit=1+"})");

    std::vector<bool> accepted;
    for (const int batch : {17, 7, 7, 0, 0, 0, 0, 0, 0})
        accepted.push_back(redeem({{{"objectId", "g"}, {"Sequence", batch}, {"Type", "1,2,0"}}}));
    EXPECT_THAT(accepted, ElementsAre(true, true, false, true, true, true, true, true, false));
    restart();
    EXPECT_EQ(player().ExchangedGiftCodeType, "17,7,0,0,0,0,0");
}

TEST_F(NetworkerTest, AGiftCodeIsPaidOnceItsDeleteIsCarriedOutAndOnlyThen)
{
    struct Outcome {
        bool success = false, paid = false;
    };
    const auto exchange = [&] {
        std::vector<Outcome> outcomes;
        client.exchangeGiftCode(
            "CODE",
            [&](bool success, void* data) {
                const auto* result = static_cast<Networker::GiftCodeResult*>(data);
                outcomes.push_back({success, result && result->accepted && result->paid});
            },
            scene());
        step(3);
        return outcomes;
    };
    /// Empty when no delete was sent, or one without a key.
    const auto lastDeletesKey = [&] {
        const auto found =
            std::ranges::find(requests | std::views::reverse, std::string("DELETE"), &httplib::Request::method);
        return found == std::ranges::rend(requests) ? std::string() : found->get_header_value("Idempotency-Key");
    };
    const Json row{{"objectId", "g"}, {"Sequence", 7}, {"Type", "0,30,0"}};
    const std::string unanswered = "<html>Please sign in to this network.</html>";
    // The back end's own answers to a delete, and whether it pays: one that it refused, because the row had gone to
    // another player, leaves the code to others, and tells so as an answer.
    const std::tuple<std::string, int, bool> answers[]{{R"({"code":404,"error":"no such row"})", 404, false},
                                                       {"{}", 200, true}};
    for (const auto& [body, status, pays] : answers) {
        const int diamonds = player().getDiamond();
        answerWithRows(Json::array({row}));
        answerWith(body, status, "DELETE");
        const std::vector<Outcome> outcomes = exchange();
        ASSERT_EQ(outcomes.size(), 1u) << body;
        EXPECT_TRUE(outcomes[0].success) << body;
        EXPECT_EQ(outcomes[0].paid, pays) << body;
        EXPECT_FALSE(Networker::hasPendingGiftCode()) << body;
        EXPECT_FALSE(lastDeletesKey().empty());
        restart();
        EXPECT_EQ(player().getDiamond() - diamonds, pays ? 30 : 0) << body;
        EXPECT_EQ(player().ExchangedGiftCodeType, pays ? "7" : "") << body;
    }

    // Without an answer from the back end the delete may have been carried out: the code waits, unpaid, and every
    // start sends the same delete again until one is answered. The back end answers a delete with 200 and an empty
    // object alone, so any other success comes from something on the way that may not have passed it on. Nor is a
    // server error, whoever wrote it, or an error in a body of another shape, a refusal: a gateway may have passed the
    // delete on before it gave up. Nor is the back end's own answer to a request that it could not take, its head too
    // slow, too large or unreadable or its key one that it cannot keep: to a delete sent again, that says nothing of
    // whether an earlier send was carried out.
    player().ExchangedGiftCodeType.clear();
    const std::string timedOut = R"({"message":"Endpoint request timed out"})";
    const std::pair<std::string, int> noAnswers[]{{unanswered, 200},
                                                  {unanswered, 502},
                                                  {R"({"status":"ok"})", 200},
                                                  {"[]", 200},
                                                  {"", 204},
                                                  {"{}", 201},
                                                  {R"({"code":500,"error":"the database failed"})", 500},
                                                  {timedOut, 500},
                                                  {timedOut, 502},
                                                  {timedOut, 503},
                                                  {timedOut, 504},
                                                  {R"({"message":"Too Many Requests"})", 429},
                                                  {R"({"code":429,"error":"slow down"})", 429},
                                                  {R"({"message":"Not Found"})", 404},
                                                  {R"({"error":"no such row"})", 404},
                                                  {R"({"code":"404","error":"no such row"})", 404},
                                                  {R"({"code":400,"error":"bad","requestId":"r"})", 400},
                                                  {R"({"code":404,"error":"no such row"})", 400},
                                                  {R"({"code":400,"error":"bad request"})", 400},
                                                  {R"({"code":400,"error":"bad key"})", 400},
                                                  {R"({"code":408,"error":"the request took too long"})", 408},
                                                  {R"({"code":413,"error":"the body is too large"})", 413},
                                                  {R"({"code":431,"error":"the head is too large"})", 431}};
    for (const auto& [body, status] : noAnswers) {
        SCOPED_TRACE(testing::Message() << status << " " << body);
        const int diamonds = player().getDiamond();
        answerWithRows(Json::array({row}));
        answerWith(body, status, "DELETE");
        const auto sentBefore = deletesSent();
        EXPECT_FALSE(exchange().at(0).success);
        EXPECT_EQ(deletesSent(), sentBefore + 1);
        const std::string key = lastDeletesKey();
        restart();
        step(3);
        EXPECT_EQ(deletesSent(), sentBefore + 2);
        EXPECT_EQ(lastDeletesKey(), key) << "the same delete";
        EXPECT_EQ(player().getDiamond(), diamonds);
        EXPECT_TRUE(Networker::hasPendingGiftCode());

        answerWith("{}", 200, "DELETE");
        restart();
        step(3);
        EXPECT_EQ(player().getDiamond() - diamonds, 30);
        EXPECT_FALSE(Networker::hasPendingGiftCode());
        const auto sent = deletesSent();
        restart();
        step(3);
        EXPECT_EQ(deletesSent(), sent) << "a settled code is not sent again";
        EXPECT_EQ(player().getDiamond() - diamonds, 30);
        player().ExchangedGiftCodeType.clear();
    }
}

TEST_F(NetworkerTest, NoGiftCodeIsSpentWhoseClaimCannotBeStored)
{
    Json row{{"objectId", "g"}, {"Code", "A"}, {"Type", "0,30,0"}};
    // The game is killed while the disk is still full, or goes on once there is room again: the settings then store
    // what they had held back, which must not be the claim.
    for (const bool killed : {true, false}) {
        SCOPED_TRACE(killed ? "killed" : "room again");
        row["Sequence"] = killed ? 7 : 8;
        restart();
        const int diamonds = player().getDiamond();
        const auto deletes = deletesSent();
        {
            const FullDisk full(dataFolder);
            const std::optional<Networker::GiftCodeResult> reported = exchangeRow(row);
            ASSERT_TRUE(reported);
            EXPECT_TRUE(!reported->accepted && reported->notKept);
            EXPECT_EQ(deletesSent(), deletes) << "the code is not spent";
            EXPECT_FALSE(Networker::hasPendingGiftCode());
            if (killed)
                Settings::open(dataFolder.path()); // as a kill does, forgets what could not be stored
        }
        Settings::open(dataFolder.path()); // stores what is left to store, and reads the disk as a start does
        restart();
        step(3);
        EXPECT_FALSE(Networker::hasPendingGiftCode());
        EXPECT_EQ(deletesSent(), deletes) << "nor at the next start";
        EXPECT_EQ(player().getDiamond(), diamonds);

        const std::optional<Networker::GiftCodeResult> paid = exchangeRow(row);
        ASSERT_TRUE(paid);
        EXPECT_TRUE(paid->accepted && paid->paid);
        EXPECT_EQ(deletesSent(), deletes + 1);
        Settings::open(dataFolder.path());
        restart();
        EXPECT_EQ(player().getDiamond() - diamonds, 30);
    }
}

TEST_F(NetworkerTest, ASettledGiftCodeStoresItsPayAndNoHalfDoneStepOfAScreen)
{
    restart();
    answerWithRows(Json::array({{{"objectId", "g"}, {"Code", "A"}, {"Sequence", 7}, {"Type", "700,30,335807233"}}}));
    answerWith("<html>Please sign in to this network.</html>", 502, "DELETE");
    client.exchangeGiftCode("A", {}, nullptr);
    step(3);
    ASSERT_TRUE(Networker::hasPendingGiftCode());
    const int diamonds = player().getDiamond(), coins = player().getCoin();
    const std::size_t cards = player().CardInBox.size();
    Card* first = player().CardInBox[0];
    ASSERT_EQ(first->m_nStorySlot, 0);

    // The tutorial holds a team half picked, which it stores only at its own step, when the settle is answered.
    first->m_nStorySlot = 1;
    answerWith("{}", 200, "DELETE");
    client.settleGiftCode(note, nullptr);
    step(3);
    ASSERT_THAT(outcomes, ElementsAre(true));

    restart();
    EXPECT_FALSE(Networker::hasPendingGiftCode());
    EXPECT_EQ(player().ExchangedGiftCodeType, "7");
    EXPECT_EQ(std::pair(player().getDiamond() - diamonds, player().getCoin() - coins), std::pair(30, 700));
    ASSERT_EQ(player().CardInBox.size(), cards + 1);
    EXPECT_EQ(player().CardInBox.back()->getKind(), Kinds::Musketeer);
    EXPECT_EQ(player().CardInBox[0]->m_nStorySlot, 0) << "the half-picked team is not stored";
}

TEST_F(NetworkerTest, AGiftCodeWhoseRewardTheGameCannotPayIsRefusedAsAnUnknownOne)
{
    const auto exchange = [&](const std::string& reward) {
        return exchangeRow({{"objectId", "g"}, {"Sequence", 7}, {"Type", reward}});
    };
    // Not three fields, a field that is not a plain decimal int, a card of no kind, a level that the field cannot
    // carry, nothing at all: nothing is kept, nothing deleted, and the batch stays open.
    const std::string before = player().Serialize();
    std::vector<std::string> forged{
        "100,50",   "abc",      "",         "100,50,0,0", "100,50,0,",      ",50,0",           "0,0,1535", "100,junk,0",
        "-100,0,0", "+100,0,0", " 100,0,0", "100,0 ,0",   "2147483648,0,0", "0,0,-2147417855", "0,0,0"};
    // Nor a card of stars that its kind cannot have, or of a level beyond what its stars allow.
    ASSERT_EQ(Unit::UNIT_MAX_STAR[Kinds::SwordMan], 3);
    for (const auto& [stars, level] : {std::pair(0, 1), {4, 1}, {9, 1}, {255, 1}, {1, 0}, {1, 31}, {1, 127}})
        forged.push_back("100,0," + std::to_string(static_cast<int>(Kinds::SwordMan.camp) | Kinds::SwordMan.index << 8 |
                                                   stars << 16 | level << 24));
    for (const std::string& reward : forged) {
        const auto sentBefore = deletesSent();
        const std::optional<Networker::GiftCodeResult> result = exchange(reward);
        ASSERT_TRUE(result) << reward;
        EXPECT_FALSE(result->accepted) << reward;
        EXPECT_EQ(deletesSent(), sentBefore) << reward;
        EXPECT_EQ(player().Serialize(), before) << reward;
    }

    // Whatever add-gift-code writes is paid as it says, up to the largest amounts and the highest level that it takes.
    struct Paid {
        std::string reward;
        int coins, diamonds;
        UnitKind kind;
        int stars, level;
    };
    const Paid sound[]{
        {"5000,50,335807233", 5000, 50, Kinds::Musketeer, 4, 20}, {"0,0,2131034115", 0, 0, Kinds::WarChariot, 5, 127},
        {"0,1,503382016", 0, 1, Kinds::SwordMan, 1, 30},          {"0,0,1174601728", 0, 0, Kinds::SwordMan, 3, 70},
        {"2147483647,2147483647,0", INT_MAX, INT_MAX, {}, 0, 0},  {"1,0,0", 1, 0, {}, 0, 0}};
    for (const auto& [reward, coins, diamonds, kind, stars, level] : sound) {
        const std::optional<Networker::GiftCodeResult> result = exchange(reward);
        ASSERT_TRUE(result && result->accepted && result->paid) << reward;
        EXPECT_EQ(std::tuple(result->coins, result->diamonds), std::tuple(coins, diamonds)) << reward;
        const Card* given = result->card;
        EXPECT_EQ(given ? std::tuple(given->getKind(), given->m_nStars, given->m_nLevel) : std::tuple(UnitKind{}, 0, 0),
                  std::tuple(kind, stars, level))
            << reward;
        player().ExchangedGiftCodeType.clear();
    }
}

/// The player's presses of 兑换 in the settings of a town, and what each tells.
class GiftCodePressTest : public NetworkerTest {
protected:
    static constexpr const char* NETWORK_FAILED = "网络连接失败！";
    static constexpr const char* INVALID_CODE = "礼品码无效";
    static constexpr const char* UNANSWERED = "<html>Please sign in to this network.</html>";

    static Json row(const std::string& code, int batch, const std::string& reward)
    {
        return {{"objectId", "id-" + code}, {"Code", code}, {"Sequence", batch}, {"Type", reward}};
    }

    static SettingLayer* openSettings(MainMenuScene* town)
    {
        town->showSettingLayer();
        step(30);
        return town->m_ptrSettingLayer;
    }

    /// The reward dialogs and the toasts on screen.
    static std::vector<std::string> tellings()
    {
        std::vector<std::string> shown;
        for (const std::string& text : textsIn(scene()))
            if (text.starts_with("领取") || text == NETWORK_FAILED || text == INVALID_CODE)
                shown.push_back(text);
        return shown;
    }

    /// Each of them that appears over the next frames, in the order in which they appear.
    static std::vector<std::string> toldWithin(int frames)
    {
        constexpr int SAMPLE_FRAMES = 5;
        std::vector<std::string> told, shown = tellings();
        for (int frame = 0; frame < frames; frame += SAMPLE_FRAMES) {
            step(SAMPLE_FRAMES);
            const std::vector<std::string> now = tellings();
            for (const std::string& text : now)
                if (std::ranges::count(now, text) > std::ranges::count(shown, text))
                    told.push_back(text);
            shown = now;
        }
        return told;
    }

    /// A press of 兑换 whose delete is answered by a gateway's page, which may come after it was carried out: the
    /// claim waits.
    void loseTheDeletesAnswer(SettingLayer* settings, const Json& waiting)
    {
        answerWithRows(Json::array({waiting}));
        answerWith(UNANSWERED, 502, "DELETE");
        settings->handleExchangeGiftCode(waiting["Code"]);
        EXPECT_THAT(toldWithin(180), ElementsAre(NETWORK_FAILED));
        ASSERT_TRUE(Networker::hasPendingGiftCode());
    }
};

TEST_F(GiftCodePressTest, APressAgainTellsTheWaitingCodeOnceAndThenTheCodeTypedIfItIsAnother)
{
    // The same delete is sent again, and the back end answers it as it did the first, whose row has gone. Only the
    // code typed then is still to be looked up, if it is another.
    const Json waiting = row("A", 7, "0,30,0"), other = row("B", 8, "700,0,0");
    struct Case {
        std::string typed;
        std::vector<std::string> told;
        int coins;
    };
    const Case cases[]{{"A", {"领取：30钻石"}, 0}, {"B", {"领取：30钻石", "领取：700金币"}, 700}};
    for (const auto& [typed, told, coins] : cases) {
        SCOPED_TRACE(typed);
        player().ExchangedGiftCodeType.clear();
        SettingLayer* settings = openSettings(makeTown());
        loseTheDeletesAnswer(settings, waiting);
        const int diamondsBefore = player().getDiamond(), coinsBefore = player().getCoin();

        answerWithRows(typed == "A" ? Json::array() : Json::array({other}));
        answerWith("{}", 200, "DELETE");
        settings->handleExchangeGiftCode(typed);
        EXPECT_EQ(toldWithin(60), told);
        for (int dialog = 0; dialog < std::ssize(told); ++dialog) {
            tap(Screen::find(scene(), "Button_ok"));
            step(30);
        }
        EXPECT_THAT(toldWithin(180), testing::IsEmpty()) << "nothing more after OK";
        EXPECT_EQ(std::pair(player().getDiamond() - diamondsBefore, player().getCoin() - coinsBefore),
                  std::pair(30, coins));
        EXPECT_FALSE(Networker::hasPendingGiftCode());
    }
}

TEST_F(GiftCodePressTest, AClaimStoredWithoutItsCodeSettlesAndThenTheCodeTypedIsLookedUp)
{
    // An older version kept no code with its claim, so the press cannot know that the code typed is the one paid.
    const Json waiting = row("A", 7, "0,30,0");
    SettingLayer* settings = openSettings(makeTown());
    loseTheDeletesAnswer(settings, waiting);
    Json claim = Json::parse(player().PendingGiftCode);
    claim.erase("Code");
    player().PendingGiftCode = claim.dump();
    player().save2Flash();
    const int diamondsBefore = player().getDiamond();

    answerWithRows(Json::array());
    answerWith("{}", 200, "DELETE");
    const auto lookUps = std::ranges::count(requests, std::string("GET"), &httplib::Request::method);
    settings->handleExchangeGiftCode("A");
    EXPECT_THAT(toldWithin(60), testing::Contains("领取：30钻石"));
    EXPECT_EQ(player().getDiamond() - diamondsBefore, 30);
    EXPECT_FALSE(Networker::hasPendingGiftCode());
    EXPECT_EQ(std::ranges::count(requests, std::string("GET"), &httplib::Request::method), lookUps + 1);
}

TEST_F(GiftCodePressTest, APressWhileTheStartsOrTheTownsSettleIsOnItsWayWaitsForItsAnswer)
{
    enum Settle { AT_THE_START, IN_THE_TOWN };
    const Json waiting = row("A", 7, "0,30,0"), other = row("B", 8, "700,0,0");
    for (const Settle settle : {AT_THE_START, IN_THE_TOWN}) {
        for (const bool answered : {true, false}) {
            SCOPED_TRACE(testing::Message() << (settle == AT_THE_START ? "at the start" : "in the town")
                                            << (answered ? ", answered" : ", failed"));
            player().ExchangedGiftCodeType.clear();
            loseTheDeletesAnswer(openSettings(makeTown()), waiting);
            const int diamondsBefore = player().getDiamond(), coinsBefore = player().getCoin();

            // The settle's delete is on its way, and its answer, as the look-up's after it, is slow to come.
            answerWithRows(Json::array({other}));
            answerWith(answered ? "{}" : UNANSWERED, answered ? 200 : 502, "DELETE");
            const auto deletes = deletesSent();
            HttpClient::holdCompletions(true);
            if (settle == AT_THE_START)
                restart();
            SettingLayer* settings = openSettings(makeTown());
            EXPECT_EQ(deletesSent(), deletes + 1) << "one settle, and the town's waits for it";

            settings->handleExchangeGiftCode("B");
            EXPECT_THAT(toldWithin(120), testing::IsEmpty());
            EXPECT_TRUE(isWaiting());
            HttpClient::holdCompletions(false);
            const std::vector<std::string> told = toldWithin(60);
            EXPECT_FALSE(isWaiting());
            if (answered)
                EXPECT_THAT(told, ElementsAre("领取：30钻石", "领取：700金币"));
            else
                EXPECT_THAT(told, ElementsAre(NETWORK_FAILED));
            EXPECT_EQ(deletesSent(), deletes + (answered ? 2 : 1)) << "the press sent none of its own";
            EXPECT_EQ(Networker::hasPendingGiftCode(), !answered);
            EXPECT_EQ(std::pair(player().getDiamond() - diamondsBefore, player().getCoin() - coinsBefore),
                      answered ? std::pair(30, 700) : std::pair(0, 0));

            // The town tells nothing more once the settings are closed.
            for (std::size_t dialog = 0; dialog < told.size() && answered; ++dialog) {
                tap(Screen::find(scene(), "Button_ok"));
                step(30);
            }
            MainMenuScene::s_ptrMainMenu->hideSettingLayer();
            EXPECT_THAT(toldWithin(120), testing::IsEmpty());
        }
    }
}

TEST_F(GiftCodePressTest, ACodeSettledWhileTheSettingsAreOpenIsToldThereAtOnceAndByAPressWithItTyped)
{
    const Json waiting = row("A", 7, "0,30,0");
    loseTheDeletesAnswer(openSettings(makeTown()), waiting);
    const int diamondsBefore = player().getDiamond();

    // The next start's settle, and the town's that waits for it, are answered with the settings open.
    answerWithRows(Json::array()); // the row has gone
    answerWith("{}", 200, "DELETE");
    HttpClient::holdCompletions(true);
    restart();
    SettingLayer* settings = openSettings(makeTown());
    HttpClient::holdCompletions(false);
    EXPECT_THAT(toldWithin(60), ElementsAre("领取：30钻石"));
    ASSERT_TRUE(Screen::find(settings, "Button_ok")) << "told over the settings";
    tap(Screen::find(scene(), "Button_ok"));
    step(30);

    const auto lookUps = std::ranges::count(requests, std::string("GET"), &httplib::Request::method);
    settings->handleExchangeGiftCode("A");
    step(5);
    EXPECT_THAT(tellings(), ElementsAre("领取：30钻石")) << "told at once";
    EXPECT_THAT(toldWithin(60), testing::IsEmpty()) << "and nothing else";
    EXPECT_EQ(std::ranges::count(requests, std::string("GET"), &httplib::Request::method), lookUps)
        << "the code's row has gone, and it is not looked for";
    tap(Screen::find(scene(), "Button_ok"));
    step(30);
    MainMenuScene::s_ptrMainMenu->hideSettingLayer();
    EXPECT_THAT(toldWithin(120), testing::IsEmpty()) << "nothing more once the settings close";
    EXPECT_EQ(player().getDiamond() - diamondsBefore, 30);

    // The press has told it: pressed again, the code is spent as any other.
    settings = openSettings(MainMenuScene::s_ptrMainMenu);
    settings->handleExchangeGiftCode("A");
    EXPECT_THAT(toldWithin(60), ElementsAre(INVALID_CODE));
    EXPECT_EQ(player().getDiamond() - diamondsBefore, 30);
}

TEST_F(GiftCodePressTest, APressTellsTheCardThatASettledCodePaidThoughTheCardHasGoneSince)
{
    // A four-star Musketeer of level 20, and 30 diamonds.
    const Json waiting = row("A", 7, "0,30,335807233");
    loseTheDeletesAnswer(openSettings(makeTown()), waiting);
    answerWithRows(Json::array()); // the row has gone
    answerWith("{}", 200, "DELETE");
    HttpClient::holdCompletions(true);
    restart();
    MainMenuScene* town = makeTown();
    SettingLayer* settings = openSettings(town);
    HttpClient::holdCompletions(false);
    const std::vector<std::string> told = toldWithin(60);
    ASSERT_THAT(told, ElementsAre(testing::HasSubstr("4星")));
    for (int frame = 0; frame < 600 && town->m_ptrDrawCardEffectLayer; frame += 10) {
        tap(Vec2(20, 20)); // beside the card, once it has landed
        step(10);
    }
    ASSERT_FALSE(town->m_ptrDrawCardEffectLayer) << "the card's reveal";
    tap(Screen::find(scene(), "Button_ok"));
    step(30);
    ASSERT_THAT(tellings(), testing::IsEmpty());

    // The player sells the card, or feeds it to another, and then presses 兑换 with the code still typed.
    Screen::takeCard(player().CardInBox.back());
    step();
    settings->handleExchangeGiftCode("A");
    step(5);
    EXPECT_THAT(tellings(), ElementsAre(told.front())) << "what the code paid";
}

TEST_F(NetworkerTest, ASettleThatWaitsForTheDeleteOfASenderThatHasGoneFailsAndTheNextSendsItAgain)
{
    answerWithRows(Json::array({{{"objectId", "g"}, {"Code", "A"}, {"Sequence", 7}, {"Type", "0,30,0"}}}));
    answerWith("<html>Please sign in to this network.</html>", 502, "DELETE");
    client.exchangeGiftCode("A", {}, nullptr);
    step(3);
    ASSERT_TRUE(Networker::hasPendingGiftCode());
    const int diamonds = player().getDiamond();

    answerWith("{}", 200, "DELETE");
    auto sender = std::make_unique<Client>();
    sender->settleGiftCode(note, nullptr);
    client.settleGiftCode(note, scene());
    EXPECT_TRUE(isWaiting());
    sender.reset(); // its answer has nobody to go to, and is not one
    step(3);
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_FALSE(isWaiting() || BackkeyInterface::s_bBackkeyHandled);
    EXPECT_TRUE(Networker::hasPendingGiftCode());

    const auto deletes = deletesSent();
    client.settleGiftCode(note, nullptr);
    step(3);
    EXPECT_EQ(deletesSent(), deletes + 1);
    EXPECT_THAT(outcomes, ElementsAre(false, true));
    EXPECT_EQ(player().getDiamond() - diamonds, 30);
}

TEST_F(NetworkerTest, AGiftCodeOfABatchThatAddGiftCodeWouldNotWriteIsRefusedAsAnUnknownOne)
{
    const auto lookUp = [&](const Json& sequence, bool present = true) {
        Json found{{"objectId", "g"}, {"Code", "CODE"}, {"Type", "0,30,0"}};
        if (present)
            found["Sequence"] = sequence;
        const std::optional<Networker::GiftCodeResult> reported = exchangeRow(found);
        return reported && reported->accepted;
    };
    // A whole number from 0 up that an int holds, written as a JSON integer, is all that the command writes.
    const std::string before = player().Serialize();
    const auto deletes = deletesSent();
    EXPECT_FALSE(lookUp(nullptr, false)) << "no batch";
    for (const Json& forged : {Json(7.5), Json(7.0), Json(1e1), Json("7"), Json("abc"), Json(true), Json(nullptr),
                               Json(-1), Json(std::int64_t{INT_MAX} + 1), Json::array({7}), Json{{"n", 7}}})
        EXPECT_FALSE(lookUp(forged)) << forged.dump();
    EXPECT_EQ(deletesSent(), deletes) << "nothing deleted";
    EXPECT_EQ(player().Serialize(), before) << "nothing stored or spent";

    for (const int batch : {7, 0, INT_MAX})
        EXPECT_TRUE(lookUp(batch)) << batch;
    EXPECT_FALSE(lookUp(7)) << "a batch's second";
    EXPECT_EQ(player().ExchangedGiftCodeType, "7,0," + std::to_string(INT_MAX));
    EXPECT_EQ(player().getDiamond(), 90);
}

} // namespace
} // namespace vexmoor
