#pragma once

#include "game/battle/units/UnitKind.h"

#include <string>

namespace vexmoor {

class JSONNode;

/// What other players see of a player: one row of a leaderboard.
class People {
public:
    /// Far beyond what play reaches: a team level read from outside is held to it, so that no formula overflows.
    static constexpr int MAX_STORED_LEVEL = 9999;
    /// As many characters as the name box takes, for the player's own name and for every other player's.
    static constexpr int MAX_NAME_CHARACTERS = 200;

    /// Rows come from other players, so nothing in them is trusted. `ID` and `Icon` are left alone.
    void DeserializeFromCloud(const JSONNode& row);
    static UnitKind getTeamLeader(const JSONNode& row);
    /// The row's name, fit to go into a label.
    static std::string getCloudName(const JSONNode& row);

    std::string ID;
    std::string Icon;
    std::string Name;
    int LV = 1;
    int GearScore = 0;
    int Score = 0;
    int SurviveTime = 0;
    UnitCamp LeaderCamp = UnitCamp::Foot;
    int LeaderKind = 0;
};

} // namespace vexmoor
