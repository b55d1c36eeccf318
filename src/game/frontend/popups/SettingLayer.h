#pragma once

#include "engine/widgets/EditBox.h"
#include "game/Prelude.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"

#include <optional>
#include <string>
#include <string_view>

namespace vexmoor {

/// The settings: the switches for music and sound, which are saved at once, and the exchange of gift codes.
class SettingLayer : public BackkeyInterface, public Networker, public PopDialogParent, public EditBoxDelegate {
public:
    /// What the last gift code granted, until the reward dialog has shown it: set for each code that is told.
    static inline int s_nCoinCount = 0;
    static inline int s_nDiamondCount = 0;
    /// The card that it granted, as its stars and its kind's name; empty for none.
    static inline std::wstring s_strCardName;

    static SettingLayer* create() { return make<SettingLayer>(); }
    bool init();

    /// Looks the code up; first settles a code whose delete is still unanswered, and goes on once the back end has
    /// answered for it.
    void handleExchangeGiftCode(const std::string& code);
    /// Whether a code's reward, "coins,diamonds,packed card", is one that the game can pay: three decimal numbers
    /// with no sign, each an int, not all 0, and a card of 0 (none) or one of a kind, stars and level that the game
    /// deals.
    static bool canPayGift(const std::string& reward);
    /// A number as add-gift-code writes a reward's amounts and a code's batch: decimal digits alone, which an int
    /// holds.
    static std::optional<int> readGiftNumber(std::string_view text);
    /// Pays the result's reward into the record, without saving, and fills in what it paid. A reward that the game
    /// cannot pay, which an older save may have waiting, pays nothing.
    static void creditGift(GiftCodeResult& result);
    /// Tells what an accepted code paid: the reward dialog on `parent`, whose body `owner` gives, and unless it has
    /// been shown already its card's reveal.
    static void showGift(const GiftCodeResult& result, Node* parent, PopDialogParent* owner, int z,
                         bool revealCard = true);
    /// Tells it over these settings, as a press's reward is told.
    void tellGift(const GiftCodeResult& result, bool revealCard = true);

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override {}

private:
    void initWidgets();
    void createEditBox(Widget* root);
    void refreshSwitches();
    void buttonClicked(Ref* sender, TouchEventType type);
    void flipSwitch(bool& on);
    void giftCodeCallback(bool success, const GiftCodeResult* result);
    /// Looks the code up, unless a start or a town has settled it for this player: then its reward is the answer.
    void lookUp(const std::string& code, const CloudCallback& tell);

    Button* m_ptrCloseButton = nullptr;
    Button* m_ptrExchangeButton = nullptr;
    Button* m_ptrMusicButton = nullptr;
    Button* m_ptrSoundButton = nullptr;
    EditBox* m_ptrEditBox = nullptr;
};

} // namespace vexmoor
