#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/ui/PopDialogParent.h"

namespace vexmoor {

/// What the hub's two resource bars have in common: coins, diamonds, stamina with its countdown, a back button for the
/// open screen, and the sale of stamina.
class ResourceBar : public Layer, public PopDialogParent {
public:
    /// Trades diamonds for stamina and saves. False, after a toast, when the player cannot pay.
    static bool buyStamina();

    void refreshUI();
    virtual void updateStaminaRecoverTime(int minutes, int seconds);
    virtual void showStaminaRecoverTime(bool show) = 0;
    void handleBuyStamina();
    /// A short bounce of one of the bar's numbers.
    void showScaleAction(Node* node);

    Button* getBackButton() const { return m_ptrBackButton; }
    TextAtlas* getCoinLabel() const { return m_ptrCoin; }
    TextAtlas* getDiamondLabel() const { return m_ptrDiamond; }

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override;
    void popDialogCancelButtonClicked() override;

protected:
    struct Look {
        const char* layout;
        float staminaCharacterOffset;
        /// The scale at which the layout shows its numbers, and to which a bounce returns.
        float numberScale;
    };

    void initWidgets(const Look& look);
    void setCountDownVisible(bool visible);
    void setCountDownColor(Color color);
    /// The countdown means nothing at full stamina, and would lie over an open screen.
    static bool mayShowCountDown();

private:
    void addStaminaButtonCallback(Ref* sender, TouchEventType type);
    void handleLayerBackCallBack(Ref* sender, TouchEventType type);

    TextAtlas* m_ptrMinutes = nullptr;
    TextAtlas* m_ptrSeconds = nullptr;
    ImageView* m_ptrColon = nullptr;
    Button* m_ptrBackButton = nullptr;
    TextAtlas* m_ptrCoin = nullptr;
    TextAtlas* m_ptrDiamond = nullptr;
    TextAtlas* m_ptrStamina = nullptr;
    TextAtlas* m_ptrFullStamina = nullptr;
    float m_fNumberScale = 1;
};

} // namespace vexmoor
