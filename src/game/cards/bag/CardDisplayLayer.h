#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"

namespace vexmoor {

class BagLayer;
class CardView;

/// The details of one card.
class CardDisplayLayer : public BackkeyInterface, public PopDialogParent {
public:
    static CardDisplayLayer* create() { return createCardDisplayLayer(nullptr); }
    /// Previous and next step through the cards that `bag` shows.
    static CardDisplayLayer* createCardDisplayLayer(BagLayer* bag) { return make<CardDisplayLayer>(bag); }
    bool init(BagLayer* bag);

    void setCardView(CardView* view);
    void refreshCardDisplayLayer(bool navigation, bool withArmature);
    void addArmatureBack(Armature* returned);
    Button* getUpgradeButton() const { return upgradeButton; }
    /// Hides previous and next.
    void hideNavigation();
    void closeCardDisplayLayerButtonCallBack(Ref* sender, TouchEventType type);

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override;

private:
    Button* upgradeButton = nullptr;
};

} // namespace vexmoor
