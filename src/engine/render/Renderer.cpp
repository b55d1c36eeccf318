// Turning pictures into quads. RendererGl.cpp hands them to GL.

#include "engine/render/Renderer.h"

#include "engine/render/ShaderProgram.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {

namespace {

/// With premultiplied colours, adding light is ordinary blending with an alpha of 0, so it needs no change of state.
Rgba vertexColor(const Paint& paint)
{
    const std::uint8_t alpha = paint.color.a;
    Rgba color = alpha == 255 ? paint.color : paint.color * Rgba{alpha, alpha, alpha, 255};
    // Comes after the multiplication, so that the paint's alpha still dims the added light.
    if (paint.blend == Blend::Additive)
        color.a = 0;
    return color;
}

/// The point of `to` that lies as `point` lies in `from`.
Vec2 remap(Vec2 point, const Rect& from, const Rect& to)
{
    // `from` must have no zero side. With 0 to 10 mapped to 100 to 150, an x of 4 lands on 100 + 4
    // / 10 * 50 = 120.
    return {to.origin.x + (point.x - from.origin.x) / from.size.width * to.size.width,
            to.origin.y + (point.y - from.origin.y) / from.size.height * to.size.height};
}

Rect remap(const Rect& part, const Rect& from, const Rect& to)
{
    return {remap(part.origin, from, to),
            {part.size.width / from.size.width * to.size.width, part.size.height / from.size.height * to.size.height}};
}

std::array<Vec2, 4> cornersOf(const Rect& box)
{
    // Boxes and texture areas both take this order, which pairs each corner with its own texture
    // point.
    return {box.origin, Vec2{box.maxX(), box.minY()}, Vec2{box.maxX(), box.maxY()}, Vec2{box.minX(), box.maxY()}};
}

/// The four lines that cut a length into a first border, a middle and a last border.
std::array<float, 4> cuts(float start, float length, float first, float last)
{
    // Borders too long for the length shrink in proportion: 20 and 40 in a length of 30 fit by
    // 0.5, giving cuts at 0, 10, 10 and 30.
    const float fit = first + last > length ? length / (first + last) : 1;
    return {start, start + first * fit, start + length - last * fit, start + length};
}

Rect cell(const std::array<float, 4>& xs, const std::array<float, 4>& ys, std::size_t column, std::size_t row)
{
    return {xs[column], ys[row], xs[column + 1] - xs[column], ys[row + 1] - ys[row]};
}

} // namespace

void Renderer::beginFrame(Size visibleSize)
{
    visible = visibleSize;
    vertices.clear();
    batches.clear();
    // The whole visible area is the bottom clip, so `clips.back()` is valid from the first quad
    // on.
    clips.assign(1, {{}, visibleSize});
    stencil = Stencil::Off;
    stencilMark = 0;
    cover = {};
    coveredBatches = 0;
}

void Renderer::drawFrame(const SpriteFrame& frame, const Affine& world, const Paint& paint)
{
    drawQuad(*frame.texture, frame.uv, frame.trimmed, world, paint);
}

void Renderer::drawStretched(const SpriteFrame& frame, const Rect& box, const Affine& world, const Paint& paint)
{
    drawPart(frame, {{}, frame.size}, box, world, paint);
}

void Renderer::drawPart(const SpriteFrame& frame, const Rect& source, const Rect& box, const Affine& world,
                        const Paint& paint)
{
    // Only the trimmed part has pixels in the texture. With a source 100 wide, ink from 20 to 60
    // and a box 200 wide, the quad covers 40 to 120 of the box.
    const Rect inked = source.intersection(frame.trimmed);
    if (!inked.size.isEmpty())
        drawQuad(*frame.texture, remap(inked, frame.trimmed, frame.uv), remap(inked, source, box), world, paint);
}

void Renderer::drawSliced(const SpriteFrame& frame, Insets insets, const Rect& box, const Affine& world,
                          const Paint& paint)
{
    if (box.size.isEmpty() || !isVisible(world.apply(box)))
        return;
    auto sourceX = cuts(0, frame.size.width, insets.left, insets.right);
    auto sourceY = cuts(0, frame.size.height, insets.bottom, insets.top);
    // Borders that meet leave nothing to stretch; the line between them serves.
    constexpr float SLIVER = 0.01f;
    // `drawPart` divides by the source cell's size. Insets of 10 and 10 on a frame 20 wide cut at
    // 0, 10, 10 and 20; the third cut becomes 10.01.
    sourceX[2] = std::max(sourceX[2], sourceX[1] + SLIVER);
    sourceY[2] = std::max(sourceY[2], sourceY[1] + SLIVER);
    const auto boxX = cuts(box.minX(), box.size.width, insets.left, insets.right);
    const auto boxY = cuts(box.minY(), box.size.height, insets.bottom, insets.top);
    for (std::size_t row = 0; row < 3; ++row) {
        for (std::size_t column = 0; column < 3; ++column) {
            // A border of 0 is empty in the box as well as in the frame, so it is skipped before
            // its empty source cell could become a divisor.
            if (const Rect target = cell(boxX, boxY, column, row); !target.size.isEmpty())
                drawPart(frame, cell(sourceX, sourceY, column, row), target, world, paint);
        }
    }
}

void Renderer::drawQuad(Texture& texture, const Rect& uv, const Rect& box, const Affine& world, const Paint& paint)
{
    if (paint.color.a == 0 || !isVisible(world.apply(box)))
        return;
    auto corners = cornersOf(box);
    for (Vec2& corner : corners)
        corner = world.apply(corner);
    addQuad(texture, corners, cornersOf(uv), paint);
    // Reads the vertex just added: its alpha is 255 only for an opaque paint that is not additive.
    // A custom program or a stencil may leave holes, so neither makes a cover.
    if (!texture.getOpaqueBand().size.isEmpty() && vertices.back().color.a == 255 && !paint.program &&
        stencil == Stencil::Off)
        noteCover(texture, uv, box, world);
}

void Renderer::noteCover(const Texture& texture, const Rect& uv, const Rect& box, const Affine& world)
{
    // Drawing around a cover takes more calls, which only a large one repays.
    constexpr float SMALLEST_SHARE = 0.3f;
    // Filtering and rounding blur the edge.
    constexpr float MARGIN = 2;
    // A turned or skewed quad does not fill an upright rectangle.
    if (world.b != 0 || world.c != 0)
        return;
    const Rect solid = world.apply(remap(Affine().apply(uv).intersection(texture.getOpaqueBand()), uv, box));
    const Rect hidden = Rect(solid.minX() + MARGIN, solid.minY() + MARGIN, solid.size.width - 2 * MARGIN,
                             solid.size.height - 2 * MARGIN)
                            .intersection(clips.back());
    const auto area = [](Size size) { return size.width * size.height; };
    // The largest cover wins, and the later of two equals. On a visible area of 1000 by 500 it
    // needs at least 0.3 * 500000 = 150000.
    if (area(hidden.size) >= std::max(area(cover.size), SMALLEST_SHARE * area(visible))) {
        cover = hidden;
        // The cover's own batch is left out: a cover drawn in the fifth batch counts the four
        // before it.
        coveredBatches = batches.size() - 1;
    }
}

void Renderer::drawTriangle(const SpriteFrame& frame, const std::array<Vec2, 3>& corners, const Affine& world,
                            const Paint& paint)
{
    if (frame.trimmed.size.isEmpty() || !isVisible(world.apply(frame.trimmed)))
        return;
    std::array<Vec2, 4> places;
    std::array<Vec2, 4> uvs;
    for (std::size_t i = 0; i < places.size(); ++i) {
        // Three corners fill four places by repeating the last, which leaves half the quad without
        // area. Corners belong inside `trimmed`, or they would sample past the frame's own texture
        // area.
        const Vec2 corner = corners[std::min(i, corners.size() - 1)];
        places[i] = world.apply(corner);
        uvs[i] = remap(corner, frame.trimmed, frame.uv);
    }
    addQuad(*frame.texture, places, uvs, paint);
}

void Renderer::fillRect(const Rect& box, const Affine& world, Rgba color)
{
    // As it brings a program of its own, a fill is never noted as a cover.
    drawQuad(*white, {0, 0, 1, 1}, box, world, {color, Blend::Normal, flat});
}

void Renderer::addQuad(Texture& texture, const std::array<Vec2, 4>& corners, const std::array<Vec2, 4>& uvs,
                       const Paint& paint)
{
    const Rgba color = vertexColor(paint);
    // While the stencil is being written, the alpha test takes the place of the paint's own
    // program.
    ShaderProgram* program = stencil == Stencil::Write ? alphaTested.get() : paint.program;
    Batch wanted{texture.upload(), program ? program : textured.get(), clips.back(), stencil, stencilMark};
    // False only when the default program draws opaque vertices from an opaque texture.
    wanted.blended = program || color.a != 255 || !texture.isOpaque();
    wanted.firstQuad = static_cast<int>(vertices.size() / corners.size());

    const auto continues = [&wanted](const Batch& last) {
        // A batch also ends at each multiple of QUADS_PER_RUN, even if nothing else changed, so
        // none reaches across two runs.
        return last.texture == wanted.texture && last.program == wanted.program && last.clip == wanted.clip &&
               last.stencil == wanted.stencil && last.stencilMark == wanted.stencilMark &&
               last.blended == wanted.blended && wanted.firstQuad % QUADS_PER_RUN != 0;
    };
    if (batches.empty() || !continues(batches.back()))
        batches.push_back(wanted);
    ++batches.back().quadCount;
    for (std::size_t i = 0; i < corners.size(); ++i)
        vertices.push_back({corners[i], uvs[i], color});
}

void Renderer::beginStencil(float alphaThreshold)
{
    // A fresh mark for each clipping node spares clearing the stencil buffer between them.
    ++stencilMark;
    stencil = Stencil::Write;
    // A threshold of 1 or more is stored as -1, below any alpha. The slots are reused in turn, so
    // a mark overwrites the one that lies the array's size behind it.
    stencilThresholds[stencilMark % stencilThresholds.size()] = alphaThreshold < 1 ? alphaThreshold : -1;
}

void Renderer::defer(Node& node, const Affine& world, Rgba tint)
{
    const auto zOf = [](const Deferred& entry) { return entry.node->getGlobalZOrder(); };
    // Equal orders stay in the order of deferring. The clip is saved with the entry, because a
    // different one may be in force when it is drawn.
    deferred.insert(std::ranges::upper_bound(deferred, node.getGlobalZOrder(), {}, zOf),
                    {&node, world, tint, clips.back()});
}

void Renderer::drawDeferred()
{
    // `draw` must not defer again, since growing the list would invalidate this loop.
    for (const Deferred& entry : deferred) {
        pushClip(entry.clip);
        entry.node->draw(*this, entry.world, entry.tint);
        popClip();
    }
    deferred.clear();
}

} // namespace engine
