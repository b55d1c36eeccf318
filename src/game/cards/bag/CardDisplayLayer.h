#pragma once

#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"
#include "game/util/GameConstants.h"

#include <array>
#include <string>

namespace vexmoor {

class BagLayer;
class Card;
class CardView;

/// The details of one card: its values, stars and skills beside its unit, which performs when tapped. From here the
/// player upgrades, evolves or sells an own card, and steps through the bag that it came from. The unit's armature is
/// borrowed from the hub's cache.
class CardDisplayLayer : public BackkeyInterface, public PopDialogParent {
public:
    /// Its z order on the hub when a bag or the team selection opens it.
    static constexpr int Z_ORDER = 107;
    static inline const std::string FONTNAME = GameConstants::FONT_RESOURCE;
    static constexpr std::array DISPLAY_ARMATURE_NAMES{"walk", "normal_attack", "skill_attack", "celebrate"};
    static constexpr KindTable<float> ARMATURE_IN_DISPLAY_SCALE{{
        0.8f,  0.75f, 0.75f, 0.75f, 0.75f, 0.75f, 0.75f, // footmen
        0.82f, 0.8f,  0.8f,  0.8f,  0.8f,  0.8f,  0.8f,  // shooters
        0.75f, 0.7f,  0.75f, 0.75f, 0.7f,  0.55f, 0.75f, // riders
        0.75f, 0.75f, 0.75f, 0.7f,  0.68f, 0.52f, 0,     // chariots
    }};

    /// The opener stores the screen in its slot, calls `setCardView`, shows it and calls `refreshCardDisplayLayer`.
    static CardDisplayLayer* create() { return createCardDisplayLayer(nullptr); }
    /// Previous and next step through the cards that `bag` shows.
    static CardDisplayLayer* createCardDisplayLayer(BagLayer* bag) { return make<CardDisplayLayer>(bag); }
    bool init(BagLayer* bag);
    void onExit() override;

    /// The title style of the card screens' buttons.
    static void setButtonFontSizeColor(Button* button);
    static void setLabelFontSizeColor(Text* label);

    void setCardView(CardView* view);
    void refreshCardDisplayLayer(bool navigation, bool withArmature);
    /// Stands the armature on its circle again after another screen has borrowed it.
    void addArmatureBack(Armature* returned);
    /// For a card that may only be looked at: greys upgrade, evolve and sell, and hides previous and next.
    void lockActions();
    /// Hides previous and next until the next refresh.
    void hideNavigation();
    Button* getUpgradeButton() const { return upgradeButton; }

    void closeCardDisplayLayerButtonCallBack(Ref* sender, TouchEventType type);
    void upgradeButtonCallBack(Ref* sender, TouchEventType type);
    void evolveButtonCallBack(Ref* sender, TouchEventType type);
    void sellButtonCallBack(Ref* sender, TouchEventType type);
    void armatureButtonCallBack(Ref* sender, TouchEventType type);
    void NavagateCardButtonCallBack(Ref* sender, TouchEventType type);

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override;

private:
    void initWidgets();
    Card* getCard() const;
    bool isFullyGrown() const;
    void showProperties();
    void showExperience();
    void showStarsAndSkills();
    void showNavigation();
    void returnArmature();
    void refreshScreensBelow();
    void close();

    RefPtr<CardView> shownView;
    WeakPtr<BagLayer> owningBag;
    RefPtr<Armature> armature;
    bool locked = false;

    Widget* root = nullptr;
    Widget* background = nullptr;
    Button* closeButton = nullptr;
    Button* upgradeButton = nullptr;
    Button* evolveButton = nullptr;
    Button* sellButton = nullptr;
    Button* previousButton = nullptr;
    Button* nextButton = nullptr;
};

} // namespace vexmoor
