#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

#include <array>

namespace vexmoor {

/// The overlay on the lane under a dragged card. Its three sections stand for one, two and three units; a bar shows how
/// much of the price of three the mine holds, and the number that a drop would buy grows.
class LaneTip : public Node {
public:
    static constexpr int SECTION_COUNT = 3;

    static LaneTip* create() { return make<LaneTip>(); }
    bool init();

    void onUpdate(float dt);
    /// Call after moving the tip.
    void updateTipRect();
    /// The units (1 to 3) that a drop at this battlefield position buys; -1 for none.
    int getSelectedNum(Vec2 position, int unitCost) const;
    void showNumTipAction(int count, bool affordable);
    static void showScaleAction(Node* node, float scale, bool grow);

    /// The mine cost of one unit of the dragged card.
    float m_fUnitCost = 0;

private:
    void createWidgets();
    void updateTipScale();

    Color m_colorBar{0, 159, 224};
    Color m_colorBack{0, 246, 255};
    /// In battlefield coordinates, left to right.
    std::array<Rect, SECTION_COUNT> m_vSectionRects;
    std::array<Sprite*, SECTION_COUNT> m_pNumSprites{};
    Sprite* m_pTipBack = nullptr;
    ProgressTimer* m_pTipBar = nullptr;
    Sprite* m_pTipBarEnd = nullptr;
    std::array<Sprite*, SECTION_COUNT - 1> m_pDividers{};
    std::array<int, SECTION_COUNT> m_nSectionLeftX{-388, -129, 129};
    float m_fTipScaleX = 1;
};

} // namespace vexmoor
