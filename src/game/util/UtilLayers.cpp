// Backdrops, dialogs, toasts and pop-up animations.

#include "game/util/Util.h"

#include "engine/actions/Actions.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Text.h"
#include "game/ui/PopDialogLayer.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/GameConstants.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr std::uint8_t BACKDROP_OPACITY = 160;
/// Larger than the screen, so that it still covers it under a parent that is scaled down.
constexpr float BACKDROP_SIZE = 1.5f;
constexpr float DIALOG_START_SCALE = 0.01f;

} // namespace

Layer* Util::showGrayLayer(Node* parent, int z, bool dim, bool picture)
{
    const Size visible = visibleSize(), size = visible * BACKDROP_SIZE;
    LayerColor* layer = LayerColor::create(withAlpha(Color::BLACK, dim ? BACKDROP_OPACITY : 0), size);
    // Half the layer's own size is taken off, so that its middle, not its corner, lies on the
    // centre of the screen and the surplus spreads evenly to all sides.
    layer->setPosition(Screen::visibleCentre(parent) - size.center());

    Sprite* backdrop = Sprite::create("UI/MainMenu/bg_gray_layer.png");
    // A picture without a size keeps its scale, since fitting it would divide by zero.
    if (const Size drawn = backdrop->getContentSize(); !drawn.isEmpty())
        backdrop->setScale((visible.width + 10) / drawn.width, visible.height / drawn.height);
    backdrop->setPosition(size.center());
    backdrop->setVisible(picture);
    layer->addChild(backdrop);
    Screen::addTouchShield(layer, size);

    parent->addChild(layer, z, z);
    return layer;
}

PopDialogLayer* Util::showPopDialog(Node* parent, PopDialogParent* owner, int z, PopDialogButtons buttons)
{
    PopDialogLayer* dialog = PopDialogLayer::create(parent, owner, buttons);
    // A child's position counts from its parent, so the parent's own offset is taken off again.
    // With 800 visible and a dialog of 600, x is 100 less the parent's x.
    dialog->setPosition(Vec2((visibleSize().width - dialog->getContentSize().width) / 2, 0) - parent->getPosition());
    parent->addChild(dialog, z, z);
    showPopAction(dialog, DIALOG_START_SCALE, 1);
    // One step below the dialog, so that it dims what lies behind and leaves the dialog clear. The
    // dialog keeps the pointer because `hidePopDialog` needs it to remove both.
    dialog->m_ptrGrayLayer = showGrayLayer(parent, z - 1, true, false);
    return dialog;
}

void Util::hidePopDialog(PopDialogLayer* dialog, Node* parent)
{
    // The backdrop goes first, while the dialog that knows it is still in the tree. `parent` must
    // be the node given to `showPopDialog`, which both were added to.
    parent->removeChild(dialog->m_ptrGrayLayer);
    parent->removeChild(dialog);
}

void Util::showToastLayer(Node* parent, int z, Vec2 position, std::wstring_view text)
{
    if (ToastLayer* toast = ToastLayer::create(text)) {
        toast->setPosition(position);
        parent->addChild(toast, z);
    }
}

void Util::showPopAction(Node* node, float startFactor, float scale)
{
    // The tutorial's tips are placed over widgets at once, so those must already be where they will stay.
    if (!Tutorial::isFinished()) {
        node->setScale(scale);
        return;
    }
    node->setScale(startFactor * scale);
    // Overshoots by a twentieth and settles back. With a scale of 2 and a start factor of 0.01,
    // the node goes from 0.02 to 2.1 and then to 2.
    node->runAction(act::sequence({act::scaleTo(0.15f, 1.05f * scale), act::scaleTo(0.1f, scale)}));
}

void Util::hideLayer(Node* layer, Node* extra)
{
    // The animation runs for a while before this is called, and `extra` may be destroyed in the
    // meantime. The weak pointer is then empty, as it is when `extra` was null from the start.
    const auto removeExtra = [watched = WeakPtr<Node>(extra)] {
        if (watched)
            watched->removeFromParent();
    };
    Action* shrink = act::sequence({act::scaleTo(0.1f, 1.1f), act::scaleTo(0.1f, 0)});
    // The spawn lasts as long as its longer part, the 0.2 seconds of shrinking. The layer removes
    // itself last, after the call for `extra` has run.
    layer->runAction(
        act::sequence({act::spawn({shrink, act::fadeOut(0.15f)}), act::call(removeExtra), act::removeSelf()}));
}

void Util::setFontNameAndSize(Text* text, int size)
{
    text->setFontName(GameConstants::FONT_RESOURCE);
    text->setFontSize(static_cast<float>(size));
}

Action* Util::CreateAnimationAction(int count, const std::string& prefix, float delay, bool loop)
{
    std::vector<RefPtr<SpriteFrame>> frames;
    // A negative count would turn into a huge size here; as 0 it simply leaves the list empty.
    frames.reserve(std::max(count, 0));
    // Frames are numbered from 1, and one that the cache does not have is left out, which shortens
    // the animation instead of leaving a gap.
    for (int i = 1; i <= count; ++i)
        if (SpriteFrame* frame = SpriteFrameCache::getSpriteFrameByName(prefix + TtoS(i) + ".png"))
            frames.push_back(frame);
    Action* animation = act::animate(std::move(frames), delay);
    return loop ? act::repeatForever(animation) : animation;
}

} // namespace vexmoor
