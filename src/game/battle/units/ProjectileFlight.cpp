// The five paths that a projectile can take.

#include "engine/actions/Actions.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/Projectile.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {

void Projectile::launchProjectile()
{
    switch (getPath()) {
    case Path::Arrow:
        return launchArrow();
    case Path::Arc:
        return launchSphere();
    case Path::Stone:
        return launchStone();
    case Path::ThreeArrows:
        return launchThreeArrows();
    case Path::Blade:
        return launchSword();
    }
}

void Projectile::flyBy(Vec2 offset)
{
    // Dismissal at the end covers the shot that met nothing; one that hits in a lane is stopped
    // earlier, and this call is then dropped.
    runAction(act::sequence({act::moveBy(getFlyingTime(), offset), act::call([this] { dismiss(); })}));
}

void Projectile::launchArrow()
{
    flyBy({static_cast<float>(m_nFlyDistance * m_nDirection), 0});
}

void Projectile::launchSphere()
{
    struct Arc {
        int peakDivisor = 2; ///< The peak is at the distance divided by this.
        float rise = 0, drop = 0, endTilt = 0;
    } arc;
    // A launcher not named here keeps the defaults: a peak halfway, with no extra rise, drop or
    // tilt.
    if (isShotBy(Kinds::Scorpion))
        arc = {2, 10, 20, 10};
    else if (isShotBy(Kinds::Skirmisher))
        arc = {2, 5, 30, 15};
    else if (isShotBy(Kinds::Grenadier))
        arc = {3, 60, 30, 15};

    const int distance = m_nFlyDistance * m_nDirection;
    const float lift = getContentSize().height / 2;
    // Whole-number division: a grenade thrown 400 to the left has its control point at -133. The
    // same point serves as both controls of the curve, and all offsets are relative to the start.
    const Vec2 control(static_cast<float>(distance / arc.peakDivisor), lift + arc.rise);
    const Vec2 end(static_cast<float>(distance), lift - arc.drop);
    const float seconds = getFlyingTime();
    // Levels out during the first third and dips during the rest, so the turning ends together
    // with the curve.
    Action* tilt = act::sequence({act::rotateTo(seconds / 3, 0),
                                  act::rotateTo(seconds * 2 / 3, arc.endTilt * static_cast<float>(m_nDirection))});
    runAction(act::sequence(
        {act::spawn({act::bezierBy(seconds, control, control, end), tilt}), act::call([this] { dismiss(); })}));
}

void Projectile::launchStone()
{
    const bool arena = m_ptrLauncher->m_bPvP;
    const bool thrown = isShotBy(Kinds::Grenadier);
    const float direction = static_cast<float>(m_nDirection);

    float distance = static_cast<float>(m_nFlyDistance - 80);
    // A known target replaces the default distance, so the stone lands near it. The shot's
    // horizontal offset is taken off because the stone starts that far from the launcher.
    if (const Unit* target = m_ptrLauncher->getLastTarget())
        distance = std::abs(target->getPositionX() - m_ptrLauncher->getPositionX()) -
                   std::abs(std::trunc(m_ptrLauncher->getShotOffset(m_bSkill).x));

    const float fullRise = thrown ? 60 : 40;
    const float drop = arena ? (isShotBy(Kinds::Mangonel) ? 80 : 60) : (thrown ? 80 : 75);
    const float range = static_cast<float>(m_nFlyDistance - getExtraRange());
    // The rise shrinks with the distance: a throw over half the launcher's attack range gets half
    // the full rise.
    const Vec2 control(distance * direction * 0.5f, fullRise * distance / range);

    const float fullTime = getFlyingTime();
    // A short throw still lasts at least half the full time. For 200 of a 500 flight lasting 1 s,
    // the 0.4 s becomes 0.5 s, and the arena then cuts it to 0.4 s.
    float seconds = std::max(distance / (static_cast<float>(m_nFlyDistance) / fullTime), fullTime * 0.5f);
    if (arena)
        seconds = seconds * 4 / 5;

    // The turn is scaled by the time, 120 degrees for a full flight and 60 for half of one, so
    // stones spin at the same rate.
    Action* flight = act::spawn({act::bezierBy(seconds, control, control, {distance * direction, -drop}),
                                 act::rotateBy(seconds, seconds / fullTime * 120 * direction)});
    runAction(act::sequence({flight, act::call([this] { stoneBlastAttack(); }), act::call([this] { dismiss(); })}));
}

void Projectile::launchThreeArrows()
{
    const float forward = static_cast<float>(m_nFlyDistance * m_nDirection);
    // The outer arrows drift sideways by a twentieth of the distance, 30 for a flight of 600.
    const float spread = static_cast<float>(m_nFlyDistance) * 0.05f;
    launchArrow();
    for (const float side : {1.0f, -1.0f}) {
        Projectile* arrow = create(m_ptrLauncher, true);
        arrow->setRotation(-5 * side * static_cast<float>(m_nDirection));
        if (m_ptrLauncher->m_bPvP) {
            // The volley strikes as one, so the outer arrows only ride along.
            arrow->setPosition(getContentSize().center() + Vec2(0, 5 * side));
            addChild(arrow);
            // As a child this arrow is carried forward by the middle one, so it needs just the
            // sideways part of the move.
            arrow->flyBy({0, spread * side});
        } else if (Lane* lane = m_ptrLauncher->m_ptrLane) {
            lane->addProjectile(arrow, getPosition() + Vec2(0, 5 * side));
            // In a lane the outer arrows are independent projectiles, which need the full forward
            // move and can hit units themselves.
            arrow->flyBy({forward, spread * side});
        }
    }
}

void Projectile::launchSword()
{
    const float seconds = getFlyingTime();
    const Vec2 reach(static_cast<float>(m_nFlyDistance * m_nDirection), 0);
    const auto swing = [seconds](Vec2 offset) { return act::easeIn(act::moveBy(seconds, offset), seconds * 0.8f); };
    // Clearing the list lets the blade cut the same units again on its way back. The reversed
    // direction also moves the tip to the other side and keeps checkHitFort() from finding a fort.
    const auto turnRound = [this] {
        m_nDirection = -m_nDirection;
        m_lHitUnits.clear();
    };
    const auto comeHome = [this] {
        setVisible(false);
        dismiss();
        if (m_ptrLauncher->m_bPvP)
            removeFromParent(); // no lane sweeps up here
    };
    // `reach` was computed before the turn, so its negative still leads back to the start after
    // m_nDirection has changed.
    runAction(
        act::sequence({swing(reach), act::delay(0.1f), act::call(turnRound), swing(-reach), act::call(comeHome)}));

    const Unit* target = m_ptrLauncher->getLastTarget();
    if (!m_ptrLauncher->m_bPvP || !target)
        return;
    // Capped at the length of one swing, so that the delay before the second cut can't be
    // negative.
    const float firstPass = std::min(getTimeToReach(target), seconds);
    const auto cut = [this] { strikeTargetInPvP(); };
    // With 0.5 s for a swing and a first cut at 0.3 s, the second follows 0.4 s later.
    runAction(
        act::sequence({act::delay(firstPass), act::call(cut), act::delay(2 * (seconds - firstPass)), act::call(cut)}));
}

} // namespace vexmoor
