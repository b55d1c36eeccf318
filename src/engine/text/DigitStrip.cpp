/*
 * Draws and measures a text by cutting equal cells out of one picture, with a pen that moves on by
 * the advance plus the offset.
 */
#include "engine/text/DigitStrip.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

void DigitStrip::setPicture(std::string_view name)
{
    pictureName = name;
    picture = name.empty() ? nullptr : SpriteFrameCache::picture(name);
}

Size DigitStrip::getSize() const
{
    if (text.empty())
        return {0, cell.height};
    // The last character counts with its full cell: 3 characters, advance 10, offset -2 and cell
    // width 12 give 2 * 8 + 12 = 28.
    return {static_cast<float>(text.size() - 1) * (advance + offset) + cell.width, cell.height};
}

void DigitStrip::draw(Renderer& renderer, const Affine& world, Rgba tint) const
{
    if (!picture || cell.isEmpty())
        return;
    const Size strip = picture->getSize();
    Vec2 pen;
    for (const char character : text) {
        const Rect source({static_cast<float>(character - first) * cell.width, strip.height - cell.height}, cell);
        // Testing the cell's centre accepts a last cell that the picture cuts off slightly.
        if (character >= first && source.center().x < strip.width)
            renderer.drawPart(*picture, source, {pen, cell}, world, {tint});
        pen.x += advance + offset;
    }
}

} // namespace engine
