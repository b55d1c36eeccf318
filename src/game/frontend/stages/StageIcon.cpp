/*
 * Draws one stage of the map as a button and turns a tap on it into the choice of that stage.
 * Chapter, mission and difficulty are fixed in init, and the stage number and lock follow from
 * them. The map owns the selection: the icon reports a tap through selectStageIcon, and the map
 * calls back to show or hide the blinking tip.
 */
#include "game/frontend/stages/StageIcon.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "game/cards/bag/BagLayer.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/frontend/stages/StageSelectLayer.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <ranges>

namespace vexmoor {
namespace {

// Both tips lie below the head, frame and captions, so they can't cover them.
enum ZOrder { Z_SELECTED_TIP = -2, Z_PRESSED_TIP = -1, Z_HEAD = 2, Z_FRAME = 3, Z_CAPTION = 5 };

constexpr int STAGES_PER_BOSS = 5;
constexpr Vec2 STAR_POSITIONS[]{{23, 98}, {49, 105}, {75, 98}};
constexpr Color NAME_COLOR{77, 38, 6};

} // namespace

// The chapter, mission and difficulty are stored before the parts are made, since getStage and
// isLocked compute from them. createIcon must also precede setEnableByStage, which uses the lock
// it creates.
bool StageIcon::init(StageSelectLayer* map, int chapter, int mission, Chapter::GameDifficulty difficulty)
{
    Button::init("stage_card_bg.png", "stage_card_bg.png");
    m_ptrMap = map;
    m_nChapter = chapter;
    m_nMission = mission;
    m_eDifficulty = difficulty;
    Screen::bind(this, this, &StageIcon::stageButtonTouchEvent);
    createIcon(Util::getStageStarNumber(difficulty, getStage()));
    setEnableByStage();
    return true;
}

// Derives the anchor points from the button's size, so it has to run after Button::init and before
// any part is placed.
void StageIcon::setWidgetsPosition()
{
    m_centre = getContentSize().center();
    m_top = {m_centre.x, getContentSize().height};
    m_highlight = m_centre + Vec2(0, 4);
}

void StageIcon::createIcon(int stars)
{
    setWidgetsPosition();
    // Stages count from 1 and table rows from 0, so stage 1 reads row 0.
    const auto row = static_cast<std::size_t>(getStage() - 1);

    const UnitKind leader = Chapter::MISSION_ENEMY[row].front();
    addPicture(CardView::getHeadResource(leader.camp, leader.index), m_centre, Z_HEAD)->setScale(0.6f);
    // Every fifth stage gets the other frame: 5 and 10 do, while 7 leaves a remainder of 2 and
    // gets the circle.
    const bool boss = getStage() % STAGES_PER_BOSS == 0;
    addPicture(boss ? "stage_icon_hard.png" : "stage_icon_circle.png", m_centre + Vec2(-1, -1), Z_FRAME);
    m_ptrLock = addPicture("stage_icon_lock.png", m_centre + Vec2(-1, 3), Z_HEAD);

    Label* name = Screen::createLabel(Chapter::MISSION_NAME[row].first, 18, NAME_COLOR);
    name->setMaxLineWidth(200);
    name->setPosition(m_top + Vec2(0, -89));
    addChild(name, Z_CAPTION);
    // Fills the places from the left: two stars stand at x 23 and 49. There are three places, so a
    // higher count adds no more.
    for (const Vec2 position : STAR_POSITIONS | std::views::take(stars))
        addPicture("card_star.png", position, Z_CAPTION);

    m_ptrPressedTip = addPicture("stage_icon_pressed.png", m_highlight + Vec2(-1, -6), Z_PRESSED_TIP);
    m_ptrPressedTip->setVisible(false);
    m_ptrSelectedTip = addPicture("stage_icon_selected.png", m_highlight + Vec2(-1, -5), Z_SELECTED_TIP);
    m_ptrSelectedTip->setVisible(false);
}

// The picture becomes a child of the icon; the returned pointer lets the caller scale it or keep
// it for later.
Sprite* StageIcon::addPicture(std::string_view frame, Vec2 position, int z)
{
    Sprite* picture = Sprite::create(frame);
    picture->setPosition(position);
    addChild(picture, z);
    return picture;
}

// The frontier stage itself is open: with it at 7, stage 7 can be played and 8 is locked. Each
// difficulty has its own frontier.
bool StageIcon::isLocked() const
{
    return getStage() > Player::getInstance()->getFrontier(m_eDifficulty);
}

void StageIcon::setEnableByStage()
{
    m_ptrLock->setVisible(isLocked());
}

void StageIcon::showIconSelectedTip()
{
    m_ptrSelectedTip->setVisible(true);
    // Hiding the tip doesn't stop its blinking, so without this a stage chosen again would run two
    // fades at once.
    m_ptrSelectedTip->stopAllActions();
    m_ptrSelectedTip->runAction(act::repeatForever(act::sequence({act::fadeOut(0.5f), act::fadeIn(0.5f)})));
}

void StageIcon::hideIconSelectedTip()
{
    m_ptrSelectedTip->setVisible(false);
}

void StageIcon::setPressedTipVisible(bool visible)
{
    m_ptrPressedTip->setVisible(visible);
}

void StageIcon::stageButtonTouchEvent(Ref* sender, TouchEventType type)
{
    // Moved leaves the tip as it is; every other event but Began hides it, so it doesn't stay lit
    // after the touch.
    if (type != TouchEventType::Moved)
        setPressedTipVisible(type == TouchEventType::Began);
    if (Screen::isTap(sender, type))
        handleButtonEnded();
    if (type == TouchEventType::Ended)
        BagLayer::s_bNeedRefresh = true;
}

// A locked stage ignores the tap. Otherwise the shared chapter and mission are set before the
// preparing screen opens, and the map then remembers the stage and moves its mark here.
void StageIcon::handleButtonEnded()
{
    if (isLocked())
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    Chapter::s_nCurChapter = m_nChapter;
    Chapter::s_nCurMission = m_nMission;
    MainMenuScene::s_ptrMainMenu->showBattlePreparingLayer(BattlePreparingType::Story);
    m_ptrMap->selectStageIcon(this);
}

} // namespace vexmoor
