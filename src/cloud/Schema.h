#pragma once

#include <span>
#include <string_view>

namespace cloud {

struct Field {
    enum class Type { Integer, Text, Date };

    std::string_view name;
    Type type;
    /// False for what the back end keeps itself.
    bool writable = true;
};

/// A class of rows, and what a client may do with it. These names are the only ones that ever go into SQL.
struct Table {
    enum class Lookup { Any, ByExactCode };

    std::string_view name;
    std::span<const Field> fields;
    Lookup lookup = Lookup::Any;
    bool writable = false, deletable = false;

    const Field* findField(std::string_view fieldName) const;
};

namespace tables {
extern const Table PLAYER, LOGIN, GIFT_CODE, CONFIG;
}

std::span<const Table* const> allTables();
const Table* findTable(std::string_view name);

} // namespace cloud
