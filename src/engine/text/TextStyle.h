#pragma once

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"

#include <string>

namespace engine {

enum class TextAlign { Left, Center, Right };
enum class VerticalAlign { Top, Center, Bottom };

/// The font that a label is made with. A name that is no font file means the default font.
struct FontConfig {
    std::string file;
    float fontSize = 24;
};

/// Everything about how a text is set and painted.
struct TextStyle {
    std::string font;
    float fontSize = 24;
    float lineHeight = 0; ///< 0: 1.2 times the font size
    TextAlign align = TextAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    /// The box that the text is set in; a side of 0 follows the text. Text too long for a fixed height is set smaller,
    /// and at last cut short with an ellipsis.
    Size dimensions;
    float maxLineWidth = 0; ///< where lines wrap when the dimensions give no width; 0 for never

    Color color;
    Rgba outlineColor{0, 0, 0, 255};
    float outlineWidth = 0;
    Rgba shadowColor{0, 0, 0, 0};
    Vec2 shadowOffset;

    friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

} // namespace engine
