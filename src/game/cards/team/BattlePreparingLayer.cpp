/*
 * Builds the team selection screen with its slots, card bag and battle panel, and handles the
 * buying of slots and stamina and the screens that open above it. battleType decides whether the
 * arena panel or the story and trial panel is created. unlockedSlots is both the number of open
 * slots and the index of the next one to buy, so it indexes the prices and the slot positions.
 * purchase records what a dialog sells; it is set before the dialog opens and read for its content
 * and again on OK.
 */
#include "game/cards/team/BattlePreparingLayer.h"

#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/cards/CardScreens.h"
#include "game/cards/bag/BagLayer.h"
#include "game/cards/bag/CardDisplayLayer.h"
#include "game/cards/team/BattlePreparePvEInfoLayer.h"
#include "game/cards/team/BattlePreparePvPInfoLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/hub/ResourceBar.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/ui/Tutorial.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <algorithm>

namespace vexmoor {
namespace {

constexpr Vec2 BAG_POSITION{165, 65};
constexpr Vec2 PANEL_POSITION{37, 196};
constexpr Vec2 LEADER_MARKER_OFFSET{0, 6};
// Slot i carries the tag 2000 + i, counted from 0.
constexpr int FIRST_SLOT_TAG = 2000;
constexpr int FREE_SLOTS = 3;
// On the hub. The backdrop's z order is also its tag.
constexpr int Z_SWEEP_BACKDROP = 200;
constexpr int Z_SWEEP_RESULT = 201;

} // namespace

bool BattlePreparingLayer::init(BattlePreparingType type)
{
    if (!BackkeyInterface::init())
        return false;
    battleType = type;
    // At least one slot is open, and a stored count above SLOT_COUNT cannot lead the slot arrays
    // out of range.
    unlockedSlots = std::clamp(Player::getInstance()->CardSlot, 1, SLOT_COUNT);
    // Goes first because it finds the slot frames and measures the slot positions, which the
    // unlock button and the leader's marker need further down.
    initWidgets();

    bag = BagLayer::createBagLayer(BagLayer::BagLayerType::TeamSelection);
    bag->refreshCardView();
    bag->setPosition(BAG_POSITION);
    addChild(bag, Z_BAG);

    fillSlots();
    // The button has to exist before showUnlockedSlots, which places it on the first locked slot.
    initUnlockCardSlotButton();
    showUnlockedSlots();
    initBattleInfoLayer();

    auto* leaderMarker = Sprite::create("card_bottom.png");
    leaderMarker->setPosition(slotPositions.front() + LEADER_MARKER_OFFSET);
    addChild(leaderMarker, Z_LEADER_MARKER);
    return true;
}

void BattlePreparingLayer::onExit()
{
    BackkeyInterface::onExit();
    // Changes to the team are written once, when the screen is left, and not at all if the team
    // stayed the same.
    if (teamChanged)
        Player::getInstance()->save2Flash();
    // The views in this list are shared beyond this screen, so their marks are taken off when it
    // goes.
    for (const auto& view : CardView::s_lCardViews)
        view->m_bTeamChosen = false;
}

void BattlePreparingLayer::initWidgets()
{
    root =
        Screen::loadLayout(this, "UI/BattlePreparing/BattlePreparingLayer/BattlePreparingLayer_1.ExportJson", Z_LAYOUT);
    addCommonFrame(root->getLocalZOrder(), true, true);

    fightButton = Screen::bind(root, "Button_fight", this, &BattlePreparingLayer::fightButtonClicked);
    Screen::find<Text>(root, "Label_gs")->setFontName(GameConstants::FONT_RESOURCE);
    gearScoreLabel = Screen::find<TextAtlas>(root, "AtlasLabel_gs");
    gearScoreLabel->setCharacterOffset(-2);

    for (int i = 0; i < SLOT_COUNT; ++i) {
        // The layout counts its frames from 1, so slot 0 is Image_card_1.
        auto* frame = slotFrames[i] = Screen::find<ImageView>(root, "Image_card_" + Util::TtoS(i + 1));
        frame->setTouchEnabled(true);
        frame->setTag(FIRST_SLOT_TAG + i);
        // The frames sit inside the layout, while the marker and the unlock button are children of
        // this layer, so the centres are converted to this layer's coordinates.
        slotPositions[i] = convertToNodeSpace(frame->getWorldBox().center());
    }
    initLeaderSkillLabel();
}

void BattlePreparingLayer::initBattleInfoLayer()
{
    if (battleType == BattlePreparingType::Arena) {
        pvpPanel = BattlePreparePvPInfoLayer::create(this);
        pvpPanel->setPosition(PANEL_POSITION);
        addChild(pvpPanel, Z_PANEL);
        return;
    }
    pvePanel = BattlePreparePvEInfoLayer::create(this);
    pvePanel->setPosition(PANEL_POSITION);
    addChild(pvePanel, Z_PANEL);

    // Enemy pictures open the card details. The touch must begin and end on the same picture, so
    // sliding off cancels it, and an enemy still shown as Unknown gives nothing away.
    for (CardView* view : pvePanel->getEnemyViews()) {
        auto* listener = CardScreens::listenTo(view, false);
        listener->onTouchBegan = [view](Touch* touch) { return CardScreens::hits(view, touch); };
        listener->onTouchEnded = [this, view](Touch* touch) {
            const bool disclosed = view->m_eViewType != CardViewType::Unknown;
            if (disclosed && CardScreens::hits(view, touch) && CardScreens::isTopScreen(this)) {
                Util::playSound(Sounds::BUTTON_CLICK);
                showCardDisplayLayerInBattlePrepare(view, false);
            }
        };
    }
}

std::vector<Card*> BattlePreparingLayer::getPvEEnemyCards() const
{
    // Empty in the arena, where no story or trial panel is created.
    return pvePanel ? CardRange(pvePanel->getEnemyTeam()) : CardRange();
}

void BattlePreparingLayer::backButtonClicked(Ref*, TouchEventType type)
{
    // Once a battle is starting its cost is being paid and the loading is under way, so the screen
    // can no longer be left.
    if (type != TouchEventType::Ended || battleStarting)
        return;
    Tutorial::hideClickTip(hub);
    hub->m_bBattlePreparingOpen = false;
    hub->hideBattlePreparingLayer();
    hub->updateStaminaOnUI(0);
    // Reached from the evolution screen's list of stages: the bag under it wants its pictures back.
    if (hub->m_ptrCardEvolveLayer.isOpen())
        hub->refreshBagLayerInMainMenu();
}

// Purchases

void BattlePreparingLayer::initUnlockCardSlotButton()
{
    // With all slots open no button is made, and unlockButton must be tested before use.
    if (unlockedSlots == SLOT_COUNT)
        return;
    unlockButton = Button::create("unlock_slot.png", "unlock_slot.png");
    Screen::bind(unlockButton, this, &BattlePreparingLayer::unlockCardSlotButtonTouchEvent);
    addChild(unlockButton, Z_LAYOUT);
}

void BattlePreparingLayer::showUnlockedSlots()
{
    for (int i = 0; i < SLOT_COUNT; ++i) {
        if (i < unlockedSlots)
            slotFrames[i]->loadTexture("card_stone_bottom.png");
        slotFrames[i]->setColor(i < unlockedSlots ? Color::WHITE : Color::GREY);
    }
    // With 3 slots open the button moves to index 3, the fourth slot. After the last purchase it
    // is withdrawn; if the slots were all open from the start there is no button to withdraw.
    if (unlockedSlots < SLOT_COUNT)
        unlockButton->setPosition(slotPositions[unlockedSlots]);
    else if (unlockButton)
        Screen::setOffered(unlockButton, false);
}

void BattlePreparingLayer::unlockCardSlotButtonTouchEvent(Ref*, TouchEventType type)
{
    if (type != TouchEventType::Ended || unlockedSlots == SLOT_COUNT)
        return;
    // The check above has ruled out a full team, so the index names a slot that is still locked.
    // Too few coins give a toast with the price instead of the dialog.
    if (const int price = UNLOCK_COST[unlockedSlots]; Player::getInstance()->getCoin() < price) {
        Screen::toast(this, Z_DIALOG, ToastLayer::COIN_NOT_ENOUGH + L"需要" + Util::TtoWS(price) + L"金币");
        return;
    }
    purchase = Purchase::CardSlot;
    Util::showPopDialog(this, this, Z_DIALOG, PopDialogButtons::OkCancel);
}

void BattlePreparingLayer::showStaminaNotEnoughPopDialog()
{
    purchase = Purchase::Stamina;
    Util::showPopDialog(this, this, Z_DIALOG, PopDialogButtons::OkCancel);
}

Node* BattlePreparingLayer::createPopDialogContent()
{
    using Factory = PopDialogContentFactory;
    // The price is looked up again from unlockedSlots, which does not change until the purchase is
    // made in handleBuyCardSlot.
    return purchase == Purchase::CardSlot ? Factory::createContent(Factory::BUY_CARD_SLOT, UNLOCK_COST[unlockedSlots])
                                          : Factory::createContent(Factory::BUY_STAMINA);
}

void BattlePreparingLayer::popDialogOkButtonClicked()
{
    if (purchase == Purchase::CardSlot)
        handleBuyCardSlot();
    else
        handleBuyStamina();
}

void BattlePreparingLayer::handleBuyCardSlot()
{
    if (unlockedSlots == SLOT_COUNT)
        return;
    // Read before the count goes up, as afterwards the index would name the following slot.
    const int price = UNLOCK_COST[unlockedSlots];
    auto* player = Player::getInstance();
    player->updateCoin(-price);
    player->CardSlot = ++unlockedSlots;
    // Saved after both the coins and the slot count have changed, so the record holds the payment
    // together with what it bought.
    player->save2Flash();
    showUnlockedSlots();
    hub->refreshUI();
    // Numbered from the first slot that has to be bought: opening the fourth slot reports 4 - 3 =
    // 1.
    platform::Analytics::spend("unlock-slot" + Util::TtoS(unlockedSlots - FREE_SLOTS), 1, price);
}

void BattlePreparingLayer::handleBuyStamina()
{
    ResourceBar::buyStamina();
}

// The screens that open above this one

void BattlePreparingLayer::showGameCompleteLayer()
{
    auto* result = GameCompleteLayer::create(GameCompleteLayer::GameCompleteType::Clear);
    gameCompleteLayer = result;
    // Centres the panel by its lower left corner, taking half its size from the middle of the
    // visible area.
    result->setPosition(visibleSize().center() - result->getContentSize().center());
    hub->addChild(result, Z_SWEEP_RESULT);
    result->showPopAction(Screen::narrowScale());
    // The backdrop lies one step below the result and is found again by its tag in
    // hideGameCompleteLayer.
    Util::showGrayLayer(hub, Z_SWEEP_BACKDROP, true, true);
    hub->pushOpenScreen(&gameCompleteLayer);
    // The team has just gained experience.
    refreshCardView();
}

void BattlePreparingLayer::hideGameCompleteLayer()
{
    if (!gameCompleteLayer.isOpen() || gameCompleteLayer.isClosing())
        return;
    // Marked before the hiding begins, so that another call during the closing returns above and
    // does not hide the layer twice.
    gameCompleteLayer.markClosing();
    Util::hideLayer(gameCompleteLayer, hub->getChildByTag(Z_SWEEP_BACKDROP));
    hub->removeOpenScreen(&gameCompleteLayer);
}

void BattlePreparingLayer::showCardDisplayLayerInBattlePrepare(CardView* view, bool ownCard)
{
    // One details screen at a time; a touch on another card is ignored while it is open.
    if (cardDisplayLayer.isOpen())
        return;
    auto* details = CardDisplayLayer::createCardDisplayLayer(bag);
    cardDisplayLayer = details;
    details->setCardView(view);
    // An enemy's card can be looked at, but the actions for the player's own cards are locked.
    if (!ownCard)
        details->lockActions();
    hub->showLayer(&cardDisplayLayer, CardDisplayLayer::Z_ORDER);
    details->refreshCardDisplayLayer(ownCard, true);
}

} // namespace vexmoor
