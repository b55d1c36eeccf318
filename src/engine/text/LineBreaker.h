#pragma once

#include <string>
#include <vector>

namespace engine {

class Font;

/// Breaks a text into lines no wider than `limit` font sizes (0 for no limit). Chinese breaks between any two
/// characters and Latin at spaces; closing punctuation never starts a line and opening punctuation never ends one,
/// unless there is no other place to break.
std::vector<std::u32string> breakLines(std::u32string_view text, Font& font, float limit);

/// In font sizes.
float lineWidth(std::u32string_view line, Font& font);

} // namespace engine
