#pragma once

#include "game/Prelude.h"

#include <string_view>

/// The look that the stage panel and the arena panel share.
namespace vexmoor::PanelStyle {

inline constexpr Color INK{130, 68, 12};

/// Finds a digit label, closes its digits up by `characterOffset`, inks it and shows it with `value`.
TextAtlas* showNumber(Node* root, std::string_view name, float characterOffset, int value, Color color = INK);
/// Finds a caption and gives it the game's font, the ink and the text.
Text* showCaption(Node* root, std::string_view name, std::wstring_view text);

} // namespace vexmoor::PanelStyle
