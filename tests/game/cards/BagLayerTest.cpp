/*
 * Checks the order, scrolling and pictures of the card bag. The fixture fills the collection,
 * opens a bag of a given type and finds its scroll grid, and the tests compare where the bag says
 * a card lies with where its view is. The last test has two bags use the same cards' pictures in
 * turn.
 */
#include "game/cards/bag/BagLayer.h"

#include "game/GameTest.h"
#include "game/battle/units/Unit.h"
#include "game/ui/TScrollView.h"

namespace vexmoor {
namespace {

using testing::ElementsAre;
using Type = BagLayer::BagLayerType;

class BagLayerTest : public GameTest {
protected:
    static void ownMany(int count)
    {
        // Since 7 and 30 share no factor, a run of 30 cards gets each level from 1 to 30 once, out
        // of order: 1, 8, 15, 22, 29, 6 and so on.
        for (int i = 0; i < count; ++i)
            own(Kinds::ALL[i % KIND_COUNT], 1 + i * 7 % 30);
    }

    static BagLayer* open(Type type)
    {
        auto* bag = BagLayer::createBagLayer(type);
        bag->refreshCardView();
        scene()->addChild(bag);
        step();
        return bag;
    }

    static TScrollView* gridOf(BagLayer* bag)
    {
        TScrollView* grid = nullptr;
        bag->walk([&](Node& node, int) { grid = grid ? grid : dynamic_cast<TScrollView*>(&node); }, true);
        return grid;
    }
};

TEST_F(BagLayerTest, StrongestComesFirstAndEqualsKeepTheirOrder)
{
    std::vector<Card*> twins;
    // Forty is past the short lengths at which common std::sort implementations use insertion
    // sort, which would keep equals in order by luck.
    for (int i = 0; i < 40; ++i)
        twins.push_back(own(Kinds::Archer, 5));
    Card* strongest = own(Kinds::Archer, 20);

    const auto* bag = open(Type::MainMenu);

    EXPECT_EQ(bag->indexOf(strongest), 0);
    for (int i = 0; i < 40; ++i)
        EXPECT_EQ(bag->indexOf(twins[i]), i + 1);
}

TEST_F(BagLayerTest, EveryCardInTheWindowIsShownAndFewOthersAre)
{
    ownMany(500);
    for (const Type type : {Type::MainMenu, Type::TeamSelection}) {
        auto* bag = open(type);
        auto* grid = gridOf(bag);
        // Small steps, long jumps and moves back up, so views placed for one position must be
        // right again at the next.
        for (const float percent : {0.0f, 0.4f, 1.1f, 50.0f, 49.5f, 100.0f, 3.0f}) {
            grid->jumpToPercentVertical(percent);
            step();
            // The grid may hold only a small part of the 500 views at a time. A view whose cell
            // lies outside the window may be detached, so the loop below skips it.
            EXPECT_LE(grid->getChildrenCount(), 25);
            for (const auto& view : bag->getShownViews()) {
                const Size size = view->getContentSize();
                const Rect cell(bag->getCellWorldPosition(view->m_pCard) - size.center(), size);
                if (cell.intersectsRect(grid->getWorldBox())) {
                    ASSERT_TRUE(view->isRunning()) << percent << "%, card " << bag->indexOf(view->m_pCard);
                    EXPECT_LT(view->getWorldBox().center().distance(cell.center()), 0.1f);
                }
            }
        }
        bag->removeFromParent();
    }
}

TEST_F(BagLayerTest, ScrollingToACardBringsItIntoView)
{
    ownMany(203);
    auto* bag = open(Type::MainMenu);
    for (const auto& view : bag->getShownViews()) {
        bag->scrollToCard(view->m_pCard);
        const Rect box = view->getWorldBox();
        ASSERT_GT(box.intersection(gridOf(bag)->getWorldBox()).size.height, box.size.height * 0.75f)
            << "card " << bag->indexOf(view->m_pCard);
    }
}

TEST_F(BagLayerTest, TheFodderBagLeavesNoMarksOnThePicturesThatItGivesBack)
{
    Card* target = own(Kinds::Knight, 30);
    Card* fighter = own(Kinds::SwordMan, 20);
    Card* fodder = own(Kinds::Militia);
    fighter->m_nStorySlot = 1;
    auto* collection = open(Type::MainMenu);
    const auto unmarked = picturesIn(collection);

    auto* picker = BagLayer::createBagLayer(Type::Fodder);
    // The target is taken out before the choice is set, so naming it among the chosen has no
    // effect and just the fodder stays chosen.
    picker->removeCard(target);
    picker->setChosenCards({fodder, target});
    picker->refreshCardView();
    scene()->addChild(picker);
    step();
    EXPECT_THAT(CardRange(picker->getChosenCards()), ElementsAre(fodder));
    EXPECT_THAT(picturesIn(CardView::findInBag(fodder)), testing::Contains("CardUpgrade_Number1.png"));
    EXPECT_THAT(picturesIn(CardView::findInBag(fighter)), testing::Contains("CardInUse.png"));
    EXPECT_TRUE(CardView::findInBag(fighter)->getListeners().empty());

    // The collection takes the pictures back while the picker still stands. The number, the in-use
    // mark and the missing listener must all be undone, or the fighter would stay marked and deaf
    // to taps in the collection.
    collection->refreshCardView();
    picker->removeFromParent();
    step();
    EXPECT_EQ(picturesIn(collection), unmarked);
    EXPECT_EQ(CardView::findInBag(fighter)->getListeners().size(), 1u);
}

} // namespace
} // namespace vexmoor
