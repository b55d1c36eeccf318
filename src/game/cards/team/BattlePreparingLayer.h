#pragma once

#include "game/Prelude.h"
#include "game/cards/team/BattlePreparingType.h"
#include "game/frontend/hub/ScreenSlot.h"
#include "game/net/Networker.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/PopDialogParent.h"

#include <array>
#include <string>
#include <vector>

namespace vexmoor {

class BagLayer;
class BattlePreparePvEInfoLayer;
class BattlePreparePvPInfoLayer;
class Card;
class CardDisplayLayer;
class CardView;
class GameCompleteLayer;
class MainMenuScene;

/// The team selection, on which every battle starts: six team slots filled from an embedded bag, a panel about the
/// coming fight, and the fight button, which checks and spends what the battle costs. It also sells team slots and
/// stamina. The team's order is kept in the cards themselves, as their slot index for the kind of battle.
class BattlePreparingLayer : public BackkeyInterface, public PopDialogParent, public Networker {
public:
    using BattlePreparingType = vexmoor::BattlePreparingType;

    static constexpr int SLOT_COUNT = 6;
    /// The coin price of the next slot, by the number of slots already unlocked.
    static constexpr std::array<int, SLOT_COUNT> UNLOCK_COST{0, 0, 0, 5000, 40000, 100000};
    static inline const std::wstring wstrOvercomeTip = L"选择克制对方的兵种出场，可以取得很大的战场优势";
    /// The gear score of the team last shown.
    static inline int s_nTeamGS = 0;

    static BattlePreparingLayer* create(BattlePreparingType type) { return make<BattlePreparingLayer>(type); }
    bool init(BattlePreparingType type);
    void onExit() override;

    void setMainMenu(MainMenuScene* scene) { hub = scene; }
    BattlePreparingType getType() const { return battleType; }
    BagLayer* getBagLayer() const { return bag; }
    Button* getFightButton() const { return fightButton; }
    /// Null unless an arena battle is being prepared.
    BattlePreparePvPInfoLayer* getPvPInfoLayer() const { return pvpPanel; }
    /// The enemy team of the story or trial battle, leader first.
    std::vector<Card*> getPvEEnemyCards() const;

    /// The player's cards that are in this screen's team, leader first.
    std::vector<Card*> getCurrentChosenCards() const;
    /// The same, as of the last change made through this screen.
    const std::vector<Card*>& getChosenCards() const { return chosenCards; }
    void refreshChosenCards();
    /// The pictures in the team slots, leader first.
    const std::vector<CardView*>& getSlotViews() const { return slotViews; }
    /// The picture of the card in its team slot, or null.
    CardView* findSlotView(const Card* card) const;
    void handleCardViewPressed(CardView* bagView, bool longPress);
    void unSelectCard(CardView* slotView, bool animated);
    /// Brings the slot pictures and the gear score up to date with cards that changed.
    void refreshCardView();
    void showTutorialInBattlePrepare();

    void fightButtonClicked(Ref* sender, TouchEventType type);
    void backButtonClicked(Ref* sender, TouchEventType type);
    void unlockCardSlotButtonTouchEvent(Ref* sender, TouchEventType type);
    void showStaminaNotEnoughPopDialog();
    void showGameCompleteLayer();
    void hideGameCompleteLayer();
    void showCardDisplayLayerInBattlePrepare(CardView* view, bool ownCard);

    Node* createPopDialogContent() override;
    void popDialogOkButtonClicked() override;

    // Screen slots, like the hub's own: the hub lists them among its open screens, so that the back key reaches them.
    SlotOf<CardDisplayLayer> cardDisplayLayer;
    SlotOf<GameCompleteLayer> gameCompleteLayer;

private:
    enum class Purchase { Stamina, CardSlot };
    enum ZOrder { Z_LAYOUT = 1, Z_BAG = 2, Z_LEADER_MARKER = 2, Z_PANEL = 3, Z_SLOT_VIEW = 3, Z_DIALOG = 305 };

    // The screen (BattlePreparingLayer.cpp)
    void initWidgets();
    void initBattleInfoLayer();
    void initUnlockCardSlotButton();
    void showUnlockedSlots();
    void handleBuyCardSlot();
    void handleBuyStamina();

    // Starting the battle (BattlePreparingFight.cpp)
    void toBattleField(int chances, int staminaCost);
    void startPvEBattle(int staminaCost);
    void requestOpponent();
    void createPlayerCallback(bool ok, void* data);
    void getPvPEnemyCallback(bool ok, void* data);

    // The team slots (BattlePreparingSlots.cpp)
    void fillSlots();
    void addCardImage(Card* card, bool animated);
    void setTouchListener(CardView* slotView);
    void longPressCheck(CardView* slotView);
    void flyBackToBag(CardView* slotView);
    void numberTeam();
    void setGSLabel();
    void initLeaderSkillLabel();
    void setLeaderSkillLabel();
    void runLabelAction();

    MainMenuScene* hub = nullptr;
    BattlePreparingType battleType = BattlePreparingType::Story;
    Purchase purchase = Purchase::Stamina;
    int unlockedSlots = 3;
    bool battleStarting = false;

    std::vector<Card*> chosenCards;
    /// Also true for a team that is back as it was: a purchase may have saved it in between.
    bool teamChanged = false;
    std::vector<CardView*> slotViews;
    bool slotHeld = false;

    Widget* root = nullptr;
    std::array<ImageView*, SLOT_COUNT> slotFrames{};
    std::array<Vec2, SLOT_COUNT> slotPositions{};
    Button* unlockButton = nullptr;
    Button* fightButton = nullptr;
    TextAtlas* gearScoreLabel = nullptr;
    BagLayer* bag = nullptr;
    BattlePreparePvEInfoLayer* pvePanel = nullptr;
    BattlePreparePvPInfoLayer* pvpPanel = nullptr;

    // The line that shows the leader's skill and a tip by turns.
    Label* skillLine = nullptr;
    Text* skillCaption = nullptr;
    Vec2 skillLineHome, skillCaptionHome;
    int labelTurn = 0;
};

} // namespace vexmoor
