#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/cards/team/BattlePreparingType.h"
#include "game/data/Chapter.h"
#include "game/frontend/hub/ScreenSlot.h"
#include "game/frontend/stages/StageSelectType.h"
#include "game/net/Networker.h"
#include "game/ui/PopDialogParent.h"

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace vexmoor {

class BagLayer;
class BattlePreparingLayer;
class Card;
class CardDisplayLayer;
class CardEvolveLayer;
class CardUpgradeLayer;
class CardView;
class CastleLayer;
class ChooseNewCardLayer;
class DrawCardEffectLayer;
class DrawCardLayer;
class DropCardLayer;
class InhencePowerLayer;
class MissionLayer;
class PickUpNameLayer;
class ResourceDlgLayer;
class ResourceShowLayer;
class RotateView;
class SettingLayer;
class SignInLayer;
class StageSelectLayer;
class TheTrialLayer;
class Unit;

/// The hub: the town that the player sees outside battles. Every menu screen is a child layer of it, kept in a slot;
/// the hub stacks the open ones over a shared backdrop, picks the resource bar for the top one and routes the back key
/// to it. It also runs the stamina clock, lends unit armatures to the card screens and leads the tutorial between
/// screens. A new hub is made after every battle; screens reach the live one, and each other, through `s_ptrMainMenu`.
class MainMenuScene : public Layer, public Networker, public PopDialogParent {
public:
    /// The screen that the next hub opens on arrival.
    enum class ShowLayerType { None, Bag, Castle, DrawCard, StageSelect, Trial, LastPreparation, ArenaPreparation };

    /// The team levels at which the arena and the trials open.
    static constexpr int ARENA_RANK = 5, TRIAL_RANK = 8;
    /// The scale from which most screens pop in.
    static constexpr float POP_START_SCALE = 0.1f;

    /// Null while a battle runs.
    static inline MainMenuScene* s_ptrMainMenu = nullptr;
    static inline ShowLayerType s_showLayerType = ShowLayerType::None;
    /// The dial's rotation in degrees when the last hub left.
    static inline float s_lastScrollPercent = 5.0f;
    /// A gift code settled at a start or when a town was made: told once by a town, and until a press with its code
    /// typed has told it again, kept for that press.
    struct SettledGift {
        Networker::GiftCodeResult result;
        bool told = false;
    };
    static inline std::optional<SettledGift> s_settledGift;

    // Life cycle and exit dialog (MainMenuScene.cpp)
    static Scene* createScene();
    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override;
    void popDialogCancelButtonClicked() override;
    void resetInboxCards();
    /// Closes the application, without saving anything.
    static void quitGame();
    /// The callback of a gift code's settling outside the settings: the town tells what it paid, once.
    static void giftCodeSettled(bool success, void* data);

    // The stack of screens (MainMenuStack.cpp)
    void showLayer(ScreenSlot* slot, int z, float popStartScale = POP_START_SCALE, bool shrink = true);
    /// Does nothing when the slot is empty or its screen is closing already.
    void hideLayer(ScreenSlot* slot);
    /// For a screen that its owner shows and hides itself, so that the back key still reaches it.
    void pushOpenScreen(ScreenSlot* slot);
    void removeOpenScreen(const ScreenSlot* slot);
    bool hasOpenScreen() const { return getTopLayer() != nullptr; }
    /// Null on the plain hub.
    Layer* getTopLayer() const;
    void showGreyLayer(int z);
    void hideGreyLayer();
    void showResourceLayer(Layer* top, bool raise);
    void handleLayerBack();

    // The screens (MainMenuScreens.cpp). Showing a screen that is open does nothing.
    void showBattlePreparingLayer(BattlePreparingType type);
    void hideBattlePreparingLayer() { hideLayer(&m_ptrBattlePreparingLayer); }
    void showBagLayer();
    void hideBagLayer() { hideLayer(&m_ptrBagLayer); }
    /// The caller has stored the screen in `m_ptrCardDisplayLayer`.
    void showCardDisplayLayer(int z);
    void showCardUpgradeLayer(CardView* view);
    void hideCardUpgradeLayer() { hideLayer(&m_ptrCardUpgradeLayer); }
    void showCardEvolveLayer(CardView* view);
    void hideCardEvolveLayer();
    void showCastleLayer();
    void hideCastleLayer() { hideLayer(&m_ptrCastleLayer); }
    void showStageSelectLayer(int stage, Chapter::GameDifficulty difficulty, StageSelectType type);
    /// The stage map at the highest open stage of the current difficulty.
    void showStageSelectLayerAtProgress();
    void hideStageSelectLayer() { hideLayer(&m_ptrStageSelectLayer); }
    void showDrawCardLayer();
    void hideDrawCardLayer() { hideLayer(&m_ptrDrawCardLayer); }
    void showTrialLayer();
    void hideTrialLayer() { hideLayer(&m_ptrTrialLayer); }
    void showSignInLayer();
    void hideSignInLayer() { hideLayer(&m_ptrSignInLayer); }
    void showChooseNewCardLayer();
    void showPickUpNameLayer();
    void showInhenceLayer();
    void hideInhenceLayer() { hideLayer(&m_ptrInhencePowerLayer); }
    void showSettingLayer();
    void hideSettingLayer() { hideLayer(&m_ptrSettingLayer); }
    void showMissionLayer();
    void hideMissionLayer() { hideLayer(&m_ptrMissionLayer); }
    void showDropCardStageLayer(Card* card);
    void hideDropCardStageLayer() { hideLayer(&m_ptrDropCardLayer); }
    /// The team of the open team selection, leader first.
    std::vector<Card*> getChosenCards() const;
    void refreshBagLayerInMainMenu();
    void refreshCardDisplayLayerInMainMenu();

    // The town (MainMenuTown.cpp)
    void update(float dt) override;
    void setMissionButtonCompleteSpot();
    void setCampHasCardCanEvolveSpot();
    void showUnlockTip();

    // The player's corner, the bars and the clocks (MainMenuStatus.cpp)
    void refreshUI();
    /// Shows the head of the first card taken as the player's portrait.
    void createHeadIcon();
    /// A player who is known to the cloud keeps the old name in the record until the cloud has taken the new one.
    void renamePlayer(const std::string& name);
    void updateNameCallback(bool ok, void* data);
    void tick(float dt);
    /// Any `dt` but 0 counts one second off; 0 only shows the present values.
    void updateStaminaOnUI(float dt);
    void updateStaminaTimeCountDown();
    void initResearchData();
    void handleResearch();

    // Armatures (MainMenuArmatures.cpp)
    void createCacheArmature(Unit* unit);
    void createCacheArmatureAsync(const std::vector<Unit*>& units);
    void createArmatureFromFile(Unit* unit);
    /// The one armature of the unit's kind, which screens borrow in turn; made now if need be.
    Armature* getCachedArmature(Unit* unit);
    /// Caches the kinds of the last `createCacheArmatureAsync`, if their files have arrived since the last call.
    void cacheAsyncLoadedArmatures();
    static void loadDrawCardEffectRes();
    static void unLoadDrawCardEffectRes();

    // Tutorial (MainMenuTutorial.cpp)
    void showTutorialInMainMenu();
    void showNextStepTutorialInMainMenu();

    SlotOf<BattlePreparingLayer> m_ptrBattlePreparingLayer;
    SlotOf<BagLayer> m_ptrBagLayer;
    SlotOf<CardDisplayLayer> m_ptrCardDisplayLayer;
    SlotOf<CardUpgradeLayer> m_ptrCardUpgradeLayer;
    SlotOf<CardEvolveLayer> m_ptrCardEvolveLayer;
    SlotOf<CastleLayer> m_ptrCastleLayer;
    SlotOf<StageSelectLayer> m_ptrStageSelectLayer;
    SlotOf<DrawCardLayer> m_ptrDrawCardLayer;
    SlotOf<TheTrialLayer> m_ptrTrialLayer;
    SlotOf<SignInLayer> m_ptrSignInLayer;
    SlotOf<ChooseNewCardLayer> m_ptrChooseNewCardLayer;
    SlotOf<PickUpNameLayer> m_ptrPickUpNameLayer;
    SlotOf<InhencePowerLayer> m_ptrInhencePowerLayer;
    SlotOf<SettingLayer> m_ptrSettingLayer;
    SlotOf<MissionLayer> m_ptrMissionLayer;
    SlotOf<DropCardLayer> m_ptrDropCardLayer;
    /// The card reveal. Its callers add it to the hub themselves; it is never one of the open screens.
    SlotOf<DrawCardEffectLayer> m_ptrDrawCardEffectLayer;

    /// Set when the hub opens the team selection, cleared by that screen's back button.
    bool m_bBattlePreparingOpen = false;
    ResourceShowLayer* m_ptrResourceShowLayer = nullptr;
    ResourceDlgLayer* m_ptrResourceDlgLayer = nullptr;

private:
    /// The menu buttons, in drawing order.
    enum Building { CASTLE, MISSION, ARENA, TRIAL, FIGHT, CAMP, MARKET, BUILDING_COUNT };
    enum ZOrder {
        Z_HIDDEN_GREY = -1,
        Z_CLOUDS = 0,
        Z_MOUNTAINS = 1,
        Z_TOWN = 3,
        Z_FULL_BAR = 4,
        Z_SCREEN = 5,
        Z_MAP = 15,
        Z_TEAM = 16,
        Z_SIGN_IN = 99,
        Z_COMPACT_BAR = 100,
        Z_DRAW = 107,
        Z_CARD_WORK = 123,
        Z_DROP_LIST = 125,
        Z_DROP_LIST_OVER_TEAM = 127,
        Z_TOAST = 999,
        Z_POP_UP = 9999,
        Z_GIFT_REWARD = 99990,
        Z_EXIT_DIALOG = 99999
    };

    void onKeyReleased();
    void showTheLayerWanted();
    /// Opens the sign-in when a day is owed, and takes the new login day as shown.
    void showOwedSignIn();
    /// No screen, card reveal or loading stands in front of the town, and no tutorial is under way.
    bool isFreeOfScreens() const;
    /// The town is plain: free of screens, and no dialog or sign-in stands in front of it either.
    bool hasNothingInFront();
    /// Shows the settled gift code, when the plain town or the settings are there to show it.
    void tellSettledGift();
    void resumeTutorial();

    bool hasCompactBarOnTop(const Layer* screen) const;
    void returnToPlainHub();
    void closeAnimated(Layer* screen);
    void setBackButtonsEnabled(bool enabled);
    void closeTopScreen();

    void initWidgets();
    void createDial();
    static float scrollPanelSeconds();
    void createButtons();
    void createBackground();
    Node* createBackgroundBand(const char* left, const char* right, int z);
    void setDialEnabled(bool enabled);
    void buttonClickedCallback(Ref* sender, TouchEventType type);
    void handleButtonOnEnded(Widget* button);
    void enterBuilding(Building building);
    /// False, after a toast, when the team level is below `rank`.
    bool requireRank(int rank);
    /// Takes the building's unlock badge away for good; false when it has none.
    bool acknowledgeUnlockTip(Building building, bool& acknowledged);

    void initPlayerCorner();
    void createNameEditBox();
    void headIconClickedCallback(Ref* sender, TouchEventType type);
    void createRankBar();
    void refreshRankBar();
    void createResourceShowLayer();
    void createResourceDlgLayer();
    void refreshResourceBars();

    void readArmatureResource(UnitKind kind, bool async);
    void armatureAsyncLoaded(float progress);

    Node* findTutorialTarget() const;
    void showTutorialClickTip();
    void showTutorialClickTipAfter(float seconds);
    /// The last screen has closed: points at the building where the lesson under way begins, or frees the dial.
    void resumeTutorialInTown();

    /// The first hub of a run starts with its dial level.
    static inline bool s_bDialRemembered = false;

    std::vector<ScreenSlot*> m_vOpenScreens;
    WeakPtr<Node> m_ptrGreyLayer;
    /// One z order for each request for the shared backdrop that is still in force.
    std::vector<int> m_vGreyZOrders;
    WeakPtr<Node> m_ptrDropCardGreyLayer;
    bool m_bExitDialogShown = false;
    /// The hub has slid in.
    bool m_bArrived = false;

    Widget* m_ptrRoot = nullptr;
    RotateView* m_ptrDial = nullptr;
    ScrollView* m_ptrScrollPanel = nullptr;
    Node* m_ptrClouds = nullptr;
    Node* m_ptrMountains = nullptr;
    std::array<Button*, BUILDING_COUNT> m_buildings{};
    std::array<bool, BUILDING_COUNT> m_unlockTipShown{};
    Sprite* m_ptrMissionSpot = nullptr;
    Sprite* m_ptrEvolveSpot = nullptr;
    Sprite* m_ptrMineUpgradeSpot = nullptr;

    Button* m_ptrPlayerIcon = nullptr;
    Button* m_ptrNameButton = nullptr;
    Button* m_ptrGrowStrongerButton = nullptr;
    Label* m_ptrNameLabel = nullptr;
    LoadingBar* m_ptrRankBar = nullptr;
    TextAtlas* m_ptrRankLabel = nullptr;
    TextAtlas* m_ptrCurrentXpLabel = nullptr;
    TextAtlas* m_ptrTotalXpLabel = nullptr;
    Vec2 m_playerIconHome;
    Vec2 m_fullBarHome;
    /// The name of a rename that waits for the cloud's answer.
    std::string m_strPendingName;
    /// Seconds to the next stamina point.
    int m_nStaminaCountDown = 0;

    std::map<UnitKind, RefPtr<Armature>> m_armatureCache;
    std::vector<RefPtr<Unit>> m_vAsyncUnits;
    bool m_bAsyncLoaded = false;
};

} // namespace vexmoor
