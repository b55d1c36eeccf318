#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The market: coins or diamonds buy one random card or ten.
class DrawCardLayer : public BackkeyInterface {
public:
    static DrawCardLayer* create();

    /// Moves on to the next special draw once the present one has had its three days.
    static void setSpecialDrawType();
    /// Points at the coin ten-card draw until it is used.
    void showDraw10CardTip();
    void drawLayerCloseButtonCallBack(Ref* sender, TouchEventType type);
    Node* getGoldOneButton() const;
};

} // namespace vexmoor
