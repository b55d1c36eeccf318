#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

namespace vexmoor {

/// The base of the menu screens. All open screens hear the back key, topmost first; this class sees to it that one
/// press does one thing.
class BackkeyInterface : public Layer {
public:
    /// The present press has been used, or a cloud request is out. Cleared when a screen or dialog leaves.
    static inline bool s_bBackkeyHandled = false;
    /// A tutorial click tip is up.
    static inline bool s_bTutorialShield = false;

    static bool isBackKey(KeyCode key) { return key == KeyCode::Back || key == KeyCode::Backspace; }

    /// A screen calls this from its own `init` to take part in the back key.
    bool init();
    void onExitTransitionDidStart() override;
    /// Whether this screen used the key.
    bool onKeyReleased(KeyCode key);

    /// Adds the wood ground and the two stone edges, sized to the screen; an edge goes behind `z` or in front of it.
    void addCommonFrame(int z, bool upperBehind, bool lowerBehind);

protected:
    /// What the back key does on this screen: by default a click, and the hub closes its top screen. Screens that
    /// close through a button of their own press it here.
    virtual void goBack();
    /// Whether `goBack` also runs during a story or trial battle.
    virtual bool goesBackInBattle() const { return false; }

    Sprite* m_ptrWoodBG = nullptr;
    Sprite* m_ptrStoneUp = nullptr;
    Sprite* m_ptrStoneDown = nullptr;
};

} // namespace vexmoor
