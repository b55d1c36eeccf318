#pragma once

#include "game/Prelude.h"
#include "game/frontend/hub/ResourceBar.h"

namespace vexmoor {

/// The compact resource bar that heads most screens, with their back button.
class ResourceDlgLayer : public ResourceBar {
public:
    static ResourceDlgLayer* create() { return make<ResourceDlgLayer>(); }
    bool init();
    void updateStaminaRecoverTime(int minutes, int seconds) override;
    void showStaminaRecoverTime(bool show) override;
};

} // namespace vexmoor
