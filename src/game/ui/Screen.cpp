/*
 * Shared helpers for the screens: they load layouts, find and wire widgets, write text and build
 * small pieces such as panels, toasts and touch shields. The text setters all end in the UTF-8
 * `setText`, which tries the label classes one after another. The last two functions keep the
 * player's cards and the list of card views in step.
 */
#include "game/ui/Screen.h"

#include "engine/core/Journal.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "engine/widgets/LayoutReader.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/ui/BackkeyInterface.h"
#include "game/util/GameConstants.h"
#include "game/util/Util.h"

namespace vexmoor::Screen {

namespace {

constexpr float NARROWEST_LAYOUT_WIDTH = 960;
constexpr float MAX_TAP_DRIFT = 50;

template <class T>
bool trySetString(Node* label, const std::string& text)
{
    auto* typed = dynamic_cast<T*>(label);
    if (typed)
        typed->setString(text);
    return typed != nullptr;
}

} // namespace

Widget* addLayout(Node* parent, std::string_view file, int z)
{
    Widget* root = LayoutReader::load(file);
    parent->addChild(root, z);
    return root;
}

// The screen takes on the layout's size, which code such as `addCommonFrame` then measures by.
// `addLayout` leaves the parent's size alone.
Widget* loadLayout(Node* screen, std::string_view file, int z)
{
    Widget* root = addLayout(screen, file, z);
    screen->setContentSize(root->getContentSize());
    return root;
}

Node* search(Node* root, std::string_view name)
{
    return Widget::findByName(root, name);
}

void standInFor(Node* root, std::string_view name, Node* standIn)
{
    Journal::missing("widget", name);
    // Its screen may well show it, so it is the holder that stays hidden.
    Node* holder = Node::create();
    holder->setVisible(false);
    holder->addChild(standIn);
    root->addChild(holder);
}

void setHandler(Widget* widget, TouchHandler handler)
{
    widget->setTouchEnabled(true);
    widget->addTouchEventListener(std::move(handler));
}

void onTap(Widget* widget, std::function<void()> action)
{
    setHandler(widget, [action = std::move(action)](Ref*, TouchEventType type) {
        if (type == TouchEventType::Ended)
            action();
    });
}

// A cancelled touch still counts when it ended less than 50 points from its start: 30 passes, 50
// does not. When the sender is no widget, only `Ended` counts.
bool isTap(Ref* sender, TouchEventType type)
{
    const auto* widget = dynamic_cast<Widget*>(sender);
    if (type == TouchEventType::Cancelled && widget)
        return widget->getTouchBeganPosition().distance(widget->getTouchEndPosition()) < MAX_TAP_DRIFT;
    return type == TouchEventType::Ended;
}

void onBackKey(Node* owner, std::function<void()> action)
{
    owner->addListener(KeyListener::create([action = std::move(action)](KeyCode key, KeyEvent*) {
        if (BackkeyInterface::isBackKey(key))
            action();
    }));
}

void setOffered(Widget* widget, bool offered)
{
    widget->setVisible(offered);
    widget->setTouchEnabled(offered);
}

void setText(Node* label, const std::string& utf8)
{
    // The first class that fits takes the text and ends the chain. If none fits, the text is
    // dropped and the label's name is logged, so `label` must not be null.
    if (!trySetString<Text>(label, utf8) && !trySetString<TextAtlas>(label, utf8) &&
        !trySetString<Label>(label, utf8) && !trySetString<LabelAtlas>(label, utf8))
        Journal::missing("label", label->getName());
}

void setText(Node* label, std::wstring_view text)
{
    setText(label, Util::ws2Utf8(text));
}

void setNumber(Node* label, int number)
{
    setText(label, Util::TtoS(number));
}

// Expects a number from 0 up: 7 becomes 07 and 12 stays 12, but -3 would become 0-3.
void setTwoDigits(Node* label, int number)
{
    setText(label, (number < 10 ? "0" : "") + Util::TtoS(number));
}

Label* createLabel(std::wstring_view text, int fontSize, Color color)
{
    // The font configuration is shared, and its size stays changed after the call; other code that
    // uses it must set its own size first.
    GameConstants::s_ttfConifg.fontSize = static_cast<float>(fontSize);
    Label* label = Label::create(GameConstants::s_ttfConifg, Util::ws2Utf8(text), TextAlign::Center);
    label->setTextColor(color);
    return label;
}

Vec2 visibleCentre(const Node* node)
{
    // Gives the centre in the node's own coordinates, provided the node is unscaled and its parent
    // starts at the screen's origin. On a 960 by 640 screen, a node at 100, 50 gets 380, 270.
    return visibleSize().center() - node->getPosition();
}

float narrowScale()
{
    // A width of 720 gives 0.75; from 960 up the scale stays 1.
    return std::min(1.0f, visibleSize().width / NARROWEST_LAYOUT_WIDTH);
}

void toast(Node* parent, int z, std::wstring_view text)
{
    Util::showToastLayer(parent, z, visibleCentre(parent), text);
}

Scale9Sprite* createPanel(Size size)
{
    Scale9Sprite* panel = Scale9Sprite::create("toast_layer_bg.png");
    // Only the middle stretches with the panel; the 14-point corners keep their size.
    panel->setCapInsets({14, 14, 62, 62});
    panel->setContentSize(size);
    return panel;
}

Widget* addTouchShield(Node* parent, Size size)
{
    Widget* shield = Widget::create();
    shield->setAnchorPoint(Anchor::BOTTOM_LEFT);
    shield->setContentSize(size);
    shield->setTouchEnabled(true);
    parent->addChild(shield);
    return shield;
}

CardView* giveCard(Card* card)
{
    Player::getInstance()->CardInBox.push_back(card);
    return CardView::s_lCardViews.emplace_back(CardView::create(card));
}

// The reverse of `giveCard`. The card leaves the player even when it has no view; a view that is
// found must leave both the scene and `s_lCardViews`, or the list would keep an entry for a card
// that is gone.
void takeCard(Card* card)
{
    Card::removeCardFromPlayer(card);
    if (CardView* view = CardView::findInBag(card)) {
        // Like any removed node it lives to the end of the frame, also when it is in no bag just now.
        view->retain();
        view->autorelease();
        view->removeFromParent();
        std::erase(CardView::s_lCardViews, view);
    }
}

} // namespace vexmoor::Screen
