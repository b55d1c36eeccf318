/*
 * Moves a static step counter through the guide and puts its overlays on the layers of the
 * screens. nextStep copies the counter to the player's record at chosen steps, and restartLesson
 * walks back to the nearest of them. A click tip or unlock hint consists of a mask with a hole
 * over the target, a pulsing circle and a pointer. The overlays are found again by their tags
 * alone, so a tip must be hidden on the same layer it was shown on. showClickTip also raises the
 * back key shield, which stays up until hideClickTip.
 */
#include "game/ui/Tutorial.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/data/Player.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"

#include <algorithm>
#include <cmath>

namespace vexmoor {

namespace {

constexpr int Z_MASK = 65534, Z_TIP = 65535;

/// A tip is three nodes with consecutive tags.
enum TipPart { MASK, POINTER, CIRCLE, PART_COUNT };
// A tip takes three tags from its first one on, so the click tip has 1555 to 1557 and the finger
// can start at 1558.
constexpr int CLICK_TIP_TAG = 1555, FINGER_TAG = 1558, BADGE_TAG = 1855;

constexpr std::uint8_t DIM_OPACITY = 80;
constexpr float ARROW_SCALE = 0.5f;
constexpr const char* ARROW_PICTURE = "tutorial_arrow_down.png";

// A new step that a restart should resume from must be listed here; nextStep and restartLesson
// both go by this list.
constexpr std::array SAVED_STEPS{Tutorial::PICK_NAME, Tutorial::PICK_TEAM_CARD_1, Tutorial::READ_BATTLE_TIPS,
                                 Tutorial::OPEN_DRAW, Tutorial::OPEN_BAG,         Tutorial::OPEN_MISSIONS,
                                 Tutorial::FINISHED};

// The look of a pointer and the first tag of its tip. showClickTip fills one in on the spot, so
// that both kinds of tip can share addPointer.
struct UnlockHint {
    const char* picture;
    int firstTag;
    float scale = 1;
    Vec2 offset{};
    bool bounces = false;
};
// Indexed by UnlockTutorialType, so the entries must stay in the order of that enum. The first
// tags must lie at least three apart.
constexpr UnlockHint UNLOCK_HINTS[]{
    {.picture = "tutorial_pvp_unlock_tip.png", .firstTag = 1855, .offset = {-19, -19}},
    {.picture = "tutorial_trial_unlock_tip.png", .firstTag = 1955, .offset = {19, -19}},
    {.picture = "tutorial_draw_card_tip.png", .firstTag = 2055},
    {.picture = ARROW_PICTURE, .firstTag = 2155, .scale = ARROW_SCALE, .bounces = true},
};

/// Adds the clipping node whose content shows everywhere but over the target.
ClippingNode* addMask(Node* layer, const Node* target, Vec2 centre, int firstTag)
{
    Node* hole = Screen::createPanel(target->getContentSize());
    hole->setPosition(centre);
    ClippingNode* mask = ClippingNode::create(hole);
    mask->setInverted(true);
    mask->setAlphaThreshold(0);
    layer->addChild(mask, Z_MASK, firstTag + MASK);
    return mask;
}

void dimAndBlock(ClippingNode* mask)
{
    // A screen's margin on every side, since the layer may sit off the origin or be scaled down.
    const Size visible = visibleSize();
    // For a visible area of 960 by 640 this covers -960 to 1920 across and -640 to 1280 upwards.
    LayerColor* dim = LayerColor::create(withAlpha(Color::BLACK, DIM_OPACITY), visible * 3);
    dim->setPosition(-visible.width, -visible.height);
    mask->addChild(dim);

    TouchListener* blocker = TouchListener::create();
    blocker->setSwallowTouches(true);
    blocker->onTouchBegan = [mask](Touch* touch) {
        // A claimed touch is swallowed. One inside the hole is therefore refused and goes on to
        // the target, while one outside it ends here. The stencil's box is in the mask's space, so
        // the touch is converted to that first.
        return !mask->getStencil()->getBoundingBox().containsPoint(mask->convertToNodeSpace(touch->getLocation()));
    };
    dim->addListener(blocker);
}

/// Adds the pulsing circle, and returns how far from its centre a pointer stands.
float addCircle(Node* layer, const Node* target, Vec2 centre, int firstTag)
{
    Sprite* circle = Sprite::create("tutorial_circle.png");
    circle->setPosition(centre);
    circle->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 0.9f)})));
    layer->addChild(circle, Z_TIP, firstTag + CIRCLE);
    // Half the height of the taller one, cut to whole points: a target of 101 and a circle of 90
    // give 50.
    return std::trunc(std::max(target->getContentSize().height, circle->getContentSize().height) / 2);
}

void addPointer(Node* layer, const UnlockHint& look, Vec2 position, float rotation)
{
    Sprite* pointer = Sprite::create(look.picture);
    // The pointer turns about its bottom edge, so a rotation of 180 makes it hang below its
    // position instead of standing on it.
    pointer->setAnchorPoint(Anchor::BOTTOM);
    pointer->setScale(look.scale);
    pointer->setRotation(rotation);
    pointer->setPosition(position + look.offset);
    if (look.bounces)
        pointer->runAction(
            act::repeatForever(act::sequence({act::moveBy(0.5f, {0, -20}), act::moveBy(0.5f, {0, 20})})));
    layer->addChild(pointer, Z_TIP, look.firstTag + POINTER);
}

void removeTip(Node* layer, int firstTag)
{
    for (int part = MASK; part < PART_COUNT; ++part)
        layer->removeChildByTag(firstTag + part);
}

} // namespace

void Tutorial::nextStep()
{
    ++s_tutorialStep;
    if (std::ranges::count(SAVED_STEPS, s_tutorialStep) > 0) {
        Player::getInstance()->TutorialStep = s_tutorialStep;
        Player::getInstance()->save2Flash();
    }
}

void Tutorial::restartLesson()
{
    // From CHOOSE_FOOD (14) this goes back through 13, 12 and 11 to OPEN_BAG (10). A step in the
    // list stays as it is, so a finished guide remains finished.
    while (s_tutorialStep > CHOOSE_FIRST_CARD && std::ranges::count(SAVED_STEPS, s_tutorialStep) == 0)
        --s_tutorialStep;
}

void Tutorial::abandon()
{
    // One short of the end, so that nextStep arrives at FINISHED and saves it.
    s_tutorialStep = FINISHED - 1;
    nextStep();
}

void Tutorial::abandonIfShortOfCards()
{
    // 5 - 2 = 3 picks: a player with two cards gives up the guide, one with three goes on.
    constexpr std::size_t CARDS_TO_PICK = START_FIGHT - PICK_TEAM_CARD_1;
    if (isAt(PICK_TEAM_CARD_1) && Player::getInstance()->CardInBox.size() < CARDS_TO_PICK)
        abandon();
}

void Tutorial::showClickTip(Node* layer, Node* target, bool centreByHalfSize, bool block, ArrowPosition arrow)
{
    // The new parts reuse these tags, and a second child with the same tag could be left behind
    // when the tip is hidden.
    removeTip(layer, CLICK_TIP_TAG);
    BackkeyInterface::s_bTutorialShield = true;

    Vec2 centre = positionIn(layer, target);
    if (centreByHalfSize)
        centre += target->getWorldBox().size.center();
    if (isAt(OPEN_DRAW))
        centre += {5, -8};

    ClippingNode* mask = addMask(layer, target, centre, CLICK_TIP_TAG);
    // Without this the mask has no content, so it neither dims nor takes touches. Unlock hints
    // rely on the same.
    if (block)
        dimAndBlock(mask);
    const float distance = addCircle(layer, target, centre, CLICK_TIP_TAG);
    const bool below = arrow == ARROW_BELOW;
    addPointer(layer, {.picture = ARROW_PICTURE, .firstTag = CLICK_TIP_TAG, .scale = ARROW_SCALE, .bounces = true},
               centre + Vec2(0, below ? -distance : distance), below ? 180 : 0);
}

void Tutorial::hideClickTip(Node* layer)
{
    BackkeyInterface::s_bTutorialShield = false;
    removeTip(layer, CLICK_TIP_TAG);
}

void Tutorial::showDragTip(Node* layer, Vec2 from, Vec2 to)
{
    Sprite* finger = Sprite::create("tutorial_finger.png");
    finger->setAnchorPoint(Anchor::TOP_LEFT);
    finger->setPosition(from);
    // The finger is hidden while it jumps back to the start, so the drag is seen in one direction
    // only.
    finger->runAction(act::repeatForever(
        act::sequence({act::moveTo(1.5f, to), act::hide(), act::delay(0.1f), act::place(from), act::show()})));
    layer->addChild(finger, Z_TIP, FINGER_TAG);
}

void Tutorial::hideDragTip(Node* layer)
{
    layer->removeChildByTag(FINGER_TAG);
}

void Tutorial::showImageTip(Node* layer, Vec2 position, int z, Sprite* sprite)
{
    // Counted up before use, so the first image gets 1702 and no two images share a tag.
    m_vImageTags.push_back(++s_imageTag);
    sprite->setPosition(position);
    layer->addChild(sprite, z, s_imageTag);
}

void Tutorial::hideImageTip(Node* layer)
{
    // Goes through all the tags handed out so far, so every image tip on this layer disappears,
    // not just the latest.
    for (const int tag : m_vImageTags)
        layer->removeChildByTag(tag);
}

void Tutorial::showUnlockClickTip(Node* layer, Node* target, UnlockTutorialType type, float rotation)
{
    const UnlockHint& hint = UNLOCK_HINTS[type];
    const Vec2 centre = positionIn(layer, target);
    addMask(layer, target, centre, hint.firstTag);
    // addCircle does two things here: it adds the circle and tells how far above the centre the
    // pointer stands.
    addPointer(layer, hint, centre + Vec2(0, addCircle(layer, target, centre, hint.firstTag)), rotation);
}

void Tutorial::hideUnlockClickTip(Node* layer, UnlockTutorialType type)
{
    removeTip(layer, UNLOCK_HINTS[type].firstTag);
}

void Tutorial::showUnlockClickTip(Node* button, Vec2 position)
{
    Sprite* badge = Sprite::create("CompleteSpot.png");
    badge->setPosition(position);
    button->addChild(badge, Z_TIP, BADGE_TAG);
}

void Tutorial::hideUnlockClickTip(Node* button)
{
    button->removeChildByTag(BADGE_TAG);
}

} // namespace vexmoor
