#pragma once

#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"

#include <array>
#include <string>

namespace vexmoor {

class Card;
class Unit;

/// The bonus that the first card of a team gives to every unit of its own camp. The card's kind decides what is raised,
/// its stars by how much.
class LeaderSkill {
public:
    enum class Type { None, Attack, MoveSpeed, Health, Range, Defence, Critical, Immunity };

    /// By `Type`.
    static constexpr std::array<const wchar_t*, 8> s_strSkillProperty{
        L"无", L"攻击", L"移动速度", L"生命", L"攻击距离", L"防御", L"暴击", L"免疫负面效果"};

    // By the kind's index in its camp.
    static constexpr std::array skillTypeFootman{Type::Defence, Type::Attack,   Type::MoveSpeed, Type::Immunity,
                                                 Type::Health,  Type::Critical, Type::None};
    static constexpr std::array skillTypeShooter{Type::Critical, Type::Health,  Type::Range,
                                                 Type::Attack,   Type::Defence, Type::MoveSpeed};
    static constexpr std::array skillTypeRider{Type::MoveSpeed, Type::Defence,  Type::Range,
                                               Type::Attack,    Type::Critical, Type::Health};
    static constexpr std::array skillTypeChariot{Type::Immunity, Type::Critical, Type::MoveSpeed,
                                                 Type::Health,   Type::Defence,  Type::Range};

    /// The card must already have its template unit.
    explicit LeaderSkill(Card* card);
    virtual ~LeaderSkill() = default;

    /// Gives a newly built unit the bonus if it is of the leader's camp. False when the skill has no bonus at all.
    bool check(Unit* unit) const;
    void assignLeaderSkillType();

    Type m_nType = Type::None;
    Card* m_ptrCard; ///< Owns this skill.
    bool m_bAllCamps = false;
    int m_nValue = 0;             ///< Percent.
    std::string m_strDescription; ///< UTF-8.

private:
    std::string describe() const;
};

} // namespace vexmoor
