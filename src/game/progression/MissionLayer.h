#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The lists of daily and long-term missions, with their rewards.
class MissionLayer : public BackkeyInterface {
public:
    static MissionLayer* create();

    void missionCloseButtonCallBack(Ref* sender, TouchEventType type);
    /// The row button of the daily mission to win normal stages, at which the tutorial points; null without that row.
    Node* getTutorialButton() const;
};

} // namespace vexmoor
