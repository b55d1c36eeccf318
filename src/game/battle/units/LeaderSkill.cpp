/*
 * Works out a leader's bonus from its card and applies it to units. The constructor looks up the
 * type by camp and kind, derives the percentage from the stars and then builds the text, which
 * needs both. Later, check() changes a unit's properties directly, so calling it twice on one unit
 * would add the bonus twice.
 */
#include "game/battle/units/LeaderSkill.h"

#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/util/Util.h"

#include <span>

namespace vexmoor {

LeaderSkill::LeaderSkill(Card* card) : m_ptrCard(card)
{
    assignLeaderSkillType();
    // The type must be known by now, as range grows less: three stars give 20 percent for range
    // and 30 for the rest.
    m_nValue = 5 * card->m_ptrUnit->m_nStar + (m_nType == Type::Range ? 5 : 15);
    m_strDescription = describe();
}

void LeaderSkill::assignLeaderSkillType()
{
    static constexpr std::array<std::span<const Type>, CAMP_COUNT> BY_CAMP{skillTypeFootman, skillTypeShooter,
                                                                           skillTypeRider, skillTypeChariot};
    const UnitKind kind = m_ptrCard->m_ptrUnit->getKind();
    m_nType = BY_CAMP[static_cast<int>(kind.camp)][kind.index];
}

std::string LeaderSkill::describe() const
{
    const std::wstring camp = Unit::s_strCamps[static_cast<int>(m_ptrCard->m_ptrUnit->m_eCamp)];
    const std::wstring property = s_strSkillProperty[static_cast<int>(m_nType)];
    switch (m_nType) {
    case Type::None:
        return Util::ws2Utf8(property);
    case Type::Immunity:
        return Util::ws2Utf8(L"使所有" + camp + property);
    default:
        return Util::ws2Utf8(L"增加所有" + camp + std::to_wstring(m_nValue) + L"%" + L"的" + property);
    }
}

bool LeaderSkill::check(Unit* unit) const
{
    if (m_nType == Type::None)
        return false;
    // A unit of another camp is left unchanged, yet the answer is true, because the skill does
    // have a bonus.
    if (!m_bAllCamps && !unit->isSameCamp(m_ptrCard->m_ptrUnit))
        return true;

    const float share = static_cast<float>(m_nValue) / 100.0f;
    // Fractions are cut off: 101 raised by 20 percent becomes 121.
    const auto raise = [share](int& value) { value = static_cast<int>((share + 1.0f) * static_cast<float>(value)); };
    switch (m_nType) {
    case Type::None:
        break;
    case Type::Attack:
        raise(unit->m_nATK);
        raise(unit->m_nSkillATK);
        break;
    case Type::MoveSpeed:
        raise(unit->m_nMoveSpeed);
        break;
    case Type::Health:
        raise(unit->m_nMaxHP);
        // Refills the unit to its new maximum, which suits a newly built unit but would heal a
        // wounded one.
        unit->m_nHP = unit->m_nMaxHP;
        break;
    case Type::Range:
        raise(unit->m_nAttackRange);
        break;
    case Type::Defence:
        raise(unit->m_nDEF);
        break;
    case Type::Critical:
        // Added to the chance as a plain share, not multiplied: 30 percent adds 0.3.
        unit->m_fCritChance += share;
        break;
    case Type::Immunity:
        unit->m_bImmune = true;
        break;
    }
    return true;
}

} // namespace vexmoor
