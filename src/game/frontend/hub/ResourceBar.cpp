/*
 * Shows the player's coins, diamonds and stamina with the time to the next stamina point, and
 * sells stamina for diamonds. initWidgets must run first, since it finds the labels that the other
 * methods write to. The amounts are read from the shared Player record, while the minutes and
 * seconds are handed in by the hub. A release on the stamina button opens a dialog that has the
 * bar itself as its handler; OK leads to the purchase, a save and a refresh of the hub.
 */
#include "game/frontend/hub/ResourceBar.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/TextAtlas.h"
#include "game/cards/CardScreens.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr int Z_DIALOG = 1;
constexpr int STAMINA_PRICE = 50; ///< diamonds
constexpr int STAMINA_BOUGHT = 50;
constexpr float MONEY_CHARACTER_OFFSET = -2;

} // namespace

void ResourceBar::initWidgets(const Look& look)
{
    Widget* root = Screen::loadLayout(this, look.layout);
    const auto findNumber = [root](const char* name, float characterOffset) {
        auto* label = Screen::find<TextAtlas>(root, name);
        label->setCharacterOffset(characterOffset);
        return label;
    };
    m_ptrCoin = findNumber("AtlasLabel_coin_num", MONEY_CHARACTER_OFFSET);
    m_ptrDiamond = findNumber("AtlasLabel_diamond_num", MONEY_CHARACTER_OFFSET);
    m_ptrStamina = findNumber("AtlasLabel_stamina_num", look.staminaCharacterOffset);
    m_ptrFullStamina = findNumber("AtlasLabel_total_stamina_num", look.staminaCharacterOffset);
    m_ptrMinutes = findNumber("AtlasLabel_stamina_num_minute", look.staminaCharacterOffset);
    m_ptrSeconds = findNumber("AtlasLabel_stamina_num_second", look.staminaCharacterOffset);
    m_ptrColon = Screen::find<ImageView>(root, "Image_maohao");
    m_fNumberScale = look.numberScale;

    m_ptrBackButton = Screen::bind(root, "Button_back", this, &ResourceBar::handleLayerBackCallBack);
    Screen::bind(root, "Button_add_stamina", this, &ResourceBar::addStaminaButtonCallback);
    Screen::bind<ImageView>(root, "Image_add_stamina_bg", this, &ResourceBar::addStaminaButtonCallback);
}

void ResourceBar::refreshUI()
{
    const Player* player = Player::getInstance();
    Screen::setNumber(m_ptrStamina, player->Stamina);
    Screen::setNumber(m_ptrFullStamina, player->getFullStamina());
    Screen::setNumber(m_ptrDiamond, player->getDiamond());
    Screen::setNumber(m_ptrCoin, player->getCoin());
}

void ResourceBar::updateStaminaRecoverTime(int minutes, int seconds)
{
    Screen::setTwoDigits(m_ptrMinutes, minutes);
    Screen::setTwoDigits(m_ptrSeconds, seconds);
    // Only hides the digits when they may not be seen and never brings them up; a press on the
    // stamina button does that.
    if (!mayShowCountDown())
        setCountDownVisible(false);
}

bool ResourceBar::mayShowCountDown()
{
    const Player* player = Player::getInstance();
    return player->Stamina < player->getFullStamina() && !MainMenuScene::s_ptrMainMenu->hasOpenScreen();
}

void ResourceBar::setCountDownVisible(bool visible)
{
    m_ptrMinutes->setVisible(visible);
    m_ptrSeconds->setVisible(visible);
    m_ptrColon->setVisible(visible);
}

void ResourceBar::setCountDownColor(Color color)
{
    m_ptrMinutes->setColor(color);
    m_ptrSeconds->setColor(color);
    m_ptrColon->setColor(color);
}

// Ends on the layout's own scale rather than on 1: with a number scale of 0.8 the label grows to
// 0.9 in 0.2 seconds and shrinks back to 0.8 in another 0.2.
void ResourceBar::showScaleAction(Node* node)
{
    node->runAction(act::sequence({act::scaleTo(0.2f, m_fNumberScale + 0.1f), act::scaleTo(0.2f, m_fNumberScale)}));
}

void ResourceBar::addStaminaButtonCallback(Ref* /*sender*/, TouchEventType type)
{
    // A screen is closing. The bar may fold away with it, and would bring the dialog back with the next screen.
    if (!m_ptrBackButton->isTouchEnabled())
        return;
    // Pressing shows the countdown and releasing opens the dialog, whose OK and Cancel handlers
    // both hide the countdown again.
    if (type == TouchEventType::Began)
        showStaminaRecoverTime(true);
    else if (type == TouchEventType::Ended)
        Util::showPopDialog(this, this, Z_DIALOG, PopDialogButtons::OkCancel);
}

void ResourceBar::handleLayerBackCallBack(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->handleLayerBack();
}

// The diamond check comes before any change, so a refusal leaves the record untouched. Price and
// stamina are both booked before the single save, and the hub's refreshUI then redraws both bars
// and the mine's upgrade mark, which also depends on diamonds.
bool ResourceBar::buyStamina()
{
    if (!CardScreens::requireDiamonds(STAMINA_PRICE))
        return false;
    Player* player = Player::getInstance();
    player->updateDiamond(-STAMINA_PRICE);
    player->updateStamina(STAMINA_BOUGHT, true);
    player->save2Flash();
    MainMenuScene::s_ptrMainMenu->refreshUI();
    return true;
}

void ResourceBar::handleBuyStamina()
{
    if (buyStamina())
        showScaleAction(m_ptrStamina);
}

Node* ResourceBar::createPopDialogContent()
{
    return PopDialogContentFactory::createContent(PopDialogContentFactory::BUY_STAMINA);
}

void ResourceBar::popDialogOkButtonClicked()
{
    handleBuyStamina();
    // Ending through the cancel handler hides the countdown whether or not the purchase went
    // through.
    popDialogCancelButtonClicked();
}

void ResourceBar::popDialogCancelButtonClicked()
{
    setCountDownVisible(false);
}

} // namespace vexmoor
