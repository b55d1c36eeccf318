/*
 * Finds items in the research list and multiplies their values into units, the fort and the mine.
 * Levels don't stack: the multiplier of the level before is divided out as the new one goes in, so
 * a property stays its base times one multiplier. This relies on `AllItems` holding the levels of
 * an improvement side by side in rising order. With `fromSave` nothing is divided out.
 */
#include "game/data/ResearchItem.h"

#include "game/battle/field/Fort.h"
#include "game/battle/field/Mine.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"

namespace vexmoor {

int ResearchItem::getIndexOfItems(ResearchType group, EffectType effect, int level)
{
    const bool singleLevel = group == CHARIOTS || effect == CONVERSION_RATE;
    for (int index = 0; const ResearchItem& item : AllItems) {
        if (item.m_type == group && item.m_effect == effect && (singleLevel || item.m_nLevel == level))
            return index;
        ++index;
    }
    return NO_INDEX;
}

bool ResearchItem::operator==(const ResearchItem& other) const
{
    return m_wstrName == other.m_wstrName && m_wstrDescription == other.m_wstrDescription &&
           m_nPeriod == other.m_nPeriod;
}

float ResearchItem::getLastEffectValue() const
{
    const int index = getIndexOfItems(m_type, m_effect, m_nLevel);
    // Level 1 has no level before it, and `NO_INDEX` fails `index > 0` as well; both give 1, which
    // changes nothing as a divisor.
    return m_nLevel > 1 && index > 0 ? AllItems[index - 1].m_fValue : 1.0f;
}

void ResearchItem::applyResearch2Card(Card* card, bool fromSave) const
{
    Unit& unit = *card->m_ptrUnit;
    if (m_type != static_cast<int>(unit.m_eCamp))
        return;

    const float previous = fromSave ? 1.0f : getLastEffectValue();
    const auto raise = [&](int& property) {
        // Going from 1.25 to 1.5, a property of 125 gives the base 100 and ends at 150. Both casts
        // cut fractions off.
        const int base = static_cast<int>(static_cast<float>(property) / previous);
        property = static_cast<int>(m_fValue * static_cast<float>(base));
    };
    switch (m_effect) {
    case ATTACK:
    case CATAPULT_ATTACK:
    case BALLISTA_ATTACK:
    case SIEGE_RAM_ATTACK:
        raise(unit.m_nATK);
        break;
    case DEFENCE:
        raise(unit.m_nDEF);
        break;
    case HIT_POINTS:
        raise(unit.m_nMaxHP);
        break;
    case MOVE_SPEED:
        raise(unit.m_nMoveSpeed);
        break;
    // This effect changes the movement here and then falls through to share the speed factor's
    // step.
    case MOVE_AND_ATTACK_SPEED:
        raise(unit.m_nMoveSpeed);
        [[fallthrough]];
    case SHOOTING_SPEED:
        unit.m_fSpeedFactor = unit.m_fSpeedFactor / previous * m_fValue;
        break;
    case CONVERSION_RATE:
    case CASTLE_DEFENCE:
    case MINING_SPEED:
        break;
    }
}

void ResearchItem::applyResearch2Fort(bool fromSave) const
{
    if (m_type != CASTLE_AND_MINE)
        return;
    // The multipliers are static, so one call counts for the whole game. With `fromSave` they must
    // stand at their base value beforehand.
    float& multiplier = m_effect == CASTLE_DEFENCE ? Fort::s_fResearchEffect : Mine::s_fResearchEffect;
    multiplier = multiplier / (fromSave ? 1.0f : getLastEffectValue()) * m_fValue;
}

} // namespace vexmoor
