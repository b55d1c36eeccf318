#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vexmoor {

class Unit;
class UnitRadar;

/// One unit's mark on the radar. It follows the unit, and pulses while the unit strikes (a boss's, always). The pulse
/// is stepped by the radar rather than by an action of its own: a crowded battle has hundreds of icons.
class UnitRadarIcon : public Node {
public:
    static UnitRadarIcon* create(UnitRadar* radar, Unit* unit) { return make<UnitRadarIcon>(radar, unit); }
    bool init(UnitRadar* radar, Unit* unit);

    /// Follows the unit and starts a pulse when it strikes: part of the battle's frame.
    void onUpdate(float dt);
    /// One pulse: grows to above the icon's scale, shrinks to below it and rests there until the next pulse.
    void runScaleAction();
    /// Runs on the radar's own clock, so that a pulse ends even while the battle stands still.
    void advancePulse(float dt);
    /// The unit is dead or gone.
    bool isDestroyed() const { return m_bDestroyed; }
    bool isEnemy() const { return m_bEnemy; }

private:
    void createIconSprite();

    bool m_bDestroyed = false;
    bool m_bEnemy = false;
    WeakPtr<Unit> m_ptrUnit;
    Sprite* m_ptrIconSprite = nullptr;
    UnitRadar* m_ptrRadar = nullptr;
    bool m_bScaling = false;
    float m_fPulseSeconds = 0; ///< How long the current pulse has run.
    float m_fPulseFrom = 1;    ///< The scale it started from.
    float m_fIconScale = 1.1f;
};

} // namespace vexmoor
