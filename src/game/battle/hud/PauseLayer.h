#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

namespace vexmoor {

/// The pause menu: resume, quit to the main menu, or go back to team selection to start again. Leaving grants nothing
/// and refunds nothing.
class PauseLayer : public LayerColor {
public:
    enum class PauseLayerType { Battle, Arena };

    static PauseLayer* create(PauseLayerType type) { return make<PauseLayer>(type); }
    bool init(PauseLayerType type);
    /// Centres the menu on the screen, over a shade that covers all of it.
    void addHiddenTo(Node* battle, int z);

    void resumeButtonCallBack(Ref* sender, TouchEventType type);
    void quitButtonCallBack(Ref* sender, TouchEventType type);
    void restartButtonCallBack(Ref* sender, TouchEventType type);

private:
    void close();
    void leaveBattle();

    Button* m_ptrResumeButton = nullptr;
    Button* m_ptrQuitButton = nullptr;
    Button* m_ptrRestartButton = nullptr;
    PauseLayerType m_eType = PauseLayerType::Battle;
};

} // namespace vexmoor
