/*
 * Plays the reveal of newly gained cards. reveal() stores the pictures in static state, which
 * init() reads, and puts the layer on the hub. From then on the armatures lead: the end of the
 * first cube's movement brings on the second, and frame events place each card where a bone of the
 * dropping armature stands. When that armature finishes, dropFinished lets a tap dismiss the
 * layer. Armatures and pictures both outlive the layer, so they are detached from it before it
 * goes.
 */
#include "game/cards/draw/DrawCardEffectLayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Widget.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <array>

namespace vexmoor {
namespace {

constexpr std::uint8_t DIM_OPACITY = 200;
constexpr int Z_BELOW_SCREENS = -100;
constexpr int Z_DETAILS_ABOVE_SCREEN = 100;
constexpr int LEAST_STARS_THAT_GLOW = 4;
constexpr float PRESSED_SCALE = 0.777f;
constexpr int CIRCLE_FRAMES = 18;

constexpr std::string_view SHOW_CARD = "ShowCard";
constexpr const char* ONE_CARD_BONE = "wenhaoka10";
constexpr Vec2 ONE_CARD_OFFSET{4, -2};
// In the order of the card numbers in the frame events: card 7 takes index 6, Layer49.
constexpr std::array TEN_CARD_BONES{"wenhaoka",  "wenhaoka2", "wenhaoka3", "wenhaoka4", "wenhaoka5",
                                    "wenhaoka6", "Layer49",   "wenhaoka7", "wenhaoka8", "wenhaoka9"};
constexpr int TEN = TEN_CARD_BONES.size();

// The bone names carry two digits: 7 gives TenCardLight07, 10 gives TenCardLight10.
std::string lightBone(int number)
{
    return (number < TEN ? "TenCardLight0" : "TenCardLight") + Util::TtoS(number);
}

bool glows(const CardView* view)
{
    return view->m_pCard->m_nStars >= LEAST_STARS_THAT_GLOW;
}

/// From the back to the front.
std::array<Armature*, 5> sharedArmatures()
{
    using Self = DrawCardEffectLayer;
    return {Self::s_ptrMagicCubeArmature, Self::s_ptrMagicCubeArmature2, Self::s_ptrMagicStarArmature,
            Self::s_ptrDropCardLightArmature, Self::s_ptrDropCardArmature};
}

void showAndPlay(Armature* armature, std::string_view movement)
{
    armature->setVisible(true);
    armature->play(movement);
}

} // namespace

void DrawCardEffectLayer::reveal(const std::vector<CardView*>& views)
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    // The earlier pictures are released while s_CardView still lists them; the assignment below
    // would lose track of them. close() also clears the hub's pointer, so it must run before the
    // new layer is stored there.
    if (DrawCardEffectLayer* earlier = hub->m_ptrDrawCardEffectLayer) {
        earlier->releaseCardViews();
        earlier->close();
    }
    s_CardView.assign(views.begin(), views.end());
    // Must be set before create(), since init() already asks isSingle().
    s_DrawCardType = views.size() == 1 ? DrawCardType::OneCard : DrawCardType::TenCards;
    hub->m_ptrDrawCardEffectLayer = create();
    hub->addChild(hub->m_ptrDrawCardEffectLayer, Z_ORDER);
}

bool DrawCardEffectLayer::init()
{
    if (!LayerColor::init(withAlpha(Color::BLACK, DIM_OPACITY), visibleSize()))
        return false;
    // The shield takes z 1 and addOnTop() counts on from there: the circle gets 2, the armatures 3
    // to 7, and the cards 8 upwards as they appear.
    Widget* shield = Screen::addTouchShield(this, visibleSize());
    shield->setLocalZOrder(++topZ);
    Screen::bind(shield, this, &DrawCardEffectLayer::touchCallBack);
    addMagicCircle();
    addDrapCardEffectArmature();
    return true;
}

Vec2 DrawCardEffectLayer::getBoxPosition() const
{
    return {getContentSize().width / 2, getContentSize().height / 5};
}

void DrawCardEffectLayer::addMagicCircle()
{
    auto* circle = Sprite::create("MagicCircle1.png");
    circle->setPosition(getBoxPosition());
    circle->setScale(20.0f / 17);
    circle->runAction(Util::CreateAnimationAction(CIRCLE_FRAMES, "MagicCircle", 0.05f, true));
    addOnTop(circle);
}

void DrawCardEffectLayer::addDrapCardEffectArmature()
{
    // They come as the last reveal left them.
    for (Armature* armature : sharedArmatures()) {
        armature->removeFromParent();
        armature->stop();
        armature->setPosition(getBoxPosition());
        armature->setVisible(false);
        // The armatures are static and outlive the layer, so their callbacks hold it weakly; an
        // event that comes after the layer is gone does nothing.
        armature->setMovementEventCallback([self = WeakPtr(this)](Armature* source, MovementEventType type, auto&) {
            if (self && type == MovementEventType::Complete)
                self->animationEvent(source);
        });
        armature->setFrameEventCallback([self = WeakPtr(this)](Bone*, const std::string& event, int, int) {
            if (self)
                self->frameEvent(event);
        });
        addOnTop(armature);
    }
    showAndPlay(s_ptrMagicCubeArmature, "MagicBox1");
    // Started while hidden. The first glowing card of ten makes it visible, and a glowing single
    // card switches it to OneCardLight.
    s_ptrDropCardLightArmature->play("TenCardLight");
    // Ten cards begin to drop together with the first cube; a single card waits in
    // animationEvent() until that cube is done.
    if (!isSingle())
        showAndPlay(s_ptrDropCardArmature, "TenCard");
}

/// An armature has come to the end of its movement.
void DrawCardEffectLayer::animationEvent(Armature* armature)
{
    if (armature == s_ptrDropCardArmature) {
        dropFinished = true;
    } else if (armature == s_ptrMagicStarArmature || armature == s_ptrMagicCubeArmature) {
        armature->setVisible(false);
        // The static pointer still holds the armature, so detaching does not destroy it.
        armature->removeFromParent();
    }
    if (armature != s_ptrMagicCubeArmature)
        return;
    showAndPlay(s_ptrMagicCubeArmature2, "MagicBox2");
    // The two moves cancel out, so the cube bobs in a cycle of 1.4 seconds without drifting.
    s_ptrMagicCubeArmature2->runAction(
        act::repeatForever(act::sequence({act::moveBy(0.7f, {0, -20}), act::moveBy(0.7f, {0, 20})})));
    if (isSingle())
        showAndPlay(s_ptrDropCardArmature, "OneCard");
}

void DrawCardEffectLayer::frameEvent(const std::string& event)
{
    // For ten cards the digits after the prefix are the card's number: ShowCard7 yields 7. For a
    // single card any suffix is ignored.
    const std::size_t found = event.find(SHOW_CARD);
    if (found != std::string::npos && isSingle())
        showOneCard();
    else if (found != std::string::npos)
        showOneOfTenCards(Util::toInt(event.substr(found + SHOW_CARD.size())));
    else if (event == "BeginStar")
        showAndPlay(s_ptrMagicStarArmature, "MagicStar");
}

void DrawCardEffectLayer::showOneCard()
{
    if (s_CardView.empty())
        return;
    placeCard(s_CardView.front(), ONE_CARD_BONE, ONE_CARD_OFFSET);
    if (glows(s_CardView.front()))
        showAndPlay(s_ptrDropCardLightArmature, "OneCardLight");
}

/// `number` counts from 1.
void DrawCardEffectLayer::showOneOfTenCards(int number)
{
    if (number < 1 || number > TEN || number > std::ssize(s_CardView))
        return;
    CardView* view = s_CardView[number - 1];
    placeCard(view, TEN_CARD_BONES[number - 1], {});
    if (!glows(view))
        return;
    Armature* light = s_ptrDropCardLightArmature;
    // A light armature that is still hidden marks the first glowing card. If cards 3 and 8 glow, 3
    // switches off all ten light bones and then lights its own; 8 just adds its light.
    if (!light->isVisible()) {
        for (int place = 1; place <= TEN; ++place)
            light->getBone(lightBone(place))->setDisplayVisible(false);
        light->setVisible(true);
    }
    light->getBone(lightBone(number))->setDisplayVisible(true);
}

void DrawCardEffectLayer::placeCard(CardView* view, const char* bone, Vec2 offset)
{
    view->setCardViewType(CardViewType::Collection);
    view->setScale(CARD_VIEW_SCALE);
    // The bone's position is read once. The card becomes a child of this layer, so it does not
    // follow the armature afterwards.
    view->setPosition(convertToNodeSpace(s_ptrDropCardArmature->getBone(bone)->getWorldPosition()) + offset);
    addOnTop(view);
    setCardViewTouchEventListener(view);
}

void DrawCardEffectLayer::setCardViewTouchEventListener(CardView* view)
{
    // Stopping the actions first keeps a running scaleTo from overwriting the restored scale.
    const auto release = [view] {
        view->stopAllActions();
        view->setScale(CARD_VIEW_SCALE);
    };
    auto* listener = CardScreens::listenTo(view, true);
    listener->onTouchBegan = [view](Touch* touch) {
        if (!CardScreens::hits(view, touch))
            return false;
        view->runAction(act::scaleTo(0.01f, PRESSED_SCALE));
        return true;
    };
    listener->onTouchMoved = [view](Touch* touch) {
        // Shrinks the card when the finger slides off it. The check for running actions keeps each
        // further move event from starting another shrink. Letting go back on the card still
        // counts as a click.
        if (!CardScreens::hits(view, touch) && view->getNumberOfRunningActions() == 0)
            view->runAction(act::scaleTo(0.1f, CARD_VIEW_SCALE));
    };
    listener->onTouchCancelled = [release](Touch*) { release(); };
    listener->onTouchEnded = [this, view, release](Touch* touch) {
        const bool inside = CardScreens::hits(view, touch);
        release();
        if (inside)
            handleCardViewClick(view);
    };
}

void DrawCardEffectLayer::handleCardViewClick(CardView* view)
{
    auto* hub = MainMenuScene::s_ptrMainMenu;
    // The last card's details may still be closing.
    if (hub->m_ptrCardDisplayLayer.isOpen())
        return;
    const Node* reference = hub;
    if (hub->m_ptrDrawCardLayer.isOpen())
        reference = hub->m_ptrDrawCardLayer.layer();
    else if (hub->m_ptrSignInLayer.isOpen())
        reference = hub->m_ptrSignInLayer.layer();

    Util::playSound(Sounds::BUTTON_CLICK);
    auto* details = CardDisplayLayer::create();
    hub->m_ptrCardDisplayLayer = details;
    details->setCardView(view);
    hub->showCardDisplayLayer(reference->getLocalZOrder() + Z_DETAILS_ABOVE_SCREEN);
    details->refreshCardDisplayLayer(true, true);
    // At its usual z order the reveal would cover the details just opened.
    setLocalZOrder(Z_BELOW_SCREENS);
}

void DrawCardEffectLayer::touchCallBack(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended || !dropFinished || !isVisible())
        return;
    // Hiding at once makes the visibility check above refuse a second tap in the 0.05 seconds
    // before close().
    setVisible(false);
    releaseCardViews();
    runAction(act::sequence({act::delay(0.05f), act::call([this] { close(); })}));
}

/// The bags show these same pictures.
void DrawCardEffectLayer::releaseCardViews()
{
    // The exchange empties the shared list, so a second call finds nothing. The returned vector
    // holds its references until the loop ends, so a picture survives removeFromParent() for the
    // scale to be restored.
    for (CardView* view : std::exchange(s_CardView, {})) {
        CardScreens::stopListening(view);
        view->removeFromParent();
        view->setScale(1);
    }
}

void DrawCardEffectLayer::close()
{
    for (Armature* armature : sharedArmatures())
        armature->removeFromParent();
    // This may drop the last reference to the layer, so the lines after it use statics and no
    // member.
    removeFromParent();
    createCardViewArmature();
    MainMenuScene::s_ptrMainMenu->m_ptrDrawCardEffectLayer = nullptr;
}

void DrawCardEffectLayer::createCardViewArmature()
{
    MainMenuScene::s_ptrMainMenu->cacheAsyncLoadedArmatures();
}

} // namespace vexmoor
