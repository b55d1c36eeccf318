#pragma once

#include "game/battle/units/Unit.h"

#include <list>

namespace vexmoor {

class Projectile;

/// One horizontal band of the battlefield. Units meet only the units of their own lane, and shots hit only there. The
/// lane places new units, steps everything in it once a frame and removes what has died or hit.
class Lane : public Node {
public:
    /// What `createUnitInLane` is given: a card of the player, or a ready enemy unit.
    enum class UnitType { MyCard, EnemyUnit };

    static constexpr int MAX_NORMAL_LAN_NUMBER = 5;
    static constexpr int NORMAL_CELL_HEIGHT = 72;
    static constexpr int TRIAL_LANE_NUMBER = 3;
    static constexpr int TRIAL_CELL_HEIGHT = 108;
    static constexpr int BOTTOM_Y = 120;
    static constexpr int MY_START_X = 170;
    static constexpr int ENEMY_START_X = 1430;

    /// The footman, rider and shooter trials are fought in three wide lanes, every other battle in five.
    static int getLaneHeight();
    static int getMaxLaneNumber();

    static Lane* create(int index) { return make<Lane>(index); }
    using Node::init;
    bool init(int index);

    void createMyUnit(Card* card);
    void sendUnit(Unit* unit);
    void createUnitInLane(UnitType type, Ref* source);
    void addProjectile(Projectile* projectile, Vec2 position);
    void onUpdate(float dt);
    void removeDeadUnits(UnitList& units);
    void removeUsedProjectile();
    /// Takes every unit and projectile off the lane.
    void releaseUnits();

    bool isPointInLaneRect(Vec2 point) const { return m_rectLane.containsPoint(point); }
    /// The player's foremost unit, if it is close to the enemy castle. Leaves `m_lMyUnits` ordered foremost first.
    Unit* getMyUnitNearEnemyFort();
    /// How many of the player's units are past the middle of the field.
    int getAttackingUnitNum() const;

    const UnitList& getComrades(const Unit* unit) const { return unit->isEnemy() ? m_lEnemyUnits : m_lMyUnits; }
    const UnitList& getOpponents(const Unit* unit) const { return unit->isEnemy() ? m_lMyUnits : m_lEnemyUnits; }
    /// Puts the opponents of `unit` in order, the one that has advanced furthest first; ties keep their order.
    const UnitList& sortOpponents(const Unit* unit);

    int m_nIndex = 0; ///< 0 is the bottom lane.
    Vec2 m_posMyUnitStart;
    Vec2 m_posEnemyUnitStart;
    Vec2 m_posCenter;
    Rect m_rectLane; ///< For touches, in screen coordinates.
    UnitList m_lMyUnits;
    UnitList m_lEnemyUnits;
    std::list<RefPtr<Projectile>> m_lProjectiles;

private:
    /// While one side is stepped the other stands still, so that its order need be looked at only once.
    enum class OpponentOrder { Changing, FixedUnsorted, FixedSorted };

    void initVariables();
    void updateUnits(const UnitList& units, float dt);
    void updateProjectiles();

    OpponentOrder m_eOpponentOrder = OpponentOrder::Changing;
};

} // namespace vexmoor
