#pragma once

#include "engine/core/Forward.h"

#include <string_view>

namespace engine {

/// Builds widget trees from layout files (docs/content.md). A file is parsed once.
class LayoutReader {
public:
    /// A new tree, with the layout's atlases loaded. A missing or malformed file is reported and gives an empty panel.
    static Widget* load(std::string_view path);
};

} // namespace engine
