#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/field/Skill.h"

#include <string>
#include <vector>

namespace vexmoor {

class Card;
class CardView;
class Unit;
class UnitRadar;

/// The head-up display of a story or trial battle: the card bar, the mine, the fireball, both castles' health, the
/// clock, the radar and the buttons. Its panels slide in when the fight starts and out while it is paused.
class MainGameDashBoard : public Layer {
public:
    /// Seconds that every slide takes.
    static constexpr float START_SCENE_ACTION_TIME = 0.4f;

    static MainGameDashBoard* create() { return make<MainGameDashBoard>(); }
    bool init();
    /// How much screen there is on either side of the layout; the corner widgets move out by as much.
    static float getSideMargin();
    void onExit() override;
    /// Builds the card bar, once the HUD stands in its place.
    void initChosenCard();
    void onUpdate(float dt);

    /// The index of the card under a screen point, or -1.
    int isChosenCardTouched(Vec2 point) const;
    bool isSkillTouched(Vec2 point) const { return m_skillRect.containsPoint(point); }
    const std::vector<CardView*>& getChosenCardViews() const { return m_vChosenCardViews; }
    /// Where on screen a card rests once the bar has slid in.
    Vec2 getCardPlace(int index) const;
    const Rect& getSkillRect() const { return m_skillRect; }

    void updateMyFortHp(int hp, int maxHp) { m_myFort.showHealth(hp, maxHp); }
    void updateEnemyFortHp(int hp, int maxHp) { m_enemyFort.showHealth(hp, maxHp); }
    void updateMineNumber(int mine);
    bool isMineEnough(Card* card) const;

    void createRadarIcon(Unit* unit);
    void showRadarLaneTip(int lane);
    void hideRadarLaneTip();
    void hideRadarIcons();

    void setSkillImageBySkillType(Skill::SkillType type);
    void showSkillCdProgress(float seconds);
    /// Shows the diamonds that are left after a cast.
    void showDiamondsSpent();
    void showSpeed(bool autoFight);
    void hidePauseAndSpeedButtons();
    bool isPauseButtonVisible() const;

    void showFightAnimation();
    void hideFightAnimation();
    void frameEvent(Bone* bone, const std::string& name);

    /// Opens the pause menu, and stops the main loop once the panels have left.
    void pauseClick();
    /// Calls off a stop of the main loop that `pauseClick` has not come to yet.
    void cancelPendingPause();
    bool shouldShowMoveAction() const;
    void runShowAction();
    void runHideAction();
    void buttonClicked(Ref* sender, TouchEventType type);

private:
    /// One castle's corner of the screen.
    struct FortPanel {
        Widget* panel = nullptr;
        Button* button = nullptr;
        Widget* healthImage = nullptr;
        LoadingBar* bar = nullptr;
        TextAtlas* hp = nullptr;
        TextAtlas* maxHp = nullptr;

        void showHealth(int current, int maximum) const;
    };
    /// A node that slides, with its place on screen and the way to its place off screen.
    struct Slider {
        Node* node;
        Vec2 shown;
        Vec2 away;
    };

    void initWidgets();
    void initFortPanels();
    void initClock();
    void initBottomPanel();
    void initRadar();
    void fitToScreen();
    void parkPanels();
    void initChosenCardRects();
    void initSkillRect();
    void initChosenCardViews();

    void updateCardCovers();
    void updateClock();
    void updateSkillTint();
    void showButtons(bool visible);
    void slide(bool in);

    Widget* m_pRoot = nullptr;
    Widget* m_pBottomPanel = nullptr;
    Label* m_pStageTitle = nullptr;
    Button* m_pSpeedButton = nullptr;
    Button* m_pPauseButton = nullptr;
    Widget* m_pUnitRelation = nullptr;
    Widget* m_pSkillImage = nullptr;
    ProgressTimer* m_pSkillCdProgress = nullptr;
    TextAtlas* m_pDiamondLabel = nullptr;
    TextAtlas* m_pMineLabel = nullptr;
    Widget* m_pTimeBoard = nullptr;
    TextAtlas* m_pMinuteLabel = nullptr;
    TextAtlas* m_pSecondLabel = nullptr;
    FortPanel m_myFort;
    FortPanel m_enemyFort;
    UnitRadar* m_pUnitRadar = nullptr;
    WeakPtr<Armature> m_pFightAnimation;

    std::vector<Widget*> m_vCardSlotImages;
    std::vector<CardView*> m_vChosenCardViews;
    /// The touch areas, in screen coordinates.
    std::vector<Rect> m_vChosenCardRects;
    Rect m_skillRect;

    std::vector<Slider> m_vSliders;
    Vec2 m_radarAnchor;
    float m_fSlideDistance = 200;
    bool m_bPanelsShown = false;
    bool m_bTrackCardViews = true;
    int m_nSeconds = 0;
    int m_nMinutes = 0;
};

} // namespace vexmoor
