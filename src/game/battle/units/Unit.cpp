// A unit's fighting properties, and the prices that follow from them.

#include "game/battle/units/Unit.h"

#include "engine/scene/Sprite.h"
#include "game/data/Chapter.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace vexmoor {

namespace {

// Turns a unit's kind, level and stars into its fighting numbers, and those into a gear score that
// sets the mine cost and the sell price. createUnit fills in the identity first, because the range
// and property steps look up their tables through getKind. refreshProperty repeats only the
// property step, so the random part of the range survives a change of level. setBoss multiplies
// the finished numbers, so it has to come after them.
int roundToInt(float value)
{
    return static_cast<int>(std::round(value));
}

} // namespace

Unit* Unit::createUnit(UnitCamp camp, int index, bool isEnemy, int level, int stars, int speedBonus)
{
    Unit* unit = create();
    unit->m_eCamp = camp;
    unit->m_nKindIndex = index;
    unit->m_nLevel = std::max(level, 1);
    // An enemy may have up to five stars whatever its kind; the player's units stop at the limit
    // of their kind.
    unit->m_nMaxStar = isEnemy ? MAX_STARS : UNIT_MAX_STAR[unit->getKind()];
    unit->m_nStar = std::clamp(stars, 1, unit->m_nMaxStar);
    unit->m_nSpeedBonus = speedBonus;
    unit->m_nDirection = isEnemy ? -1 : 1;
    unit->initAtkRange();
    unit->initBaseProperty();
    return unit;
}

// Growth per level rises every ten levels, and stars multiply the total. Base 30 at level 11 gains
// 1 for each of steps 2 to 9 and 2 for steps 10 and 11, which makes 42; three stars double that to
// 84.
int Unit::getPropertyByLevel(int base, int level, int stars)
{
    // Summed step by step in single precision: a closed form would round differently.
    float grown = static_cast<float>(base);
    // The integer division step / 10 is intended: it stays 0 through step 9. At level 1 the loop
    // does not run and the base is left as it is.
    for (int step = 2; step <= level; ++step)
        grown += static_cast<float>(base * (step / 10 + 1)) / 30.0f;
    const float starFactor = static_cast<float>(stars - 1) * 0.5f + 1.0f;
    return roundToInt(starFactor * grown);
}

void Unit::initBaseProperty()
{
    const UnitKind kind = getKind();
    // Current health is filled up as well, so a refresh also heals the unit completely.
    m_nHP = m_nMaxHP = calculatePropertyByLevel(UnitProperty::HP, m_nLevel, m_nStar);
    m_nATK = calculatePropertyByLevel(UnitProperty::ATK, m_nLevel, m_nStar);
    m_nDEF = calculatePropertyByLevel(UnitProperty::DEF, m_nLevel, m_nStar);
    // Read straight from the table, since calculatePropertyByLevel answers MoveSpeed with the very
    // field being set here.
    m_nMoveSpeed = m_nSpeedBonus + getBaseProperty(UnitProperty::MoveSpeed);
    // A table time of 0.1 or less counts as one second, which keeps the skill attack below from
    // shrinking to almost nothing.
    m_fAttackTime = UNIT_ATK_TIME[kind] > 0.1f ? UNIT_ATK_TIME[kind] : 1.0f;
    m_fAttackCD = UNIT_ATTACK_CD[kind];
    m_nSkillATK = static_cast<int>(static_cast<float>(m_nATK) * m_fAttackTime * SKILL_ATK_RATIO[kind]);
    // From 20 percent at one star to 40 at five.
    m_nSkillChance = 5 * m_nStar + 15;
}

void Unit::initAtkRange()
{
    // The spread keeps units of one kind from stopping on the very same spot.
    m_nAttackRange = UINT_ATK_RANGE[getKind()] + 3 * Util::random(0, 5);
}

// Unlike createUnit, this stores both values unchecked, so the caller has to keep them in range.
void Unit::refreshProperty(int level, int stars)
{
    m_nLevel = level;
    m_nStar = stars;
    initBaseProperty();
}

int Unit::calculatePropertyByLevel(UnitProperty property, int level, int stars) const
{
    if (property == UnitProperty::MoveSpeed)
        return m_nMoveSpeed;
    return getPropertyByLevel(getBaseProperty(property), level != 0 ? level : m_nLevel, stars != 0 ? stars : m_nStar);
}

// HP means full health here, not what is left of it.
int Unit::getCurrentPropertyByName(UnitProperty property) const
{
    switch (property) {
    case UnitProperty::HP:
        return m_nMaxHP;
    case UnitProperty::ATK:
        return m_nATK;
    case UnitProperty::DEF:
        return m_nDEF;
    case UnitProperty::MoveSpeed:
        return m_nMoveSpeed;
    }
    return 0;
}

// Attack 100, full health 1000 and defence 20 give 500 + 500 + 100 = 1100. Wounds do not lower the
// score.
int Unit::getGearScore() const
{
    return roundToInt(static_cast<float>(m_nATK) * ATTACK_POWER_RATIO +
                      static_cast<float>(m_nMaxHP) * HEALTH_POWER_RATIO +
                      static_cast<float>(m_nDEF) * DEFENSE_POWER_RATIO);
}

int Unit::getMineCost() const
{
    // Worked out exactly, in four-hundredths of a mine, so that a cost that is exactly half-way, such as 30 x 1.05,
    // always rounds up: in floating point some such products come out a hair below the half.
    constexpr std::int64_t FREE_GEAR_SCORE = 600, GEAR_SCORE_PER_MINE = 400, LOWEST_COST = 10, HIGHEST_COST = 35;
    constexpr std::int64_t CROWD_SHARE = 20; ///< each unit of the card alive adds a twentieth
    // Scores up to 600 cost 10 mines and scores from 10600 cost 35, before the crowd is counted.
    const std::int64_t cost = std::clamp(getGearScore() - FREE_GEAR_SCORE + LOWEST_COST * GEAR_SCORE_PER_MINE,
                                         LOWEST_COST * GEAR_SCORE_PER_MINE, HIGHEST_COST * GEAR_SCORE_PER_MINE);
    // The crowd is applied after the clamp, so the result may exceed 35. Score 1100 gives a cost
    // of 4500; with one unit alive that is 94500 over 8000, or 11.8, which becomes 12.
    const std::int64_t crowded = cost * (CROWD_SHARE + m_nAliveCount), divisor = GEAR_SCORE_PER_MINE * CROWD_SHARE;
    return static_cast<int>((crowded + divisor / 2) / divisor);
}

// The cap is reached at a score of 1800.
int Unit::getSellPrice() const
{
    return std::min(600, getGearScore() / 3);
}

// Stages below 15 pay 6 coins, and each further 15 stages add one, up to 100 at stage 1410.
int Unit::getEnemyKillCoin()
{
    return std::min(Chapter::getCurStage() / 15 + 6, 100);
}

std::string Unit::getUnitName() const
{
    return Util::ws2Utf8(UNIT_NAMES[getKind()]);
}

Unit::Relation Unit::unitRelationWithOther(const Unit* other) const
{
    if (isMortal2Enemy(other))
        return Relation::Beats;
    return isMortalEnemy(other) ? Relation::BeatenBy : Relation::Neutral;
}

// Every call multiplies again, so it belongs once per unit, and the life bar must already exist
// because the icon is attached to it.
void Unit::setBoss()
{
    m_bBoss = true;
    setScale(BOSS_SCALE);
    m_nATK *= 2;
    m_nSkillATK *= 2;
    m_nMaxHP *= 4;
    // Scaled by the same factor as full health, so the share shown on the bar does not change.
    m_nHP *= 4;

    Sprite* icon = Sprite::create("boss_icon.png");
    icon->setPosition(-12, m_ptrHPBarBg->getContentSize().height / 2);
    m_ptrHPBarBg->addChild(icon);
    m_ptrHPBarBg->setVisible(true);
}

} // namespace vexmoor
