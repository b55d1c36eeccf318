#pragma once

#include "engine/core/Forward.h"
#include "engine/text/TextStyle.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Font;
struct Glyph;

/// A character in its place: the start of its baseline, in points from the text's bottom left corner.
struct PlacedCharacter {
    char32_t code;
    Vec2 pen;
};

/// A text that is set and can be drawn: the inside of labels, button titles and edit boxes. It is set when it changes,
/// from the font's outlines alone, so its size does not depend on the screen; glyphs are rasterised when first drawn.
class TextBlock {
public:
    void setText(std::string_view utf8);
    const std::string& getText() const { return text; }
    void setStyle(const TextStyle& value);
    const TextStyle& getStyle() const { return style; }
    template <class T>
    void set(T TextStyle::*field, std::type_identity_t<T> value)
    {
        if (style.*field == value)
            return;
        style.*field = std::move(value);
        layOut();
    }

    Size getSize() const { return size; }
    int getLineCount() const { return lineCount; }
    const std::vector<PlacedCharacter>& getCharacters() const { return characters; }

    /// With the bottom left corner at `corner`.
    void draw(Renderer& renderer, const Affine& world, Rgba tint, Vec2 corner = {}, ShaderProgram* program = nullptr);

private:
    struct Stamp {
        Vec2 pen; ///< in pixels
        const Glyph *fill, *outline;
    };

    void layOut();
    void rasterise(float pixelsPerPoint);

    std::string text;
    TextStyle style;

    std::shared_ptr<Font> font;
    std::vector<PlacedCharacter> characters;
    Size size;
    float fittedFontSize = 0;
    int lineCount = 0;

    std::vector<Stamp> stamps;
    float stampScale = 0; ///< 0 while the stamps are out of date
    int atlasGeneration = 0;
};

} // namespace engine
