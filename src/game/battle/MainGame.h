#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/field/Fort.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/battle/units/UnitKind.h"

#include <list>
#include <string>
#include <vector>

namespace vexmoor {

class BattleLayer;
class Card;
class Lane;
class MainGameDashBoard;
class PauseLayer;
class Unit;

/// Runs one story or trial battle from its first frame to the result screen: builds the teams, the field and the HUD,
/// drives the frame loop and the enemy director, turns touches into deployments, and stages the ending.
class MainGame : public Layer {
public:
    enum MainGameType : int { STORY = 0, TRIAL = 2 };
    enum class GameState { BeforeStart, Fighting, Paused, Won, Lost };
    enum class TouchState { None, Scroll, Card, Skill };
    enum ControlStyle : int { DRAG_CARD, TAP_CARD };

    static constexpr float SLIP_TO_RIGHT_TIME = 0.8f;
    static constexpr float SLIP_HOLD_TIME = 0.0f;

    /// The running battle; null outside one.
    static inline MainGame* s_ptrMainGame = nullptr;
    static inline MainGameType s_mainGameType = STORY;
    static inline ControlStyle s_eControlStyle = DRAG_CARD;

    static MainGame* getInstance() { return s_ptrMainGame; }
    static bool isTrial() { return s_mainGameType == TRIAL; }
    static bool isEndlessTrial();
    /// The footman, rider and shooter trials, which are fought on three lanes.
    static bool isTypedTrial();

    // Set-up and tear-down (MainGame.cpp)
    static Scene* createScene();
    static MainGame* create() { return make<MainGame>(); }
    ~MainGame() override;
    bool init();
    void onEnter() override;
    void onEnterTransitionDidFinish() override;
    void onExit() override;
    void startBattleProcess();
    static void playBackgroundMusic();
    /// The enemy team of the chosen stage or trial, leader first.
    static const std::vector<UnitKind>& getEnemyCardsByType();
    /// Chapter and mission, as in "2-3".
    static std::string getStageId();
    /// Takes the auto-fight tip down for good, if it is up.
    void dismissAutoFightTip();

    BattleLayer* getBattleLayer() const { return m_pBattleLayer; }
    MainGameDashBoard* getDashBoard() const { return m_pDashBoard; }
    const std::vector<Lane*>& getLanes() const;
    const std::vector<RefPtr<Card>>& getChosenCards() const { return m_vChosenCards; }
    const std::vector<RefPtr<Card>>& getEnemyCards() const { return m_vEnemyCards; }
    Fort* getFort(Fort::FortType type) const;
    float getMineNumber() const;
    void createRadarIcon(Unit* unit);

    GameState getGameState() const { return m_eGameState; }
    void setGameState(GameState state) { m_eGameState = state; }
    bool isSuccess() const { return m_eGameState == GameState::Won; }
    bool isFailed() const { return m_eGameState == GameState::Lost; }
    bool isGameComplete() const { return isSuccess() || isFailed(); }

    // The running battle (MainGameLoop.cpp)
    void update(float dt) override;
    void comingEnemyCheck(float dt);
    /// Makes the game speed and the speed button agree with the player's auto-fight switch.
    void checkAutoFight();
    void setDirectorSpeed(float timeScale);
    /// The lane that needs help most, or any lane when none does.
    int getAutoLaneIndex() const;
    void getMineWhenKillEnemy(Vec2 position);
    void getRewardWhenKillEnemy(Vec2 position);
    void showBossComingWarning();
    void shakeWorld();
    void showPauseLayer();
    void resume();
    void stopUpdate();

    // The player's hand (MainGameTouch.cpp)
    bool onTouchBegan(Touch* touch);
    void onTouchMoved(Touch* touch);
    void onTouchEnded(Touch* touch);
    void onTouchCancelled(Touch* touch);
    void onKeyReleased(KeyCode code);
    void cardCd(int cardIndex, int unitCount);
    void skillCd();

    // The ending (MainGameEnding.cpp)
    void handleGameComplete();
    void moveCameraToTheFort(bool ownCastle, float seconds);
    void clearFirework();
    GameCompleteLayer::GameCompleteType getGameCompleteLayerType() const;

private:
    enum ZOrder {
        Z_FIELD = 1,
        Z_HUD = 2,
        Z_DRAGGED = 3,
        Z_TIP = 4,
        Z_FIREWORK = 4,
        Z_BACKDROP = 4,
        Z_RESULT = 5,
        Z_WARNING = 8,
        Z_PAUSE = 10,
    };
    static constexpr int FIRST_FIREWORK_TAG = 20141130;
    /// Runs on the battlefield, which tags actions of its own with small numbers.
    static constexpr int CAMERA_ACTION_TAG = 100;
    static constexpr int BACKDROP_OPACITY = 128;
    static constexpr int MOST_UNITS_AT_ONCE = 3;
    /// No card, no lane or no count.
    static constexpr int NONE = -1;

    void initCards();
    void addCentred(Layer* layer, ZOrder z);
    void createPauseLayer();
    void listenToInput();
    void loadEffectSoundInBattle();
    void showTutorialInMainGame();
    void showAutoFightTip();
    void createBattleBeginInforLayer() {}
    void releaseObjects();
    void releaseUnits();
    /// The field's x when the enemy castle is in view.
    static float getFarthestScroll();

    void startLoops();
    void stopLoops();
    void checkGameState();
    void autoFighting();
    void updateDroppedRewards();
    void updateEnemyCardLevel();
    void updateTutorial();
    void showMyFortBeAttackedWarnning();
    void hideMyFortBeAttackedWarnning();
    void hideElements();

    void setTouchState(TouchState state) { m_eTouchState = state; }
    int getCardCost(int cardIndex) const;
    void pickUpCard(int cardIndex, Vec2 location);
    void pickUpSkill(Vec2 location);
    void handleDragCard(Touch* touch);
    void handleDragSkill(Touch* touch);
    void handleScrollScene(Touch* touch);
    void handleCreateMyUnit(Touch* touch);
    /// Whether the skill was cast.
    bool handleShowSkillEffect(Touch* touch);
    void handleDropCard(Touch* touch);
    void handleHideEnemyUnitFace();
    void selectCardByTap(int cardIndex);
    void deployByTap(Touch* touch);
    void deploy(int cardIndex, int lane, int count);
    void showReduceDiamondTip();
    void createDragCardByIndex(int cardIndex, Vec2 location);
    void updateDragCardPosition(Vec2 location);
    void removeDragCard();
    void createSkillImage(Vec2 location);
    void updateSkillImagePosition(Vec2 location);
    void removeSkillImage();
    void endDrag();

    void playFireworks();
    void showUnitCelebrateAction();
    static void action4Result(const std::list<RefPtr<Unit>>& winners, const std::list<RefPtr<Unit>>& losers);
    void showGameCompleteLayer();
    void showGreyLayer();
    void hideAllWidgets();

    MainGameDashBoard* m_pDashBoard = nullptr;
    BattleLayer* m_pBattleLayer = nullptr;
    PauseLayer* m_pPauseLayer = nullptr;
    GameCompleteLayer* m_pResultLayer = nullptr;
    float m_fFastSpeed = 1.5f;
    float m_fNormalSpeed = 1.1f;
    GameState m_eGameState = GameState::BeforeStart;
    bool m_bEntered = false;
    bool m_bAutoFightTipShown = false;
    bool m_bStep7TipShown = false;
    bool m_bCompleteHandled = false;
    bool m_bUnitsReleased = false;

    std::vector<RefPtr<Card>> m_vChosenCards;
    std::vector<RefPtr<Card>> m_vEnemyCards;
    std::vector<const char*> m_vLoadedSounds;

    ControlStyle m_nControlStyle = DRAG_CARD;
    TouchState m_eTouchState = TouchState::None;
    int m_nSelectedCard = NONE;
    int m_nSelectedLane = NONE;
    int m_nCreateUnitNum = NONE;
    WeakPtr<Sprite> m_pSkillImage;
    WeakPtr<Unit> m_pDragUnit;
    bool m_bDragging = false;
    /// In battlefield coordinates.
    Vec2 m_posDrag;

    Sprite* m_pFortWarning = nullptr;
    bool m_bFortWarningShown = false;
    bool m_bWarningSoundLock = false;
    /// With the field further left than this, the player's castle is out of view.
    int m_nFortWarningScrollX = -80;

    int m_nFireworkCount = 0;
    int m_nNextFireworkTag = FIRST_FIREWORK_TAG;
    bool m_bFireworksOn = true;
};

} // namespace vexmoor
