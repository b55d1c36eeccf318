/*
 * Lays pages out in the inner container and brings it to rest on one of them. The end of a drag
 * picks the page, and `scrollToPage` glides there.
 */
#include "engine/widgets/PageView.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
constexpr float TURN_SHARE = 0.25f; ///< of the width, that a drag must cover to turn the page
constexpr float TURN_SECONDS = 0.3f;
} // namespace

PageView::PageView()
{
    setDirection(Direction::Horizontal);
}

// The view needs its size first: both the page's shift and the container's width come from the
// current one.
void PageView::addPage(Node* page)
{
    const Size view = getContentSize();
    page->setPositionX(page->getPositionX() + view.width * static_cast<float>(pageCount++));
    addChild(page);
    setInnerContainerSize({view.width * static_cast<float>(pageCount), view.height});
}

void PageView::scrollToPage(int page)
{
    const int lastPage = std::max(pageCount - 1, 0);
    currentPage = std::clamp(page, 0, lastPage);
    // Of four pages, page 1 lies at 33.3 percent of a range three views wide. The lower bound of 1
    // avoids dividing by zero for a single page.
    scrollToPercentHorizontal(100.0f * static_cast<float>(currentPage) / static_cast<float>(std::max(lastPage, 1)),
                              TURN_SECONDS);
}

void PageView::endDrag(bool)
{
    ScrollView::endDrag(false);
    const float width = getContentSize().width;
    // Positive when the content has moved towards the next page. In a view 100 wide, 30 turns the
    // page and 20 falls back.
    const float dragged = -getInnerContainer()->getPositionX() - width * static_cast<float>(currentPage);
    const int turn = dragged > 0 ? 1 : -1;
    scrollToPage(currentPage + (std::abs(dragged) > width * TURN_SHARE ? turn : 0));
}

} // namespace engine
