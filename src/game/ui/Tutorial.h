#pragma once

#include "game/Prelude.h"

#include <vector>

namespace vexmoor {

/// The first-time guide: the step counter of its script, and the overlays with which screens point at things. The
/// screens decide when to show a tip and when to advance.
class Tutorial {
public:
    /// Each step is named for what the player must do to leave it.
    enum Step : int {
        CHOOSE_FIRST_CARD = 0,
        PICK_NAME = 1,
        PICK_TEAM_CARD_1 = 2,
        PICK_TEAM_CARD_2 = 3,
        PICK_TEAM_CARD_3 = 4,
        START_FIGHT = 5,
        READ_BATTLE_TIPS = 6,
        DRAG_CARD = 7,
        OPEN_DRAW = 8,
        DRAW_CARD = 9,
        OPEN_BAG = 10,
        OPEN_CARD_DETAILS = 11,
        OPEN_UPGRADE = 12,
        OPEN_FOOD_BAG = 13,
        CHOOSE_FOOD = 14,
        CONFIRM_FOOD = 15,
        UPGRADE_CARD = 16,
        OPEN_MISSIONS = 17,
        GO_TO_STAGES = 18,
        FINISHED = 19,
    };
    enum ArrowPosition : int { ARROW_ABOVE, ARROW_BELOW };
    enum UnlockTutorialType : int { UNLOCK_ARENA, UNLOCK_TRIAL, UNLOCK_DRAW_CARD, UNLOCK_ARROW };

    static inline int s_tutorialStep = CHOOSE_FIRST_CARD;
    static inline int s_imageTag = 1701;
    static inline std::vector<int> m_vImageTags;

    static bool isFinished() { return s_tutorialStep >= FINISHED; }
    static bool isAt(Step step) { return s_tutorialStep == step; }
    /// Advances, and saves at the steps that a restart can resume from.
    static void nextStep();
    /// Goes back to the last step that is saved, as a restart would.
    static void restartLesson();
    /// Ends the guide for a player who cannot follow it.
    static void abandon();
    /// A player whose record was rejected has no starter cards to make the first team of.
    static void abandonIfShortOfCards();

    /// Points at `target` and shields the back key. With `block`, everything else is dimmed and takes no touches.
    /// `centreByHalfSize` is for targets anchored at their corner.
    static void showClickTip(Node* layer, Node* target, bool centreByHalfSize, bool block, ArrowPosition arrow);
    static void hideClickTip(Node* layer);
    static void showDragTip(Node* layer, Vec2 from, Vec2 to);
    static void hideDragTip(Node* layer);
    static void showImageTip(Node* layer, Vec2 position, int z, Sprite* sprite);
    static void hideImageTip(Node* layer);
    /// A hint on something newly available; it blocks nothing.
    static void showUnlockClickTip(Node* layer, Node* target, UnlockTutorialType type, float rotation);
    static void hideUnlockClickTip(Node* layer, UnlockTutorialType type);
    /// A small badge on a button.
    static void showUnlockClickTip(Node* button, Vec2 position);
    static void hideUnlockClickTip(Node* button);
};

} // namespace vexmoor
