/*
 * Builds the upgrade screen around one card and carries out the feeding that raises it. The
 * pictures in the slots are the state that everything shares: the ways of choosing fill them, and
 * the upgrade button consumes their cards. Feeding changes and saves the card first, and then lets
 * the animations lead the displayed numbers from the old values to the new. The unit's figure is
 * borrowed from the hub and handed to the card details when the screen closes.
 */
#include "game/cards/bag/CardUpgradeLayer.h"

#include "engine/armature/Armature.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr float DIGIT_SPACING = -3;
constexpr int Z_ARMATURE = 1;

} // namespace

// The widgets come first, since the later steps write into the rows and labels found there and
// hang the figure on a node under `root`.
bool CardUpgradeLayer::init(CardView* view)
{
    if (!BackkeyInterface::init())
        return false;
    target = view->m_pCard;
    initWidgets();
    CardScreens::showStars(root, "CardUpgrade_", *target);
    initCardPropertyInLayer();
    initArmature();
    return true;
}

void CardUpgradeLayer::initWidgets()
{
    using Self = CardUpgradeLayer;
    root = Screen::loadLayout(this, "UI/MainMenu/CardUpgradeLayer/CardUpgradeLayer_1.ExportJson");
    auto* oneKey = Screen::bind(root, "CardUpgrade_OneKeyUpgradeButton", this, &Self::oneKeyUpgradeButtonCallBack);
    okButton = Screen::bind(root, "CardUpgrade_OKButton", this, &Self::upgradeButtonCallBack);
    for (auto* button : {oneKey, okButton})
        CardScreens::setButtonLabelFontSizeColor(button);
    Screen::bind(root, "CardUpgrade_CancelButton", this, &Self::closeCardUpgradeLayerButtonCallBack);
    // The names in the layout count from 1 and the array from 0, so the first element is
    // `CardUpgrade_Slot1`.
    for (int number = 1; Widget * &slot : slots)
        slot = Screen::bind<Widget>(root, "CardUpgrade_Slot" + Util::TtoS(number++), this, &Self::slotClickCallBack);

    const auto findNumber = [this](const char* name) {
        auto* number = Screen::find<TextAtlas>(root, name);
        number->setCharacterOffset(DIGIT_SPACING);
        return number;
    };
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto* current = findNumber(CURRENT_PROPERTY_NAMES[i]);
        // The scale set in the layout is remembered here, before any animation has touched it, as
        // the size to which `runPropertyActions` returns the number.
        rows[i] = {current, findNumber(INCRESE_PROPERTY_NAMES[i]), Screen::find(root, PLUS_IMAGE_NAMES[i]),
                   current->getScale()};
        rows[i].increase->setScale(0.8f);
        rows[i].increase->setColor(Color::GREEN);
    }
    levelLabel = findNumber("CardUpgrade_Lv");
    levelLabel->setScale(1.1f);
    previewLevelLabel = findNumber("CardUpgrade_LvIncrease");
    previewLevelLabel->setScale(1.25f);
    previewLevelLabel->setColor(Color::GREEN);
    currentExpLabel = findNumber("CardDisplay_CurrentXp");
    nextExpLabel = findNumber("CardDisplay_NextXp");
    expBar = Screen::find(root, "CardUpgrade_Exp");
    // Has to be last, because it goes through all the rows and both level labels. It hides the
    // preview until fodder is chosen.
    showUpgradePreview(false);
}

void CardUpgradeLayer::initCardPropertyInLayer()
{
    for (std::size_t i = 0; i < rows.size(); ++i)
        Screen::setNumber(rows[i].current, target->m_ptrUnit->getCurrentPropertyByName(static_cast<UnitProperty>(i)));
    // Nothing is running yet, so here this only writes the level, the experience and the bar.
    stopUpgradeActionsAndRefreshProperties();
}

void CardUpgradeLayer::initArmature()
{
    armature = MainMenuScene::s_ptrMainMenu->getCachedArmature(target->m_ptrUnit);
    // The figure is shared and may still hang in another layer. A node can have only one parent,
    // so it must be released before it is added here.
    armature->removeFromParent();
    Screen::find(root, "CardUpgrade_BackGround")->addChild(armature, Z_ARMATURE);
    armature->setPosition(Screen::find(root, "CardUpgrade_Circle")->getPosition());
    armature->setVisible(true);
    // The figure arrives in whatever movement it last played, so it is set to idling explicitly.
    armature->play(Unit::movementName(Unit::UnitState::Idle));
}

Node* CardUpgradeLayer::getFirstSlot() const
{
    return slots.front();
}

Node* CardUpgradeLayer::getBagConfirmButton() const
{
    // Set by `createBagLayer4Upgrade`, so it is of use only once the bag has been opened, and it
    // belongs to the bag made last.
    return bagConfirmButton;
}

Node* CardUpgradeLayer::getOkButton() const
{
    return okButton;
}

void CardUpgradeLayer::refuse(std::wstring_view text)
{
    Util::playSound(Sounds::INVALID_CLICK);
    CardScreens::refuse(this, text);
}

void CardUpgradeLayer::upgradeButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    if (target->isMaxLevel()) {
        // At the highest level the text depends on the stars: a card that can still gain one gets
        // the plain level message, the other the message that both are at their limit.
        const bool canEvolve = target->m_nStars < target->getMaxStars();
        refuse(canEvolve ? ToastLayer::CARD_LEVEL_MAX : ToastLayer::CARD_LEVEL_AND_STARS_MAX);
    } else if (fodderViews.empty()) {
        refuse(ToastLayer::CAN_NOT_UPGRADE);
    } else {
        feed();
    }
    if (Tutorial::isAt(Tutorial::UPGRADE_CARD)) {
        Tutorial::hideClickTip(MainMenuScene::s_ptrMainMenu);
        Tutorial::nextStep();
    }
}

// The fodder's pictures are needed until the end: `getFodder` reads the cards from them for the
// upgrade and the discarding, and the flight moves them. That is why the list is cleared last.
void CardUpgradeLayer::feed()
{
    Util::playSound(Sounds::CARD_UPGRADE);
    // Noted before the upgrade overwrites them, because the bar and the counter have to start from
    // the old values.
    const int oldExp = target->m_nExp, oldNeed = target->getNextLevelExp();
    const auto [levels, used] = target->upgradeCard(getFodder());
    removeFedCardViews();
    Player::getInstance()->save2Flash();
    CardScreens::showChangedCollection();

    armature->play(Unit::movementName(Unit::UnitState::Celebrate));
    // Ends the blinking and makes the present level fully visible again, so that the experience
    // animation can count it up in plain sight.
    showUpgradePreview(false);
    runCardExpAction(levels, oldExp, oldNeed, used);
    runPropertyActions();
    runCardAbsorbAction();
    // Only the list is emptied. The pictures stay in their slots for the flight, while the screen
    // already counts as having no fodder.
    fodderViews.clear();
}

void CardUpgradeLayer::removeFedCardViews()
{
    for (Card* card : getFodder())
        CardScreens::discardCard(card);
}

void CardUpgradeLayer::closeCardUpgradeLayerButtonCallBack(Ref*, TouchEventType type)
{
    if (!CardScreens::isTapOnTop(this, type))
        return;
    Util::playSound(Sounds::BACK_CLICK);
    // Also removes the marks from the collection's pictures, which would otherwise still show
    // cards as chosen after the screen has gone.
    clearCardViews2Feed();
    // Taken off before the layer is hidden, so that the figure does not go with it and is free for
    // its next parent.
    armature->removeFromParent();
    auto* hub = MainMenuScene::s_ptrMainMenu;
    hub->hideCardUpgradeLayer();
    // The details may have been opened from the battle preparation or from the hub, and the figure
    // goes back to the one in use. If there is none, it stays without a parent.
    if (CardDisplayLayer* details =
            hub->m_bBattlePreparingOpen ? hub->m_ptrBattlePreparingLayer->cardDisplayLayer : hub->m_ptrCardDisplayLayer)
        details->addArmatureBack(armature);
}

} // namespace vexmoor
