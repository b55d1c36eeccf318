#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"

#include <string>
#include <vector>

namespace vexmoor {

class CardView;

/// The overlay that reveals newly gained cards out of a magic box. The armatures lead: their events say when a card
/// appears and their bones say where. A tap on a card opens its details; once all have landed, any other tap closes it.
class DrawCardEffectLayer : public LayerColor {
public:
    enum class DrawCardType { TenCards = 0, OneCard = 1 };

    /// Its z order on the hub: above every screen.
    static constexpr int Z_ORDER = 9979312;
    static constexpr float CARD_VIEW_SCALE = 0.74f;

    // What to reveal; set before `create()`.
    static inline std::vector<RefPtr<CardView>> s_CardView;
    static inline DrawCardType s_DrawCardType = DrawCardType::TenCards;

    // Made by the hub when it enters and dropped when it leaves, so that a reveal starts without loading anything.
    static inline RefPtr<Armature> s_ptrMagicCubeArmature;
    static inline RefPtr<Armature> s_ptrMagicCubeArmature2;
    static inline RefPtr<Armature> s_ptrMagicStarArmature;
    static inline RefPtr<Armature> s_ptrDropCardArmature;
    static inline RefPtr<Armature> s_ptrDropCardLightArmature;

    /// Opens the overlay on the hub for one picture or ten, in place of any earlier one.
    static void reveal(const std::vector<CardView*>& views);
    static DrawCardEffectLayer* create() { return make<DrawCardEffectLayer>(); }
    bool init();

    /// Dismisses the overlay, once the cards have landed.
    void touchCallBack(Ref* sender, TouchEventType type);

private:
    static bool isSingle() { return s_DrawCardType == DrawCardType::OneCard; }

    void addOnTop(Node* child) { addChild(child, ++topZ); }
    Vec2 getBoxPosition() const;
    void addMagicCircle();
    void addDrapCardEffectArmature();
    void animationEvent(Armature* armature);
    void frameEvent(const std::string& event);
    void showOneCard();
    void showOneOfTenCards(int number);
    void placeCard(CardView* view, const char* bone, Vec2 offset);

    void setCardViewTouchEventListener(CardView* view);
    void handleCardViewClick(CardView* view);
    void releaseCardViews();
    void close();
    static void createCardViewArmature();

    bool dropFinished = false;
    int topZ = 0;
};

} // namespace vexmoor
