#pragma once

#include "game/data/Card.h"

namespace vexmoor {

/// The camp of a random card, drawn or given: footmen and shooters 30% each, riders and chariots 20% each.
UnitCamp rollCamp();

} // namespace vexmoor
