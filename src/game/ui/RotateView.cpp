/*
 * Turns sideways finger movement into a rotation of the whole node about a pivot below it. Touches
 * on the dial and those handed on by child widgets meet in the same press, move and release
 * handlers. While a finger is down, `update` adds up the time; at release, this and the horizontal
 * distance give a starting speed. `update` then feeds a slowing coast into `rotateChildren`, which
 * holds the angle within its limits.
 */
#include "game/ui/RotateView.h"

#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/ui/Tutorial.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {

namespace {

constexpr float PICTURE_DROP = 140;
/// The halves overlap, so that no seam shows while they turn.
constexpr float PICTURE_OVERLAP = 2;
constexpr float DEGREES_PER_SWEPT_RADIAN = 30;
constexpr float CHILD_DRAG_DISTANCE = 5;
constexpr float SHORTEST_FLING_SECONDS = 0.016f;
constexpr float MAX_FLING_SPEED = 1000, FLING_ACCELERATION = -1000, FLING_POINTS_PER_DEGREE = 50;

} // namespace

bool RotateView::init(Sprite* left, Sprite* right)
{
    m_ptrLeftSprite = left;
    m_ptrRightSprite = right;
    const Size leftSize = left->getContentSize(), rightSize = right->getContentSize();
    const Size size(leftSize.width + rightSize.width, leftSize.height);
    // The anchor lies one and a half heights below the bottom edge, so for a dial 600 high the
    // pivot is 900 below it. That makes a small angle a long, flat swing.
    setAnchorPoint(m_vPivotAnchor);
    setContentSize(size);
    left->setPosition(leftSize.width / 2, size.height / 2 - PICTURE_DROP);
    right->setPosition(size.width - rightSize.width / 2 - PICTURE_OVERLAP, size.height / 2 - PICTURE_DROP);
    addChild(left);
    addChild(right);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void RotateView::update(float dt)
{
    if (m_bAutoScroll)
        autoScrollChildren(dt);
    recordSlidTime(dt);
}

bool RotateView::onTouchBegan(Touch* touch)
{
    Layout::onTouchBegan(touch);
    handlePressLogic();
    // Before the tutorial is finished, a touch leaves `m_bCanRotate` as it was set; afterwards a
    // touch on the dial turns it on.
    if (Tutorial::isFinished())
        m_bCanRotate = true;
    return true; // a drag on the sky turns the dial too
}

void RotateView::onTouchMoved(Touch* touch)
{
    Layout::onTouchMoved(touch);
    handleMoveLogic(touch);
}

void RotateView::onTouchEnded(Touch* touch)
{
    Layout::onTouchEnded(touch);
    // Child touches store their start in `interceptTouchEvent`; for the dial's own touches it is
    // taken here, before the release logic measures the fling.
    touchBeganPosition = touch->getStartLocation();
    touchEndPosition = touch->getLocation();
    handleReleaseLogic();
}

void RotateView::interceptTouchEvent(TouchEventType type, Widget* sender, Touch* touch)
{
    const Vec2 location = touch->getLocation();
    switch (type) {
    case TouchEventType::Began:
        touchBeganPosition = location;
        handlePressLogic();
        break;
    case TouchEventType::Moved:
        // A smaller drift still counts as pressing the child. Beyond it the child loses its
        // highlight and the dial turns instead.
        if (sender->getTouchBeganPosition().distance(location) > CHILD_DRAG_DISTANCE) {
            sender->setHighlighted(false);
            touchMovePosition = location;
            handleMoveLogic(touch);
        }
        break;
    case TouchEventType::Ended:
    case TouchEventType::Cancelled:
        touchEndPosition = location;
        handleReleaseLogic();
        break;
    }
}

float RotateView::getMoveAngle(Vec2 previous, Vec2 current) const
{
    const Vec2 pivot(m_vPivotAnchor.x * visibleSize().width, m_vPivotAnchor.y * getContentSize().height);
    const Vec2 from = pivot - previous, to = pivot - current;
    // The angle at the pivot between the two points, from their cross and dot products. With the
    // pivot 1500 straight below, a move of 30 to the right sweeps about 0.02 radians and so turns
    // the dial 0.6 degrees. The sign comes from x alone.
    const float swept = std::abs(std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y));
    return (previous.x > current.x ? -swept : swept) * DEGREES_PER_SWEPT_RADIAN;
}

void RotateView::rotateChildren(float degrees)
{
    if (m_bCanRotate)
        setRotation(std::clamp(getRotation() + degrees, m_fMinRotation, m_fMaxRotation));
}

void RotateView::handlePressLogic()
{
    startRecordSlidAction();
    m_bTouching = true;
}

void RotateView::handleMoveLogic(const Touch* touch)
{
    rotateChildren(getMoveAngle(touch->getPreviousLocation(), touch->getLocation()));
}

void RotateView::handleReleaseLogic()
{
    endRecordSlidAction();
    m_bTouching = false;
}

void RotateView::startRecordSlidAction()
{
    m_fSlidTime = 0;
}

void RotateView::recordSlidTime(float dt)
{
    if (m_bTouching)
        m_fSlidTime += dt;
}

void RotateView::endRecordSlidAction()
{
    // This also keeps the division below away from zero.
    if (m_fSlidTime <= SHORTEST_FLING_SECONDS)
        return;
    const float distance = touchEndPosition.x - touchBeganPosition.x;
    // A drag of 200 points in 0.1 seconds would give 2000 and is capped at 1000.
    const float speed = std::min(std::abs(distance) / m_fSlidTime, MAX_FLING_SPEED);
    startAutoScrollChildrenWithOriginalSpeed(distance < 0 ? -1 : 1, speed, FLING_ACCELERATION);
    m_fSlidTime = 0;
}

void RotateView::startAutoScrollChildrenWithOriginalSpeed(int direction, float speed, float acceleration)
{
    m_nDirection = direction;
    m_fFlingSpeed = speed;
    m_fAcceleration = acceleration;
    m_fAutoScrollTime = 0;
    m_bAutoScroll = true;
}

void RotateView::stopAutoScrollChildren()
{
    m_bAutoScroll = false;
    m_fFlingSpeed = m_fAutoScrollTime = 0;
}

void RotateView::autoScrollChildren(float dt)
{
    // Under constant braking, the speed at mid-frame times `dt` is the exact distance of the
    // frame, so the coast hardly depends on the frame rate. From 1000 points per second it lasts
    // about a second and covers some 500 points, or 10 degrees before the limits cut in.
    const float midFrame = m_fAutoScrollTime + dt / 2;
    m_fAutoScrollTime += dt;
    // Stopping before the speed falls below zero keeps the dial from coasting backwards.
    if (m_fFlingSpeed + m_fAcceleration * m_fAutoScrollTime <= 0) {
        stopAutoScrollChildren();
        return;
    }
    const float distance = (m_fFlingSpeed + m_fAcceleration * midFrame) * dt;
    rotateChildren(distance * static_cast<float>(m_nDirection) / FLING_POINTS_PER_DEGREE);
}

} // namespace vexmoor
