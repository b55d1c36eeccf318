#pragma once

// For the engine's drawing code only.

#include <GLES2/gl2.h>

namespace engine {

/// Changes whenever a GL context is made or destroyed. A GL name is valid only in the generation that made it.
inline int glGeneration = 1;

} // namespace engine
