#pragma once

#include "game/Prelude.h"
#include "game/data/CardList.h"
#include "game/frontend/hub/ScreenSlot.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <string_view>
#include <vector>

namespace vexmoor {

class BagLayer;
class CardView;

/// The feeding screen: one card gains experience from up to six others, which leave the collection. The fodder is
/// picked by hand from a bag, or all at once. An upgrade is complete and saved before its animation starts, so the
/// player may cut that short. The unit's armature is borrowed from the card details below.
class CardUpgradeLayer : public BackkeyInterface {
public:
    // In the order of `UnitProperty`.
    static constexpr std::array CURRENT_PROPERTY_NAMES{"CardUpgrade_Hp", "CardUpgrade_ATK", "CardUpgrade_Def",
                                                       "CardUpgrade_Spd"};
    static constexpr std::array INCRESE_PROPERTY_NAMES{"CardUpgrade_HpIncrease", "CardUpgrade_ATKIncrease",
                                                       "CardUpgrade_DefIncrease", "CardUpgrade_SpdIncrease"};
    static constexpr std::array PLUS_IMAGE_NAMES{"CardUpgrade_HpPlus", "CardUpgrade_ATKPlus", "CardUpgrade_DefPlus",
                                                 "CardUpgrade_SpdPlus"};
    /// Between one fodder card's flight and the next.
    static constexpr float ABSORB_DELAY_TIME = 0.1f;
    /// For the bar to fill once.
    static constexpr float EXP_ONCE_TIME = 1.0f;

    static CardUpgradeLayer* createCardUpgradeLayer(CardView* view) { return make<CardUpgradeLayer>(view); }
    bool init(CardView* view);

    void upgradeButtonCallBack(Ref* sender, TouchEventType type);
    void closeCardUpgradeLayerButtonCallBack(Ref* sender, TouchEventType type);

    // Choosing the fodder (CardUpgradeFodder.cpp)
    void oneKeyUpgradeButtonCallBack(Ref* sender, TouchEventType type);
    void slotClickCallBack(Ref* sender, TouchEventType type);
    void bagLayer4UpgradeConfirmButtonCallBack(Ref* sender, TouchEventType type);
    void bagLayer4UpgradeCancelButtonCallBack(Ref* sender, TouchEventType type);

    // What the tutorial points at.
    Node* getFirstSlot() const;
    Node* getBagConfirmButton() const;
    Node* getOkButton() const;

    /// A screen slot, like the hub's own: the bag from which the fodder is picked, while it is open.
    SlotOf<BagLayer> fodderBag;

private:
    static constexpr int SLOT_COUNT = 6;

    /// One line of the property table.
    struct PropertyRow {
        TextAtlas* current = nullptr;
        TextAtlas* increase = nullptr;
        Widget* plus = nullptr;
        float restScale = 1; ///< of `current`, which swells after an upgrade
    };

    void initWidgets();
    void initCardPropertyInLayer();
    void initArmature();
    void refuse(std::wstring_view text);
    void feed();
    void removeFedCardViews();

    // CardUpgradeFodder.cpp
    CardRange getFodder() const;
    CardRange findSameCampCards() const;
    void setFodder(const CardRange& cards);
    void clearCardViews2Feed();
    void setUpgradeCards2FeedView();
    void resetCardViewSelectedState();
    void createBagLayer4Upgrade();
    void showBagLayer4Upgrade(std::size_t slot);
    void resetSlotAfterBagLayerReturn();
    void hideBagLayer4Upgrade();

    // CardUpgradeEffects.cpp
    void setUpgradePreview();
    void showUpgradePreview(bool show);
    void stopUpgradeActionsAndRefreshProperties();
    void runCardExpAction(int levels, int oldExp, int oldNeed, int used);
    Action* countExperience(int from, int amount, float seconds);
    void runCardAbsorbAction();
    void runPropertyActions();

    RefPtr<Card> target;
    /// Pictures made for this screen, in slot order.
    std::vector<RefPtr<CardView>> fodderViews;
    RefPtr<Armature> armature;
    int shownExp = 0;

    Widget* root = nullptr;
    Button* okButton = nullptr;
    WeakPtr<Button> bagConfirmButton;
    TextAtlas* levelLabel = nullptr;
    TextAtlas* previewLevelLabel = nullptr;
    TextAtlas* currentExpLabel = nullptr;
    TextAtlas* nextExpLabel = nullptr;
    Widget* expBar = nullptr;
    std::array<Widget*, SLOT_COUNT> slots{};
    std::array<PropertyRow, CURRENT_PROPERTY_NAMES.size()> rows{};
};

} // namespace vexmoor
