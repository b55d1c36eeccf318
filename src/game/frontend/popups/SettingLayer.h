#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The settings: music, sound and gift codes.
class SettingLayer : public BackkeyInterface {
public:
    /// What the last gift code granted, until the reward dialog has shown it.
    static inline int s_nCoinCount = 0;
    static inline int s_nDiamondCount = 0;

    static SettingLayer* create();
};

} // namespace vexmoor
