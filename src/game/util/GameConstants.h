#pragma once

#include "engine/text/TextStyle.h"
#include "game/Prelude.h"

namespace vexmoor {

/// What all the game's labels share.
class GameConstants {
public:
    static constexpr const char* FONT_RESOURCE = "fonts/FZY4JW--GB1-0.TTF";
    static constexpr const char* STONE_BACKGROUND_FILE_NAME = "StoneBackGround.png";
    static constexpr Size DESIGN_SIZE{1136, 640};
    /// Whoever makes a label from it sets its size first, as `Screen::createLabel` does.
    static inline FontConfig s_ttfConifg{FONT_RESOURCE, 24};
};

} // namespace vexmoor
