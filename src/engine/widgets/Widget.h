#pragma once

#include "engine/input/EventListener.h"
#include "engine/scene/Node.h"

namespace engine {

/// A node that can take touches inside its box, anchored at its centre; its colour and opacity cascade. A bare widget
/// draws nothing. A touch that it takes is swallowed, and is first shown to the widgets above it in the tree, which may
/// take the drag over: the handler then hears "cancelled" in place of "ended" when the finger lifts.
class Widget : public Node {
public:
    using TouchHandler = std::function<void(Ref* sender, TouchEventType type)>;

    static Widget* create() { return make<Widget>(); }
    Widget();

    /// The first widget of that name at or below `root`, parents before children; null when there is none.
    static Widget* findByName(Node* root, std::string_view name);
    /// The same, but a miss is reported.
    static Widget* seekByName(Node* root, std::string_view name);

    void setTouchEnabled(bool value);
    bool isTouchEnabled() const { return widget.listener != nullptr; }
    /// Replaces the handler.
    void addTouchEventListener(TouchHandler handler) { widget.handler = std::move(handler); }
    /// A disabled widget, and every widget below it, lets touches pass; it looks the same.
    void setEnabled(bool value) { widget.enabled = value; }
    bool isEnabled() const { return widget.enabled; }
    /// Whether a finger is on it that would count as a tap if it lifted now.
    void setHighlighted(bool value) { widget.highlighted = value; }
    bool isHighlighted() const { return widget.highlighted; }

    /// In world space.
    Vec2 getTouchBeganPosition() const { return touchBeganPosition; }
    Vec2 getTouchEndPosition() const { return touchEndPosition; }
    /// Whether a world point lies in its box and is not clipped away.
    bool hitTest(Vec2 point) const;

    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    /// Hears of a touch that began on a widget below this one, and by default passes it further up. Taking the drag
    /// over is removing the sender's highlight.
    virtual void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch);

    /// From then on the size no longer follows the widget's picture.
    void setContentSize(Size value) override;
    void onExit() override;
    void describe(NodeDescription& description) const override;

protected:
    /// The size to have unless one was set.
    void setNaturalSize(Size value);
    virtual bool clipsChildren() const { return false; }
    bool acceptsTouches() const;
    /// A touch under way will not be heard of again: the widget left the scene or stopped taking touches.
    virtual void onTouchAbandoned() {}

    Vec2 touchBeganPosition, touchMovePosition, touchEndPosition;

private:
    Widget* parentWidget() const;
    void tellAncestors(TouchEventType type, Touch* touch);
    void tellHandler(TouchEventType type);
    void abandonTouch();

    struct {
        RefPtr<TouchListener> listener;
        TouchHandler handler;
        bool enabled = true, highlighted = false, held = false, sized = false;
    } widget;
};

} // namespace engine
