#pragma once

#include <cstddef>

namespace cloud {

/// As many files as the process may have open at once.
std::size_t openFileLimit();
/// Lets the process open as many files as the system allows it. A process with a library that watches files with
/// `select` must not: it would write past its sets for a file numbered 1,024 or more.
void raiseOpenFileLimit();

} // namespace cloud
