#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

/// The pop-up that compares the player's values before and after a rise of the team level. It shows over the result
/// screen of a battle as well as over the hub, so it depends on neither.
class RankLevelUpLayer : public BackkeyInterface {
public:
    static inline int s_nPreRankLv = 0, s_nCurrentRankLv = 0;
    static inline int s_nPreStamina = 0, s_nCurrentStamina = 0;
    static inline int s_nPreStaminaLimit = 0, s_nCurrentStaminaLimit = 0;
    /// The castle's level cap.
    static inline int s_nPreCityLv = 0, s_nCurrentCityLv = 0;

    /// Takes the snapshot; to be called before experience is added.
    static void getPreStatus();
    static void showRankLvUpLayer(Layer* layer);

    static RankLevelUpLayer* create() { return make<RankLevelUpLayer>(); }
    bool init();
    void rankLvUpCloseButtonCallback(Ref* sender, TouchEventType type);

private:
    void goBack() override { rankLvUpCloseButtonCallback(nullptr, TouchEventType::Ended); }
    bool goesBackInBattle() const override { return true; }
    void initWidgets();
    void setAllLabelStrings();

    Widget* m_ptrRoot = nullptr;
    WeakPtr<Node> m_ptrGrayLayer;
    bool m_bClosing = false;
};

} // namespace vexmoor
