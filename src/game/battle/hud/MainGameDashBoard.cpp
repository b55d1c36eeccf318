/*
 * Keeps the battle display in step with the game: each update copies the mine, the clock, the card
 * covers and the skill's tint from the game's state to the widgets, while the button handlers pass
 * clicks on to MainGame. The first update in the Fighting state slides the panels in, and the
 * buttons appear when they arrive. Until then the cards' touch areas are measured again on each
 * update. Slides and the delayed stop of the main loop carry different tags, so that one can be
 * called off without the other.
 */
#include "game/battle/hud/MainGameDashBoard.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/LoadingBar.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/hud/UnitRadar.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

enum ActionTag { SLIDE_TAG = 1, PENDING_PAUSE_TAG };
constexpr float CAMERA_TIME = 0.3f;

} // namespace

void MainGameDashBoard::onUpdate(float dt)
{
    updateMineNumber(static_cast<int>(MainGame::getInstance()->getMineNumber()));
    m_pUnitRadar->onUpdate(dt);
    updateCardCovers();
    if (shouldShowMoveAction())
        runShowAction();
    if (m_bTrackCardViews)
        initChosenCardRects(); // the touch areas travel with the cards
    updateClock();
    updateSkillTint();
}

// Numbers

void MainGameDashBoard::FortPanel::showHealth(int current, int maximum) const
{
    Screen::setNumber(hp, current);
    Screen::setNumber(maxHp, maximum);
    // The casts keep the fraction: 30 of 40 fills 75 percent, where whole-number division would
    // give 0. The maximum must not be 0.
    bar->setPercent(static_cast<float>(current) / static_cast<float>(maximum) * 100);
}

void MainGameDashBoard::updateMineNumber(int mine)
{
    Screen::setNumber(m_pMineLabel, mine);
}

void MainGameDashBoard::updateClock()
{
    // A count of 125 seconds gives 2 minutes and 5 seconds.
    const int elapsed = EnemyCreateManager::getInstance()->m_nBattleSeconds;
    m_nMinutes = elapsed / 60;
    m_nSeconds = elapsed % 60;
    Screen::setTwoDigits(m_pMinuteLabel, m_nMinutes);
    Screen::setTwoDigits(m_pSecondLabel, m_nSeconds);
}

// Cards

bool MainGameDashBoard::isMineEnough(Card* card) const
{
    return MainGame::getInstance()->getBattleLayer()->isMineEnough(card);
}

void MainGameDashBoard::updateCardCovers()
{
    for (CardView* view : m_vChosenCardViews) {
        view->showMineCost(view->m_pCard->m_ptrUnit->getMineCost());
        // A card is covered while it cools down or while the mine can't pay for it. The cover is
        // switched only when that answer changes, so showCardCanUseTip isn't started again on each
        // update.
        const bool covered = view->m_bCoolingDown || !isMineEnough(view->m_pCard);
        if (covered != view->isShowingCantUseTip())
            view->showCardCanUseTip(covered);
    }
}

int MainGameDashBoard::isChosenCardTouched(Vec2 point) const
{
    // Areas and card views are built in the same order, so the index found here also fits
    // m_vChosenCardViews. Where two areas overlap, the lower index wins.
    for (int index = 0; index < std::ssize(m_vChosenCardRects); ++index)
        if (m_vChosenCardRects[index].containsPoint(point))
            return index;
    return -1;
}

// The radar

void MainGameDashBoard::createRadarIcon(Unit* unit)
{
    m_pUnitRadar->addIcon(unit);
}

void MainGameDashBoard::showRadarLaneTip(int lane)
{
    m_pUnitRadar->showRadarLaneTip(lane);
}

void MainGameDashBoard::hideRadarLaneTip()
{
    m_pUnitRadar->hideRadarLaneTip();
}

void MainGameDashBoard::hideRadarIcons()
{
    m_pUnitRadar->hideRadarIconsWhenGameComplete();
}

// The skill

void MainGameDashBoard::setSkillImageBySkillType(Skill::SkillType type)
{
    m_pSkillImage->setVisible(type == Skill::SkillType::Fireball);
}

void MainGameDashBoard::updateSkillTint()
{
    const bool affordable = Player::getInstance()->getDiamond() >= Skill::getSkillNeedDiamond();
    m_pSkillImage->setColor(affordable ? Color::WHITE : Color::GREY);
}

void MainGameDashBoard::showSkillCdProgress(float seconds)
{
    // The overlay is made on the first cast and used again afterwards. As a child of the skill's
    // picture it is placed in the picture's own coordinates and moves with the bar.
    if (!m_pSkillCdProgress) {
        m_pSkillCdProgress = ProgressTimer::create(Sprite::create("skill_cd.png"));
        m_pSkillCdProgress->setReverseDirection(true);
        m_pSkillCdProgress->setPosition(m_pSkillImage->getContentSize().center());
        m_pSkillCdProgress->setScale(Screen::narrowScale());
        m_pSkillImage->addChild(m_pSkillCdProgress, 2);
    }
    m_pSkillCdProgress->setVisible(true);
    m_pSkillCdProgress->setPercentage(100);
    m_pSkillCdProgress->runAction(act::sequence({act::progressFromTo(seconds, 100, 0), act::hide()}));
}

void MainGameDashBoard::showDiamondsSpent()
{
    Screen::setNumber(m_pDiamondLabel, Player::getInstance()->getDiamond());
    m_pDiamondLabel->runAction(act::sequence({act::scaleTo(0.2f, 0.7f), act::scaleTo(0.2f, 0.6f)}));
    updateSkillTint();
}

// The opening

void MainGameDashBoard::showFightAnimation()
{
    m_pFightAnimation->setVisible(true);
    m_pFightAnimation->play("PVE");
    m_pFightAnimation->setSpeedScale(1.2f);
}

void MainGameDashBoard::hideFightAnimation()
{
    removeChild(m_pFightAnimation);
}

void MainGameDashBoard::frameEvent(Bone* /*bone*/, const std::string& name)
{
    if (name == "pve_begin_event")
        Util::playSound(Sounds::BATTLE_BEGIN);
}

// Sliding

bool MainGameDashBoard::shouldShowMoveAction() const
{
    return MainGame::getInstance()->getGameState() == MainGame::GameState::Fighting && !m_bPanelsShown;
}

/// Every slide heads for a fixed place, so one can be turned round halfway.
void MainGameDashBoard::slide(bool in)
{
    // The HUD's own action with this tag is the arrival step of runShowAction. Dropping it keeps
    // the buttons from appearing after a slide out has begun.
    stopActionByTag(SLIDE_TAG);
    for (const auto& [slider, shown, away] : m_vSliders) {
        slider->stopActionByTag(SLIDE_TAG);
        slider->runAction(act::moveTo(START_SCENE_ACTION_TIME, in ? shown : shown + away))->setTag(SLIDE_TAG);
    }
}

void MainGameDashBoard::runShowAction()
{
    // Set before the slide, or the next update would start it again. It is not cleared by
    // runHideAction, so onUpdate does not bring the panels back during a pause; that takes a call
    // of runShowAction.
    m_bPanelsShown = true;
    slide(true);
    // The touch areas are measured once more on arrival and then left alone, so they stay at the
    // cards' resting places even when the bar slides out later.
    const auto arrive = [this] {
        m_bTrackCardViews = false;
        initChosenCardRects();
        showButtons(true);
    };
    runAction(act::sequence({act::delay(START_SCENE_ACTION_TIME), act::call(arrive)}))->setTag(SLIDE_TAG);
}

void MainGameDashBoard::runHideAction()
{
    showButtons(false);
    slide(false);
}

// Buttons

void MainGameDashBoard::showButtons(bool visible)
{
    for (Node* part : std::initializer_list<Node*>{m_pPauseButton, m_pSpeedButton, m_pTimeBoard, m_pUnitRelation})
        part->setVisible(visible);
}

void MainGameDashBoard::hidePauseAndSpeedButtons()
{
    m_pPauseButton->setVisible(false);
    m_pSpeedButton->setVisible(false);
}

bool MainGameDashBoard::isPauseButtonVisible() const
{
    return m_pPauseButton->isVisible();
}

void MainGameDashBoard::showSpeed(bool autoFight)
{
    m_pSpeedButton->loadTextureNormal(autoFight ? "speed_up_button.png" : "speed_up_button_pressed.png");
}

void MainGameDashBoard::pauseClick()
{
    MainGame* game = MainGame::getInstance();
    if (game->getGameState() != MainGame::GameState::Fighting)
        return;
    game->showPauseLayer();
    runHideAction();
    // The main loop has to run until the slide is over, because a paused Director would freeze the
    // panels halfway. The tag of its own matters too: slide() stops what carries SLIDE_TAG, and
    // this must survive that.
    runAction(act::sequence({act::delay(START_SCENE_ACTION_TIME), act::call([] { Director::getInstance()->pause(); })}))
        ->setTag(PENDING_PAUSE_TAG);
}

void MainGameDashBoard::cancelPendingPause()
{
    // Needed when the game goes on within 0.4 s of the pause click; otherwise the stop would still
    // come, with the fight already running again.
    stopActionByTag(PENDING_PAUSE_TAG);
}

void MainGameDashBoard::buttonClicked(Ref* sender, TouchEventType type)
{
    MainGame* game = MainGame::getInstance();
    // The buttons stay on screen while the ending plays, which must run at its own pace and keep its view.
    if (type != TouchEventType::Ended || game->isGameComplete())
        return;
    if (sender == m_pPauseButton) {
        pauseClick();
    } else if (sender == m_pSpeedButton) {
        game->dismissAutoFightTip();
        // The reference flips the player's own setting, and does so before checkAutoFight is
        // called.
        bool& autoFight = Player::getInstance()->AutoFight;
        autoFight = !autoFight;
        game->checkAutoFight();
    } else {
        // What is left is taken for a castle button, and anything but the player's own moves the
        // camera to the enemy's. A further button bound to this handler needs its own branch
        // above.
        game->moveCameraToTheFort(sender == m_myFort.button, CAMERA_TIME);
    }
}

} // namespace vexmoor
