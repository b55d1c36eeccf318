/*
 * Turns a percentage into the part of the box to cover, measured from either side, and draws the
 * picture there.
 */
#include "engine/widgets/LoadingBar.h"

#include "engine/render/Renderer.h"
#include "engine/render/SpriteFrame.h"

#include <algorithm>

namespace engine {

bool LoadingBar::init(std::string_view picture)
{
    loadTexture(picture);
    return true;
}

void LoadingBar::setPercent(float value)
{
    percent = value > 0 ? std::min(value, 100.0f) : 0; // also when it is not a number
}

void LoadingBar::draw(Renderer& renderer, const Affine& world, Rgba tint)
{
    const SpriteFrame* frame = getSpriteFrame();
    if (!frame || percent <= 0)
        return;
    // A box 200 wide at 25 percent gives a width of 50, starting at 0, or at 150 when filling from
    // the right.
    const auto filledPart = [this](Size whole) {
        const float width = whole.width * percent / 100;
        return Rect(fromRight ? whole.width - width : 0, 0, width, whole.height);
    };
    if (isScale9Enabled())
        drawPicture(renderer, frame, filledPart(getContentSize()), world, {tint});
    else
        renderer.drawPart(*frame, filledPart(frame->getSize()), filledPart(getContentSize()), world, {tint});
}

} // namespace engine
