#pragma once

#include "game/Prelude.h"
#include "game/data/CardList.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <vector>

namespace vexmoor {

class CardView;

/// The evolution screen: a card gains a star by consuming others of its kind and stars, which the screen picks itself.
/// It shows the card before and after, evolves once, and then closes when the effect has played.
class CardEvolveLayer : public BackkeyInterface {
public:
    // In the order of `UnitProperty`.
    static constexpr std::array CURRENT_PROPERTY_NAMES{"CardEvo_HPAtalas", "CardEvo_ATKAtalas", "CardEvo_DefAtalas",
                                                       "CardEvo_SpdAtlas"};
    static constexpr std::array AFTER_EVO_PROPERTY_NAMES{"CardEvo_AfterEvo_HPAtalas", "CardEvo_AfterEvo_ATKAtalas",
                                                         "CardEvo_AfterEvo_DefAtalas", "CardEvo_AfterEvo_SpdAtlas"};

    /// The card must have a star to gain.
    static CardEvolveLayer* createCardEvolveLayer(CardView* view) { return make<CardEvolveLayer>(view); }
    bool init(CardView* view);
    void onExit() override;

    /// Searches the collection for materials and shows them. Returns, and remembers, whether there are enough.
    bool initMaterialView();
    /// Lets go of the preview and placeholder cards; harmless when repeated.
    void releaseCreatedCards();

    void evolveButtonCallBack(Ref* sender, TouchEventType type);
    void dropStageButtonCallBack(Ref* sender, TouchEventType type);
    void closeEvolveButtonCallBack(Ref* sender, TouchEventType type);

private:
    void initWidgets();
    void initCardViews();
    void initProperties(bool blink);
    CardView* createViewOfKind(int level, int stars);

    void sortQualifiedCard();
    CardView* createCardViewAsMaterial();
    void addMaterialView(CardView* view);
    void showReadyLight();

    void removeCardViewsAfterEvolve();
    void runCardAbsortAction();
    void playEvolveEffect();

    RefPtr<Card> target;
    /// The stars that the screen promises, and still shows once the card has them.
    int evolvedStars = 0;
    CardList createdCards;
    /// In slot order.
    CardList materials;
    bool enoughMaterials = false;
    /// The materials, then the placeholders.
    std::vector<RefPtr<CardView>> materialViews;
    CardView* copyView = nullptr;
    CardView* previewView = nullptr;
    WeakPtr<Sprite> readyLight;

    Widget* background = nullptr;
    Widget* leftSlot = nullptr;
    Widget* rightSlot = nullptr;
    Button* evolveButton = nullptr;
    Button* dropStageButton = nullptr;
};

} // namespace vexmoor
