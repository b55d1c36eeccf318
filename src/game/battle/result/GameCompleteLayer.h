#pragma once

#include "game/Prelude.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <initializer_list>
#include <vector>

namespace vexmoor {

class BattleLayer;
class Card;

/// The result screen of every battle, and of a sweep. It is the one place where a result reaches the player record: on
/// entering the scene it works out what was earned, applies it, saves once, and then shows it.
class GameCompleteLayer : public BackkeyInterface, public Networker {
public:
    /// In the endless trial a "win" is a new best time, whatever became of the castles.
    enum class GameCompleteType { StoryWin, StoryLoss, Clear, ArenaWin, ArenaLoss, TrialWin, TrialLoss };

    /// Story and trial losses in a row.
    static inline int s_nLoseTimes = 0;
    /// Results in a row that dropped no card; each raises the next chance.
    static inline int s_noPvEDropTimes = 0;
    static inline int s_noPvEDropHardTimes = 0;
    static inline int s_noTrialDropTimes = 0;
    static inline int s_noTrialNoEndDropTimes = 0;

    static GameCompleteLayer* create(GameCompleteType type) { return make<GameCompleteLayer>(type); }
    bool init(GameCompleteType type);
    void onEnter() override;
    void onExit() override;
    void showPopAction(float scale);

    void continueButtonClicked(Ref* sender, TouchEventType type);
    void upgradeCastleButtonClicked(Ref* sender, TouchEventType type);
    void drawCardButtonClicked(Ref* sender, TouchEventType type);

    bool isPvESuccessed() const { return m_eGameCompleteType == GameCompleteType::StoryWin; }
    bool isInPvEClear() const { return m_eGameCompleteType == GameCompleteType::Clear; }
    bool isInBattlePvE() const { return isPvESuccessed() || m_eGameCompleteType == GameCompleteType::StoryLoss; }
    bool isInBattlePvP() const;
    bool isInTrial() const;

    // What the result earns (GameCompleteRewards.cpp)
    int calculateStarReward();
    /// After an arena battle, the change of score.
    int calculateXPReward() const;
    int calculateCoinReward(int stars) const;
    int calculateDiamondReward(int stars) const;
    int calculateCardXPReward() const;

private:
    static constexpr int MAX_STARS = 3;
    static constexpr Color DEFEAT_COLOR{92, 115, 160};
    enum ZOrder { Z_CARD = 1, Z_TOAST = 1, Z_RANK_BAR = 2, Z_NEW_RECORD = 2 };

    bool isInEndlessTrial() const;
    bool isStageCleared() const { return isPvESuccessed() || isInPvEClear(); }
    bool isVictory() const;
    bool isDefeat() const { return !isVictory() && !isInPvEClear(); }
    bool earnsStars() const;
    void reportResult() const;
    void refreshHubCards() const;
    void showAdvice();
    void leaveBattle() const;

    // Rewards (GameCompleteRewards.cpp)
    Card* getDroppedCard();
    Card* getDropCardInPvE();
    Card* getDropCardInTrial();
    std::vector<RefPtr<Card>> getChosenCards() const;
    void unlockNewStage() const;
    void saveMission() const;
    void saveNoEndTrialBestTime();
    void sendNoEndTrialTimeCallback(bool success, void* data);
    void saveData(int coins, int diamonds, int stars) const;

    // Layout (GameCompleteLayout.cpp)
    void initWidgets();
    void setWidgetsByType();
    void hideAllWidgets();
    void setFailTitlesAndButtons();
    void showNoEndRecords();
    /// How far the player is through the present rank, 0 to 1.
    static float getRankShare();
    void createRankBar();
    Widget* widget(const char* name) const;
    void showWidgets(std::initializer_list<const char*> names, bool visible = true) const;
    void raiseWidgets(std::initializer_list<const char*> names, float points) const;
    Vec2 placeOf(const Node* part) const;

    // Animations (GameCompleteShow.cpp)
    void showReward(int exp, int coins, int diamonds);
    void showNumberAddAction(TextAtlas* label, int value, float seconds);
    float& runningValueOf(const TextAtlas* label);
    float getCurrentLabelNum(const TextAtlas* label, float add) { return runningValueOf(label) += add; }
    void resetCurrentLabelNum(const TextAtlas* label) { runningValueOf(label) = 0; }
    /// When the star of that index starts to fall.
    static constexpr float getStarDelay(int index) { return 0.5f + 0.3f * static_cast<float>(index); }
    void showStar(int stars);
    void shakeLayer();
    void updateRankXP(float exp, float delay);
    void showLevelUpAction();
    bool showCardViews(int cardExp);
    void showDroppedCard();
    void showNoEndTrialNewRewordTip();

    GameCompleteType m_eGameCompleteType = GameCompleteType::StoryWin;
    /// Null after an arena battle and a sweep.
    WeakPtr<BattleLayer> m_ptrBattleLayer;
    RefPtr<Card> m_ptrDroppedCard;

    Widget* m_ptrRoot = nullptr;
    Button* m_ptrContinueButton = nullptr;
    TextAtlas* m_ptrXpLabel = nullptr;
    TextAtlas* m_ptrCoinLabel = nullptr;
    TextAtlas* m_ptrDiamondLabel = nullptr;
    TextAtlas* m_ptrRankLabel = nullptr;
    ProgressTimer* m_ptrRankBar = nullptr;
    std::vector<Widget*> m_vCardPlaces;
    std::array<Widget*, MAX_STARS> m_vStars{};

    float m_fXpLabelNum = 0;
    float m_fCoinLabelNum = 0;
    float m_fDiamondLabelNum = 0;
};

} // namespace vexmoor
