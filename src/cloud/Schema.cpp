/*
 * Defines the fixed tables and their columns as constants, and finds either by exact,
 * case-sensitive name. Each table only views a field array defined here, so the arrays must
 * outlive it, which their static storage ensures.
 */
#include "cloud/Schema.h"

#include <algorithm>
#include <array>

namespace cloud {

namespace {

using enum Field::Type;

constexpr Field ID{"objectId", Text, false}, CREATED{"createdAt", Date, false}, UPDATED{"updatedAt", Date, false};

constexpr Field PLAYER_FIELDS[] = {
    ID,
    CREATED,
    UPDATED,
    {"Name", Text},
    {"LV", Integer},
    {"Score", Integer},
    {"GearScore", Integer},
    {"Team", Text},
    {"Version", Integer},
    {"OS", Integer},
    {"SurviveTime", Integer},
};
constexpr Field LOGIN_FIELDS[] = {ID, CREATED, UPDATED, {"Counter", Integer}};
constexpr Field GIFT_CODE_FIELDS[] = {ID, CREATED, UPDATED, {"Code", Text}, {"Sequence", Integer}, {"Type", Text}};
constexpr Field CONFIG_FIELDS[] = {ID, CREATED, UPDATED};

} // namespace

const Table tables::PLAYER{"Player", PLAYER_FIELDS, Table::Lookup::Any, true};
const Table tables::LOGIN{"Login", LOGIN_FIELDS, Table::Lookup::Any, true};
// The trailing flags are `writable`, then `deletable`: rows here may be deleted but not written,
// even though `Code`, `Sequence` and `Type` keep the field default of writable.
const Table tables::GIFT_CODE{"GiftCode", GIFT_CODE_FIELDS, Table::Lookup::ByExactCode, false, true};
const Table tables::CONFIG{"Config", CONFIG_FIELDS, Table::Lookup::Any};

const Field* Table::findField(std::string_view fieldName) const
{
    const auto found = std::ranges::find(fields, fieldName, &Field::name);
    // Points into the static array, so it stays valid after the call; null means no such column.
    return found == fields.end() ? nullptr : &*found;
}

std::span<const Table* const> allTables()
{
    // Static, because the returned span refers to it; `findTable` finds only what is listed here.
    static constexpr std::array ALL{&tables::PLAYER, &tables::LOGIN, &tables::GIFT_CODE, &tables::CONFIG};
    return ALL;
}

const Table* findTable(std::string_view name)
{
    const auto all = allTables();
    const auto found = std::ranges::find(all, name, &Table::name);
    return found == all.end() ? nullptr : *found;
}

} // namespace cloud
