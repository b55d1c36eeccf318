#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

class BattlePreparePvPInfoLayer;
class TheTrialLayer;

/// The leaderboards of the arena and of the endless trial.
class RankingLayer : public BackkeyInterface {
public:
    enum class RankLayerType { Total, Weekly, Trial };

    static RankingLayer* create(RankLayerType type);

    /// The close button hands the panel back to its owner.
    void setOwner(BattlePreparePvPInfoLayer* arenaPanel);
    void setOwner(TheTrialLayer* trialScreen);
    void closeButtonClicked(Ref* sender, TouchEventType type);
};

} // namespace vexmoor
