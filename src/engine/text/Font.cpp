/*
 * Measures and renders single glyphs of one font file through FreeType. Advances come from
 * unscaled font units and are remembered per character, while bitmaps are made afresh at each
 * call. A null face marks a font that failed to load; it still gives advances but only empty
 * bitmaps.
 */
#include "engine/text/Font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <cmath>

namespace engine {

namespace {

/// FreeType's lengths are in 64ths of a pixel.
FT_Long fixedPoint(float pixels)
{
    return std::lround(pixels * 64);
}

void grow(FT_Library library, FT_Glyph& glyph, float pixels)
{
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0)
        return;
    FT_Stroker_Set(stroker, fixedPoint(pixels), FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    // Keeps only the outer border, so the glyph stays filled. The call replaces the glyph and
    // frees the old one.
    FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
    FT_Stroker_Done(stroker);
}

GlyphBitmap copyOf(const FT_BitmapGlyphRec& rendered)
{
    const FT_Bitmap& source = rendered.bitmap;
    GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), rendered.left, rendered.top};
    for (int y = 0; y < bitmap.height && bitmap.width > 0; ++y) {
        // The pitch is the distance between rows in bytes and can exceed the width, so rows are
        // copied one by one.
        const unsigned char* row = source.buffer + y * source.pitch;
        bitmap.coverage.insert(bitmap.coverage.end(), row, row + bitmap.width);
    }
    return bitmap;
}

} // namespace

Font::Font(const std::string& file)
{
    // A face that is not scalable is forgotten here but still belongs to the library, which frees
    // it at the end.
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, file.c_str(), 0, &face) != 0 || !FT_IS_SCALABLE(face))
        face = nullptr;
}

Font::~Font()
{
    FT_Done_FreeType(library); // closes the face too
}

float Font::advance(char32_t code)
{
    if (!face)
        return code < 0x80 ? 0.5f : 1;
    // A failed lookup stays stored as 0 and is not tried again. Otherwise 1024 units in an em of
    // 2048 give 0.5.
    const auto [entry, added] = advances.try_emplace(code, 0.0f);
    FT_Fixed units = 0;
    if (added && FT_Get_Advance(face, FT_Get_Char_Index(face, code), FT_LOAD_NO_SCALE, &units) == 0)
        entry->second = static_cast<float>(units) / face->units_per_EM;
    return entry->second;
}

GlyphBitmap Font::rasterise(char32_t code, float size, float outline)
{
    constexpr FT_UInt ONE_PIXEL_PER_POINT = 72;
    FT_Glyph glyph = nullptr;
    if (!face || FT_Set_Char_Size(face, 0, fixedPoint(size), ONE_PIXEL_PER_POINT, ONE_PIXEL_PER_POINT) != 0 ||
        FT_Load_Char(face, code, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0)
        return {};
    // A brush face has hairlines that fade away at the sizes of a menu.
    constexpr float EXTRA_WEIGHT = 1.0f / 48;
    // At size 48 this is 64, one pixel. Emboldening grows the shape to the right and upwards, so
    // moving it back by 32 centres it again.
    const FT_Pos weight = fixedPoint(size * EXTRA_WEIGHT);
    FT_Outline_Embolden(&face->glyph->outline, weight);
    FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
    if (FT_Get_Glyph(face->glyph, &glyph) != 0)
        return {};
    // A space has no points, so there is nothing to grow.
    if (outline > 0 && face->glyph->outline.n_points > 0)
        grow(library, glyph, outline);
    GlyphBitmap bitmap;
    // Success replaces the outline glyph with a bitmap glyph, which makes the cast valid; after a
    // failure the old one remains. Either is freed below.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0)
        bitmap = copyOf(*reinterpret_cast<FT_BitmapGlyph>(glyph));
    FT_Done_Glyph(glyph);
    return bitmap;
}

} // namespace engine
