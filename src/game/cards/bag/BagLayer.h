#pragma once

#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/data/CardList.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <vector>

namespace vexmoor {

class Card;
class CardView;
class TScrollView;

/// The card collection as a scrolling grid with a tab for each camp, strongest card first. It serves as a hub screen,
/// inside the team selection, and to pick an upgrade's fodder.
///
/// All bags show the same pictures, those of `CardView::s_lCardViews`, and the bag that was laid out last holds them.
/// Only the rows in view are in the scene graph, so a frame costs the same however large the collection grows.
class BagLayer : public BackkeyInterface {
public:
    enum class BagLayerType { MainMenu = 0, TeamSelection = 1, Fodder = 2 };
    using Views = std::vector<RefPtr<CardView>>;

    static constexpr float CARD_LONG_PRESS_TIME = 1.0f;
    // Measures of the bag's design that the grid, which sizes itself to the collection, does not read.
    static constexpr float LEFT_BUTTON_CLICKED_SCALE = 1.01f;
    static constexpr bool IS12BAG = true;
    static constexpr Size BAG20Size{698, 136};

    static constexpr std::size_t MAX_FODDER = 6;
    /// Set by whatever changes the collection; the card details lay the bag out again when they close.
    static inline bool s_bNeedRefresh = false;

    /// The bag is empty until `refreshCardView()`.
    static BagLayer* createBagLayer(BagLayerType type) { return make<BagLayer>(type); }
    bool init(BagLayerType type);
    void onExit() override;
    void bagLayerCloseCallback(Ref* sender, TouchEventType type);

    // The grid (BagLayerGrid.cpp)
    /// Lays the selected tab out again, taking the pictures back from any other bag.
    void refreshCardView();
    /// The same, after taking in the cards gained since the bag was opened.
    void refreshView4DropCards();
    /// Forgets the card on every tab.
    void removeCard(const Card* card);
    /// The pictures of the selected tab, in the order shown. Those out of view have no parent.
    const Views& getShownViews() const { return shownViews; }
    /// The card's place among the shown pictures, or -1.
    int indexOf(const Card* card) const;
    /// The world position of the card's cell, in view or not; the middle of the grid for a card of another tab.
    Vec2 getCellWorldPosition(const Card* card) const;
    /// Jumps to where the card is in view.
    void scrollToCard(const Card* card);

    // Fodder (BagLayerTouch.cpp)
    /// The cards ticked as fodder, in the order they were ticked.
    const CardList& getChosenCards() const { return chosenCards; }
    /// Ticks and numbers these cards; for use before the first layout.
    void setChosenCards(const CardRange& cards);

private:
    static constexpr int TAB_COUNT = CAMP_COUNT + 1;
    static constexpr int IN_USE_TAG = 4322;

    /// One finger on one picture.
    struct Press {
        WeakPtr<CardView> view;
        float startY = 0; ///< of the picture, in world space
        bool scrolled = false, held = false;
    };

    void initWidgets();
    void expandAllWidgetsAndResetPostition();
    void setup4BattlePrepareLayer();
    void allCardsButtonCallback(Ref*, TouchEventType type) { buttonCallback(UnitCamp::None, type); }
    void footmanButtonCallback(Ref*, TouchEventType type) { buttonCallback(UnitCamp::Foot, type); }
    void shooterButtonCallback(Ref*, TouchEventType type) { buttonCallback(UnitCamp::Shooter, type); }
    void riderButtonCallback(Ref*, TouchEventType type) { buttonCallback(UnitCamp::Rider, type); }
    void chariotButtonCallback(Ref*, TouchEventType type) { buttonCallback(UnitCamp::Chariot, type); }
    void buttonCallback(UnitCamp camp, TouchEventType type);
    void setBagButtonFocusAndZorder(UnitCamp camp);

    void showCardsByCamp(UnitCamp camp);
    void setCardViewPositionInScrollPanel();
    int getColumnCount() const;
    Vec2 getCellPosition(int index) const;
    void scrollViewCallback() { updateRowsInView(); }
    void updateRowsInView();
    void attach(CardView* view, int index);
    void detach(CardView* view);
    void detachAll();
    void setTags4CardViewInBag(CardView* view);

    void setCardViewTouchEventListener(CardView* view);
    bool acceptsTouches() const;
    bool isTouchInScrollView(const Touch* touch) const;
    bool beginPress(CardView* view, const Touch* touch);
    void movePress(CardView* view, const Touch* touch);
    void endPress(CardView* view, bool inside);
    bool hasPressScrolled();
    void longPressCheck();
    void handleCardViewPressed(CardView* view, bool longPress);
    void handleCardViewPressed4Upgrade(CardView* view);
    void initSelectNumbers();
    void initInUseTip(CardView* view);
    void giveSelectNumber(CardView* view);
    void showFodderMarks(CardView* view);

    /// The bag that was laid out last.
    static inline WeakPtr<BagLayer> s_holder;

    BagLayerType bagType = BagLayerType::MainMenu;
    Widget* root = nullptr;
    TScrollView* scrollView = nullptr;
    /// The layout's own scroll view, which only gives the grid its measures.
    ScrollView* scrollTemplate = nullptr;
    /// All, then the camps in their order.
    std::array<Button*, TAB_COUNT> tabs{};
    UnitCamp selectedCamp = UnitCamp::None;

    Views allViews, shownViews;
    /// The range of `shownViews` that is in the scroll view.
    int firstInView = 0, endInView = 0;
    float topRowY = 0;
    Press press;

    CardList chosenCards;
    std::array<RefPtr<Sprite>, MAX_FODDER> selectNumbers;
};

} // namespace vexmoor
