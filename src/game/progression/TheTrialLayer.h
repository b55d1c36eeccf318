#pragma once

#include "game/Prelude.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <string>
#include <utility>

namespace vexmoor {

class RankingLayer;

/// The screen from which a trial starts. The footman, rider and shooter trials each open on three days of the week and
/// have five difficulties; the endless trial is always open, and has a best time and a leaderboard in their place.
/// The statics name the trial last chosen in this run of the program; they are never reset.
class TheTrialLayer : public BackkeyInterface, public Networker {
public:
    enum TrialType : int { NONE = -1, FOOTMAN, RIDER, SHOOTER, NO_END };

    static constexpr const wchar_t* TRIAL_FOOTMAN_NAME = L"步兵试炼";
    static constexpr const wchar_t* TRIAL_RIDER_NAME = L"骑兵试炼";
    static constexpr const wchar_t* TRIAL_SHOOTER_NAME = L"射手试炼";
    static constexpr const wchar_t* TRIAL_NO_END_NAME = L"无尽试炼";

    static inline TrialType s_trailType = NONE;
    static inline int s_trailDifficulty = 0;

    static TrialType getTrialType() { return s_trailType; }
    /// 1 to 5; 0 until a difficulty has been chosen.
    static int getDifficulty() { return s_trailDifficulty; }
    static bool isNoEndTrial() { return s_trailType == NO_END; }
    /// What the stamina cost and the experience are worked from. The endless trial has no difficulty, so it costs and
    /// pays the same whatever a typed trial chose last.
    static int getPricedDifficulty() { return isNoEndTrial() ? 0 : s_trailDifficulty; }

    static TheTrialLayer* create() { return make<TheTrialLayer>(); }
    bool init();
    void onEnter() override;

    void trialButtonClicked(Ref* sender, TouchEventType type);
    void difficultyButtonClicked(Ref* sender, TouchEventType type);
    /// The endless trial's fight and leaderboard buttons.
    void normalButtonClicked(Ref* sender, TouchEventType type);
    /// Whether the button's trial can be played today, and if not, why.
    std::pair<bool, std::wstring> isTrialOpen(const Button* trialButton) const;

    void getTrialRankCallBack(bool success, void* data);
    void getSurviveRankListCallback(bool success, void* data);
    void showRankingLayer();
    void hideRankingLayer();

private:
    static constexpr int TRIAL_COUNT = 4, DIFFICULTY_COUNT = 5;

    void initWidgets();
    void initEndlessBoard();
    void createNameLabel();
    void setNoEndTrialTimeString();
    void setTrialStyle();
    void chooseTrial(TrialType trial);
    void refreshDifficultySelectButton();
    void setButtonDark(Button* trialButton);
    void setDifficultyButtonDard(Button* difficultyButton);
    void showDifficultyTipImage(Vec2 position);
    void hideDifficultyTipImage();
    void showSelectDifficultyTip();
    void showRestingGlow(const Button* button) const;

    Widget* root = nullptr;
    std::array<Button*, TRIAL_COUNT> trialButtons{}; ///< by `TrialType`
    std::array<Button*, DIFFICULTY_COUNT> difficultyButtons{};
    Widget* difficultyTip = nullptr;
    /// The highest difficulty open to the player, which glows under the pointer.
    const Button* pointedDifficulty = nullptr;
    Widget* endlessBoard = nullptr;
    Button* rankButton = nullptr;
    Label* nameLabel = nullptr;
    WeakPtr<RankingLayer> rankingLayer;
    WeakPtr<Node> rankingBackdrop;
};

} // namespace vexmoor
