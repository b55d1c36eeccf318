#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vexmoor {

class Unit;
class UnitRadar;

/// One unit's mark on the radar. It follows the unit, and pulses while the unit strikes (a boss's, always).
class UnitRadarIcon : public Node {
public:
    static UnitRadarIcon* create(UnitRadar* radar, Unit* unit) { return make<UnitRadarIcon>(radar, unit); }
    bool init(UnitRadar* radar, Unit* unit);

    void onUpdate(float dt);
    void runScaleAction();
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
    float m_fIconScale = 1.1f;
};

} // namespace vexmoor
