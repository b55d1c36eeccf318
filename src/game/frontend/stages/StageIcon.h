#pragma once

#include "engine/widgets/Button.h"
#include "game/Prelude.h"
#include "game/data/Chapter.h"

namespace vexmoor {

class StageSelectLayer;

/// One stage on the map: its leader's head, its name, the stars won and a lock while it is closed. A tap on an open
/// stage leads to the team selection.
class StageIcon : public Button {
public:
    static StageIcon* create(StageSelectLayer* map, int chapter, int mission, Chapter::GameDifficulty difficulty)
    {
        return make<StageIcon>(map, chapter, mission, difficulty);
    }
    bool init(StageSelectLayer* map, int chapter, int mission, Chapter::GameDifficulty difficulty);

    int getStage() const { return Chapter::stageOf(m_nChapter, m_nMission); }
    void showIconSelectedTip();
    void hideIconSelectedTip();
    void setPressedTipVisible(bool visible);

private:
    void createIcon(int stars);
    void setWidgetsPosition();
    Sprite* addPicture(std::string_view frame, Vec2 position, int z);
    void setEnableByStage();
    bool isLocked() const;
    void stageButtonTouchEvent(Ref* sender, TouchEventType type);
    void handleButtonEnded();

    Chapter::GameDifficulty m_eDifficulty = Chapter::NORMAL;
    int m_nChapter = 1;
    int m_nMission = 1;
    StageSelectLayer* m_ptrMap = nullptr;
    /// The points from which the parts are placed.
    Vec2 m_centre, m_top, m_highlight;
    Sprite* m_ptrLock = nullptr;
    Sprite* m_ptrPressedTip = nullptr;
    Sprite* m_ptrSelectedTip = nullptr;
};

} // namespace vexmoor
