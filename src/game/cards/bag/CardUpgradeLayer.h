#pragma once

#include "game/Prelude.h"
#include "game/frontend/hub/ScreenSlot.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

class BagLayer;
class CardView;

/// The feeding screen: one card gains experience from up to six others, which leave the collection.
class CardUpgradeLayer : public BackkeyInterface {
public:
    static CardUpgradeLayer* createCardUpgradeLayer(CardView* view);

    void closeCardUpgradeLayerButtonCallBack(Ref* sender, TouchEventType type);
    void bagLayer4UpgradeCancelButtonCallBack(Ref* sender, TouchEventType type);

    // What the tutorial points at.
    Node* getFirstSlot() const;
    Node* getBagConfirmButton() const;
    Node* getOkButton() const;

    /// A screen slot, like the hub's own: the bag from which the fodder is picked, while it is open.
    SlotOf<BagLayer> fodderBag;
};

} // namespace vexmoor
