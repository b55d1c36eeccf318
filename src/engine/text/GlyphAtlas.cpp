/*
 * Rasterises a glyph when it is first asked for and answers from a map after that. A miss goes
 * through `place`, which finds a row with room, writes the bitmap to its page and returns where it
 * lies. Glyphs and rows hold plain pointers to the pages, so `clear` drops all three together and
 * raises the generation, which tells holders of glyphs to fetch them again.
 */
#include "engine/text/GlyphAtlas.h"

#include "engine/render/Texture.h"
#include "engine/text/Font.h"

#include <algorithm>
#include <map>
#include <tuple>

namespace engine {

namespace {

constexpr int PAGE_SIDE = 1024;
/// Clear pixels round each glyph, so that filtering fades its edge out and never reaches a neighbour.
constexpr int MARGIN = 1;
/// Rows come in heights that are multiples of this, so that glyphs of like size share them.
constexpr int ROW_STEP = 8;

struct Row {
    Texture* page;
    int top, height, used;
};

std::map<std::tuple<std::shared_ptr<Font>, char32_t, float, float>, Glyph> glyphs;
std::vector<RefPtr<Texture>> pages;
std::vector<Row> rows;
int generation = 1;
float currentScale = 0;

Row& rowWithRoom(int width, int height)
{
    // Rounds up to a whole step: a height of 21 gives a row of 24.
    const int rowHeight = (height + ROW_STEP - 1) / ROW_STEP * ROW_STEP;
    for (Row& row : rows)
        if (row.height == rowHeight && row.used + width <= PAGE_SIDE)
            return row;
    // A new row goes below the last one, on the newest page. With no rows yet, `PAGE_SIDE` makes
    // the check below open a page.
    int top = rows.empty() ? PAGE_SIDE : rows.back().top + rows.back().height;
    if (top + rowHeight > PAGE_SIDE) {
        pages.emplace_back(Texture::createBlank(PAGE_SIDE, PAGE_SIDE));
        top = 0;
    }
    return rows.emplace_back(Row{pages.back(), top, rowHeight, 0});
}

Glyph place(const GlyphBitmap& bitmap)
{
    const int width = bitmap.width + 2 * MARGIN, height = bitmap.height + 2 * MARGIN;
    // The empty glyph is cached like any other, so it is not rasterised again.
    if (bitmap.coverage.empty() || std::max(width, height) > PAGE_SIDE)
        return {};
    Row& row = rowWithRoom(width, height);
    const int left = std::exchange(row.used, row.used + width);

    std::vector<std::uint8_t> white;
    white.reserve(bitmap.coverage.size() * 4);
    // The same value in all four channels is white with premultiplied alpha.
    for (const std::uint8_t coverage : bitmap.coverage)
        white.insert(white.end(), 4, coverage);
    row.page->write(left + MARGIN, row.top + MARGIN, bitmap.width, bitmap.height, white.data());

    // The negative height turns the picture over: bitmap rows run downwards, the box upwards.
    const Rect onPage(left, row.top + height, width, -height);
    return {row.page,
            {onPage.origin / PAGE_SIDE, onPage.size / PAGE_SIDE},
            Rect(bitmap.left - MARGIN, bitmap.top + MARGIN - height, width, height)};
}

} // namespace

const Glyph& GlyphAtlas::get(const std::shared_ptr<Font>& font, char32_t code, float size, float outline)
{
    // Map entries do not move, so the returned reference survives later insertions.
    const auto [entry, added] = glyphs.try_emplace({font, code, size, outline});
    if (added)
        entry->second = place(font->rasterise(code, size, outline));
    return entry->second;
}

int GlyphAtlas::generationFor(float pixelScale)
{
    if (std::exchange(currentScale, pixelScale) != pixelScale)
        clear();
    return generation;
}

void GlyphAtlas::clear()
{
    glyphs.clear();
    rows.clear();
    pages.clear();
    ++generation;
}

} // namespace engine
