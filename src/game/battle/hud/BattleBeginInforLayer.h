#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vexmoor {

/// A plain "get ready, fight" banner. Battles open with the HUD's animation instead.
class BattleBeginInforLayer : public Node {
public:
    static BattleBeginInforLayer* create() { return make<BattleBeginInforLayer>(); }
    bool init();

    Widget* m_ptrPrepareImage = nullptr;
    Widget* m_ptrFightImage = nullptr;
};

} // namespace vexmoor
