/*
 * Runs the stage map: a page of stage icons for one chapter, with buttons to change the chapter
 * and the difficulty. Chapter::s_gameDifficulty is shared state that the icons, badges, tabs and
 * remembered choices all read, so it is set before any of them is refreshed. m_nCurrentChapter is
 * the chapter wanted and m_nShownChapter the one whose icons stand on the page. Opened for
 * Progress, the map marks the player's last chosen or furthest stage; opened for Jump, it points
 * an arrow at the given target.
 */
#include "game/frontend/stages/StageSelectLayer.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/PageView.h"
#include "engine/widgets/ScrollView.h"
#include "game/cards/bag/CardEvolveLayer.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/stages/StageIcon.h"
#include "game/frontend/stages/StoryProgress.h"
#include "game/ui/Placement.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <utility>

namespace vexmoor {
namespace {

// The arrow and ring are children of the layer, not of the icon, so they don't go with it; the
// tags let refreshStageIcons remove them.
enum Tag { JUMP_ARROW_TAG = 1001, JUMP_TIP_TAG = 1002 };
enum ZOrder { Z_TOAST = 1, Z_JUMP_TIP = 2, Z_JUMP_ARROW = 20 };

constexpr int PERFECT_CHAPTER_STARS = 3 * Chapter::MISSIONS_PER_CHAPTER;
constexpr Color FOCUSED_TITLE = Color::WHITE;
constexpr Color PLAIN_TITLE{254, 227, 148};
/// The hard stages are played on the same map at dusk.
constexpr Color HARD_MAP_TINT{240, 180, 176};

int chapterOf(int stage)
{
    return Chapter::convertStage2ChapterAndMission(stage).first;
}

/// The chosen one of a row of buttons stays down and takes no touches.
void setChosen(Button* button, bool chosen)
{
    button->setSelected(chosen);
    button->setTouchEnabled(!chosen);
}

} // namespace

// Difficulty, type and target come first because initCurrentChapterNo reads them, and its chapter
// is needed when initWidgets sets the focus.
bool StageSelectLayer::init(Chapter::GameDifficulty difficulty, int stage, StageSelectType type)
{
    BackkeyInterface::init();
    Chapter::s_gameDifficulty = difficulty;
    m_eType = type;
    m_nTargetStage = stage;
    initCurrentChapterNo();
    initWidgets();
    // Opening the map may just have moved the player on from the stage that the caller knew.
    if (type == StageSelectType::Progress && m_nCurrentChapter > chapterOf(stage))
        m_nTargetStage = stageToMark();
    refreshStageIcons(chapterOf(m_nTargetStage), m_nTargetStage, false);

    const Player* player = Player::getInstance();
    // The tip appears once the normal star list has as many entries as a chapter has missions.
    // ShowHardStageTip turns true when the player has followed the tip, and from then on
    // suppresses it.
    if (std::ssize(player->NormalStar) >= Chapter::MISSIONS_PER_CHAPTER && !player->ShowHardStageTip) {
        Tutorial::showClickTip(this, m_ptrHardButton, false, false, Tutorial::ARROW_BELOW);
        m_bHardTipShown = true;
    }
    return true;
}

// Leaving takes the tip down without recording it, so it can appear again the next time the map
// opens.
void StageSelectLayer::onExit()
{
    BackkeyInterface::onExit();
    hideHardTip();
}

// Clears the flag as it tests it, so a second call, such as the one on exit after the hard button
// was pressed, does nothing.
void StageSelectLayer::hideHardTip()
{
    if (std::exchange(m_bHardTipShown, false))
        Tutorial::hideClickTip(this);
}

void StageSelectLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/StageSelectLayer/StageSelectLayer_1.ExportJson");
    Screen::bind(root, "Button_back", this, &StageSelectLayer::backButtonClicked);
    m_ptrNormalButton = Screen::find<Button>(root, "Button_normal");
    Screen::onTap(m_ptrNormalButton, [this] { normalButtonClicked(); });
    m_ptrHardButton = Screen::find<Button>(root, "Button_hard");
    Screen::onTap(m_ptrHardButton, [this] { hardButtonClicked(); });

    for (int chapter = 1; Button * &button : m_chapterButtons) {
        button = Screen::find<Button>(root, "Button_chapter_" + Util::TtoS(chapter));
        button->setTitleFontName(GameConstants::FONT_RESOURCE);
        button->setTitleFontSize(28);
        // The chapter is captured by value, because the loop goes on to change its counter; each
        // handler keeps its own number.
        Screen::setHandler(button, [this, chapter](Ref*, TouchEventType type) { chapterButtonClicked(chapter, type); });
        ++chapter;
    }
    // The layout's pictures only say where the icons go. They are hidden here, and
    // refreshStageIcons reads their positions.
    for (int mission = 1; Widget * &placeholder : m_placeholders) {
        placeholder = Screen::find(root, "Image_stage_icon_" + Util::TtoS(mission++));
        placeholder->setVisible(false);
    }
    m_ptrStageContainer = Screen::find<ScrollView>(root, "ScrollView_stage_icon");
    m_ptrChapterName = Screen::find<ImageView>(root, "Image_stage_name");
    m_ptrChapterMap = Screen::find<ImageView>(root, "Image_chapter_map");
    Screen::find<PageView>(root, "PageView_normal")->setTakesChildDrags(false);

    addChapterClearIcons();
    refreshTabs();
    setChapterButtonFocus(m_chapterButtons.at(static_cast<std::size_t>(m_nCurrentChapter - 1)));
    addCommonFrame(root->getLocalZOrder(), true, true);
}

// For a jump the chapter is always the target's, also after a change of difficulty. Otherwise the
// held back move is completed first, since it can shift the frontier that stageToMark falls back
// on.
void StageSelectLayer::initCurrentChapterNo()
{
    if (m_eType == StageSelectType::Jump) {
        m_nCurrentChapter = chapterOf(m_nTargetStage);
        return;
    }
    StoryProgress::completeHeldBackMove(Chapter::s_gameDifficulty);
    m_nCurrentChapter = chapterOf(stageToMark());
}

// 0 means that no stage has been chosen on this difficulty. With the frontier at 12, a choice of 7
// gives 7 and a choice of 0 gives 12.
int StageSelectLayer::stageToMark() const
{
    const int chosen = m_lastChosenStage[Chapter::s_gameDifficulty];
    return chosen != 0 ? chosen : Player::getInstance()->getFrontier(Chapter::s_gameDifficulty);
}

// Replaces the page's icons with those of the chapter. A chapter already shown is left alone
// unless `force` is set, which a change of difficulty needs: the chapter number may stay the same
// while stars and locks differ.
void StageSelectLayer::refreshStageIcons(int chapter, int stage, bool force)
{
    if (chapter == m_nShownChapter && !force)
        return;
    m_nShownChapter = chapter;
    // Cleared before the icons are removed; otherwise selectStageIcon could later call into an
    // icon that is gone.
    m_ptrSelectedIcon = nullptr;
    removeChildByTag(JUMP_ARROW_TAG);
    removeChildByTag(JUMP_TIP_TAG);
    // The exchange empties the member while the old icons are walked, so the loop below fills a
    // fresh list.
    for (StageIcon* icon : std::exchange(m_vStageIcons, {}))
        icon->removeFromParent();
    setChapterName(chapter);

    for (int mission = 1; const Widget* placeholder : m_placeholders) {
        StageIcon* icon = StageIcon::create(this, chapter, mission++, Chapter::s_gameDifficulty);
        icon->setPosition(placeholder->getPosition());
        m_ptrStageContainer->addChild(icon);
        m_vStageIcons.push_back(icon);
        // Compared by stage number, so paging to another chapter shows no arrow, and paging back
        // to the target's chapter brings it again.
        if (m_eType == StageSelectType::Jump && icon->getStage() == m_nTargetStage)
            pointAt(icon);
        if (m_eType == StageSelectType::Progress && icon->getStage() == stage) {
            icon->showIconSelectedTip();
            m_ptrSelectedIcon = icon;
        }
    }
}

// The icon must already be in the container, as its place is converted into the layer's
// coordinates. The arrow moves 15 up and 15 down by relative steps, so it doesn't drift.
void StageSelectLayer::pointAt(StageIcon* icon)
{
    icon->setPressedTipVisible(true);
    const Vec2 position = positionIn(this, icon);

    Sprite* arrow = Sprite::create("stage_arrow_down.png");
    arrow->setPosition(position + Vec2(0, 80));
    arrow->setScale(0.5f);
    arrow->runAction(act::repeatForever(act::sequence({act::moveBy(0.5f, {0, 15}), act::moveBy(0.5f, {0, -15})})));
    addChild(arrow, Z_JUMP_ARROW, JUMP_ARROW_TAG);

    Sprite* ring = Sprite::create("stage_select_tip.png");
    ring->setPosition(position);
    ring->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 0.8f), act::scaleTo(0.5f, 0.9f)})));
    addChild(ring, Z_JUMP_TIP, JUMP_TIP_TAG);
}

// Stores the stage under the current difficulty, where stageToMark finds it. The old mark is
// hidden before the new one is shown; in the other order, choosing the same icon again would leave
// it unmarked.
void StageSelectLayer::selectStageIcon(StageIcon* icon)
{
    m_lastChosenStage[Chapter::s_gameDifficulty] = icon->getStage();
    if (m_ptrSelectedIcon)
        m_ptrSelectedIcon->hideIconSelectedTip();
    icon->showIconSelectedTip();
    m_ptrSelectedIcon = icon;
}

// A chapter number past the last uses the last chapter's pictures. The tint is set on both
// difficulties, so returning to normal clears the dusk colour.
void StageSelectLayer::setChapterName(int chapter)
{
    const std::string number = Util::TtoS(std::min(chapter, Chapter::CHAPTER_COUNT));
    m_ptrChapterName->loadTexture("chapter_name_" + number + ".png");
    m_ptrChapterMap->loadTexture("UI/MainMenu/StageSelectLayer/chapter_map_" + number + ".jpg");
    m_ptrChapterMap->setColor(Chapter::isHard() ? HARD_MAP_TINT : Color::WHITE);
}

// Gives a badge to each chapter before the one that progress has reached: at chapter 3, chapters 1
// and 2 get one. It is the perfect badge if the chapter's stars reach the full count.
void StageSelectLayer::addChapterClearIcons()
{
    const Chapter::GameDifficulty difficulty = Chapter::s_gameDifficulty;
    for (int chapter = 0; Button * button : m_chapterButtons) {
        // This runs again on each change of difficulty, and without the removal badges would pile
        // up.
        button->removeAllChildren();
        if (++chapter >= StoryProgress::getChapter(difficulty))
            continue;
        const bool perfect = Util::getChapterStarNumber(difficulty, chapter) >= PERFECT_CHAPTER_STARS;
        Sprite* badge = Sprite::create(perfect ? "stage_perfect.png" : "stage_clear.png");
        badge->setAnchorPoint(Anchor::BOTTOM_RIGHT);
        badge->setPosition(button->getContentSize().width - 6, 8);
        button->addChild(badge);
    }
}

// Releases all the other chapter buttons, so one is down at a time. The focused one takes no
// touches.
void StageSelectLayer::setChapterButtonFocus(Button* focused)
{
    for (Button* button : m_chapterButtons) {
        setChosen(button, button == focused);
        button->setTitleColor(button == focused ? FOCUSED_TITLE : PLAIN_TITLE);
    }
}

void StageSelectLayer::refreshTabs()
{
    setChosen(m_ptrNormalButton, !Chapter::isHard());
    setChosen(m_ptrHardButton, Chapter::isHard());
}

// Redraws everything that depends on the difficulty, and forces the icons because the chapter may
// be unchanged.
void StageSelectLayer::showCurrentChapter()
{
    setChapterButtonFocus(m_chapterButtons.at(static_cast<std::size_t>(m_nCurrentChapter - 1)));
    refreshStageIcons(m_nCurrentChapter, stageToMark(), true);
    addChapterClearIcons();
    refreshTabs();
}

void StageSelectLayer::backButtonClicked(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BACK_CLICK);
    // Kept in a local, so nothing after the hiding needs this layer.
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    hub->hideStageSelectLayer();
    // A sweep may have dropped a card that the evolution was short of.
    if (hub->m_ptrCardEvolveLayer.isOpen())
        hub->m_ptrCardEvolveLayer->initMaterialView();
}

void StageSelectLayer::normalButtonClicked()
{
    if (!Chapter::isHard())
        return;
    Util::playSound(Sounds::CHAPTER_SELECT);
    // Switched before initCurrentChapterNo, which looks up the chapter for whichever difficulty is
    // set.
    Chapter::s_gameDifficulty = Chapter::NORMAL;
    initCurrentChapterNo();
    showCurrentChapter();
}

void StageSelectLayer::hardButtonClicked()
{
    // Any tap here settles the tip for good, even if the hard stages turn out to be closed.
    if (m_bHardTipShown) {
        Player::getInstance()->ShowHardStageTip = true;
        Player::getInstance()->save2Flash();
        hideHardTip();
    }
    if (Chapter::isHard())
        return;
    Util::playSound(Sounds::CHAPTER_SELECT);
    // Remembered because initCurrentChapterNo overwrites it, and a refusal has to restore it.
    const int normalChapter = m_nCurrentChapter;
    Chapter::s_gameDifficulty = Chapter::HARD;
    initCurrentChapterNo();
    // The check needs the hard chapter, so the switch is made first and undone if that chapter is
    // closed. The page hasn't been redrawn by then, so the normal map simply stays.
    if (const auto [open, message] = StoryProgress::isChapterUnlocked(Chapter::HARD, m_nCurrentChapter); !open) {
        Chapter::s_gameDifficulty = Chapter::NORMAL;
        m_nCurrentChapter = normalChapter;
        Screen::toast(this, Z_TOAST, message);
        return;
    }
    showCurrentChapter();
}

// The title lights up on Began and goes plain on any later event but Moved. If the chapter opens,
// setChapterButtonFocus lights it again; if it is closed, the title stays plain and a toast says
// why.
void StageSelectLayer::chapterButtonClicked(int chapter, TouchEventType type)
{
    if (type == TouchEventType::Moved)
        return;
    Button* button = m_chapterButtons.at(static_cast<std::size_t>(chapter - 1));
    button->setTitleColor(type == TouchEventType::Began ? FOCUSED_TITLE : PLAIN_TITLE);
    if (type != TouchEventType::Ended)
        return;

    Util::playSound(Sounds::CHAPTER_SELECT);
    if (const auto [open, message] = StoryProgress::isChapterUnlocked(Chapter::s_gameDifficulty, chapter); !open) {
        Screen::toast(this, Z_TOAST, message);
        return;
    }
    m_nCurrentChapter = chapter;
    // Not forced: the difficulty is the same, so a chapter already on the page needs no
    // rebuilding.
    refreshStageIcons(chapter, stageToMark(), false);
    setChapterButtonFocus(button);
}

} // namespace vexmoor
