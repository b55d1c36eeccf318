#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

#include <string>
#include <utility>

namespace vexmoor {

/// A time in the endless trial as minutes and seconds, in the score column of a leaderboard's row.
class SurvivalTime : public Node {
public:
    /// The minutes and the seconds, each of at least two digits.
    using TimeText = std::pair<std::string, std::string>;

    static TimeText toText(int seconds);

    /// It places itself for a row of that height.
    static SurvivalTime* create(float rowHeight, Color color) { return make<SurvivalTime>(rowHeight, color); }
    bool init(float rowHeight, Color color);
    void setTime(const TimeText& time);

private:
    LabelAtlas* minutes = nullptr;
    LabelAtlas* seconds = nullptr;
};

} // namespace vexmoor
