// How a projectile is made and what it hits.

#include "game/battle/units/Projectile.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/Fort.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/Flipbook.h"
#include "game/data/Card.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace vexmoor {

namespace {

using Debuff = Unit::UNIT_DEBUFF_TYPE;

/// A unit is hit from a little ahead of its position to this far behind that point, so that no fast shot skips it.
constexpr int HIT_DEPTH = 60;
// How far the tip must pass the fort's position before the shot counts as a hit.
constexpr int WALL_THICKNESS = 45;
// Reach of a blast to either side of the point of impact.
constexpr float BLAST_RADIUS = 100;
constexpr std::size_t BLAST_VICTIMS = 3;
constexpr int ZHUGE_VOLLEY = 3;
constexpr Flipbook BLAST{"paotai-0", 8, 0.05f};

// The point at which a unit can be hit, 10 ahead of its position on the side it faces.
int hitPoint(const Unit* unit)
{
    return static_cast<int>(unit->getPositionX() + static_cast<float>(unit->m_nDirection * 10));
}

} // namespace

bool Projectile::init(Unit* launcher, bool skill)
{
    const UnitKind kind = launcher->getKind();
    m_ptrLauncher = launcher;
    m_bSkill = skill;
    // A kind that is missing from the table gets LAUNCHER_COUNT, for which isListed() is false.
    m_nKind = static_cast<int>(std::ranges::find(PROJECTILE_LAUNCHER, kind) - PROJECTILE_LAUNCHER.begin());
    m_nDirection = launcher->m_nDirection;
    m_nFlyDistance = launcher->m_nAttackRange + getExtraRange();
    // Arena strikes deal this stored amount; hits in a lane pass the launcher to beAttacked()
    // instead.
    m_nDamage = skill ? launcher->m_nSkillATK : launcher->m_nATK;
    // Whole-number division, so an attack of 100 leaves 33 for one shot.
    if (kind == Kinds::Zhuge)
        m_nDamage /= ZHUGE_VOLLEY;

    m_ptrSprite = createPicture();
    // The arena scale takes precedence, so a boss in the arena isn't drawn at boss scale.
    const float build = launcher->m_bPvP ? Unit::ARENA_SCALE : launcher->m_bBoss ? Unit::BOSS_SCALE : 1.0f;
    m_ptrSprite->setScale(m_ptrSprite->getScale() * build);
    m_ptrSprite->setRotationSkewY(m_nDirection < 0 ? 180 : 0);
    setAnchorPoint(Anchor::CENTER);
    // getTip() measures half of this width from the centre, so the size affects when a shot hits,
    // not just how it looks.
    setContentSize(m_ptrSprite->getContentSize() * Card::UNIT_ARMATURE_SCALE[kind]);
    m_ptrSprite->setPosition(getContentSize().center());
    addChild(m_ptrSprite);

    const int elevation = kind == Kinds::Skirmisher        ? 10
                          : kind == Kinds::Scorpion        ? 5
                          : kind == Kinds::Cannon && skill ? 50
                                                           : 0;
    setRotation(static_cast<float>(-elevation * m_nDirection));
    return true;
}

Projectile::HitSpan Projectile::getHitSpan(const UnitList& units)
{
    // An empty list leaves the span inverted, and mayHit() then answers false.
    HitSpan span{INT_MAX, INT_MIN};
    for (const Unit* unit : units) {
        span.left = std::min(span.left, hitPoint(unit));
        span.right = std::max(span.right, hitPoint(unit));
    }
    return span;
}

// Uses the same reach as updateProjectile(). With the tip at 500, a shot flying right covers hit
// points from 440 to 500, and one flying left those from 500 to 560. Both tests must change
// together, or the lane would skip real hits.
bool Projectile::mayHit(HitSpan span) const
{
    const int tip = getTip();
    return tip + HIT_DEPTH * (m_nDirection < 0) >= span.left && tip - HIT_DEPTH * (m_nDirection > 0) <= span.right;
}

int Projectile::getTip() const
{
    return static_cast<int>(getPositionX() + getContentSize().width * 0.5f * static_cast<float>(m_nDirection));
}

void Projectile::updateProjectile(const UnitList& opposing)
{
    // Stones do their damage where they land, except the mangonel's, which can also strike a unit
    // on the way.
    const bool onlyBlasts = getPath() == Path::Stone && !isShotBy(Kinds::Mangonel);
    if (onlyBlasts || m_bSpent)
        return;
    const int tip = getTip();
    // The fort can be struck in flight only while no opposing unit is left in the list.
    if (opposing.empty()) {
        checkHitFort(tip);
        return;
    }
    for (Unit* unit : opposing) {
        // Multiplying by the direction makes the depth positive once the tip has passed the hit
        // point, whichever way the shot flies. Units already in m_lHitUnits are passed over, or a
        // blade would cut them again on each frame.
        const int depth = (tip - hitPoint(unit)) * m_nDirection;
        if (depth < 0 || depth > HIT_DEPTH || std::ranges::count(m_lHitUnits, unit, &WeakPtr<Unit>::get) > 0)
            continue;
        hit(unit);
        // A blade flies on through its victims; other shots end at the first unit in list order
        // that is within reach.
        if (getPath() != Path::Blade) {
            stop();
            return;
        }
    }
}

Debuff Projectile::getDebuff() const
{
    if (!m_bSkill)
        return isShotBy(Kinds::Grenadier) ? Debuff::Burn : Debuff::None;
    if (isShotBy(Kinds::CrossBowMan))
        return Debuff::Poison;
    if (isShotBy(Kinds::Archer))
        return Debuff::Ice;
    const bool burns = isShotBy(Kinds::CavalryArcher) || isShotBy(Kinds::Mangonel) || isShotBy(Kinds::KoreaChariot);
    return burns ? Debuff::Burn : Debuff::None;
}

void Projectile::hit(Unit* unit)
{
    unit->gainDebuff(getDebuff());
    unit->beAttacked(m_ptrLauncher, m_bSkill);
    // The shot's height is converted to the unit's own coordinates, as the effect is placed
    // relative to the unit.
    const float height = unit->convertToNodeSpace(getParent()->convertToWorldSpace(getPosition())).y;
    Unit::playUnitBeAttackedEffect(unit, m_ptrLauncher, height + unit->getContentSize().height / 2);
    m_lHitUnits.emplace_back(unit);
}

void Projectile::stop()
{
    // Cancels the rest of the flight, including the calls queued at its end, so a stone that
    // struck a unit on the way doesn't blast as well.
    stopAllActions();
    dismiss();
}

void Projectile::checkHitFort(int tipX)
{
    // A returning blade flies towards its own side's castle, which it must not harm.
    Fort* fort = m_nDirection == m_ptrLauncher->m_nDirection ? m_ptrLauncher->getOpposingFort() : nullptr;
    // With the fort at 1000 and a shot flying right, the hit comes once the tip reaches 1045.
    if (fort && (tipX - fort->getInBattlePositionX()) * m_nDirection >= WALL_THICKNESS) {
        strikeFort(fort);
        stop();
    }
}

void Projectile::strikeFort(Fort* fort)
{
    const float rate = m_ptrLauncher->m_eCamp == UnitCamp::Chariot ? Fort::FORT_CHARIOT_ATK_RATE : 1.0f;
    fort->beAttacked(static_cast<int>(rate * static_cast<float>(m_ptrLauncher->getBlowPower(false))));
}

void Projectile::bombAttackFort(int lo, int hi, Fort* fort)
{
    if (const int wall = fort->getInBattlePositionX(); lo <= wall && wall <= hi)
        strikeFort(fort);
}

// Runs when a stone lands. In the arena it strikes the launcher's last target and removes itself;
// in a lane it damages what stands around the point of impact, provided the battle is still being
// fought.
void Projectile::stoneBlastAttack()
{
    if (m_ptrLauncher->m_bPvP) {
        BLAST.playOnce(getParent(), Z_TOPMOST, getPosition());
        strikeTargetInPvP();
        removeFromParent();
        return;
    }
    const MainGame* game = MainGame::getInstance();
    Lane* lane = m_ptrLauncher->m_ptrLane;
    if (!lane || !game || game->getGameState() != MainGame::GameState::Fighting)
        return;
    BLAST.playOnce(lane, Z_TOPMOST, getPosition() + Vec2(0, 10));
    stoneDamage(static_cast<int>(getPositionX() - BLAST_RADIUS), static_cast<int>(getPositionX() + BLAST_RADIUS),
                lane->getOpponents(m_ptrLauncher), m_nDirection > 0);
}

void Projectile::stoneDamage(int lo, int hi, const UnitList& units, bool ownShot)
{
    // The wall takes the blast only if the lane holds no opposing units; units that stand outside
    // the blast still shield it.
    if (units.empty()) {
        if (Fort* fort = m_ptrLauncher->getOpposingFort())
            bombAttackFort(lo, hi, fort);
        return;
    }
    std::vector<Unit*> victims;
    for (Unit* unit : units)
        if (static_cast<float>(lo) <= unit->getPositionX() && unit->getPositionX() <= static_cast<float>(hi))
            victims.push_back(unit);
    // Puts the units nearest the launcher's side first, so they are the ones kept. With units at
    // 520, 560, 610 and 680, a shot to the right strikes the first three and a shot to the left
    // the last three. Equal positions keep their list order.
    std::ranges::stable_sort(
        victims, {}, [ownShot](const Unit* unit) { return ownShot ? unit->getPositionX() : -unit->getPositionX(); });
    victims.resize(std::min(victims.size(), BLAST_VICTIMS));
    for (Unit* victim : victims)
        victim->beAttacked(m_ptrLauncher, m_ptrLauncher->isUsingSkill());
}

float Projectile::getTimeToReach(const Unit* target) const
{
    // Aims at a point 15 behind the target's position, seen from the way it faces, cut to a whole
    // number.
    const float impactX = std::trunc(target->getPositionX() - static_cast<float>(target->m_nDirection * 15));
    // Distance divided by average flight speed: 300 of a 600 flight that lasts 0.8 s takes 0.4 s.
    // It measures from the current position, so it must be asked before the flight starts.
    return std::abs(getPositionX() - impactX) / (static_cast<float>(m_nFlyDistance) / getFlyingTime());
}

void Projectile::scheduleHitInPvP()
{
    const Unit* target = m_ptrLauncher->getLastTarget();
    if (!target || getPath() == Path::Stone || getPath() == Path::Blade)
        return;
    // Runs beside the flight action and sets the moment of the hit without any collision test. The
    // projectile is removed 0.1 s after the hit, even if its path would go on.
    runAction(act::sequence(
        {act::delay(getTimeToReach(target)), act::call([this] { hitInPvP(); }), act::delay(0.1f), act::removeSelf()}));
}

void Projectile::hitInPvP()
{
    setVisible(false);
    // Asked for again, since the target may have changed or gone since the launch.
    Unit* target = m_ptrLauncher->getLastTarget();
    if (!target)
        return;
    target->gainDebuff(getDebuff());
    const bool counter = m_ptrLauncher->isMortal2Enemy(target);
    // The counter bonus multiplies the stored damage here, whereas strikeTargetInPvP() applies
    // neither this factor nor a debuff.
    const float factor = counter ? Unit::MORTAL_RATIO : 1.0f;
    target->m_bLastHitCrit = false;
    target->beAttackedInPVP(static_cast<int>(factor * static_cast<float>(m_nDamage)), counter, false);
}

void Projectile::strikeTargetInPvP()
{
    if (Unit* target = m_ptrLauncher->getLastTarget()) {
        target->m_bLastHitCrit = false;
        target->beAttackedInPVP(m_nDamage, false, false);
    }
}

} // namespace vexmoor
