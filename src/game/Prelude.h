#pragma once

// What every header of the game starts from: the engine's value types, and its classes by name only.

#include "engine/core/Color.h"
#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

namespace vexmoor {
using namespace engine;
}
