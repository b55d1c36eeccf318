#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

#include <string>
#include <utility>

namespace vexmoor {

/// The screen on which coins raise the castle's level and diamonds the mine's, both as far as the team level allows.
/// It keeps nothing itself: every number is read from the player's record, and every upgrade is saved at once.
class CastleLayer : public BackkeyInterface {
public:
    /// Whether an upgrade is allowed, and if not, why.
    using Verdict = std::pair<bool, std::wstring>;

    static CastleLayer* create() { return make<CastleLayer>(); }
    bool init();

    void upgradeFortButtonClicked(Ref* sender, TouchEventType type);
    void upgradeMineButtonClicked(Ref* sender, TouchEventType type);
    void refreshUI();

    static Verdict couldUpgradeFort();
    static Verdict couldUpgradeMine();

    static int getFortCurrentLevel();
    static int getFortCurrentHp();
    static int getFortNextLevelHp();
    static int getFortUpgradeCost();
    static int getMineCurrentLevel();
    static int getMineCurrentSpeed();
    static int getMineNextLevelSpeed();
    static int getMineUpgradeCost();

private:
    void initWidgets();
    void showNumbers();
    void upgradeFort();
    void upgradeMine();
    void refreshMineCanUpgradeSpot();
    static void showLevelUpAction(Node* container, const Node* reference);

    Widget* root = nullptr;
    Sprite* mineSpot = nullptr;
};

} // namespace vexmoor
