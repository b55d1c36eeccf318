#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The trial screen. Its statics name the trial last chosen in this run of the program; they are never reset.
class TheTrialLayer : public BackkeyInterface {
public:
    enum TrialType : int { NONE = -1, FOOTMAN, RIDER, SHOOTER, NO_END };

    static TheTrialLayer* create();

    static TrialType getTrialType() { return s_trailType; }
    /// 1 to 5; 0 until a difficulty has been chosen.
    static int getDifficulty() { return s_trailDifficulty; }
    static bool isNoEndTrial() { return s_trailType == NO_END; }

    static inline TrialType s_trailType = NONE;
    static inline int s_trailDifficulty = 0;
};

} // namespace vexmoor
