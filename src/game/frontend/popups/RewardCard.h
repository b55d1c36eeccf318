#pragma once

namespace vexmoor {

class Card;
class CardView;

/// A card that one of the hub's pop-ups gives away.
namespace RewardCard {

/// Adds the card to the collection and returns its picture. Does not save.
CardView* give(Card* card);
/// Plays the single-card reveal above every screen.
void reveal(CardView* view);

} // namespace RewardCard
} // namespace vexmoor
