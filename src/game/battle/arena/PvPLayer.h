#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/data/CardList.h"
#include "game/net/Networker.h"

#include <array>
#include <string>
#include <vector>

namespace vexmoor {

class Card;
class CardView;
class GameCompleteLayer;
class PauseLayer;
class Unit;

/// The arena battle against another player's team. Both teams stand in two columns of three slots; the player may
/// rearrange theirs, and then the sides take turns by themselves. There is no frame loop: each attack ends by asking
/// for the next.
class PvPLayer : public Layer, public Networker {
public:
    enum class GameState { Won, Lost, Preparing, Fighting };
    enum class TouchState { None, Dragging };

    static constexpr int ROW_COUNT = 3;
    /// The first `ROW_COUNT` slots are the front column, from the top.
    static constexpr int SLOT_COUNT = 2 * ROW_COUNT;
    static constexpr int NO_SLOT = -1;
    /// By slot; null where it is empty. A dead unit keeps its slot.
    using Formation = std::array<RefPtr<Unit>, SLOT_COUNT>;

    static constexpr float ACTION_TIME = 0.4f;
    /// How long a unit stays at its target.
    static const KindTable<float> UNIT_NORMAL_ATTACK_TIME;
    static const KindTable<float> UNIT_SKILL_ATTACK_TIME;
    static inline PvPLayer* s_ptrPvPLayer = nullptr;

    // The scene (PvPLayer.cpp).
    static Scene* createScene();
    static PvPLayer* create() { return make<PvPLayer>(); }
    ~PvPLayer() override;
    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void buttonClicked(Ref* sender, TouchEventType type);
    void frameEvent(Bone* bone, const std::string& eventName, int originFrame, int currentFrame);
    /// The back key pauses the formation and the fight, as the story battle's does.
    void backKeyPressed();
    void showPauseLayer();
    void resume();

    const std::vector<RefPtr<Card>>& getChosenCards() const { return m_vChosenCards; }
    int getMyGS() const;
    int getEnemyGS() const;
    void setGameState(GameState state) { m_eGameState = state; }
    void setTouchState(TouchState state) { m_eTouchState = state; }
    static void setDirectorSpeed(float speed);

    // The formations (PvPLayerFormation.cpp).
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    Vec2 convertTouchPositionToBattlePosition(Vec2 point) const;
    void createDragCardByIndex(int index);
    void removeUnitByIndex(int index);
    void showUnitTipAction() {}
    void showUnitTipFadeAction(int index);

    // The fight (PvPLayerFight.cpp).
    void nextAttack();
    Unit* getTarget(const Unit* attacker, int slotIndex) const;
    void updateGameState();
    bool isGameCompleted() const { return m_eGameState == GameState::Won || m_eGameState == GameState::Lost; }
    void debuffDamageForPVP();

    Formation m_vMyUnits;
    Formation m_vEnemyUnits;
    bool m_bMyTurn = true;
    GameState m_eGameState = GameState::Preparing;
    TouchState m_eTouchState = TouchState::None;
    WeakPtr<GameCompleteLayer> m_ptrGameCompleteLayer;
    std::array<Vec2, SLOT_COUNT> m_vMyPositions;
    std::array<Vec2, SLOT_COUNT> m_vEnemyPositions;
    std::vector<WeakPtr<CardView>> m_vCardViews;

private:
    enum ZOrder {
        Z_BACKGROUND = -1,
        Z_SLOT_TIP = 1,
        Z_UNITS = 1340, ///< Less the unit's y.
        Z_DRAGGED_UNIT = 1500,
        Z_INTRO_SHADE = 2002,
        Z_WIDGETS = 2003,
        Z_DRAG_CARD = 2004,
        Z_RESULT_SHADE = 2005,
        Z_DIALOG = 2006,
        Z_TOAST = 2007,
    };

    static constexpr Size SIZE{960, 640};
    /// Each slot stands this much further from the middle than its column, for perspective.
    static constexpr std::array<int, SLOT_COUNT> m_vPositionOffsetX{0, 18, 36, -29, 8, 36};
    static constexpr std::array<float, SLOT_COUNT> m_vTipScales{0.9f, 0.95f, 1, 0.9f, 0.95f, 1};
    static constexpr Vec2 m_posMyUnitOffset{0, -20};
    static constexpr Vec2 m_posEnemyUnitOffset{0, -20};
    static constexpr int m_nColumnGap = 200;
    static constexpr int m_nRowGap = 120;
    static constexpr float m_fNormalSpeed = 1.6f;
    static constexpr float m_fFastSpeed = 2;
    static constexpr int m_nTutorialScoreLimit = 10;
    static constexpr int m_nTipOpacity = 255;

    void createWidgets();
    void createFightAnimation();
    void createBackground();
    void initCards();
    void createPauseLayer();
    void showPlayerAndEnemyIcon();
    void createHeaderIcon();
    void runIntro();
    void showFightAnimation();
    void hideFightAnimation();
    void finishIntro();
    void showTutorialInPvP();
    void hideTutorial();
    void startFight();
    void runMoveAction(bool away);

    /// Units further down are drawn in front.
    static int getZOrderAt(float y) { return static_cast<int>(static_cast<float>(Z_UNITS) - y); }
    void createSlots();
    void createMyUnits();
    void createEnemyUnits();
    void placeTeam(const CardRange& cards, bool mine);
    void setTouchListener();
    int getUnitIndexAt(Vec2 point) const;
    int getTipIndexAt(Vec2 point) const;
    void selectTip(int index);
    void handleMoveUnit(int toIndex);
    void seatUnit(bool mine, int index);
    void endDrag(int toIndex);
    void resetUnitZOrder();

    void handleGameComplete();
    void playUnitCelebrateAction();
    void saveData();
    void showGameCompleteLayer();
    void showGreyLayer();
    void hideAllWidgets();
    void sendPvPResultCallback(bool success, void* data);

    std::vector<RefPtr<Card>> m_vChosenCards;
    int m_nMyCardCount = 0;
    RefPtr<Card> m_ptrEnemyLeaderCard;
    int m_nMyAttackIndex = -1;
    int m_nEnemyAttackIndex = -1;
    std::vector<const char*> m_vSoundNames;

    int m_nSelectedTip = NO_SLOT;
    int m_nDragIndex = NO_SLOT;
    WeakPtr<Unit> m_ptrDragUnit;
    WeakPtr<Node> m_ptrDragCard;
    bool m_bShowTutorial = false;
    bool m_bIntroFinished = false;
    /// While the pause menu is up no turn is taken and the fight is not decided. Leaving from the menu keeps it set,
    /// so that the fight left behind under the loading screen neither scores nor pays.
    bool m_bPaused = false;
    /// A turn that came due while paused; the resume takes it.
    bool m_bTurnHeld = false;

    std::array<Sprite*, SLOT_COUNT> m_vPositionTips{};
    PauseLayer* m_ptrPauseLayer = nullptr;
    Widget* m_ptrRootWidget = nullptr;
    Button* m_ptrPauseButton = nullptr; ///< The arena's layout has none.
    Button* m_ptrFightButton = nullptr;
    ImageView* m_ptrMyHead = nullptr;
    ImageView* m_ptrEnemyHead = nullptr;
    WeakPtr<Armature> m_ptrFightAnimation;
};

} // namespace vexmoor
