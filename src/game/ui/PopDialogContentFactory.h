#pragma once

#include "game/Prelude.h"

namespace vexmoor {

/// Builds the text bodies of the confirmation dialogs.
class PopDialogContentFactory {
public:
    enum PopDialogType : int {
        BUY_STAMINA = 3,
        EVOLVE_MATERIAL_SHORT,
        BUY_CARD_SLOT,
        // In the order of the daily mission types.
        DAILY_NORMAL_STAGES,
        DAILY_HARD_STAGES,
        DAILY_ARENA,
        DAILY_TRIAL,
        DAILY_EVOLVE,
        DAILY_DRAW_CARDS,
        DAILY_UPGRADE,
        DAILY_LOGIN_STAMINA,
        DAILY_LOGIN_DIAMONDS,
        SELL_CARD,
        PRIME_NORMAL_STAGE,
        PRIME_HARD_STAGE,
        PRIME_STAR_CARDS,
        PRIME_CASTLE_LEVEL,
        PRIME_MINE_LEVEL,
        PRIME_KILL_ENEMIES,
        SIGN_IN_COINS,
        SIGN_IN_DIAMONDS,
        GIFT_CODE_REWARD = 28,
        CONFIRM_EXIT = 31,
        PRIME_TEAM_LEVEL,
    };

    /// The body, tagged with its kind; null for an unknown kind. `value` is the price or amount, where one is shown.
    static Node* createContent(PopDialogType kind, int value = 0);
};

} // namespace vexmoor
