/*
 * Turns one leaderboard row into a displayable player, holding its counts at 0 or more and its
 * level at `MAX_STORED_LEVEL` or less.
 */
#include "game/data/People.h"

#include "game/data/Card.h"
#include "game/util/JSONHelper.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

// A missing count reads as 0 and a negative one is raised to 0.
int optCount(const JSONNode& row, const char* key)
{
    return std::max(0, JSONHelper::optInt(row, key, 0));
}

} // namespace

void People::DeserializeFromCloud(const JSONNode& row)
{
    Name = getCloudName(row);
    Score = optCount(row, "Score");
    GearScore = optCount(row, "GearScore");
    SurviveTime = optCount(row, "SurviveTime");
    LV = std::min(optCount(row, "LV"), MAX_STORED_LEVEL);
    const UnitKind leader = getTeamLeader(row);
    LeaderCamp = leader.camp;
    LeaderKind = leader.index;
}

UnitKind People::getTeamLeader(const JSONNode& row)
{
    // One card object tries each part of the list in turn. The first part that parses gives the
    // leader; if none does, Samurai stands in.
    Card* card = Card::create();
    for (const std::string& part : Util::split(JSONHelper::optString(row, "Team"), ','))
        if (card->DeserializeFromCloud(part))
            return card->getKind();
    return Kinds::Samurai;
}

std::string People::getCloudName(const JSONNode& row)
{
    return Util::printableText(Util::decodeText(JSONHelper::optString(row, "Name")), MAX_NAME_CHARACTERS);
}

} // namespace vexmoor
