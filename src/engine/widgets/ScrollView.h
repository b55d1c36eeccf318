#pragma once

#include "engine/widgets/Layout.h"
#include "engine/widgets/ScrollAxis.h"

namespace engine {

/// A window on a larger inner container, which holds the children and starts at its top left. It takes a drag over from
/// a child once the finger has moved a few points. `addOwnChild` adds something that does not scroll.
class ScrollView : public Layout {
public:
    enum class Direction { Vertical, Horizontal, Both };
    enum class EventType { Scrolling, Bouncing };
    using ScrollHandler = std::function<void(Ref* sender, EventType type)>;

    static ScrollView* create() { return make<ScrollView>(); }
    ScrollView();

    virtual void setDirection(Direction value) { scroll.direction = value; }
    Direction getDirection() const { return scroll.direction; }
    /// Never smaller than the view. What showed at the top left stays there if it can.
    virtual void setInnerContainerSize(Size size);
    Size getInnerContainerSize() const { return scroll.inner->getContentSize(); }
    Node* getInnerContainer() const { return scroll.inner; }
    /// Off at first.
    void setBounceEnabled(bool value) { scroll.across.bounces = scroll.down.bounces = value; }
    /// On at first.
    void setInertiaScrollEnabled(bool value) { scroll.inertia = value; }
    /// Whether drags that begin on a widget inside move the content; on at first.
    void setTakesChildDrags(bool value) { scroll.takesChildDrags = value; }
    /// Called whenever the content has moved.
    void addEventListener(ScrollHandler handler) { scroll.handler = std::move(handler); }

    /// 0 is the top or the left end.
    void jumpToPercentVertical(float percent);
    void scrollToPercentHorizontal(float percent, float seconds);
    bool isDragging() const { return scroll.dragging; }
    bool isAutoScrolling() const { return scroll.across.isMoving() || scroll.down.isMoving(); }

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void onTouchCancelled(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;
    void setContentSize(Size value) override;
    void onEnter() override;
    void update(float dt) override;

protected:
    const Node& contentHolder() const override { return *scroll.inner; }
    /// The finger has left.
    virtual void endDrag(bool fling);
    void onTouchAbandoned() override { endDrag(false); }

private:
    void beginDrag(Vec2 location);
    void dragTo(Vec2 location);
    void fitInner();
    Vec2 innerPosition() const;
    void placeInner();

    struct {
        Node* inner = nullptr;
        Size wantedSize;
        Direction direction = Direction::Vertical;
        ScrollAxis across, down;
        Vec2 finger;
        ScrollHandler handler;
        bool inertia = true, takesChildDrags = true, dragging = false;
    } scroll;
};

} // namespace engine
