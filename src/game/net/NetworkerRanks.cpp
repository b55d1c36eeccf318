// Ranks and leaderboards. A rank is one more than the number of other players who are strictly better than the
// player's own record. The player's own row is left out, since it may be missing or behind the record.

#include "game/net/Networker.h"

#include "game/data/Player.h"
#include "game/net/RequestTags.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

#include <limits>
#include <ranges>

namespace vexmoor {

namespace {

constexpr int LIST_LENGTH = 100;
constexpr int SECONDS_PER_WEEK = 7 * 24 * 60 * 60;

// Ties a ranked column to its two request tags. The tag sent with a request picks the handler of
// its reply, so a count and a list of the same column need different ones.
struct Ranking {
    const char *field, *countTag, *listTag;

    // The minus signs sort from high to low, and GearScore settles ties: for the first entry this
    // is "order=-Score,-GearScore".
    std::string order() const { return std::string("order=-") + field + ",-GearScore"; }
};
/// By `Networker::RankType`.
constexpr Ranking RANKINGS[]{
    {"Score", RequestTag::GET_SCORE_RANK, RequestTag::GET_TOTAL_LIST},
    {"SurviveTime", RequestTag::GET_SURVIVE_RANK, RequestTag::GET_SURVIVE_LIST},
};

std::string listLimit()
{
    return "limit=" + Util::TtoS(LIST_LENGTH);
}

JSONNode cloudDate(std::int64_t seconds)
{
    return JSONNode::object({{"__type", "Date"}, {"iso", Networker::formatCloudDate(seconds)}});
}

} // namespace

// Writes whole seconds as UTC text, with the milliseconds fixed at 111: 0 becomes
// 1970-01-01T00:00:00.111Z.
std::string Networker::formatCloudDate(std::int64_t seconds)
{
    const std::time_t moment = seconds;
    std::tm fields{};
    // The result goes into a local struct, not into the library's shared one, and in UTC, as the Z
    // in the text says.
    gmtime_r(&moment, &fields);
    std::array<char, 32> text{};
    std::strftime(text.data(), text.size(), "%Y-%m-%dT%H:%M:%S.111Z", &fields);
    return text.data();
}

void Networker::getRank(RankType type, CloudCallback callback, Node* node)
{
    const Ranking& ranking = RANKINGS[type];
    const Player& player = *Player::getInstance();
    const int own = type == RANK_BY_SCORE ? player.Score : player.NoEndTrialBestTime;
    // Strictly greater, so players level with the record do not push its rank down. With a Score
    // of 1200 the condition is {"Score":{"$gt":1200}}.
    JSONNode condition = JSONNode::object({{ranking.field, JSONNode::object({{"$gt", own}})}});
    if (!player.ID.empty())
        condition.set("objectId", JSONNode::object({{"$ne", player.ID}}));
    // Only the number of matches is wanted, so limit=0 asks for no rows.
    sendCloudCommand(HttpRequest::Method::Get, queryPath({ranking.order(), where(condition), "count=1", "limit=0"}), "",
                     ranking.countTag, std::move(callback), node);
}

void Networker::getPvPRank(CloudCallback callback, Node* node)
{
    getRank(RANK_BY_SCORE, std::move(callback), node);
}

void Networker::getSurviveRank(CloudCallback callback, Node* node)
{
    getRank(RANK_BY_SURVIVE_TIME, std::move(callback), node);
}

void Networker::handleGetPvPRank(const JSONNode& reply)
{
    // A missing count gives rank 1, and so does a negative one. The upper bound leaves room for
    // the + 1 below, which would overflow at the largest int.
    const int better = std::clamp(JSONHelper::optInt(reply, "count", 0), 0, std::numeric_limits<int>::max() - 1);
    int rank = better + 1;
    // The callback gets the address of a local variable, so it must copy the rank before it
    // returns.
    report(true, &rank);
}

void Networker::handleGetSurviveRank(const JSONNode& reply)
{
    handleGetPvPRank(reply);
}

void Networker::getRankList(RankType type, CloudCallback callback, Node* node)
{
    sendCloudCommand(HttpRequest::Method::Get, queryPath({RANKINGS[type].order(), listLimit()}), "",
                     RANKINGS[type].listTag, std::move(callback), node);
}

void Networker::getTotalRankList(CloudCallback callback, Node* node)
{
    getRankList(RANK_BY_SCORE, std::move(callback), node);
}

void Networker::getSurviveRankList(CloudCallback callback, Node* node)
{
    getRankList(RANK_BY_SURVIVE_TIME, std::move(callback), node);
}

void Networker::getWeeklyRankList(CloudCallback callback, Node* node)
{
    // The week ends at the last total list answer, which sets this stamp; only without a stamp is
    // the present time taken.
    if (s_timeStamp == 0)
        s_timeStamp = Util::now();
    // Both ends count. A stamp of 1000000 gives the range from 395200 to 1000000.
    const JSONNode week =
        JSONNode::object({{"$lte", cloudDate(s_timeStamp)}, {"$gte", cloudDate(s_timeStamp - SECONDS_PER_WEEK)}});
    sendCloudCommand(HttpRequest::Method::Get,
                     queryPath({where(JSONNode::object({{"updatedAt", week}})), "order=-Score", listLimit()}), "",
                     RequestTag::GET_WEEKLY_LIST, std::move(callback), node);
}

void Networker::handleGetTotalRankList(const JSONNode& reply)
{
    // Moves the end of the week that the next weekly request asks for.
    s_timeStamp = Util::now();
    handleGetRankList(reply, TOTAL_LIST);
}

void Networker::handleGetWeeklyRankList(const JSONNode& reply)
{
    handleGetRankList(reply, WEEKLY_LIST);
}

void Networker::handleGetSurviveRankList(const JSONNode& reply)
{
    handleGetRankList(reply, SURVIVE_LIST);
}

void Networker::handleGetRankList(const JSONNode& reply, RankListType type)
{
    Player& player = *Player::getInstance();
    std::vector<People>& list = type == TOTAL_LIST    ? player.m_vTotalRankList
                                : type == WEEKLY_LIST ? player.m_vWeeklyRankList
                                                      : player.m_vSurviveRankList;
    const std::vector<JSONNode> rows = JSONHelper::optArray(reply, "results").children();
    // A reply without rows leaves the earlier list in place, and is still reported as a success.
    if (!rows.empty())
        list.clear();
    // Holds the list to its length even if the reply is longer: of 130 rows the first 100 are
    // kept, in the order they came.
    for (const JSONNode& row : rows | std::views::take(LIST_LENGTH))
        list.emplace_back().DeserializeFromCloud(row);
    report(true);
}

} // namespace vexmoor
