#pragma once

#include "game/battle/units/Unit.h"

#include <array>
#include <vector>

namespace vexmoor {

/// The blow of a ranged unit on its way. It flies under actions, along the path of its kind. In a lane it looks for a
/// hit every frame; in the arena the hit is timed when it is launched.
class Projectile : public Node {
public:
    enum class Path { Arrow, Arc, Stone, ThreeArrows, Blade };
    enum ZOrder { Z_IN_LANE = 9999, Z_TOPMOST = 99999 };

    static constexpr int LAUNCHER_COUNT = 16;
    template <class T>
    using Table = std::array<T, LAUNCHER_COUNT>;

    // By projectile kind, which is the launcher's place in `PROJECTILE_LAUNCHER` (ProjectileTables.cpp).
    static const Table<UnitKind> PROJECTILE_LAUNCHER;
    static const Table<const char*> PROJECTILE_PIC_NAMES;
    static const Table<const char*> SKILL_PROJECTILE_PIC_NAMES;
    static const Table<float> PROJECTILE_FLYING_TIME;
    static const Table<int> PROJECTILE_ADDTION_FLY_RANGE;

    /// The stretch of a lane in which one side's units can be hit.
    struct HitSpan {
        int left = 0, right = 0;
    };
    static HitSpan getHitSpan(const UnitList& units);

    static Projectile* create() { return make<Projectile>(); }
    static Projectile* create(Unit* launcher, bool skill) { return make<Projectile>(launcher, skill); }
    using Node::init;
    bool init(Unit* launcher, bool skill);

    // Flight (ProjectileFlight.cpp). The projectile must be in place and have its parent.
    void launchProjectile();
    void dismiss() { m_bSpent = true; }

    // Hits (Projectile.cpp).
    /// False while no unit of `span` can be hit, which spares the lane the walk over them.
    bool mayHit(HitSpan span) const;
    void updateProjectile(const UnitList& opposing);
    void checkHitFort(int tipX);
    void stoneBlastAttack();
    void stoneDamage(int lo, int hi, const UnitList& units, bool ownShot);
    void bombAttackFort(int lo, int hi, Fort* fort);
    /// Times the hit on the launcher's arena target; a stone or a blade strikes by itself.
    void scheduleHitInPvP();

    int m_nKind = -1;
    int m_nDamage = 0;
    int m_nFlyDistance = 0;
    int m_nDirection = 1;
    bool m_bSpent = false;
    Sprite* m_ptrSprite = nullptr;
    RefPtr<Unit> m_ptrLauncher; ///< Kept, since its shot strikes with its properties even after its death.
    bool m_bSkill = false;
    std::vector<WeakPtr<Unit>> m_lHitUnits;

private:
    /// False for the shot of a kind that has none in the tables.
    bool isListed() const { return m_nKind < LAUNCHER_COUNT; }
    bool isShotBy(UnitKind kind) const { return m_ptrLauncher->getKind() == kind; }
    Path getPath() const;
    float getFlyingTime() const;
    int getExtraRange() const;
    Sprite* createPicture() const;

    void launchArrow();
    void launchSphere();
    void launchStone();
    void launchThreeArrows();
    void launchSword();
    void flyBy(Vec2 offset);

    int getTip() const;
    Unit::UNIT_DEBUFF_TYPE getDebuff() const;
    void hit(Unit* unit);
    void strikeFort(Fort* fort);
    void stop();
    float getTimeToReach(const Unit* target) const;
    void strikeTargetInPvP();
    void hitInPvP();
};

} // namespace vexmoor
