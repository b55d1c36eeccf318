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

#include <charconv>
#include <climits>
#include <optional>
#include <ranges>
#include <string_view>
#include <utility>

namespace vexmoor {
namespace {

constexpr int Z_LAYOUT = 1, Z_EDIT_BOX = 1, Z_TOAST = 1;
constexpr int MAX_CODE_LENGTH = 24;
constexpr Color INFORMATION_COLOR{111, 78, 28};
constexpr const char* INFORMATION_LABELS[]{"Label_game_name", "Label_version",   "Label_phone",   "Label_email",
                                           "Label_tip",       "Label_work_time", "Label_producer"};

/// A code's reward as its text describes it.
struct Gift {
    /// The bytes of a packed card, from the lowest up.
    enum CardByte { CAMP, KIND, STARS, LEVEL };

    int coins = 0, diamonds = 0;
    int packedCard = 0; ///< 0 for none
    int cardByte(CardByte index) const { return (packedCard >> 8 * index) & 0xff; }
    UnitKind cardKind() const { return {static_cast<UnitCamp>(cardByte(CAMP)), cardByte(KIND)}; }
    Card* createCard() const
    {
        const UnitKind kind = cardKind();
        return packedCard == 0 ? nullptr
                               : Card::createCard(kind.camp, kind.index, false, cardByte(LEVEL), cardByte(STARS));
    }
};

/// Whether the card is one that the game deals: stars its kind can have, and a level that those stars allow. The back
/// end's add-gift-code refuses the same cards, and a test holds the two together.
bool isDealtCard(const Gift& gift)
{
    const UnitKind kind = gift.cardKind();
    if (!kind.isValid())
        return false;
    const int stars = gift.cardByte(Gift::STARS), level = gift.cardByte(Gift::LEVEL);
    return stars >= 1 && stars <= Unit::UNIT_MAX_STAR[kind] && level >= 1 && level <= Card::getLevelCap(stars);
}

/// Nothing for a text that is not three such numbers, that gives nothing, or whose card the game does not deal: such a
/// reward can only have been written by hand, and is not paid as anything else.
std::optional<Gift> readGift(std::string_view reward)
{
    enum Field { COINS, DIAMONDS, CARD, FIELD_COUNT };
    std::vector<int> amounts;
    for (const auto part : std::views::split(reward, ',')) {
        const std::optional<int> amount = SettingLayer::readGiftNumber(std::string_view(part.begin(), part.end()));
        if (!amount)
            return std::nullopt;
        amounts.push_back(*amount);
    }
    if (amounts.size() != FIELD_COUNT)
        return std::nullopt;
    const Gift gift{.coins = amounts[COINS], .diamonds = amounts[DIAMONDS], .packedCard = amounts[CARD]};
    const bool empty = gift.coins == 0 && gift.diamonds == 0 && gift.packedCard == 0;
    if (empty || (gift.packedCard != 0 && !isDealtCard(gift)))
        return std::nullopt;
    return gift;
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
    const CloudCallback tell = [this](bool success, void* data) {
        giftCodeCallback(success, static_cast<const GiftCodeResult*>(data));
    };
    if (!hasPendingGiftCode()) {
        lookUp(code, tell);
        return;
    }
    // The waiting code comes first. Once the back end has answered for it, paid or taken by another, the press goes on
    // to the code typed, as it would have without one waiting.
    settleGiftCode(
        [this, code, tell](bool success, void* data) {
            const auto* settled = static_cast<const GiftCodeResult*>(data);
            if (!success) {
                tell(false, nullptr);
                return;
            }
            // A press again with the code still typed: the back end has answered for it, and its row has gone.
            if (settled && !settled->code.empty() && settled->code == code) {
                tell(true, data);
                return;
            }
            if (settled && settled->accepted)
                tell(true, data);
            lookUp(code, tell);
        },
        MainMenuScene::s_ptrMainMenu);
}

void SettingLayer::lookUp(const std::string& code, const CloudCallback& tell)
{
    // A start or a town settled this code for the player, maybe while it was typed here: its row has gone, and the
    // press tells what it paid, not that it is unknown. Once a press has told it, it is spent as any other code.
    std::optional<MainMenuScene::SettledGift>& settled = MainMenuScene::s_settledGift;
    if (settled && !settled->result.code.empty() && settled->result.code == code) {
        const MainMenuScene::SettledGift gift = *std::exchange(settled, std::nullopt);
        tellGift(gift.result, !gift.told);
        return;
    }
    exchangeGiftCode(code, tell, MainMenuScene::s_ptrMainMenu);
}

void SettingLayer::giftCodeCallback(bool success, const GiftCodeResult* result)
{
    if (!success)
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
    else if (result && result->accepted)
        tellGift(*result);
    else if (result && result->notKept)
        Screen::toast(this, Z_TOAST, ToastLayer::GIFT_CODE_NOT_KEPT);
    else if (result)
        Screen::toast(this, Z_TOAST, ToastLayer::INVALID_GIFT_CODE);
}

void SettingLayer::tellGift(const GiftCodeResult& result, bool revealCard)
{
    showGift(result, this, this, getLocalZOrder() + 1, revealCard);
}

bool SettingLayer::canPayGift(const std::string& reward)
{
    return readGift(reward).has_value();
}

std::optional<int> SettingLayer::readGiftNumber(std::string_view text)
{
    unsigned value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (error != std::errc() || stop != end || value > INT_MAX)
        return std::nullopt;
    return static_cast<int>(value);
}

void SettingLayer::creditGift(GiftCodeResult& result)
{
    const std::optional<Gift> gift = readGift(result.Type);
    result.paid = gift.has_value();
    if (!gift)
        return;

    Player* player = Player::getInstance();
    player->updateDiamond(gift->diamonds);
    player->updateCoin(gift->coins);
    result.coins = gift->coins;
    result.diamonds = gift->diamonds;
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    if (Card* card = gift->createCard()) {
        // Before the loading scene has made every card's picture, it makes this one's too, in its turn.
        if (CardView::s_lCardViews.size() == player->CardInBox.size())
            Screen::giveCard(card);
        else
            player->CardInBox.push_back(card);
        if (hub)
            hub->createCacheArmature(card->m_ptrUnit);
        result.card = card;
    }
    // A code settled at a start or in the town is told later, but the town's counts must show it at once.
    if (hub)
        hub->refreshUI();
}

void SettingLayer::showGift(const GiftCodeResult& result, Node* parent, PopDialogParent* owner, int z, bool revealCard)
{
    if (!result.paid)
        return;
    // The dialog tells this code alone: its body takes these when it opens.
    s_nCoinCount = result.coins;
    s_nDiamondCount = result.diamonds;
    // The card is named as the reward gave it: a code told again by a press may have seen its card sold or fed since.
    const std::optional<Gift> gift = readGift(result.Type);
    s_strCardName = gift && gift->packedCard != 0
                        ? Util::TtoWS(gift->cardByte(Gift::STARS)) + L"星" + Unit::UNIT_NAMES[gift->cardKind()]
                        : L"";
    const Card* card = result.card;
    Util::showPopDialog(parent, owner, z, PopDialogButtons::OkOnly);
    if (CardView* view = card && revealCard ? CardView::findInBag(card) : nullptr)
        DrawCardEffectLayer::reveal({view});
    Util::playSound(Sounds::DRAW_CARD);
}

Node* SettingLayer::createPopDialogContent()
{
    return PopDialogContentFactory::createContent(PopDialogContentFactory::GIFT_CODE_REWARD);
}

} // namespace vexmoor
