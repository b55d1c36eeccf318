#pragma once

#include "game/Prelude.h"
#include "game/data/Card.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The market: coins or diamonds buy one random card or ten. A special ten-card draw changes every three days, between
/// one with a sure five-star card and one whose cards are all of one camp.
class DrawCardLayer : public BackkeyInterface {
public:
    static constexpr float TEN_DRAW_DISCOUNT = 0.9f;

    static DrawCardLayer* create() { return make<DrawCardLayer>(); }
    bool init();
    void onEnter() override;

    /// Moves on to the next special draw once the present one has had its three days.
    static void setSpecialDrawType();
    /// Points at the coin ten-card draw until it is used.
    void showDraw10CardTip();
    Node* getGoldOneButton() const;

    void coinDraw1CardButtonCallBack(Ref* sender, TouchEventType type);
    void coinDraw10CardButtonCallBack(Ref* sender, TouchEventType type);
    void diamondDraw1CardButtonCallBack(Ref* sender, TouchEventType type);
    void diamondDraw10CardButtonCallBack(Ref* sender, TouchEventType type);
    void specialDraw1CardButtonCallBack(Ref* sender, TouchEventType type);
    void specialDraw10CardButtonCallBack(Ref* sender, TouchEventType type);
    void drawLayerCloseButtonCallBack(Ref* sender, TouchEventType type);

private:
    void initWidgets();
    void setSpecialDrawDeadlineDay();
    void setSpecialDrawImage();
    bool isDrawTap(TouchEventType type) const;
    void handleDraw(Card::DrawCard kind, int count, int special);

    /// The special draw on show, which holds for as long as the screen is open.
    int specialDrawType = Card::NO_SPECIAL;
    bool tenCardTipShown = false;

    Widget* root = nullptr;
    Button* goldOneButton = nullptr;
    Button* goldTenButton = nullptr;
};

} // namespace vexmoor
