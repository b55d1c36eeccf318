#pragma once

#include "game/Prelude.h"
#include "game/data/DailyMission.h"
#include "game/data/PrimeMission.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"

#include <string>
#include <vector>

namespace vexmoor {

/// The daily and the long-term ("prime") missions on two tabs, one card each, those that are done first. The missions
/// belong to the player's record; this screen chooses which to list, pays their rewards and leads to where they are
/// played. A list is forgotten as soon as it is out of date and its cards are replaced in the next frame, so a tap on
/// an old card finds no mission.
class MissionLayer : public BackkeyInterface, public PopDialogParent, public Networker {
public:
    // By mission type (MissionTables.cpp). In a prime description each "%d" stands for a number.
    static const std::vector<std::wstring> MISSION_BUTTON_TITLE_STRINGS, MISSION_BUTTON_STRINGS;
    static const std::vector<std::wstring> PRIMEMISSION_BUTTON_TITLE_STRINGS, PRIMEMISSION_BUTTON_STRINGS;
    static const std::vector<std::string> MISSION_PIC_NAMES, PRIMEMISSION_PIC_NAMES;

    static MissionLayer* create() { return make<MissionLayer>(); }
    bool init();
    void onEnter() override;
    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override {}

    void missionCloseButtonCallBack(Ref* sender, TouchEventType type);
    void dailyMissionButtonCallBack(Ref* sender, TouchEventType type);
    void primeMissionButtonCallBack(Ref* sender, TouchEventType type);
    /// The reward buttons of a daily and of a prime card.
    void missionButtonCallBack(Ref* sender, TouchEventType type);
    void primeDetailButtonCallBack(Ref* sender, TouchEventType type);
    void missionGoToButtonCallBack(Ref* sender, TouchEventType type);

    void refreshDailyMissionInScrollView();
    void refreshPrimeMissionInScrollView();
    /// The row button of the daily mission to win normal stages, at which the tutorial points; null without that row.
    Node* revealTutorialButton();

protected:
    void goBack() override;

private:
    /// A card in the list. It shows either a daily or a prime mission, and only a daily one has a go-to button.
    struct Row {
        DailyMission* daily = nullptr;
        PrimeMission* prime = nullptr;
        Button* card = nullptr;
        Button* rewardButton = nullptr;
        Button* goToButton = nullptr;
    };

    void initWidgets();
    void selectTab(const Button* tab);
    static void partitionDailyMissionsDoneFirst(std::vector<DailyMission*>& missions);
    static void partitionPrimeMissionsDoneFirst(std::vector<PrimeMission*>& missions);
    void createDailyMissionButton(const std::vector<DailyMission*>& missions);
    void createPrimeMissionButton(const std::vector<PrimeMission*>& missions);
    void queueBuilding(std::function<void()> build);
    /// The row of the button on which a touch has ended; an empty one for any other event or an outdated button.
    Row tappedRow(const Ref* button, TouchEventType type) const;
    void refuseUndone();
    void getMissionReword();

    // The cards (MissionCards.cpp)
    void buildDailyMissionButtons(const std::vector<DailyMission*>& missions);
    void buildPrimeMissionButtons(const std::vector<PrimeMission*>& missions);
    void addButtons2ScrollView(const std::vector<Row>& cards);

    ScrollView* scrollView = nullptr;
    Button* dailyTab = nullptr;
    Button* primeTab = nullptr;
    std::vector<Row> rows;
    /// The mission whose reward is being claimed; at most one is set.
    DailyMission* selectedDaily = nullptr;
    PrimeMission* selectedPrime = nullptr;
};

} // namespace vexmoor
