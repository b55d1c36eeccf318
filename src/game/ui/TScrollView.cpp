/*
 * Keeps a slim bar in step with a scroll view. Changes of size, direction or display option end in
 * resetBar, which works out the bar's length, turn and visibility from scratch. From then on
 * update moves the bar with the content and, when it hides by itself, fades it as movement starts
 * and stops.
 */
#include "game/ui/TScrollView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace vexmoor {

namespace {

constexpr int BAR_TAG = 111, Z_BAR = 99;
constexpr float BAR_WIDTH = 12, HORIZONTAL_BAR_Y = 8;
/// Content that is longer than the view by less than this needs no bar.
constexpr float SLACK = 20;
constexpr float FADE_SECONDS = 0.2f;

} // namespace

bool TScrollView::init()
{
    m_ptrBar = Scale9Sprite::create("scroll_bar.png");
    m_ptrBar->setCapInsets({4, 12, 3, 3});
    m_ptrBar->setTag(BAR_TAG);
    addOwnChild(m_ptrBar, Z_BAR);
    resetBar();
    return true;
}

void TScrollView::setDirection(Direction direction)
{
    ScrollView::setDirection(direction);
    resetBar();
}

void TScrollView::setContentSize(Size size)
{
    ScrollView::setContentSize(size);
    resetBar();
}

void TScrollView::setInnerContainerSize(Size size)
{
    ScrollView::setInnerContainerSize(size);
    resetBar();
}

void TScrollView::setAutoHidden(bool autoHidden)
{
    m_bAutoHidden = autoHidden;
    resetBar();
}

void TScrollView::setIsShowBar(bool show)
{
    m_bShowBar = show;
    resetBar();
}

void TScrollView::resetBar()
{
    // A setter that runs before init finds no bar yet; init calls this again once it has made one.
    if (!m_ptrBar)
        return;
    const float view = isHorizontal() ? getContentSize().width : getContentSize().height;
    const float content = isHorizontal() ? getInnerContainerSize().width : getInnerContainerSize().height;
    if (content > 0) {
        // The bar is to the view as the view is to the content: a view of 400 over content of 1000
        // gives 160.
        m_ptrBar->setContentSize({BAR_WIDTH, view * view / content});
        m_ptrBar->setAnchorPoint(isHorizontal() ? Anchor::BOTTOM_LEFT : Anchor::TOP_RIGHT);
        // A horizontal bar is the upright one turned by 90 degrees, so its length is still its
        // height.
        m_ptrBar->setRotation(isHorizontal() ? 90 : 0);
        placeBar();
    }
    m_bContentFits = view + SLACK > content;
    m_bBarShown = false;
    m_ptrBar->stopAllActions();
    m_ptrBar->setOpacity(255);
    m_ptrBar->setVisible(m_bShowBar && !m_bContentFits && !m_bAutoHidden);
}

void TScrollView::barJump2Top()
{
    m_ptrBar->setPositionY(getContentSize().height);
}

void TScrollView::update(float dt)
{
    ScrollView::update(dt);
    if (!m_bShowBar || m_bContentFits)
        return;
    placeBar();
    const bool moving = isDragging() || isAutoScrolling();
    // A fade starts only when the state changes; starting one in every frame would keep it from
    // getting anywhere.
    if (m_bAutoHidden && moving != m_bBarShown)
        fadeBar(moving);
}

void TScrollView::placeBar()
{
    const Size view = getContentSize(), content = getInnerContainerSize();
    const Vec2 offset = getInnerContainer()->getPosition();
    // With a view of 400, content of 1000 and a bar of 160, an offset of -600 puts the bar's top
    // at 400, and an offset of 0 puts it at 160, so that the bar ends at the bottom.
    if (isHorizontal())
        m_ptrBar->setPosition(view.width * -offset.x / content.width, HORIZONTAL_BAR_Y);
    else
        m_ptrBar->setPosition(view.width, m_ptrBar->getContentSize().height - view.height * offset.y / content.height);
}

void TScrollView::fadeBar(bool show)
{
    m_bBarShown = show;
    if (show) {
        m_ptrBar->setVisible(true);
        m_ptrBar->setOpacity(0);
    }
    m_ptrBar->stopAllActions();
    m_ptrBar->runAction(show ? act::fadeIn(FADE_SECONDS) : act::fadeOut(FADE_SECONDS));
}

} // namespace vexmoor
