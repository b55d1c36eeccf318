#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

#include <functional>
#include <string>
#include <string_view>

namespace vexmoor {
class Card;
class CardView;
} // namespace vexmoor

/// What every screen does: load its layout, find and bind its widgets, show numbers and toasts, hand over cards.
namespace vexmoor::Screen {

using TouchHandler = std::function<void(Ref* sender, TouchEventType type)>;

// Layouts

/// Reads a layout and adds it to `parent`. Never null: a missing file is reported and gives an empty widget.
Widget* addLayout(Node* parent, std::string_view file, int z = 0);
/// `addLayout`, and the screen takes the layout's size.
Widget* loadLayout(Node* screen, std::string_view file, int z = 0);

/// The widget of that name anywhere below `root`; null when there is none.
Node* search(Node* root, std::string_view name);
/// Reports `name` as missing and keeps `standIn` hidden below `root`.
void standInFor(Node* root, std::string_view name, Node* standIn);

/// The widget of that name and type anywhere below `root`. Never null: a missing one is reported and an unseen blank
/// one stands in, so that a damaged layout cannot crash its screen.
template <class T = Widget>
T* find(Node* root, std::string_view name)
{
    if (auto* found = dynamic_cast<T*>(search(root, name)))
        return found;
    T* blank = T::create();
    standInFor(root, name, blank);
    return blank;
}

// Input

/// Makes the widget touchable and sends it all four touch events.
void setHandler(Widget* widget, TouchHandler handler);

template <class Owner, class Base>
void bind(Widget* widget, Owner* owner, void (Base::*handler)(Ref*, TouchEventType))
{
    setHandler(widget, [owner, handler](Ref* sender, TouchEventType type) { (owner->*handler)(sender, type); });
}

/// Finds a button (or another `T`) and binds it: `close = Screen::bind(root, "Button_close", this, &Bag::onClose);`
template <class T = Button, class Owner, class Base>
T* bind(Node* root, std::string_view name, Owner* owner, void (Base::*handler)(Ref*, TouchEventType))
{
    T* widget = find<T>(root, name);
    Screen::bind(widget, owner, handler);
    return widget;
}

/// Calls `action` when a touch ends on the widget.
void onTap(Widget* widget, std::function<void()> action);
/// For a button inside something that scrolls: a touch that ended on it, or was cancelled after less than 50 points.
bool isTap(Ref* sender, TouchEventType type);
/// Calls `action` for the back key, whatever else may be going on. `BackkeyInterface` screens need none of this.
void onBackKey(Node* owner, std::function<void()> action);
/// Shows a widget and lets it take touches, or neither.
void setOffered(Widget* widget, bool offered);

// Text

/// `label` is any kind of text node or digit label.
void setText(Node* label, const std::string& utf8);
void setText(Node* label, std::wstring_view text);
void setNumber(Node* label, int number);
/// The minutes or seconds of a clock: with a leading zero below 10.
void setTwoDigits(Node* label, int number);
/// A centred label in the game's font.
Label* createLabel(std::wstring_view text, int fontSize, Color color = Color::WHITE);

// Placing and toasts

/// The middle of the visible area in the space of `node`, going by its position alone.
Vec2 visibleCentre(const Node* node);
/// What shrinks a screen that is laid out for 960 points to a narrower visible area; 1 on others.
float narrowScale();
/// Shows a toast in the middle of the visible area.
void toast(Node* parent, int z, std::wstring_view text);
/// The rounded ground of toasts and panels, stretched to `size`.
Scale9Sprite* createPanel(Size size);
/// Adds an unseen widget of that size at the parent's origin, which swallows every touch on it.
Widget* addTouchShield(Node* parent, Size size);

// The collection. Neither saves.

/// Appends the card to the player's cards and a new picture of it to `CardView::s_lCardViews`; returns the picture.
CardView* giveCard(Card* card);
/// Takes the card out of the collection and both teams, and its picture out of the shared list and off the screen.
void takeCard(Card* card);

} // namespace vexmoor::Screen
