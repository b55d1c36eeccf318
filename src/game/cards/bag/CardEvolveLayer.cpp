/*
 * Runs the evolution screen from its opening to the moment it closes itself. Opening builds two
 * card pictures, a row of materials and two columns of numbers, all from the target card and a
 * star count fixed at the start. A tap on the evolve button discards the materials, evolves the
 * card and saves, and only then starts the animations, which work on pictures that stay behind
 * when the cards are gone. The tap relies on the materials and the verdict that the last search
 * left, so the search must run again if the collection changes while the screen is open.
 */
#include "game/cards/bag/CardEvolveLayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/DailyMission.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {
namespace {

constexpr const char* EFFECT_ATLAS = "EvolveEffect/EvolveEffect.plist";
constexpr const char* EFFECT_ARMATURE_FILE = "EvolveEffect/jinghuatx.ExportJson";
constexpr int LIGHT_FRAMES = 10, EFFECT_FRAMES = 9;
constexpr float EFFECT_FRAME_TIME = 0.084f;
// The fireworks start about 1.09 seconds after the tap, so this leaves them roughly 2.4 seconds
// before the screen is hidden.
constexpr float CLOSE_DELAY = 3.5f;

constexpr Vec2 CARD_OFFSET{0, -2};
constexpr Vec2 SECOND_EFFECT_OFFSET{15, -5};
/// Where the materials fly: into the card, on the background.
constexpr Vec2 ABSORB_POINT{90, 430};
constexpr float ABSORB_STAGGER = 0.1f;

// The mark becomes a child of the picture, so it moves, scales and disappears with it.
Sprite* addMark(CardView* view, const char* picture)
{
    auto* mark = Sprite::create(picture);
    mark->setPosition(view->getContentSize().center());
    view->addChild(mark);
    return mark;
}

/// Puts `node` over a slot, `lift` above it in drawing order.
template <class T>
T* addAt(const Node* slot, T* node, Vec2 offset = {}, int lift = 0)
{
    // The node becomes a sibling of the slot, not its child, so the slot's own position can be
    // used unchanged and `lift` counts from the slot's drawing order.
    node->setPosition(slot->getPosition() + offset);
    slot->getParent()->addChild(node, slot->getLocalZOrder() + lift);
    return node;
}

} // namespace

// The order of the steps matters: the pictures need `target` and `evolvedStars`, and the material
// search may put its light on `previewView`, which must exist by then.
bool CardEvolveLayer::init(CardView* view)
{
    if (!BackkeyInterface::init())
        return false;
    SpriteFrameCache::addSpriteFramesWithFile(EFFECT_ATLAS);
    ArmatureCache::addFile(EFFECT_ARMATURE_FILE);
    target = view->m_pCard;
    // Worked out once, because evolving raises the card's own stars and adding one again
    // afterwards would show a star too many. A card with 3 stars gives 4; the cap keeps the
    // preview from going past the highest count.
    evolvedStars = std::min(target->m_nStars + 1, Card::MAX_STARS);
    initWidgets();
    initCardViews();
    initMaterialView();
    initProperties(true);
    return true;
}

// Undoes the two loads made in `init`. Only `init` makes them, so the effects cannot be relied on
// after the layer has left the stage.
void CardEvolveLayer::onExit()
{
    BackkeyInterface::onExit();
    SpriteFrameCache::removeSpriteFramesFromFile(EFFECT_ATLAS);
    ArmatureCache::removeFile(EFFECT_ARMATURE_FILE);
}

void CardEvolveLayer::initWidgets()
{
    using Self = CardEvolveLayer;
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/CardEvolveLayer/CardEvolveLayer_1.ExportJson");
    background = Screen::find(root, "CardEvo_BackGround");
    leftSlot = Screen::find(root, "CardEvo_CardViewLeftSlot");
    rightSlot = Screen::find(root, "CardEvo_CardViewRightSlot");
    Screen::bind(root, "CardEvo_CancelButton", this, &Self::closeEvolveButtonCallBack);
    evolveButton = Screen::bind(root, "CardEvo_EvolveButton", this, &Self::evolveButtonCallBack);
    dropStageButton = Screen::bind(root, "CardEvo_DropCardStageButton", this, &Self::dropStageButtonCallBack);
    for (auto* button : {evolveButton, dropStageButton})
        CardScreens::setButtonLabelFontSizeColor(button);

    for (const auto& names : {CURRENT_PROPERTY_NAMES, AFTER_EVO_PROPERTY_NAMES})
        for (const char* name : names)
            Screen::find<TextAtlas>(this, name)->setCharacterOffset(-2);
    for (const char* name : AFTER_EVO_PROPERTY_NAMES)
        Screen::find(this, name)->setColor(Color::GREEN);
}

void CardEvolveLayer::initCardViews()
{
    copyView = addAt(leftSlot, target->createCardView(CardViewType::EvolveTarget), CARD_OFFSET);
    // Only the stars differ from the target. The level stays the same, so the two pictures show
    // what the evolution alone brings.
    previewView = addAt(rightSlot, createViewOfKind(target->m_nLevel, evolvedStars), CARD_OFFSET);
    previewView->setCardViewType(CardViewType::EvolveTarget);
    previewView->showCardCanUseTip(true);
}

// Called once with blinking when the screen opens and once without it after the evolution. The
// second call ends the blinking and leaves the new numbers steady.
void CardEvolveLayer::initProperties(bool blink)
{
    const Unit& unit = *target->m_ptrUnit;
    for (std::size_t i = 0; i < CURRENT_PROPERTY_NAMES.size(); ++i) {
        const auto property = static_cast<UnitProperty>(i);
        Screen::setNumber(Screen::find(this, CURRENT_PROPERTY_NAMES[i]), unit.getCurrentPropertyByName(property));
        auto* after = Screen::find(this, AFTER_EVO_PROPERTY_NAMES[i]);
        // Uses the unit's present level with the promised stars, so the number means the same
        // before and after the card evolves.
        Screen::setNumber(after, unit.calculatePropertyByLevel(property, unit.m_nLevel, evolvedStars));
        after->stopAllActions();
        // A blink stopped halfway would leave the number partly faded, so full opacity is restored
        // before a new blink may start.
        after->setOpacity(255);
        if (blink)
            after->runAction(CardScreens::previewBlink());
    }
}

/// The picture of a card like the target that the player does not own.
CardView* CardEvolveLayer::createViewOfKind(int level, int stars)
{
    const UnitKind kind = target->getKind();
    // The new card is stored in `createdCards` before its picture is made, so that
    // `releaseCreatedCards` can let go of it later.
    return CardView::create(createdCards.emplace_back(Card::createCard(kind.camp, kind.index, false, level, stars)));
}

void CardEvolveLayer::releaseCreatedCards()
{
    createdCards.clear();
}

// Can be repeated: it drops the old pictures, searches again and fills every needed slot. With 3
// needed and 2 found, it shows two cards and one placeholder and returns false; with 5 found, it
// takes the first three and returns true.
bool CardEvolveLayer::initMaterialView()
{
    // The member is emptied here as well as the slots, because `addMaterialView` numbers the slots
    // by its size and must start again from zero.
    for (CardView* view : std::exchange(materialViews, {}))
        view->removeFromParent();

    auto& owned = Player::getInstance()->CardInBox;
    const auto qualifies = [this](const Card* card) { return card != target && target->isCardQualify(card); };
    // This reorders the player's own collection, with qualifying cards moved to the front and the
    // order within both groups kept. The returned range begins at the first card that does not
    // qualify, so its distance from the start is the number found.
    const auto found = std::ranges::stable_partition(owned, qualifies).begin() - owned.begin();
    // The pictures keep to the order of the cards.
    std::ranges::stable_partition(CardView::s_lCardViews, qualifies,
                                  [](const auto& view) { return view->m_pCard.get(); });

    const std::ptrdiff_t needed = target->getEvolveMaterialCount();
    // Taking the smaller count keeps the copy inside the qualifying cards when there are too few
    // of them.
    materials.assign(owned.begin(), owned.begin() + std::min(needed, found));
    sortQualifiedCard();
    for (Card* card : materials) {
        CardView* view = card->createCardView(CardViewType::EvolveMaterial);
        if (card->isCardInUse())
            addMark(view, "card_evolveInUse.png");
        addMaterialView(view);
    }
    while (std::ssize(materialViews) < needed)
        addMaterialView(createCardViewAsMaterial());

    enoughMaterials = found >= needed;
    showReadyLight();
    return enoughMaterials;
}

/// The weakest first, and those of the story team last.
void CardEvolveLayer::sortQualifiedCard()
{
    // Pairs compare their first member first, and false comes before true. Free cards scoring 30
    // and 80 and a card in use scoring 50 end up as 30, 80, 50.
    std::ranges::stable_sort(materials, {}, [](const Card* card) {
        return std::pair(card->isCardInUse(), card->m_ptrUnit->getGearScore());
    });
}

/// Stands for a material that the player lacks.
CardView* CardEvolveLayer::createCardViewAsMaterial()
{
    // Has the target's present stars, not the promised ones, since that is what a material must
    // have.
    CardView* view = createViewOfKind(1, target->m_nStars);
    view->setCardViewType(CardViewType::EvolveMaterial);
    view->showCardCanUseTip(true);
    addMark(view, "CardEvo_LackMaterialLabel.png")->setScale(1.4f);
    return view;
}

void CardEvolveLayer::addMaterialView(CardView* view)
{
    // The size before the insertion is the slot number, so the first picture goes to slot 0.
    // Storing the view first would shift them all by one.
    addAt(Screen::find(background, "CardEvo_MaterialSlot" + Util::TtoS(materialViews.size())), view);
    materialViews.emplace_back(view);
}

// Takes away the earlier light before deciding, so a repeated search neither stacks two lights nor
// leaves one burning when materials have run out.
void CardEvolveLayer::showReadyLight()
{
    if (readyLight)
        readyLight->removeFromParent();
    if (!enoughMaterials)
        return;
    readyLight = addMark(previewView, "EvolveLight_1.png");
    readyLight->setPositionX(readyLight->getPositionX() - 3);
    readyLight->setScale(1.1f, 1);
    readyLight->runAction(Util::CreateAnimationAction(LIGHT_FRAMES, "EvolveLight_", 0.1f, true));
}

void CardEvolveLayer::evolveButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    if (!enoughMaterials) {
        Util::playSound(Sounds::INVALID_CLICK);
        CardScreens::refuse(this, ToastLayer::EVOLVE_LACK_CARD);
        return;
    }
    Util::playSound(Sounds::CARD_UPGRADE);
    // The screen stays up for `CLOSE_DELAY` after this. Both buttons are switched off so that
    // nothing is evolved or left for another stage while the effect plays.
    evolveButton->setTouchEnabled(false);
    dropStageButton->setTouchEnabled(false);

    // Materials go first, then the card gains its star, and the save follows both, so that the
    // stored state never has one without the other.
    removeCardViewsAfterEvolve();
    target->evolveCard();
    DailyMission::checkDailyMission(DailyMission::EVOLVE_CARD, 1);
    Player::getInstance()->save2Flash();
    CardScreens::showChangedCollection();
    MainMenuScene::s_ptrMainMenu->setCampHasCardCanEvolveSpot();

    initProperties(false);
    runCardAbsortAction();
    playEvolveEffect();
    // The wait is an action of this layer, started together with the effects, so it has to be
    // longer than they are.
    runAction(act::sequence(
        {act::delay(CLOSE_DELAY), act::call([] { MainMenuScene::s_ptrMainMenu->hideCardEvolveLayer(); })}));
}

// Discards the cards only; their pictures stay in `materialViews` for the flight that follows.
// Clearing the flag makes another tap on the evolve button end in a refusal.
void CardEvolveLayer::removeCardViewsAfterEvolve()
{
    for (Card* card : std::exchange(materials, {}))
        CardScreens::discardCard(card);
    enoughMaterials = false;
}

void CardEvolveLayer::runCardAbsortAction()
{
    // Starts are staggered: the first picture leaves at once, the second after 0.1 seconds, the
    // third after 0.2. No placeholder can be among them, since the tap gets this far only with
    // enough materials.
    for (float wait = 0; CardView * view : materialViews) {
        CardScreens::absorb(view, wait, ABSORB_POINT);
        wait += ABSORB_STAGGER;
    }
    copyView->runFadeAction(0.2f, true);
    previewView->showCardCanUseTip(false);
    for (const char* name : CURRENT_PROPERTY_NAMES)
        Screen::find(this, name)->setVisible(false);
}

/// The old card dissolves; then light strikes the new one, and halfway through that the fireworks begin.
void CardEvolveLayer::playEvolveEffect()
{
    const auto frames = [](const char* prefix) {
        return Util::CreateAnimationAction(EFFECT_FRAMES, prefix, EFFECT_FRAME_TIME, false);
    };
    // Both sprites start without a picture and get one from their frame animation, so the one on
    // the right shows nothing while it waits.
    auto* dissolve = addAt(leftSlot, Sprite::create(), {}, 1);
    auto* strike = addAt(rightSlot, Sprite::create(), SECOND_EFFECT_OFFSET, 2);
    auto* fireworks = addAt(rightSlot, Armature::create("jinghuatx"), {}, 1);
    fireworks->setVisible(false);

    Action* startFireworks = act::call([fireworks] {
        fireworks->setVisible(true);
        fireworks->playWithIndex(0);
    });
    dissolve->runAction(act::sequence({frames("EvolveEffect1-"), act::removeSelf()}));
    // The strike waits 9 × 0.084 = 0.756 seconds for the dissolve to end, and the fireworks start
    // 4 frames later, at about 1.09 seconds. The spawn lasts as long as its longer part, the nine
    // frames, so the sprite is removed only when they have all been shown.
    strike->runAction(act::sequence(
        {act::delay(EFFECT_FRAMES * EFFECT_FRAME_TIME),
         act::spawn({frames("EvolveEffect2-"), act::sequence({act::delay(4 * EFFECT_FRAME_TIME), startFireworks})}),
         act::removeSelf()}));
}

void CardEvolveLayer::dropStageButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    MainMenuScene::s_ptrMainMenu->showDropCardStageLayer(target);
}

void CardEvolveLayer::closeEvolveButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->hideCardEvolveLayer();
}

} // namespace vexmoor
