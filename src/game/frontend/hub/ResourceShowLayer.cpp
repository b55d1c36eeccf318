/*
 * Builds the bar without its back button or countdown; a later request to show the countdown also
 * needs mayShowCountDown() to agree, while hiding is unconditional.
 */
#include "game/frontend/hub/ResourceShowLayer.h"

#include "engine/widgets/Button.h"

namespace vexmoor {

bool ResourceShowLayer::init()
{
    initWidgets({.layout = "UI/MainMenu/ResourceShowLayer/ResourceShowLayer_1.ExportJson",
                 .staminaCharacterOffset = -3,
                 .numberScale = 0.6f});
    getBackButton()->setVisible(false);
    setCountDownVisible(false);
    return true;
}

void ResourceShowLayer::showStaminaRecoverTime(bool show)
{
    setCountDownVisible(show && mayShowCountDown());
}

} // namespace vexmoor
