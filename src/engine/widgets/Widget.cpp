/*
 * Follows a touch from the listener through the four touch methods: a begin that hits sets `held`,
 * and later events do nothing without it. Ancestors hear of an event before the widget's own
 * handler, so they can clear `highlighted` in time to turn the closing Ended into Cancelled. When
 * the listener goes or the widget leaves the scene, `abandonTouch` closes a held touch, telling
 * the ancestors and the subclass hook but not the handler. Enablement and clipping are looked up
 * along the enclosing widgets, with plain nodes between them skipped.
 */
#include "engine/widgets/Widget.h"

#include "engine/core/Journal.h"
#include "engine/widgets/EditBox.h"
#include "engine/widgets/TextInput.h"

namespace engine {

Widget::Widget()
{
    setAnchorPoint(Anchor::CENTER);
    setCascadeColorEnabled(true);
    setCascadeOpacityEnabled(true);
}

Widget* Widget::findByName(Node* root, std::string_view name)
{
    if (!root)
        return nullptr;
    // A plain node of that name is no match, and the search goes on among its children.
    if (auto* match = root->getName() == name ? dynamic_cast<Widget*>(root) : nullptr)
        return match;
    for (Node* child : root->getOwnChildren())
        if (Widget* match = findByName(child, name))
            return match;
    return nullptr;
}

Widget* Widget::seekByName(Node* root, std::string_view name)
{
    Widget* match = findByName(root, name);
    if (!match)
        Journal::missing("widget", name);
    return match;
}

void Widget::setTouchEnabled(bool value)
{
    if (value == isTouchEnabled())
        return;
    if (!value) {
        // Without the listener the end of the touch would not arrive and `held` would stay set.
        abandonTouch();
        removeListener(widget.listener);
        widget.listener.reset();
        return;
    }
    widget.listener = TouchListener::create();
    widget.listener->setSwallowTouches(true);
    widget.listener->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    widget.listener->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    widget.listener->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    widget.listener->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    addListener(widget.listener);
}

bool Widget::hitTest(Vec2 point) const
{
    const auto contains = [point](const Widget& area) {
        const Rect bounds = area.getLocalBounds();
        return !bounds.size.isEmpty() && bounds.containsPoint(area.convertToNodeSpace(point));
    };
    if (!contains(*this))
        return false;
    // A list row scrolled out of a clipping parent still contains the point in its own box, but is
    // rejected here.
    for (const Widget* above = parentWidget(); above; above = above->parentWidget())
        if (above->clipsChildren() && !contains(*above))
            return false;
    return true;
}

bool Widget::onTouchBegan(Touch* touch)
{
    touchBeganPosition = touchMovePosition = touch->getLocation();
    if (!acceptsTouches() || !hitTest(touchBeganPosition))
        return false;
    // Taking a touch anywhere but on the focused input ends that input's focus.
    if (TextInput::getFocus() != this)
        TextInput::setFocus(nullptr);
    widget.held = widget.highlighted = true;
    tellAncestors(TouchEventType::Began, touch);
    tellHandler(TouchEventType::Began);
    return true;
}

void Widget::onTouchMoved(Touch* touch)
{
    touchMovePosition = touch->getLocation();
    if (!widget.held)
        return;
    // Worked out anew at each move before the ancestors hear of it, so one that has taken the drag
    // over must clear it again each time.
    widget.highlighted = hitTest(touchMovePosition);
    tellAncestors(TouchEventType::Moved, touch);
    tellHandler(TouchEventType::Moved);
}

void Widget::onTouchEnded(Touch* touch)
{
    touchEndPosition = touch->getLocation();
    // Cleared before any callback runs: if the handler turns touch off, `abandonTouch` then finds
    // nothing held and reports no second ending.
    if (!std::exchange(widget.held, false))
        return;
    tellAncestors(TouchEventType::Ended, touch);
    // A finger that has not moved still taps a widget that shrank under it.
    const bool onIt = touchEndPosition == touchMovePosition || hitTest(touchEndPosition);
    // Read after the ancestors were told, so a highlight they removed counts. The exchange stands
    // first, so the highlight is cleared whatever the other tests give.
    const bool tapped = std::exchange(widget.highlighted, false) && onIt && acceptsTouches();
    tellHandler(tapped ? TouchEventType::Ended : TouchEventType::Cancelled);
}

void Widget::onTouchCancelled(Touch* touch)
{
    touchEndPosition = touch->getLocation();
    if (!std::exchange(widget.held, false))
        return;
    widget.highlighted = false;
    tellAncestors(TouchEventType::Cancelled, touch);
    tellHandler(TouchEventType::Cancelled);
}

void Widget::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    if (Widget* above = parentWidget())
        above->interceptTouchEvent(type, sender, touch);
}

void Widget::setContentSize(Size value)
{
    widget.sized = true;
    Node::setContentSize(value);
}

void Widget::onExit()
{
    abandonTouch();
    Node::onExit();
}

void Widget::describe(NodeDescription& description) const
{
    Node::describe(description);
    if (isTouchEnabled() && !acceptsTouches())
        description.touch = false;
}

void Widget::setNaturalSize(Size value)
{
    // Calls the base version, because the widget's own `setContentSize` would set `sized` and
    // block later natural sizes.
    if (!widget.sized)
        Node::setContentSize(value);
}

bool Widget::acceptsTouches() const
{
    for (const Widget* link = this; link; link = link->parentWidget())
        if (!link->widget.enabled)
            return false;
    return isTouchEnabled() && isVisibleWithAncestors();
}

Widget* Widget::parentWidget() const
{
    for (Node* above = getParent(); above; above = above->getParent())
        if (auto* found = dynamic_cast<Widget*>(above))
            return found;
    return nullptr;
}

void Widget::tellAncestors(TouchEventType type, Touch* touch)
{
    // The qualified call skips an override in this widget, so a widget does not intercept its own
    // touch and the event starts at its parent.
    Widget::interceptTouchEvent(type, this, touch);
}

void Widget::tellHandler(TouchEventType type)
{
    // Keeps the widget alive until the handler returns, even if the handler drops the last other
    // reference.
    const RefPtr<Widget> self = this;
    if (const TouchHandler handler = widget.handler) // a copy, since it may replace itself
        handler(this, type);
}

void Widget::abandonTouch()
{
    if (!std::exchange(widget.held, false))
        return;
    widget.highlighted = false;
    // No live touch is at hand here, so one is made up from the positions last recorded.
    Touch last{touchMovePosition, touchMovePosition, touchBeganPosition};
    tellAncestors(TouchEventType::Cancelled, &last);
    onTouchAbandoned();
}

} // namespace engine
