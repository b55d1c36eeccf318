#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"

#include <array>
#include <cstddef>
#include <vector>

namespace vexmoor {

class Card;

/// A new player's first screen: one of three cards is taken, and its head becomes the player's portrait.
class ChooseNewCardLayer : public Layer {
public:
    /// The record's `FirstCardIndex` is an index into it.
    static constexpr std::array<UnitKind, 3> NEW_CARDS{Kinds::Berserk, Kinds::Musketeer, Kinds::Knight};
    static constexpr std::array<const char*, 3> CARD_INFOS{"近战，克制射手", "远程，克制骑兵", "近战，克制步兵"};

    /// The kind that the player took; the first one when the record's index is out of range.
    static UnitKind getFirstCardKind();

    static ChooseNewCardLayer* create() { return make<ChooseNewCardLayer>(); }
    bool init();

private:
    /// Returns `text`.
    static Text* setTextFontAndSize(Text* text, int size);
    void initWidgets();
    void createNewCards();
    void showOffer(Widget* root, std::size_t index);
    void selectCardCallBack(std::size_t index);

    std::vector<RefPtr<Card>> m_vCards;
    bool m_bTaken = false;
};

} // namespace vexmoor
