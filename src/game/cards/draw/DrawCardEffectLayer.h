#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

#include <vector>

namespace vexmoor {

class CardView;

/// The overlay that reveals newly gained cards out of a magic box.
class DrawCardEffectLayer : public LayerColor {
public:
    enum class DrawCardType { TenCards = 0, OneCard = 1 };

    /// Its z order on the hub: above every screen.
    static constexpr int Z_ORDER = 9979312;

    // What to reveal; set before `create()`.
    static inline std::vector<RefPtr<CardView>> s_CardView;
    static inline DrawCardType s_DrawCardType = DrawCardType::TenCards;

    // Made by the hub when it enters and dropped when it leaves, so that a reveal starts without loading anything.
    static inline RefPtr<Armature> s_ptrMagicCubeArmature;
    static inline RefPtr<Armature> s_ptrMagicCubeArmature2;
    static inline RefPtr<Armature> s_ptrMagicStarArmature;
    static inline RefPtr<Armature> s_ptrDropCardArmature;
    static inline RefPtr<Armature> s_ptrDropCardLightArmature;

    static DrawCardEffectLayer* create();

    /// Dismisses the overlay, once the cards have landed.
    void touchCallBack(Ref* sender, TouchEventType type);
};

} // namespace vexmoor
