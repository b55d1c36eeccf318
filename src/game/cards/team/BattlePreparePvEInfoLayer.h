#pragma once

#include "engine/scene/Layer.h"
#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/data/CardList.h"

#include <string>
#include <vector>

namespace vexmoor {

class BattlePreparingLayer;
class CardView;

/// The team selection's panel for a story stage or a trial: what is to be fought, what it costs and how many attempts
/// are left today. Its buttons sweep a stage that has been won before, and buy more attempts.
class BattlePreparePvEInfoLayer : public Layer {
public:
    static inline const std::wstring CHANCE_TEXT = L"次数:";
    static inline const std::wstring STAMINA_TEXT = L"体力消耗:";

    static BattlePreparePvEInfoLayer* create(BattlePreparingLayer* owner)
    {
        return make<BattlePreparePvEInfoLayer>(owner);
    }
    bool init(BattlePreparingLayer* owner);

    /// The kinds of the enemy team, leader first.
    static const std::vector<UnitKind>& getEnemyCards();
    const CardList& getEnemyTeam() const { return enemyTeam; }
    /// The pictures of the first six enemies.
    const std::vector<CardView*>& getEnemyViews() const { return enemyViews; }

    /// The attempts left today; they count only in trials and on hard stages.
    int getChanceNum() const;
    static int getTotalChanceNum();
    static int getStaminaCost();
    static int getStarNum();
    /// Changes, shows and saves the attempts left at the current hard stage.
    void updateClearChance(int delta);

    void clearButtonClicked(Ref* sender, TouchEventType type);
    void buyButtonClicked(Ref* sender, TouchEventType type);

private:
    /// Reads the stage's attempts from the record. Done again before each use, as a new day may have restored them.
    void initClearChanceNum();
    void initWidgets();
    void showChances();
    void showStars();
    void setButtonState();
    void showMissionInfo();
    void showNameAndContentInfo();
    Label* createLabelUsingFont(const std::wstring& text, int fontSize, Vec2 position, Vec2 anchor);
    void showEnemyCardInfo();
    void releaseEnemyCards();
    Vec2 placeOf(const std::string& widgetName) const;

    BattlePreparingLayer* teamSelection = nullptr;
    CardList enemyTeam;
    std::vector<CardView*> enemyViews;
    int clearChances = 0;
    Widget* root = nullptr;
    Button* clearButton = nullptr;
    Button* buyButton = nullptr;
};

} // namespace vexmoor
