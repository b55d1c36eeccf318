#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The pop-up that compares the player's values before and after a rise of the team level.
class RankLevelUpLayer : public BackkeyInterface {
public:
    /// Takes the snapshot; to be called before experience is added.
    static void getPreStatus();
    static void showRankLvUpLayer(Layer* layer);

    void rankLvUpCloseButtonCallback(Ref* sender, TouchEventType type);
};

} // namespace vexmoor
