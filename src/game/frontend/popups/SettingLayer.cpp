#include "game/frontend/popups/SettingLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/battle/units/Unit.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

constexpr int Z_LAYOUT = 1, Z_EDIT_BOX = 1, Z_TOAST = 1;
constexpr int MAX_CODE_LENGTH = 24;
constexpr Color INFORMATION_COLOR{111, 78, 28};
constexpr const char* INFORMATION_LABELS[]{"Label_game_name", "Label_version",   "Label_phone",   "Label_email",
                                           "Label_tip",       "Label_work_time", "Label_producer"};

/// From the lowest byte up: camp, kind, stars and level. Null for 0, which is no card, and for an unknown kind.
Card* unpackGiftCard(int packed)
{
    if (packed == 0)
        return nullptr;
    const auto byte = [packed](int index) { return (packed >> 8 * index) & 0xff; };
    return Card::createCard(static_cast<UnitCamp>(byte(0)), byte(1), false, byte(3), byte(2));
}

} // namespace

bool SettingLayer::init()
{
    BackkeyInterface::init();
    initWidgets();
    return true;
}

void SettingLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/SettingLayer/SettingLayer_1.ExportJson", Z_LAYOUT);
    m_ptrCloseButton = Screen::bind(root, "Button_close", this, &SettingLayer::buttonClicked);
    m_ptrExchangeButton = Screen::bind(root, "Button_exchange", this, &SettingLayer::buttonClicked);
    m_ptrMusicButton = Screen::bind(root, "Button_music", this, &SettingLayer::buttonClicked);
    m_ptrSoundButton = Screen::bind(root, "Button_sound", this, &SettingLayer::buttonClicked);

    for (const char* name : INFORMATION_LABELS) {
        auto* label = Screen::find<Text>(root, name);
        label->setFontName(GameConstants::FONT_RESOURCE);
        label->setTextColor(INFORMATION_COLOR);
    }
    // The layout has only the caption: the number belongs to the build.
    auto* version = Screen::find<Text>(root, "Label_version");
    version->setString(version->getString() + VEXMOOR_VERSION);

    refreshSwitches();
    createEditBox(root);
}

void SettingLayer::createEditBox(Widget* root)
{
    m_ptrEditBox = EditBox::create({205, 60}, "setting_player_name_editbox_bg.png");
    m_ptrEditBox->setAnchorPoint(Anchor::LEFT);
    m_ptrEditBox->setPosition(398, 387);
    m_ptrEditBox->setFont("FZY4JW--GB1-0", 21);
    m_ptrEditBox->setFontColor(Color::WHITE);
    m_ptrEditBox->setPlaceHolder("请输入礼品码");
    m_ptrEditBox->setPlaceholderFontColor(Color::WHITE);
    m_ptrEditBox->setReturnType(EditBox::ReturnType::Done);
    m_ptrEditBox->setDelegate(this);
    m_ptrEditBox->setMaxLength(MAX_CODE_LENGTH);
    m_ptrEditBox->setColor(Color::GREEN);
    root->addChild(m_ptrEditBox, Z_EDIT_BOX);
}

void SettingLayer::refreshSwitches()
{
    const Player* player = Player::getInstance();
    m_ptrMusicButton->loadTextureNormal(player->IsMusicOn ? "setting_music_btn_pressed.png" : "setting_music_btn.png");
    m_ptrSoundButton->loadTextureNormal(player->IsSoundOn ? "setting_sound_btn_pressed.png" : "setting_sound_btn.png");
}

void SettingLayer::buttonClicked(Ref* sender, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    if (sender == m_ptrCloseButton) {
        Util::playSound(Sounds::BACK_CLICK);
        MainMenuScene::s_ptrMainMenu->hideSettingLayer();
    } else if (sender == m_ptrMusicButton) {
        flipSwitch(Player::getInstance()->IsMusicOn);
    } else if (sender == m_ptrSoundButton) {
        flipSwitch(Player::getInstance()->IsSoundOn);
    } else if (!m_ptrEditBox->getText().empty()) {
        handleExchangeGiftCode(m_ptrEditBox->getText());
        Util::playSound(Sounds::BUTTON_CLICK);
    }
}

void SettingLayer::flipSwitch(bool& on)
{
    on = !on;
    Util::applySoundSettings();
    refreshSwitches();
    Player::getInstance()->save2Flash();
    Util::playSound(Sounds::BUTTON_CLICK);
}

void SettingLayer::handleExchangeGiftCode(const std::string& code)
{
    const auto callback = [this](bool success, void* data) {
        giftCodeCallback(success, static_cast<const GiftCodeResult*>(data));
    };
    if (hasPendingGiftCode())
        settleGiftCode(callback, MainMenuScene::s_ptrMainMenu);
    else
        exchangeGiftCode(code, callback, MainMenuScene::s_ptrMainMenu);
}

void SettingLayer::giftCodeCallback(bool success, const GiftCodeResult* result)
{
    if (!success)
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
    else if (result && result->accepted)
        showGift(*result);
    else if (result)
        Screen::toast(this, Z_TOAST, ToastLayer::INVALID_GIFT_CODE);
}

Card* SettingLayer::creditGift(const std::string& reward, bool& paid)
{
    enum Part { COINS, DIAMONDS, CARD, PART_COUNT };
    const std::vector<std::string> parts = Util::split(reward, ',');
    paid = parts.size() == PART_COUNT;
    if (!paid)
        return nullptr;

    Player* player = Player::getInstance();
    const int coins = Util::toInt(parts[COINS]), diamonds = Util::toInt(parts[DIAMONDS]);
    player->updateDiamond(diamonds);
    s_nDiamondCount += diamonds;
    player->updateCoin(coins);
    s_nCoinCount += coins;
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    Card* card = unpackGiftCard(Util::toInt(parts[CARD]));
    if (card) {
        s_strCardName = Util::TtoWS(card->m_nStars) + L"星" + Unit::UNIT_NAMES[card->getKind()];
        // Before the loading scene has made every card's picture, it makes this one's too, in its turn.
        if (CardView::s_lCardViews.size() == player->CardInBox.size())
            Screen::giveCard(card);
        else
            player->CardInBox.push_back(card);
        if (hub)
            hub->createCacheArmature(card->m_ptrUnit);
    }
    // A code settled at a start or in the town pays with no dialog, so the town's counts must show it at once.
    if (hub)
        hub->refreshUI();
    return card;
}

void SettingLayer::showGift(const GiftCodeResult& result)
{
    if (!result.paid)
        return;
    Util::showPopDialog(this, this, getLocalZOrder() + 1, PopDialogButtons::OkOnly);
    if (CardView* view = result.card ? CardView::findInBag(result.card) : nullptr)
        DrawCardEffectLayer::reveal({view});
    Util::playSound(Sounds::DRAW_CARD);
}

Node* SettingLayer::createPopDialogContent()
{
    return PopDialogContentFactory::createContent(PopDialogContentFactory::GIFT_CODE_REWARD);
}

} // namespace vexmoor
