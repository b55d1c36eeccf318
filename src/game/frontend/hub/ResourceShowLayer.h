#pragma once

#include "game/Prelude.h"
#include "game/frontend/hub/ResourceBar.h"

namespace vexmoor {

/// The full resource bar of the plain hub. Its countdown shows from a touch on the stamina until the offer is answered.
class ResourceShowLayer : public ResourceBar {
public:
    static ResourceShowLayer* create() { return make<ResourceShowLayer>(); }
    bool init();
    void showStaminaRecoverTime(bool show) override;
};

} // namespace vexmoor
