#pragma once

#include <string>
#include <string_view>

namespace engine::Utf8 {

inline constexpr char32_t REPLACEMENT = 0xFFFD;

/// Each broken sequence, surrogate or over-long form gives one `REPLACEMENT`.
std::u32string decode(std::string_view bytes);
std::string encode(std::u32string_view characters);

} // namespace engine::Utf8
