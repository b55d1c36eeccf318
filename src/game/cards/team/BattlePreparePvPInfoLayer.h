#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/net/Networker.h"

#include <string>

namespace vexmoor {

class BattlePreparingLayer;
class RankingLayer;

/// The team selection's panel for the arena: the player's record, the chances left with the countdown to the next
/// free one, and the way to the rankings. It also predicts the result that steers the search for an opponent.
class BattlePreparePvPInfoLayer : public Layer, public Networker {
public:
    static constexpr int MAX_PVP_CHANCE_NUM = 10;
    static inline const std::wstring WIN_TIMES = L"获胜场次";
    static inline const std::wstring LOSE_TIMES = L"失败场次";
    static inline const std::wstring TOTAL_SCORE = L"总积分";
    static inline const std::wstring WEEKLY_SCORE = L"周积分";
    static inline const std::wstring RECOVER_TIME = L"恢复时间";
    static inline const std::wstring CHANCE_LEFT = L"剩余次数";

    static BattlePreparePvPInfoLayer* create(BattlePreparingLayer* owner)
    {
        return make<BattlePreparePvPInfoLayer>(owner);
    }
    bool init(BattlePreparingLayer* owner);

    int getPvPChanceNum() const;
    /// Stores and saves the count.
    void setPvPChanceNum(int count);
    /// Credits the chances regained while the game was away.
    void refreshPvPChanceNum();
    /// Drawn anew at each call; the stronger the team is for the player's level, the likelier a win.
    static PvPResult getPvpPrediction();

    void rankButtonClicked(Ref* sender, TouchEventType type);
    void buyButtonClicked(Ref* sender, TouchEventType type);
    void hideRankingLayer();

private:
    void initPvPChanceNumber();
    void initWidgets();
    void showChances();
    void updatePvpRecoverTime(float seconds);
    void getPvPRankCallback(bool ok, void* data);
    void getTotalRankListCallback(bool ok, void* data);
    void showRankingLayer();

    BattlePreparingLayer* teamSelection = nullptr;
    WeakPtr<RankingLayer> rankingLayer;
    WeakPtr<Node> rankingBackdrop;
    Button* rankButton = nullptr;
    Button* buyButton = nullptr;
    TextAtlas* chanceLabel = nullptr;
    TextAtlas* minuteLabel = nullptr;
    TextAtlas* secondLabel = nullptr;
    int secondsLeft = 0;
};

} // namespace vexmoor
