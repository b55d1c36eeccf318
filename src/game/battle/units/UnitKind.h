#pragma once

#include <array>
#include <compare>
#include <cstddef>

namespace vexmoor {

/// The four classes of unit. The numbers are stored in saves and in the cloud.
enum class UnitCamp { None = -1, Foot, Shooter, Rider, Chariot };

enum class UnitProperty { HP, ATK, DEF, MoveSpeed };

inline constexpr int CAMP_COUNT = 4;
inline constexpr std::array<int, CAMP_COUNT> KINDS_IN_CAMP{7, 6, 6, 6};
inline constexpr int KIND_COUNT = 25;
/// A per-kind table has this many entries for each camp, used or not.
inline constexpr int KIND_SLOTS_PER_CAMP = 7;

/// Footmen beat shooters, shooters beat riders, riders beat footmen; chariots stand outside the circle.
constexpr bool campBeats(UnitCamp attacker, UnitCamp defender)
{
    using enum UnitCamp;
    return (attacker == Foot && defender == Shooter) || (attacker == Shooter && defender == Rider) ||
           (attacker == Rider && defender == Foot);
}

/// One of the 25 kinds of unit: a camp and an index within it.
struct UnitKind {
    UnitCamp camp = UnitCamp::None;
    int index = 0;

    /// Numbers that come from outside (a save, the cloud) must pass this before they index a table.
    constexpr bool isValid() const
    {
        return camp >= UnitCamp::Foot && camp <= UnitCamp::Chariot && index >= 0 &&
               index < KINDS_IN_CAMP[static_cast<std::size_t>(camp)];
    }
    /// The kind's place in a per-kind table.
    constexpr int slot() const { return static_cast<int>(camp) * KIND_SLOTS_PER_CAMP + index; }

    friend constexpr auto operator<=>(UnitKind, UnitKind) = default;
};

/// One value for each kind; the three slots that belong to no kind hold `T{}`.
template <class T>
struct KindTable {
    std::array<T, CAMP_COUNT * KIND_SLOTS_PER_CAMP> values{};

    constexpr const T& operator[](UnitKind kind) const { return values[static_cast<std::size_t>(kind.slot())]; }
    constexpr T& operator[](UnitKind kind) { return values[static_cast<std::size_t>(kind.slot())]; }
};

/// One field of `rows`, each of which names its `kind`, as a table by kind.
template <class Row, std::size_t COUNT, class T>
constexpr KindTable<T> kindColumn(const Row (&rows)[COUNT], T Row::*field)
{
    KindTable<T> table;
    for (const Row& row : rows)
        table[row.kind] = row.*field;
    return table;
}

namespace Kinds {
inline constexpr UnitKind SwordMan{UnitCamp::Foot, 0};
inline constexpr UnitKind TwoHanded{UnitCamp::Foot, 1};
inline constexpr UnitKind PikeMan{UnitCamp::Foot, 2};
inline constexpr UnitKind Monk{UnitCamp::Foot, 3};
inline constexpr UnitKind Samurai{UnitCamp::Foot, 4};
inline constexpr UnitKind Berserk{UnitCamp::Foot, 5};
inline constexpr UnitKind Militia{UnitCamp::Foot, 6};

inline constexpr UnitKind CrossBowMan{UnitCamp::Shooter, 0};
inline constexpr UnitKind Skirmisher{UnitCamp::Shooter, 1};
inline constexpr UnitKind Archer{UnitCamp::Shooter, 2};
inline constexpr UnitKind Musketeer{UnitCamp::Shooter, 3};
inline constexpr UnitKind Grenadier{UnitCamp::Shooter, 4};
inline constexpr UnitKind Zhuge{UnitCamp::Shooter, 5};

inline constexpr UnitKind Cavalry{UnitCamp::Rider, 0};
inline constexpr UnitKind Knight{UnitCamp::Rider, 1};
inline constexpr UnitKind CavalryArcher{UnitCamp::Rider, 2};
inline constexpr UnitKind CavalryMusketeer{UnitCamp::Rider, 3};
inline constexpr UnitKind Camel{UnitCamp::Rider, 4};
inline constexpr UnitKind WarElephant{UnitCamp::Rider, 5};

inline constexpr UnitKind WarChariot{UnitCamp::Chariot, 0};
inline constexpr UnitKind Scorpion{UnitCamp::Chariot, 1};
inline constexpr UnitKind Cannon{UnitCamp::Chariot, 2};
inline constexpr UnitKind Mangonel{UnitCamp::Chariot, 3};
inline constexpr UnitKind SiegeRam{UnitCamp::Chariot, 4};
inline constexpr UnitKind KoreaChariot{UnitCamp::Chariot, 5};

inline constexpr std::array<UnitKind, KIND_COUNT> ALL{
    SwordMan,    TwoHanded,  PikeMan,   Monk,   Samurai,  Berserk,  Militia,       CrossBowMan,      Skirmisher,
    Archer,      Musketeer,  Grenadier, Zhuge,  Cavalry,  Knight,   CavalryArcher, CavalryMusketeer, Camel,
    WarElephant, WarChariot, Scorpion,  Cannon, Mangonel, SiegeRam, KoreaChariot};
} // namespace Kinds

} // namespace vexmoor
