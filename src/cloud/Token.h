#pragma once

#include <string>
#include <string_view>

namespace cloud {

/// Lowercase letters and digits that cannot be guessed, for ids and keys.
std::string randomToken(std::size_t length);
/// The like, but always the same for one `source`. At most 32 long.
std::string derivedToken(std::string_view source, std::size_t length);
/// Takes the same time wherever the two differ.
bool isSameSecret(std::string_view given, std::string_view expected);

} // namespace cloud
