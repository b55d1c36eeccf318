#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

#include <vector>

namespace vexmoor {

class Lane;
class Unit;
class UnitRadarIcon;

/// The HUD's map of the whole field: an icon for each unit in the row of its lane, a frame around the part that is on
/// screen, and a marker on the lane under a drag. Its coordinates are centred on the node.
class UnitRadar : public Node {
public:
    static UnitRadar* create() { return make<UnitRadar>(); }
    bool init();

    /// The area onto which the field is mapped.
    static constexpr Size getSize() { return {320, 78}; }

    /// Moves the icons with their units: part of the battle's frame.
    void onUpdate(float dt);
    /// Steps the icons' pulses, whatever the battle does.
    void update(float dt) override;
    void addIcon(Unit* unit);
    /// Lane -1 hides the marker.
    void showRadarLaneTip(int lane);
    void hideRadarLaneTip();
    void hideRangeTip();
    /// Hides the losing side's icons.
    void hideRadarIconsWhenGameComplete();
    /// A point in the row of the unit's lane, or wherever it lies on the field when it stands in no lane.
    Vec2 convertBattlePositionToRadarPosition(Vec2 position, const Unit* unit) const;

private:
    float getRangeTipStartX() const;

    std::vector<UnitRadarIcon*> m_lRadarIcons; ///< Held as children.
    Sprite* m_ptrRangeTip = nullptr;
    Sprite* m_ptrBackground = nullptr;
    Sprite* m_ptrLaneTip = nullptr;
    /// Radar points for each battlefield point.
    float m_fRangeScale = 0;
    std::vector<int> m_vLanePositionY;
};

} // namespace vexmoor
