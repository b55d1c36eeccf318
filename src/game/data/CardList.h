#pragma once

#include "game/Prelude.h"

#include <initializer_list>
#include <iterator>
#include <vector>

namespace vexmoor {

class Card;

/// Cards that are kept.
using CardList = std::vector<RefPtr<Card>>;

/// Cards lent for the length of a call. Any container of plain or owning card pointers converts to it.
class CardRange : public std::vector<Card*> {
public:
    CardRange(std::initializer_list<Card*> cards = {}) : vector(cards) {}
    template <class Cards, class = typename Cards::const_iterator>
    CardRange(const Cards& cards) : vector(std::begin(cards), std::end(cards))
    {
    }
};

} // namespace vexmoor
