// The player's own row, and arena opponents.

#include "game/net/Networker.h"

#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/net/RequestTags.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <set>

namespace vexmoor {

namespace {

using enum HttpRequest::Method;

constexpr int MAX_RANKED_LEVEL = 220;
constexpr int ROW_VERSION = 1, ROW_OS = 1;
constexpr int MIRROR_EXTRA_LEVELS = 5;
constexpr int UNKNOWN_SEX = 0, ASSUMED_AGE = 20;

// In force until the cloud's parameters arrive, and afterwards the source of any number that the
// cloud's row lacks.
const Networker::CloudParam BUILT_IN_PARAMETERS{
    .PvPWinCounter = 10, .PvPLoseCounter = 5, .LowDiscount4GS = 0.2f, .UpDiscount4GS = 0.4f, .DrawCardEvent = 0};

/// Gives a card whose place in the formation is taken, or is none, the first free one.
void settleFormation(const CardList& team)
{
    std::set<int> freePlaces;
    for (int place = 1; place <= Player::MAX_CARD_SLOTS; ++place)
        freePlaces.insert(place);
    // Cards without a place wait for a second pass, because giving them one at once could take the
    // place that a later card rightly holds. With positions 2, 2 and 0, the first card keeps 2 and
    // the others get 1 and 3.
    std::vector<Card*> unplaced;
    for (Card* card : team)
        if (freePlaces.erase(card->m_nPvPPosition) == 0)
            unplaced.push_back(card);
    // The set is ordered, so its first element is the lowest free place. It cannot run empty as
    // long as the team has no more cards than there are slots, which callers must ensure.
    for (Card* card : unplaced)
        card->m_nPvPPosition = freePlaces.extract(freePlaces.begin()).value();
}

/// The row is another player's, so only its valid cards count, and no more than a team holds.
void takeOpponentFromRow(Player& player, const JSONNode& row)
{
    for (const std::string& part : Util::split(JSONHelper::optString(row, "Team"), ',')) {
        // This limit also keeps the promise that `settleFormation` relies on, a free place for
        // each card. Cards that fail to parse do not count towards it.
        if (player.m_lEnemyCards.size() == Player::MAX_CARD_SLOTS)
            break;
        if (Card* card = Card::create(); card->DeserializeFromCloud(part))
            player.m_lEnemyCards.push_back(card);
    }
    settleFormation(player.m_lEnemyCards);
    // The level comes from another player's row, so it is forced into the range that a record may
    // hold; a missing one becomes 0.
    player.m_nEnemyLevel = std::clamp(JSONHelper::optInt(row, "LV", 0), 0, People::MAX_STORED_LEVEL);
    player.m_strEnemyName = People::getCloudName(row);
}

/// With nobody to fight, the player meets a copy of their own team in another formation.
void mirrorOwnTeam(Player& player)
{
    // The own team's slots are collected, shuffled and dealt out again, so the copy stands on the
    // same places in another order. Card i gets place i, which works only because the enemy list
    // is empty when this is called.
    std::vector<int> places;
    for (const Card* own : player.getTeam(BattlePreparingType::Arena)) {
        const UnitKind kind = own->getKind();
        player.m_lEnemyCards.push_back(Card::createEnemyCard(kind.camp, kind.index, own->m_nLevel, own->m_nStars));
        places.push_back(own->m_nPvPSlot);
    }
    Util::shuffle(places);
    for (std::size_t i = 0; i < places.size(); ++i)
        player.m_lEnemyCards[i]->m_nPvPPosition = places[i];
    player.m_nEnemyLevel = Util::random(player.LV, player.LV + MIRROR_EXTRA_LEVELS);
    player.m_strEnemyName = Player::createPlayerName();
}

} // namespace

Networker::CloudParam Networker::s_CloudParam = BUILT_IN_PARAMETERS;

std::string Networker::getTeamFieldString(const CardRange& cards)
{
    std::string team;
    // `takeOpponentFromRow` splits the field at commas, so a card's own text must not contain one.
    for (const Card* card : cards)
        team += (team.empty() ? "" : ",") + card->Serialize2Cloud();
    return team;
}

int Networker::getTeamGearScore(const CardRange& cards)
{
    int sum = 0;
    for (const Card* card : cards)
        sum += card->m_ptrUnit->getGearScore();
    return sum;
}

void Networker::createPlayer(const CardRange& cards, int gearScore, CloudCallback callback, Node* node)
{
    const Player& player = *Player::getInstance();
    // Returns without calling the callback, so a caller that waits for it has to check the level
    // beforehand. `sendPvPResult` does the same.
    if (player.LV > MAX_RANKED_LEVEL)
        return;
    // The row starts from the record's own scores, so that a player whose row the back end lost keeps them; a
    // first-timer's arena score is 0, and a survival time from before the first arena entry goes up with it.
    JSONNode row = JSONNode::object({{"Name", Util::encodeText(player.Name)},
                                     {"LV", player.LV},
                                     {"Score", player.Score},
                                     {"GearScore", gearScore},
                                     {"Team", getTeamFieldString(cards)},
                                     {"Version", ROW_VERSION},
                                     {"OS", ROW_OS}});
    if (player.NoEndTrialBestTime > 0)
        row.set("SurviveTime", player.NoEndTrialBestTime);
    sendCloudCommand(Post, "", row.write(), RequestTag::CREATE_PLAYER, std::move(callback), node);
}

void Networker::handleCreatePlayer(const JSONNode& reply)
{
    const std::string id = JSONHelper::optString(reply, "objectId");
    // Later updates address the row by this id, so a reply without one is a failure even though
    // the request itself succeeded, and the record's id is left as it was.
    if (id.empty()) {
        report(false);
        return;
    }
    Player::getInstance()->ID = id;
    // The id alone: the team selection that asked for the row stores its team when it closes.
    Player::getInstance()->storeAnswer({.members = {"ID"}});
    report(true);
    platform::Analytics::setUserInfo(id, UNKNOWN_SEX, ASSUMED_AGE, "");
}

void Networker::getPvPEnemyFromCloud(PvPResult predicted, int gearScore, CloudCallback callback, Node* node)
{
    const auto score = static_cast<float>(gearScore);
    // With a gear score of 1000 and the built-in 0.2 and 0.4, the margins are 200 and 400. A
    // predicted win draws a bound from 800 to 999, and a predicted loss one from 1200 to 1400.
    const auto nearMargin = static_cast<int>(score * s_CloudParam.LowDiscount4GS);
    const auto farMargin = static_cast<int>(score * s_CloudParam.UpDiscount4GS);
    const int below = Util::random(1, nearMargin);
    const int above = Util::random(nearMargin, farMargin);

    const bool weaker = predicted == PVP_WIN;
    const auto bound = static_cast<int>(score + static_cast<float>(weaker ? -below : above));
    const JSONNode condition = JSONNode::object({{"GearScore", JSONNode::object({{weaker ? "$lte" : "$gte", bound}})}});
    // The order makes the single row returned the one nearest to the bound: the strongest team at
    // or below it for a predicted win, the weakest at or above it for a predicted loss.
    sendCloudCommand(Get, queryPath({where(condition), weaker ? "order=-GearScore" : "order=GearScore", "limit=1"}), "",
                     RequestTag::GET_ENEMY, std::move(callback), node);
}

void Networker::handleGetPvPEnemyFromCloud(const JSONNode& reply)
{
    Player& player = *Player::getInstance();
    // Emptied first, because both ways of filling the list append to it, and the mirror is used
    // only if the row gave no valid card.
    player.m_lEnemyCards.clear();
    takeOpponentFromRow(player, JSONHelper::optFirstJSONNode(JSONHelper::optArray(reply, "results")));
    if (player.m_lEnemyCards.empty())
        mirrorOwnTeam(player);
    // False only when the player's own arena team is empty as well, since the mirror has then
    // nothing to copy.
    report(!player.m_lEnemyCards.empty());
}

void Networker::sendPvPResult(const CardRange& cards, PvPResult result, CloudCallback callback, Node* node)
{
    const Player& player = *Player::getInstance();
    if (player.LV > MAX_RANKED_LEVEL)
        return;
    const int points = result == PVP_WIN ? s_CloudParam.PvPWinCounter : s_CloudParam.PvPLoseCounter;
    // The score goes up as an increment that the server applies to its own value, so the record's
    // score is neither sent nor needed. The other members overwrite what the row holds.
    const JSONNode change = JSONNode::object({{"Score", JSONNode::object({{"__op", "Increment"}, {"amount", points}})},
                                              {"Team", getTeamFieldString(cards)},
                                              {"LV", player.LV},
                                              {"GearScore", getTeamGearScore(cards)}});
    sendCloudCommand(Put, rowPath(player.ID), change.write(), RequestTag::SEND_RESULT, std::move(callback), node);
}

void Networker::handleSendPvPResult(const JSONNode& /*reply*/)
{
    // Nothing is read from the reply, and the record's score is not touched here.
    report(true);
}

void Networker::updateName(const std::string& cloudName, CloudCallback callback, Node* node)
{
    // Sends the name as given, already encoded. Neither this method nor its handler changes the
    // name in the record.
    sendCloudCommand(Put, rowPath(Player::getInstance()->ID), JSONNode::object({{"Name", cloudName}}).write(),
                     RequestTag::UPDATE_NAME, std::move(callback), node);
}

void Networker::handleUpdateName(const JSONNode& /*reply*/)
{
    report(true);
}

void Networker::sendSurviveTime(int seconds, CloudCallback callback, Node* node)
{
    // The time is sent without being compared with an earlier best, so a shorter one would
    // overwrite a longer one in the row.
    sendCloudCommand(Put, rowPath(Player::getInstance()->ID), JSONNode::object({{"SurviveTime", seconds}}).write(),
                     RequestTag::SEND_SURVIVE_TIME, std::move(callback), node);
}

void Networker::handleSendSurviveTime(const JSONNode& /*reply*/)
{
    report(true);
}

void Networker::getCloudParam(CloudCallback callback, Node* node)
{
    sendCloudCommand(Get, "config", "", RequestTag::GET_PARAMETERS, std::move(callback), node);
}

void Networker::handleGetCloudParam(const JSONNode& reply)
{
    const JSONNode row = JSONHelper::optFirstJSONNode(JSONHelper::optArray(reply, "results"));
    const CloudParam& fallback = BUILT_IN_PARAMETERS;
    // Without a row the parameters stay as they were, and the request still counts as a success.
    // With one they are all replaced together: a number missing from it falls back to the built-in
    // value, not to the one in force before.
    if (!row.isNull())
        s_CloudParam = {.PvPWinCounter = JSONHelper::optInt(row, "PvPWinCounter", fallback.PvPWinCounter),
                        .PvPLoseCounter = JSONHelper::optInt(row, "PvPLoseCounter", fallback.PvPLoseCounter),
                        .LowDiscount4GS = JSONHelper::optFloat(row, "LowDiscount4GS", fallback.LowDiscount4GS),
                        .UpDiscount4GS = JSONHelper::optFloat(row, "UpDiscount4GS", fallback.UpDiscount4GS),
                        .DrawCardEvent = JSONHelper::optInt(row, "DrawCardEvent", fallback.DrawCardEvent),
                        .GiftCode = JSONHelper::optString(row, "GiftCode")};
    report(true);
}

} // namespace vexmoor
