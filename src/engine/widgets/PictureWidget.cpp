/*
 * Holds a picture frame and draws it over a box. `loadTexture` finds the frame and passes its size
 * on as the natural one; `drawPicture`, which subclasses share, mirrors it if asked and chooses
 * between stretching and slicing.
 */
#include "engine/widgets/PictureWidget.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

void PictureWidget::loadTexture(std::string_view name)
{
    look.frame = findPicture(name);
    // With no frame the natural size stays as it was.
    if (look.frame)
        setNaturalSize(look.frame->getSize());
}

void PictureWidget::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    drawPicture(renderer, look.frame, getLocalBounds(), world, {tint});
}

void PictureWidget::describe(NodeDescription& description) const
{
    Widget::describe(description);
    if (look.frame)
        description.frame = look.frame->getName();
}

SpriteFrame* PictureWidget::findPicture(std::string_view name)
{
    return name.empty() ? nullptr : SpriteFrameCache::picture(name);
}

void PictureWidget::drawPicture(Renderer& renderer, const SpriteFrame* frame, const Rect& box, const Affine& world,
                                const Paint& paint) const
{
    if (!frame || box.size.isEmpty())
        return;
    // Mirrors about the middle of the box, so that it maps onto itself: in a box from 10 to 50, x
    // becomes 60 - x, and 10 lands on 50.
    const Affine placed = look.flippedX ? world * Affine{-1, 0, 0, 1, box.minX() + box.maxX(), 0} : world;
    if (!look.sliced)
        renderer.drawStretched(*frame, box, placed, paint);
    else if (look.capInsets.size.isEmpty())
        renderer.drawSliced(*frame, frame->insets, box, placed, paint);
    else
        renderer.drawSliced(*frame, frame->insetsAround(look.capInsets), box, placed, paint);
}

} // namespace engine
