#pragma once

#include "game/Prelude.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"

#include <vector>

namespace vexmoor {

/// The fifteen-day calendar of log-in rewards. The hub opens it while a day is owed, so closing it unclaimed pays the
/// day's reward too; opened when none is owed, it shows the day as claimed and pays nothing.
class SignInLayer : public BackkeyInterface, public PopDialogParent {
public:
    static SignInLayer* create() { return make<SignInLayer>(); }
    bool init();

    void buttonCloseCallback(Ref* sender, TouchEventType type);

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override {}

private:
    enum class RewardKind { Coins, Diamonds, Card };
    struct Reward {
        RewardKind kind;
        int amount; ///< of a card, its stars
    };

    void initRewardVector();
    void initWidgets();
    void initDay(Widget* root, int day);
    static void showButtonSelectTipAction(Widget* button);
    void buttonClickedCallback(Ref* sender, TouchEventType type);
    void showDayTipToast(int day);
    void handleGetReward(bool reveal);
    const Reward& rewardOf(int day) const;

    std::vector<Reward> m_vRewards;
    bool m_bClaimed = false; ///< today's reward is paid, by this screen or before it opened
};

} // namespace vexmoor
