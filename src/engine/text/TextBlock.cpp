/*
 * Works in two stages. A change of text or style runs `layOut`, which breaks the lines, shrinks
 * them to fit and places each character in points. `draw` then turns the characters into stamps,
 * which are pixel positions with pointers to atlas glyphs, and paints them in layers. Stamps are
 * kept between frames and made again when the layout, the scale or the atlas generation changes.
 */
#include "engine/text/TextBlock.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/text/Font.h"
#include "engine/text/FontCache.h"
#include "engine/text/GlyphAtlas.h"
#include "engine/text/LineBreaker.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float LINE_SPACING = 1.2f;
/// How far the middle of a Chinese character lies above the baseline, in font sizes.
constexpr float CHARACTER_MIDDLE = 0.38f;
constexpr float SMALLEST_FIT = 0.7f;
constexpr char32_t ELLIPSIS = U'…';
/// Magnified more than this, a text is rasterised at twice the size.
constexpr float SHARP_MAGNIFICATION = 1.25f;

// The outcome of `fit`: the lines, with the size and line height in points at which they were
// broken.
struct Setting {
    std::vector<std::u32string> lines;
    float fontSize, lineHeight;
};

// Drops characters until the ellipsis fits. The limit is in font sizes, and 0 drops nothing. In a
// very narrow box the ellipsis is left alone, even if it is too wide.
void endWithEllipsis(std::u32string& line, Font& font, float limit)
{
    while (limit > 0 && !line.empty() && lineWidth(line, font) + font.advance(ELLIPSIS) > limit)
        line.pop_back();
    line += ELLIPSIS;
}

/// Breaks the lines at the largest size at which they fit the style's height.
Setting fit(std::u32string_view text, Font& font, const TextStyle& style)
{
    const float wrapWidth = style.dimensions.width > 0 ? style.dimensions.width : style.maxLineWidth;
    const float fullSize = std::max(style.fontSize, 1.0f);
    // Kept as a ratio so that the line height shrinks with the font: 30 at size 20 is 1.5, which
    // gives 29 at size 19.
    const float spacing = style.lineHeight > 0 ? style.lineHeight / fullSize : LINE_SPACING;
    // Lines are broken anew at each size, because a smaller font gets more characters into the
    // same width.
    for (float fontSize = fullSize;; --fontSize) {
        const float lineHeight = std::max(std::round(fontSize * spacing), 1.0f);
        Setting setting{breakLines(text, font, wrapWidth / fontSize), fontSize, lineHeight};
        if (style.dimensions.height <= 0)
            return setting;
        // The last line needs room for its characters only, not for the gap below them.
        const auto room = 1 + static_cast<std::size_t>(std::max(style.dimensions.height - fontSize, 0.0f) / lineHeight);
        // With a height of 50, size 20 and line height 24, the room is 1 + 30 / 24, so 2 lines.
        if (setting.lines.size() <= room)
            return setting;
        // From size 20 the last try is 14, as 13 would be below 0.7 of it. As `room` is at least 1
        // and less than the number of lines, `resize` only cuts and `back` exists.
        if (fontSize - 1 < fullSize * SMALLEST_FIT) {
            setting.lines.resize(room);
            endWithEllipsis(setting.lines.back(), font, wrapWidth / fontSize);
            return setting;
        }
    }
}

/// The share of the spare room that lies before the text, for either kind of alignment.
template <class Alignment>
float shareBefore(Alignment alignment)
{
    // Relies on the order of the enumerators: 0, 1 and 2 become 0, 0.5 and 1.
    return static_cast<float>(alignment) / 2;
}

Vec2 rounded(Vec2 point)
{
    return {std::round(point.x), std::round(point.y)};
}

} // namespace

void TextBlock::setText(std::string_view utf8)
{
    if (text == utf8)
        return;
    text = utf8;
    layOut();
}

void TextBlock::setStyle(const TextStyle& value)
{
    if (style == value)
        return;
    style = value;
    layOut();
}

void TextBlock::layOut()
{
    characters.clear();
    // The scale in `draw` is above 0, so this forces new stamps.
    stampScale = 0;
    lineCount = 0;
    size = style.dimensions;
    if (text.empty())
        return;

    std::u32string codes = Utf8::decode(text);
    // Drops tabs, carriage returns and other control characters; newlines stay for `breakLines`.
    std::erase_if(codes, [](char32_t code) { return code < U' ' && code != U'\n'; });
    font = FontCache::get(style.font);
    const auto [lines, fontSize, lineHeight] = fit(codes, *font, style);
    fittedFontSize = fontSize;
    lineCount = static_cast<int>(lines.size());

    const float textHeight = lineHeight * static_cast<float>(lineCount);
    if (size.height <= 0)
        size.height = textHeight;
    if (size.width <= 0)
        for (const auto& line : lines)
            size.width = std::max(size.width, std::ceil(lineWidth(line, *font) * fontSize));

    // The y axis points up, so the room above the text is taken off the height.
    const float top = size.height - (size.height - textHeight) * shareBefore(style.verticalAlign);
    // Puts the middle of the characters on the middle of the line. With line height 24 and size
    // 20, the baseline is 12 + 7.6 = 19.6 below the top.
    Vec2 pen(0, top - lineHeight / 2 - CHARACTER_MIDDLE * fontSize);
    for (const auto& line : lines) {
        pen.x = (size.width - lineWidth(line, *font) * fontSize) * shareBefore(style.align);
        for (const char32_t code : line) {
            characters.push_back({code, pen});
            pen.x += font->advance(code) * fontSize;
        }
        pen.y -= lineHeight;
    }
}

void TextBlock::rasterise(float pixelsPerPoint)
{
    stampScale = pixelsPerPoint;
    stamps.clear();
    // Uses the fitted size, which can be smaller than the style's.
    const float pixelSize = fittedFontSize * pixelsPerPoint, outline = style.outlineWidth * pixelsPerPoint;
    for (const auto& [code, pen] : characters) {
        const Glyph& fill = GlyphAtlas::get(font, code, pixelSize, 0);
        const Glyph& grown = outline > 0 ? GlyphAtlas::get(font, code, pixelSize, outline) : fill;
        // Characters without a picture, such as blanks, get no stamp, so painting can use `page`
        // unchecked.
        if (fill.page && grown.page)
            stamps.push_back({rounded(pen * pixelsPerPoint), &fill, &grown});
    }
}

void TextBlock::draw(Renderer& renderer, const Affine& world, Rgba tint, Vec2 corner, ShaderProgram* program)
{
    // Widens the visibility test for the outline and for glyphs that stick out of the text's box.
    const float reach = style.fontSize + style.outlineWidth;
    if (characters.empty() || !renderer.isVisible(world.apply(Rect(corner.x - reach, corner.y - reach,
                                                                   size.width + 2 * reach, size.height + 2 * reach))))
        return;

    const float pixelScale = Director::getInstance()->getPixelScale();
    if (pixelScale <= 0)
        return;
    // The hypotenuse is the length of the transformed x axis, so rotation alone does not count as
    // magnification.
    const float scale = pixelScale * (std::hypot(world.a, world.b) > SHARP_MAGNIFICATION ? 2.0f : 1.0f);
    // Takes the screen's scale and not the doubled one; otherwise magnified and plain texts in one
    // frame would keep clearing the atlas for each other.
    const int generation = GlyphAtlas::generationFor(pixelScale);
    // A new generation means that the glyphs the stamps point to are gone, so they must be
    // replaced before painting. The exchange stands first so that the generation is stored in
    // either case.
    if (std::exchange(atlasGeneration, generation) != generation || stampScale != scale)
        rasterise(scale);

    // Stamps are in pixels: this divides by the scale, moves to the corner and then applies the
    // world transform.
    Affine fromPixels = world * Affine{1 / scale, 0, 0, 1 / scale, corner.x, corner.y};
    if (world.a == 1 && world.d == 1 && world.b == 0 && world.c == 0) { // one glyph pixel on each screen pixel
        // At scale 2, 10.3 becomes 20.6 pixels, rounds to 21 and ends as 10.5.
        fromPixels.tx = std::round(fromPixels.tx * scale) / scale;
        fromPixels.ty = std::round(fromPixels.ty * scale) / scale;
    }

    const auto paintLayer = [&](const Glyph* Stamp::*shape, Rgba color, Vec2 offset) {
        const Paint paint{.color = color * tint, .program = program};
        for (const Stamp& stamp : stamps) {
            const Glyph& glyph = *(stamp.*shape);
            renderer.drawQuad(*glyph.page, glyph.uv, {glyph.box.origin + stamp.pen + offset, glyph.box.size},
                              fromPixels, paint);
        }
    };
    // Layers go from back to front. Without an outline, `Stamp::outline` is the fill glyph, so the
    // shadow still has a shape.
    if (style.shadowColor.a > 0)
        paintLayer(&Stamp::outline, style.shadowColor, rounded(style.shadowOffset * scale));
    if (style.outlineWidth > 0)
        paintLayer(&Stamp::outline, style.outlineColor, {});
    paintLayer(&Stamp::fill, withAlpha(style.color), {});
}

} // namespace engine
