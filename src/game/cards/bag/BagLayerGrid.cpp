/*
 * Lays the shown card views out as a scrolling grid and keeps only the rows near the window
 * attached. A camp filter copies views from allViews to shownViews; the list is then sorted, the
 * scroll height is set, and updateRowsInView attaches the views whose rows can be seen.
 * firstInView and endInView are indices into shownViews, so that list may change only after
 * detachAll has emptied the range. Several bags can list the same views, and s_holder names the
 * one bag that has them on display.
 */
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/ui/TScrollView.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {
namespace {

constexpr int WIDE_COLUMNS = 5, NARROW_COLUMNS = 3;
constexpr float WIDE_COLUMN_STEP = 130, NARROW_COLUMN_STEP = 140;
constexpr float ROW_STEP = 135;
constexpr float FIRST_COLUMN_X = 67;
constexpr float TOP_MARGIN = 65;
/// The top row of a wide grid that does not fill its window.
constexpr float LOWEST_WIDE_TOP_ROW = 396;
constexpr int ROWS_THAT_FIT = 3;
/// How far a picture reaches above and below its centre, badges included.
constexpr float PICTURE_REACH = 80;

/// Strongest first; equals keep their order. Each score is worked out once.
void sortByGearScore(BagLayer::Views& views)
{
    // The score is negated so that an ascending sort puts the strongest first, and the old index
    // breaks ties. Scores 50, 80, 50 become (-50, 0), (-80, 1), (-50, 2) and come out in the order
    // 1, 0, 2.
    std::vector<std::pair<int, std::size_t>> order;
    order.reserve(views.size());
    for (const auto& view : views)
        order.emplace_back(-view->m_pCard->m_ptrUnit->getGearScore(), order.size());
    std::ranges::sort(order);

    BagLayer::Views sorted;
    sorted.reserve(views.size());
    for (const auto& [score, index] : order)
        sorted.push_back(std::move(views[index]));
    views = std::move(sorted);
}

} // namespace

void BagLayer::refreshCardView()
{
    detachAll();
    setCardViewPositionInScrollPanel();
}

void BagLayer::refreshView4DropCards()
{
    allViews = CardView::s_lCardViews;
    showCardsByCamp(selectedCamp);
}

// UnitCamp::None lets every view through. selectedCamp is not changed here, so a later
// refreshView4DropCards filters by whatever was stored there.
void BagLayer::showCardsByCamp(UnitCamp camp)
{
    detachAll();
    shownViews.clear();
    std::ranges::copy_if(allViews, std::back_inserter(shownViews), [camp](const auto& view) {
        return camp == UnitCamp::None || view->m_pCard->getKind().camp == camp;
    });
    setCardViewPositionInScrollPanel();
}

void BagLayer::removeCard(const Card* card)
{
    // The places of the others shift, so the rows in view are filled anew.
    detachAll();
    const auto showsCard = [card](const auto& view) { return view->m_pCard == card; };
    std::erase_if(allViews, showsCard);
    std::erase_if(shownViews, showsCard);
    updateRowsInView();
}

int BagLayer::indexOf(const Card* card) const
{
    const auto found = std::ranges::find_if(shownViews, [card](const auto& view) { return view->m_pCard == card; });
    return found == shownViews.end() ? -1 : static_cast<int>(found - shownViews.begin());
}

Vec2 BagLayer::getCellWorldPosition(const Card* card) const
{
    const int index = indexOf(card);
    return index < 0 ? scrollView->getWorldBox().center()
                     : scrollView->getInnerContainer()->convertToWorldSpace(getCellPosition(index));
}

void BagLayer::scrollToCard(const Card* card)
{
    const int index = indexOf(card);
    // A card that is not shown has index -1 and also ends up here, so shownViews[index] below only
    // sees valid indices. The first three rows are 15 cards in a wide grid and 9 in a narrow one.
    if (index < ROWS_THAT_FIT * getColumnCount()) {
        scrollView->jumpToPercentVertical(0);
    } else {
        // Near either end it goes a little further, so that the card is not cut by the window's edge.
        constexpr float NEAR_END = 10;
        const float height = scrollView->getInnerContainerSize().height;
        const float cardHeight = shownViews[index]->getContentSize().height;
        // 0 is the top and 100 the bottom, while y grows upwards. In a container 1000 high, y = 80
        // gives 92, which is near the end; a card 130 high moves y to -50, hence 105, and the
        // clamp brings that back to 100.
        const auto percentAt = [height](float y) { return 100 - y / height * 100; };
        float y = getCellPosition(index).y;
        if (percentAt(y) >= 100 - NEAR_END)
            y -= cardHeight;
        else if (percentAt(y) <= NEAR_END)
            y += cardHeight;
        // The last row ends below the point from which the percentage would show all of it.
        const bool lastRow = index / getColumnCount() == (static_cast<int>(shownViews.size()) - 1) / getColumnCount();
        scrollView->jumpToPercentVertical(lastRow ? 100 : std::clamp(percentAt(y), 0.0f, 100.0f));
    }
}

void BagLayer::setCardViewPositionInScrollPanel()
{
    // A view has one parent at a time, so the bag that shows them now lets go first. It gets them
    // back through its own refreshCardView.
    if (s_holder && s_holder != this)
        s_holder->detachAll();
    s_holder = this;
    sortByGearScore(shownViews);

    // Division rounds towards zero, so an empty list still counts as one row: (0 - 1) / 5 + 1 = 1.
    // 17 cards in five columns make 16 / 5 + 1 = 4 rows, one more than fits, which adds 135 to the
    // height.
    const int rows = (static_cast<int>(shownViews.size()) - 1) / getColumnCount() + 1;
    // Starts from the template's own size each time, so the added rows do not pile up over several
    // refreshes.
    Size inner = scrollTemplate->getContentSize();
    inner.height += ROW_STEP * static_cast<float>(std::max(0, rows - ROWS_THAT_FIT));
    topRowY = std::trunc(inner.height - TOP_MARGIN);
    if (bagType != BagLayerType::TeamSelection)
        topRowY = std::max(topRowY, LOWEST_WIDE_TOP_ROW);
    scrollTemplate->setInnerContainerSize(inner);
    scrollView->setInnerContainerSize(inner);
    updateRowsInView();
}

int BagLayer::getColumnCount() const
{
    return bagType == BagLayerType::TeamSelection ? NARROW_COLUMNS : WIDE_COLUMNS;
}

Vec2 BagLayer::getCellPosition(int index) const
{
    const float columnStep = bagType == BagLayerType::TeamSelection ? NARROW_COLUMN_STEP : WIDE_COLUMN_STEP;
    const int column = index % getColumnCount(), row = index / getColumnCount();
    return {FIRST_COLUMN_X + columnStep * static_cast<float>(column), topRowY - ROW_STEP * static_cast<float>(row)};
}

void BagLayer::updateRowsInView()
{
    // Attaching from here would pull the views out of the bag that holds them now.
    if (s_holder != this)
        return;
    const float bottom = -scrollView->getInnerContainer()->getPositionY();
    const float top = bottom + scrollView->getContentSize().height;
    const auto firstOfRow = [this](float row) {
        return std::clamp(static_cast<int>(row) * getColumnCount(), 0, static_cast<int>(shownViews.size()));
    };
    // With topRowY 520 and a window from 135 to 585, first is ceil(-145 / 135) = -1, clamped to 0,
    // and end is floor(465 / 135) + 1 = 4 rows, or index 20 in a wide grid, cut to the number of
    // views.
    const int first = firstOfRow(std::ceil((topRowY - top - PICTURE_REACH) / ROW_STEP));
    const int end = firstOfRow(std::floor((topRowY - bottom + PICTURE_REACH) / ROW_STEP) + 1);

    // Views in both the old and the new range are left alone, so a press on one of them goes on
    // while the grid scrolls. Going from 0..19 to 5..24 detaches 0 to 4 and attaches 20 to 24.
    for (int i = firstInView; i < endInView; ++i) {
        if (i < first || i >= end)
            detach(shownViews[i]);
    }
    for (int i = first; i < end; ++i) {
        if (i < firstInView || i >= endInView)
            attach(shownViews[i], i);
    }
    firstInView = first;
    endInView = end;
}

void BagLayer::attach(CardView* view, int index)
{
    view->removeFromParent();
    view->setCardViewType(CardViewType::Collection);
    view->refreshCardViewProperty();
    view->setScale(1);
    view->setPosition(getCellPosition(index));
    scrollView->addChild(view, 0);
    // The listener must be there before the tags are set: showFodderMarks takes it away again from
    // a card in use, and in the other order that card could still be pressed.
    setCardViewTouchEventListener(view);
    setTags4CardViewInBag(view);
}

void BagLayer::detach(CardView* view)
{
    // The view may have been moved to another parent meanwhile. Its listener and marks then belong
    // to that place and stay.
    if (view->getParent() != scrollView->getInnerContainer())
        return;
    CardScreens::stopListening(view);
    view->removeChildByTag(IN_USE_TAG);
    view->removeFromParent();
}

void BagLayer::detachAll()
{
    for (int i = firstInView; i < endInView; ++i)
        detach(shownViews[i]);
    firstInView = endInView = 0;
}

void BagLayer::setTags4CardViewInBag(CardView* view)
{
    view->showCardViewTick(bagType == BagLayerType::TeamSelection && view->m_bTeamChosen);
    view->showCardCanEvolve(bagType == BagLayerType::MainMenu);
    if (bagType == BagLayerType::Fodder)
        showFodderMarks(view);
}

} // namespace vexmoor
