#pragma once

#include "engine/core/Color.h"
#include "engine/core/Forward.h"

namespace engine {

enum class Blend { Normal, Additive };

/// How a shape is drawn.
struct Paint {
    Rgba color;
    Blend blend = Blend::Normal;
    /// Null for the default program.
    ShaderProgram* program = nullptr;
};

} // namespace engine
