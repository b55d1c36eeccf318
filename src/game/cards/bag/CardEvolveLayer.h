#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

class CardView;

/// The evolution screen: a card gains a star by consuming others of its kind and stars.
class CardEvolveLayer : public BackkeyInterface {
public:
    static CardEvolveLayer* createCardEvolveLayer(CardView* view);

    /// Searches the collection for materials and shows them. Returns, and remembers, whether there are enough.
    bool initMaterialView();
    /// Lets go of the preview and placeholder cards; harmless when repeated.
    void releaseCreatedCards();
};

} // namespace vexmoor
