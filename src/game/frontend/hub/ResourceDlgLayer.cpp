/*
 * Sets up the compact bar from its own layout and keeps the countdown hidden whatever the caller
 * asks, though its digits are still updated and tinted green.
 */
#include "game/frontend/hub/ResourceDlgLayer.h"

namespace vexmoor {

bool ResourceDlgLayer::init()
{
    initWidgets({.layout = "UI/MainMenu/ResourceDlgLayer/ResourceDlgLayer_1.ExportJson",
                 .staminaCharacterOffset = -2,
                 .numberScale = 0.7f});
    return true;
}

void ResourceDlgLayer::updateStaminaRecoverTime(int minutes, int seconds)
{
    ResourceBar::updateStaminaRecoverTime(minutes, seconds);
    setCountDownColor(Color::GREEN);
}

void ResourceDlgLayer::showStaminaRecoverTime(bool /*show*/)
{
    setCountDownVisible(false);
}

} // namespace vexmoor
