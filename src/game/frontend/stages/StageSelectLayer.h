#pragma once

#include "game/Prelude.h"
#include "game/data/Chapter.h"
#include "game/frontend/stages/StageSelectType.h"
#include "game/ui/BackkeyInterface.h"

#include <array>
#include <vector>

namespace vexmoor {

class StageIcon;

/// The stage map, through which every story battle is reached: one chapter's fifteen stages at a time, six chapter
/// buttons and two difficulty tabs. The difficulty shown is `Chapter::s_gameDifficulty`, where the battle reads it.
class StageSelectLayer : public BackkeyInterface {
public:
    using StageSelectType = vexmoor::StageSelectType;

    static StageSelectLayer* create(Chapter::GameDifficulty difficulty, int stage, StageSelectType type)
    {
        return make<StageSelectLayer>(difficulty, stage, type);
    }
    bool init(Chapter::GameDifficulty difficulty, int stage, StageSelectType type);
    void onExit() override;

    void backButtonClicked(Ref* sender, TouchEventType type);
    /// Moves the marker to the button, and remembers its stage for the current difficulty.
    void selectStageIcon(StageIcon* icon);

private:
    void goBack() override { backButtonClicked(nullptr, TouchEventType::Ended); }
    void initWidgets();
    void initCurrentChapterNo();
    /// The stage last chosen at the current difficulty, or else its highest open one.
    int stageToMark() const;

    void refreshStageIcons(int chapter, int stage, bool force);
    void pointAt(StageIcon* icon);
    void setChapterName(int chapter);
    void addChapterClearIcons();
    void setChapterButtonFocus(Button* focused);
    void refreshTabs();
    void showCurrentChapter();

    void normalButtonClicked();
    void hardButtonClicked();
    void chapterButtonClicked(int chapter, TouchEventType type);
    void hideHardTip();

    StageSelectType m_eType = StageSelectType::Progress;
    int m_nTargetStage = 1;
    int m_nCurrentChapter = 1;
    /// 0 until the first chapter is shown.
    int m_nShownChapter = 0;
    /// By difficulty; 0 until a stage of it is tapped.
    std::array<int, 2> m_lastChosenStage{};
    WeakPtr<StageIcon> m_ptrSelectedIcon;
    bool m_bHardTipShown = false;

    ScrollView* m_ptrStageContainer = nullptr;
    ImageView* m_ptrChapterName = nullptr;
    ImageView* m_ptrChapterMap = nullptr;
    Button* m_ptrNormalButton = nullptr;
    Button* m_ptrHardButton = nullptr;
    std::array<Button*, Chapter::CHAPTER_COUNT> m_chapterButtons{};
    std::array<Widget*, Chapter::MISSIONS_PER_CHAPTER> m_placeholders{};
    std::vector<StageIcon*> m_vStageIcons;
};

} // namespace vexmoor
