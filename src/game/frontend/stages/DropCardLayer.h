#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"

namespace vexmoor {

class Card;

/// The list of the stages that drop a card's kind.
class DropCardLayer : public BackkeyInterface {
public:
    static DropCardLayer* createDropCardLayer(Card* card);
};

} // namespace vexmoor
