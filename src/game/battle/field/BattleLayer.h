#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/field/Fort.h"
#include "game/battle/field/Mine.h"

#include <array>
#include <list>
#include <memory>
#include <span>
#include <vector>

namespace vexmoor {

class Card;
class EnemyDroppedReward;
class Lane;
class LaneTip;
class Skill;
class Unit;

/// The scrolling battlefield of a story or trial battle: the ground, the lanes, the two castles, the mine, the skill
/// and the overlays that guide a drag. `MainGame` steps it and scrolls it by moving its x. Points given to it are on
/// the screen unless they are said to be on the battlefield.
class BattleLayer : public Layer {
public:
    enum class UnitType { Mine, Enemy };

    /// The lanes lie between `Z_FIRST_LANE` and `Z_FORT_FRONT`, the bottom one foremost.
    enum ZOrder {
        Z_SECOND_BACKGROUND = -2,
        Z_FIRST_BACKGROUND = -1,
        Z_DIVISION = 1,
        Z_LANE_TIP = 2,
        Z_FORT_BACK = 3,
        Z_SKILL = 4,
        Z_FIRST_LANE = 5,
        Z_FORT_FRONT = 10,
    };

    static constexpr int WIDTH = 1600;
    static constexpr int NO_LANE = -1;

    static BattleLayer* create() { return make<BattleLayer>(); }
    bool init();
    void onEnter() override;
    void onUpdate(float dt);

    Fort* getFort(Fort::FortType type) const;
    void updateFortHpNumber(Fort::FortType type);

    /// Pays for `count` units at once and sends them a second apart.
    void createMyUnit(const std::vector<RefPtr<Card>>& cards, int lane, int cardIndex, int count);
    bool isMineEnough(const Card* card) const;
    float getMineNumber() const { return m_mine.m_fMineNumber; }
    int getTotalUnitNum(UnitType type) const;
    /// Drops the deployments still under way and empties every lane.
    void releaseUnits();

    int getSelectedLane(Vec2 point) const;
    Vec2 convertTouchPositionToBattlePosition(Vec2 point) const;
    EnemyDroppedReward* isEnemyDroppedRewardClicked(Vec2 point) const;

    /// Casts the skill on `lane` if the touch is over the part of the field where it works; says whether it did.
    bool showSkillEffect(const Touch* touch, int lane);
    void updateBoomRangeTipPositon(Vec2 point);
    /// Blows up the fallen castle. No more units are deployed from then on.
    void showFortBoom();

    // Overlays (BattleLayerTips.cpp).
    void showLaneTip(int lane, float unitCost);
    void hideLaneTip();
    /// `point` is on the battlefield.
    int getCreateUnitNum(Vec2 point, int unitCost) const;
    void showLaneUnitNumberTip(int lane, float unitCost, int count);
    void showSkillLaneTip(int lane);
    void hideSkillLaneTip();
    void showEnemyUnitFace(int lane, const Unit* dragged);
    void hideEnemyUnitFace(int lane);
    void showLaneDivision();
    void hideLaneDivision();

    std::list<RefPtr<EnemyDroppedReward>> m_lDroppedRewards;
    std::vector<Lane*> m_vLanes;
    LaneTip* m_ptrLaneTip = nullptr;
    Sprite* m_ptrSkillLaneTip = nullptr;
    std::unique_ptr<Fort> m_ptrMyFort;
    std::unique_ptr<Fort> m_ptrEnemyFort;
    Mine m_mine;
    Skill* m_ptrSkill = nullptr;
    /// The lines between lanes, each made when first shown, and as many of them as this battle has.
    std::array<Sprite*, 4> m_ptrDivisions{};
    std::span<Sprite*> m_vDivisions;
    int m_nKilledEnemyNum = 0;
    int m_nFaceLane = NO_LANE;
    int m_nLaneTipLane = NO_LANE;
    int m_nSkillTipLane = NO_LANE;
    Rect m_rectBattle;

private:
    /// What the lane tip's numbers were last told to show.
    struct NumberTip {
        int lane = NO_LANE;
        int count = -1;
        bool affordable = false;
        friend bool operator==(const NumberTip&, const NumberTip&) = default;
    };

    void initVariables();
    void createBackground();
    void createLanes();
    void createLaneTip();
    void createSkillLaneTip();
    void initLaneDivisionVector();
    void addSkillTipArrows();
    void centreOnLane(Node* tip, int lane) const;
    void cancelDeployments();

    NumberTip m_lastNumberTip;
};

} // namespace vexmoor
