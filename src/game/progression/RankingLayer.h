#pragma once

#include "game/Prelude.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <string>
#include <utility>
#include <vector>

namespace vexmoor {

class BattlePreparePvPInfoLayer;
class People;
class SurvivalTime;
class TheTrialLayer;

/// The leaderboards of the arena (all time and this week) and of the endless trial, under the player's own row. Its
/// opener has fetched the first tab; each other tab asks for the player's rank and then for its list when it is first
/// opened, and is drawn once.
class RankingLayer : public BackkeyInterface, public Networker {
public:
    enum class RankLayerType { Total, Weekly, Trial };

    static RankingLayer* create(RankLayerType type) { return make<RankingLayer>(type); }
    bool init(RankLayerType type);

    /// The close button hands the panel back to its owner.
    void setOwner(BattlePreparePvPInfoLayer* arenaPanel);
    void setOwner(TheTrialLayer* trialScreen);
    /// Pops in over the hub's screens. Returns the backdrop, which the owner removes together with the panel.
    Node* showOnHub();

    void closeButtonClicked(Ref* sender, TouchEventType type);
    void totalRankButtonClicked(Ref* sender, TouchEventType type);
    void weeklyRankButtonClicked(Ref* sender, TouchEventType type);
    void trialRankButtonClicked(Ref* sender, TouchEventType type);

    void getPvPRankCallback(bool success, void* data);
    void getTrialRankCallBack(bool success, void* data);
    void getTotalRankListCallback(bool success, void* data);
    void getWeeklyRankListCallback(bool success, void* data);
    void getTrialRankListCallback(bool success, void* data);

protected:
    void goBack() override;

private:
    struct Tab {
        Button* button = nullptr;
        Widget* caption = nullptr;
        Widget* pressedCaption = nullptr;
        ScrollView* list = nullptr;
        bool drawn = false;
    };

    void initWidgets();
    void initOwnRow();
    void createTrialTimeLabel();
    void showMyTrialTimeLabel(bool show);
    static std::pair<std::string, std::string> getTrialTime();
    void refreshMyScore();
    void rankMaxTip(int rank);

    Tab& tabOf(RankLayerType type) { return tabs[static_cast<std::size_t>(type)]; }
    void openTab(RankLayerType type);
    void showTab(RankLayerType type);
    void setButtonFocused(const Button* button);
    /// False, after a toast, when the request failed.
    bool checkReply(bool success);
    void drawTab(RankLayerType type);
    void setScrollView(const std::vector<People>& list, ScrollView* view);

    RankLayerType currentTab = RankLayerType::Total;
    std::array<Tab, 3> tabs;
    WeakPtr<BattlePreparePvPInfoLayer> arenaOwner;
    WeakPtr<TheTrialLayer> trialOwner;
    Widget* root = nullptr;
    TextAtlas* myRank = nullptr;
    TextAtlas* myScore = nullptr;
    SurvivalTime* myTime = nullptr;
};

} // namespace vexmoor
