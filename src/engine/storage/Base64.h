#pragma once

#include <optional>
#include <string>
#include <string_view>

/// Base64 with the standard alphabet and "=" padding. Bytes travel in strings.
namespace engine::Base64 {

inline constexpr std::string_view ALPHABET = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::string encode(std::string_view bytes);
/// Nothing when the text is not Base64. White space is skipped, the padding may be left out, and a zero character ends
/// the text.
std::optional<std::string> decode(std::string_view text);

} // namespace engine::Base64
