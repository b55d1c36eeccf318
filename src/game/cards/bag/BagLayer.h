#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

#include <vector>

namespace vexmoor {

class Card;
class CardView;

/// The card collection as a scrolling grid with a tab for each camp, strongest card first.
class BagLayer : public BackkeyInterface {
public:
    enum class BagLayerType { MainMenu = 0, TeamSelection = 1, Fodder = 2 };

    static constexpr float CARD_LONG_PRESS_TIME = 1.0f;
    /// Set by whatever changes the collection; the card details lay the bag out again when they close.
    static inline bool s_bNeedRefresh = false;

    /// The bag is empty until `refreshCardView()`.
    static BagLayer* createBagLayer(BagLayerType type) { return make<BagLayer>(type); }
    bool init(BagLayerType type);

    /// Lays the selected tab out again, taking the pictures back from any other bag.
    void refreshCardView();
    /// The same, after taking in the cards gained since the bag was opened.
    void refreshView4DropCards();
    void bagLayerCloseCallback(Ref* sender, TouchEventType type);

    /// The pictures of the selected tab, in the order shown.
    const std::vector<RefPtr<CardView>>& getShownViews() const { return shownViews; }

private:
    std::vector<RefPtr<CardView>> shownViews;
};

} // namespace vexmoor
