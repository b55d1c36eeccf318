#pragma once

#include "game/Prelude.h"

#include <string>
#include <string_view>

namespace vexmoor {

class BagLayer;
class Card;
class CardView;

/// What the card screens have in common.
namespace CardScreens {

/// False as soon as the screen starts to close or another opens above it, so it tells a first tap from a repeated one.
bool isTopScreen(const Node* screen);
/// A touch that ended on a button of the top screen.
bool isTapOnTop(const Node* screen, TouchEventType type);

bool hits(const Node* node, const Touch* touch);
/// Takes away whatever listeners earlier screens left on the picture.
void stopListening(CardView* view);
/// Gives the picture a fresh touch listener as its only one.
TouchListener* listenTo(CardView* view, bool swallow);

/// The bag through which the player is looking at the collection: the team selection's, else the hub's. May be null.
BagLayer* collectionBag();
/// Takes a sold or consumed card out of the open team selection, the open bags, both teams and the collection.
/// Does not save.
void discardCard(Card* card);
/// Brings the bag, the team selection and the card details up to date after an upgrade or an evolution.
void showChangedCollection();

/// The golden title of the buttons that act on a card.
void setButtonLabelFontSizeColor(Button* button);
/// Shows the widgets `prefix`Star0 to 4 for the card's stars, and `prefix`StarSlot0 to 4 for those it can have.
void showStars(Node* root, const std::string& prefix, const Card& card);
/// The slow, endless blink of a value that is only promised, with `rest` seconds of darkness after each.
Action* previewBlink(float rest = 0);
/// After `wait` seconds the picture of a consumed card flies to `place`, shrinking and fading, and is removed.
void absorb(CardView* view, float wait, Vec2 place);

/// A toast in the lower third of the details, upgrade or evolution screen, where it leaves the card in view.
void refuse(Node* screen, std::wstring_view text);
/// A toast in the middle of the visible area, wherever `parent` sits and however it is scaled.
void toastAtCentre(Node* parent, int z, std::wstring_view text);
/// True when the player can pay; otherwise says so in a toast on the hub.
bool requireDiamonds(int price);

} // namespace CardScreens
} // namespace vexmoor
