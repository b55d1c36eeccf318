/*
 * Turns touches into motion of the inner container. Touches on the view itself and those passed on
 * from a child share `beginDrag`, `dragTo` and `endDrag`, which drive one `ScrollAxis` for each
 * direction. `update` advances both axes, and `placeInner` then moves the container and tells the
 * handler. The axes are grabbed and let go together, so asking `down` alone shows whether a touch
 * is held, even in a horizontal view.
 */
#include "engine/widgets/ScrollView.h"

#include <algorithm>

namespace engine {

namespace {
/// How far a finger on a child may wander before the view takes the drag over.
constexpr float TAP_SLACK = 5;
} // namespace

ScrollView::ScrollView()
{
    scroll.inner = Node::create();
    // The container stands between the view and its children, so colour and opacity have to
    // cascade through it.
    scroll.inner->setCascadeColorEnabled(true);
    scroll.inner->setCascadeOpacityEnabled(true);
    addOwnChild(scroll.inner, 0);
    setClippingEnabled(true);
    setTouchEnabled(true);
}

void ScrollView::setInnerContainerSize(Size size)
{
    // Kept as asked for, so that `fitInner` can work from it again when the view's size changes.
    scroll.wantedSize = size;
    fitInner();
}

void ScrollView::jumpToPercentVertical(float percent)
{
    scroll.down.glideTo(scroll.down.getRange() * percent / 100, 0);
    placeInner();
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds)
{
    scroll.across.glideTo(scroll.across.getRange() * percent / 100, seconds);
    placeInner();
}

bool ScrollView::onTouchBegan(Touch* touch)
{
    if (!Layout::onTouchBegan(touch))
        return false;
    beginDrag(touch->getLocation());
    return true;
}

void ScrollView::onTouchMoved(Touch* touch)
{
    Layout::onTouchMoved(touch);
    dragTo(touch->getLocation());
}

void ScrollView::onTouchEnded(Touch* touch)
{
    endDrag(scroll.inertia);
    Layout::onTouchEnded(touch);
}

void ScrollView::onTouchCancelled(Touch* touch)
{
    endDrag(false);
    Layout::onTouchCancelled(touch);
}

void ScrollView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (type == TouchEventType::Began) {
        // The axes are grabbed at once, which stops any motion, but `dragging` stays false until
        // the finger has gone beyond the slack.
        if (scroll.takesChildDrags && isTouchEnabled())
            beginDrag(touch->getLocation());
    } else if (scroll.down.isHeld()) {
        // Once the drag is taken over the slack no longer counts, so the finger may come back near
        // its start. The first `dragTo` covers the whole way since the touch began.
        if (type == TouchEventType::Moved &&
            (scroll.dragging || touch->getLocation().distance(touch->getStartLocation()) > TAP_SLACK))
            dragTo(touch->getLocation());
        // The child gives up its pressed look, since the touch now scrolls.
        if (scroll.dragging)
            sender->setHighlighted(false);
        if (type != TouchEventType::Moved)
            endDrag(type == TouchEventType::Ended && scroll.inertia);
    }
    Layout::interceptTouchEvent(type, sender, touch);
}

void ScrollView::setContentSize(Size value)
{
    Layout::setContentSize(value);
    fitInner();
}

void ScrollView::onEnter()
{
    Layout::onEnter();
    scheduleUpdate();
}

void ScrollView::update(float dt)
{
    scroll.across.advance(dt);
    scroll.down.advance(dt);
    placeInner();
}

void ScrollView::beginDrag(Vec2 location)
{
    // Kept in the view's own space, so that the content follows the finger in a scaled view too.
    scroll.finger = convertToNodeSpace(location);
    scroll.dragging = false;
    scroll.across.grab();
    scroll.down.grab();
}

void ScrollView::dragTo(Vec2 location)
{
    if (!scroll.down.isHeld())
        return;
    const Vec2 finger = convertToNodeSpace(location);
    const Vec2 moved = finger - std::exchange(scroll.finger, finger);
    scroll.dragging = true;
    // The signs differ because `across` grows as the finger goes left, while `down` grows as it
    // goes up.
    if (scroll.direction != Direction::Vertical)
        scroll.across.drag(-moved.x);
    if (scroll.direction != Direction::Horizontal)
        scroll.down.drag(moved.y);
    placeInner();
}

void ScrollView::endDrag(bool fling)
{
    scroll.dragging = false;
    scroll.across.letGo(fling);
    scroll.down.letGo(fling);
}

void ScrollView::fitInner()
{
    const Size view = getContentSize();
    // A view of 100 by 200 with a wanted size of 300 by 150 gets a container of 300 by 200, and
    // ranges of 200 and 0.
    const Size inner(std::max(view.width, scroll.wantedSize.width), std::max(view.height, scroll.wantedSize.height));
    scroll.inner->setContentSize(inner);
    scroll.across.setRange(inner.width - view.width);
    scroll.down.setRange(inner.height - view.height);
    // Set directly and not through `placeInner`, so a change of size does not call the handler.
    scroll.inner->setPosition(innerPosition());
}

Vec2 ScrollView::innerPosition() const
{
    // Positions count upwards from the bottom left. With a container 500 high in a view of 200 the
    // range is 300: offset 0 gives y = -300, where the tops meet, and offset 300 gives 0, where
    // the bottoms do.
    return {-scroll.across.getOffset(), scroll.down.getOffset() - scroll.down.getRange()};
}

void ScrollView::placeInner()
{
    if (innerPosition() == scroll.inner->getPosition())
        return;
    scroll.inner->setPosition(innerPosition());
    const bool beyond = scroll.across.overshoot() != 0 || scroll.down.overshoot() != 0;
    // Works on a copy, so a handler may replace itself through `addEventListener` while it runs.
    if (const ScrollHandler handler = scroll.handler)
        handler(this, beyond ? EventType::Bouncing : EventType::Scrolling);
}

} // namespace engine
