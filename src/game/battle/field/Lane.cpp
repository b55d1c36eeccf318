/*
 * Lays out a lane, places units and shots in it and steps them. A frame moves the player's units,
 * then the enemy's, then the shots, and the dead and spent are taken out after all have been
 * stepped. The lane's lists decide who is stepped and who can be a target, while the scene tree
 * decides what is drawn, so a dead unit can go on fading after it has left its list. While units
 * are stepped, `updateUnits` and `sortOpponents` share `m_eOpponentOrder` to avoid needless
 * sorting.
 */
#include "game/battle/field/Lane.h"

#include "engine/scene/Director.h"
#include "game/battle/MainGame.h"
#include "game/battle/units/Projectile.h"
#include "game/data/Card.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr float NEAR_ENEMY_FORT_X = 900;
constexpr float MIDFIELD_X = 800;

/// Wide machines stand a little further up, to keep their wheels inside the lane.
float standingOffset(UnitKind kind)
{
    if (kind == Kinds::Scorpion || kind == Kinds::Cannon)
        return 7;
    return kind == Kinds::Mangonel ? 14 : 0;
}

/// A stable sort by falling `rank`. From one frame to the next few units overtake each other, which makes inserting
/// them one pass over the list, with nothing moved when it is in order.
template <class Rank>
void sortHighestFirst(UnitList& units, Rank rank)
{
    for (auto next = units.begin(); next != units.end();) {
        // `next` moves on before the unit is spliced elsewhere, so the walk continues from the old
        // place.
        const auto unit = next++;
        const float ownRank = rank(**unit);
        auto place = unit;
        // The strict comparison keeps equal ranks in their order. With ranks 5, 3, 4 the last unit
        // passes the 3, stops behind the 5 and gives 5, 4, 3.
        while (place != units.begin() && rank(**std::prev(place)) < ownRank)
            --place;
        if (place != unit)
            units.splice(place, units, unit);
    }
}

} // namespace

int Lane::getLaneHeight()
{
    return MainGame::isTypedTrial() ? TRIAL_CELL_HEIGHT : NORMAL_CELL_HEIGHT;
}

int Lane::getMaxLaneNumber()
{
    return MainGame::isTypedTrial() ? TRIAL_LANE_NUMBER : MAX_NORMAL_LAN_NUMBER;
}

bool Lane::init(int index)
{
    m_nIndex = index;
    initVariables();
    return true;
}

void Lane::initVariables()
{
    const int height = getLaneHeight();
    const int bottom = m_nIndex * height + BOTTOM_Y;
    const float walkingLine = static_cast<float>(bottom + height / 6);
    m_posMyUnitStart = {MY_START_X, walkingLine};
    m_posEnemyUnitStart = {ENEMY_START_X, walkingLine};
    m_posCenter = {visibleSize().width / 2, static_cast<float>(bottom + height / 2)};
    // Touches come in screen coordinates, and even the widest screen must take a drop at its right edge.
    const float width = std::max<float>(ENEMY_START_X - MY_START_X, visibleSize().width);
    m_rectLane = {0, static_cast<float>(bottom), width, static_cast<float>(height)};
}

void Lane::createMyUnit(Card* card)
{
    createUnitInLane(UnitType::MyCard, card);
}

void Lane::sendUnit(Unit* unit)
{
    createUnitInLane(UnitType::EnemyUnit, unit);
}

// `source` must be what `type` says, since the casts are unchecked: a `Card` for `MyCard`, a
// `Unit` for `EnemyUnit`.
void Lane::createUnitInLane(UnitType type, Ref* source)
{
    // A random multiple of three is added to the unit's own range, so units of one kind do not all
    // have the same reach.
    const int extraRange = 3 * Util::random(0, 4);
    const bool mine = type == UnitType::MyCard;
    Unit* unit = mine ? static_cast<Card*>(source)->createUnitInBattle(this, false) : static_cast<Unit*>(source);
    unit->m_nAttackRange += extraRange;

    const Vec2 start = mine ? m_posMyUnitStart : m_posEnemyUnitStart;
    // Sets the unit back by half its width against its direction, which puts its leading edge on
    // the start line. With direction 1 and a half width of 20, a unit of the player stands at 170
    // - 20 = 150.
    const float behindFront = unit->m_fHalfWidth * static_cast<float>(unit->m_nDirection);
    unit->setPosition(start + Vec2(-behindFront, standingOffset(unit->getKind())));
    // The negated height is the drawing order, so a unit standing further up is drawn behind those
    // below it: y 139 gives -139, behind -132.
    addChild(unit, -static_cast<int>(unit->getPositionY()));
    (mine ? m_lMyUnits : m_lEnemyUnits).emplace_back(unit);
    if (MainGame* game = MainGame::getInstance())
        game->createRadarIcon(unit);
}

void Lane::addProjectile(Projectile* projectile, Vec2 position)
{
    projectile->setPosition(position);
    addChild(projectile, Projectile::Z_IN_LANE);
    m_lProjectiles.emplace_back(projectile);
}

void Lane::onUpdate(float dt)
{
    updateUnits(m_lMyUnits, dt);
    updateUnits(m_lEnemyUnits, dt);
    updateProjectiles();
    removeDeadUnits(m_lMyUnits);
    removeDeadUnits(m_lEnemyUnits);
    removeUsedProjectile();
}

void Lane::updateUnits(const UnitList& units, float dt)
{
    // Asks for a fresh sort on the first request of this pass. Setting `Changing` afterwards makes
    // calls from outside a pass sort every time.
    m_eOpponentOrder = OpponentOrder::FixedUnsorted;
    for (Unit* unit : units)
        unit->updateUnitState(dt);
    m_eOpponentOrder = OpponentOrder::Changing;
}

const UnitList& Lane::sortOpponents(const Unit* unit)
{
    UnitList& opponents = unit->isEnemy() ? m_lMyUnits : m_lEnemyUnits;
    // Multiplying by the direction makes the larger value the further advanced on both sides:
    // enemy fronts at 900 and 700 become -900 and -700, so the one at 700 comes first. During a
    // pass this reorders the opposing list, not the one being walked.
    if (m_eOpponentOrder != OpponentOrder::FixedSorted)
        sortHighestFirst(opponents, [](const Unit& u) { return u.getFront() * static_cast<float>(u.m_nDirection); });
    if (m_eOpponentOrder == OpponentOrder::FixedUnsorted)
        m_eOpponentOrder = OpponentOrder::FixedSorted;
    return opponents;
}

void Lane::updateProjectiles()
{
    if (m_lProjectiles.empty())
        return;
    // Taken once for each side, after the units have moved, and shared by all shots of the frame.
    const Projectile::HitSpan mySpan = Projectile::getHitSpan(m_lMyUnits);
    const Projectile::HitSpan enemySpan = Projectile::getHitSpan(m_lEnemyUnits);
    for (Projectile* projectile : m_lProjectiles) {
        const Unit* launcher = projectile->m_ptrLauncher;
        const UnitList& targets = getOpponents(launcher);
        // A shot is passed over while opponents exist but their span is out of its reach. With no
        // opponents it is updated whatever the span, with an empty list.
        if (targets.empty() || projectile->mayHit(launcher->isEnemy() ? mySpan : enemySpan))
            projectile->updateProjectile(targets);
    }
}

void Lane::removeDeadUnits(UnitList& units)
{
    Util::removeUnusedItem(
        units, [](const Unit* unit) { return unit->isDead(); },
        [](Unit* unit) {
            unit->hideHPBar();
            // The body stays a child of the lane while it fades, and the callback takes it off at
            // the end.
            unit->fadeOutBody(1, [unit] { unit->removeFromParent(); });
        });
}

void Lane::removeUsedProjectile()
{
    Util::removeUnusedItem(m_lProjectiles, [](const Projectile* projectile) { return projectile->m_bSpent; });
}

void Lane::releaseUnits()
{
    const auto all = [](const Node*) { return true; };
    Util::removeUnusedItem(m_lMyUnits, all);
    Util::removeUnusedItem(m_lEnemyUnits, all);
    Util::removeUnusedItem(m_lProjectiles, all);
}

// The player advances to the right, so the greatest x is foremost and checking the front unit
// settles it; exactly 900 is not yet near. As it reorders `m_lMyUnits`, do not call it while
// walking that list.
Unit* Lane::getMyUnitNearEnemyFort()
{
    sortHighestFirst(m_lMyUnits, [](const Unit& unit) { return unit.getPositionX(); });
    if (m_lMyUnits.empty() || m_lMyUnits.front()->getPositionX() <= NEAR_ENEMY_FORT_X)
        return nullptr;
    return m_lMyUnits.front();
}

int Lane::getAttackingUnitNum() const
{
    return static_cast<int>(
        std::ranges::count_if(m_lMyUnits, [](const Unit* unit) { return unit->getPositionX() > MIDFIELD_X; }));
}

} // namespace vexmoor
