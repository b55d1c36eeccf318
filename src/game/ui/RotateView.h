#pragma once

#include "engine/widgets/Layout.h"
#include "game/Prelude.h"

namespace vexmoor {

/// The main menu's dial: two pictures side by side that a drag turns a few degrees about a point far below them, and
/// that coast on for a moment after a fling.
class RotateView : public Layout {
public:
    static RotateView* create(Sprite* left, Sprite* right) { return make<RotateView>(left, right); }
    bool init(Sprite* left, Sprite* right);
    void update(float dt) override;

    bool onTouchBegan(Touch* touch) override;
    void onTouchMoved(Touch* touch) override;
    void onTouchEnded(Touch* touch) override;
    void interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch) override;

    /// The degrees by which a finger moving between two world points turns the dial.
    float getMoveAngle(Vec2 previous, Vec2 current) const;
    /// Turns by that many degrees, as far as the limits and `m_bCanRotate` allow.
    void rotateChildren(float degrees);
    void startAutoScrollChildrenWithOriginalSpeed(int direction, float speed, float acceleration);
    void stopAutoScrollChildren();

    bool m_bCanRotate = true;

private:
    void handlePressLogic();
    void handleMoveLogic(const Touch* touch);
    void handleReleaseLogic();
    void startRecordSlidAction();
    void endRecordSlidAction();
    void recordSlidTime(float dt);
    void autoScrollChildren(float dt);

    Vec2 m_vPivotAnchor{0.5f, -1.5f};
    bool m_bTouching = false;
    float m_fSlidTime = 0;
    float m_fMinRotation = -6.5f, m_fMaxRotation = 6.5f;
    Sprite* m_ptrLeftSprite = nullptr;
    Sprite* m_ptrRightSprite = nullptr;
    bool m_bAutoScroll = false;
    float m_fFlingSpeed = 0; ///< points per second
    float m_fAutoScrollTime = 0;
    float m_fAcceleration = 0;
    int m_nDirection = 1;
};

} // namespace vexmoor
