#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

namespace vexmoor {

/// The title screen, first scene of every run: cover picture, logo and start button. It also sets up what all later
/// scenes take for granted: the volumes, the tutorial step and the two atlases that are never released.
class CoverScene : public Layer {
public:
    static inline WeakPtr<CoverScene> s_ptrCoverScene;

    static Scene* createScene();
    static CoverScene* create() { return make<CoverScene>(); }
    bool init();
    void onEnter() override;

private:
    static void onKeyReleased();
    void setUIPostionInCoverScene();
    void coverStartButtonCallback(Ref* sender, TouchEventType type);

    Sprite* m_ptrCover = nullptr;
    Button* m_ptrStartButton = nullptr;
    ImageView* m_ptrLogo = nullptr;
    Button* m_ptrSettingButton = nullptr;
    Button* m_ptrMoreGameButton = nullptr;
};

} // namespace vexmoor
