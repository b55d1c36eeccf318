/*
 * Runs a battle from moment to moment. One scheduled tick feeds the enemy creation manager, while
 * the per-frame update moves the field and the dashboard, settles the result and lets the
 * auto-fight spend the mine. That update does nothing unless the state is Fighting, so pausing and
 * finishing work by changing the state. Kill rewards, the fort warning and the shake hang on the
 * battle layer or on this one as short action sequences. The speed set here belongs to the whole
 * director, so leaving a battle has to put it back.
 */
#include "game/battle/MainGame.h"

#include "engine/actions/Actions.h"
#include "engine/audio/Audio.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/EnemyDroppedReward.h"
#include "game/battle/field/Lane.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/battle/hud/PauseLayer.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

// The key under which the tick is scheduled; stopLoops() must use the same one to cancel it.
constexpr const char* DIRECTOR_TICK = "comingEnemyCheck";
/// On the battlefield, above everything that stands on it.
constexpr int Z_REWARD = 641;
// How many ordinary enemies a boss counts for when the auto-fight weighs a lane: a boss and one
// soldier make a threat of 4.
constexpr int BOSS_THREAT = 3;
constexpr float WARNING_SOUND_PAUSE = 3;

} // namespace

void MainGame::startLoops()
{
    schedule(DIRECTOR_TICK, 1, [this](float dt) { comingEnemyCheck(dt); });
    scheduleUpdate();
}

void MainGame::stopLoops()
{
    unschedule(DIRECTOR_TICK);
    unscheduleUpdate();
}

void MainGame::comingEnemyCheck(float dt)
{
    EnemyCreateManager::getInstance()->onUpdate(dt);
}

// The order matters: the field moves first, then the forts are checked, so a fort that falls in
// this frame ends the battle in this frame and the auto-fight deploys nothing more.
void MainGame::update(float dt)
{
    if (m_eGameState != GameState::Fighting)
        return;
    m_pBattleLayer->onUpdate(dt);
    m_pDashBoard->onUpdate(dt);
    checkGameState();
    if (isGameComplete())
        handleGameComplete();
    else
        autoFighting();

    // The touch state is Card only after pickUpCard() has accepted a card and stored its index, so
    // m_nSelectedCard can be used here without a check.
    if (m_eTouchState == TouchState::Card)
        m_pBattleLayer->showLaneUnitNumberTip(m_nSelectedLane, static_cast<float>(getCardCost(m_nSelectedCard)),
                                              m_nCreateUnitNum);
    updateDroppedRewards();
    if (isEndlessTrial())
        updateEnemyCardLevel();
    showMyFortBeAttackedWarnning();
    // A resting finger sends no move events, so the count is worked out again each frame from the
    // last drag position. It comes after the tip above, which the count depends on.
    if (m_bDragging)
        m_nCreateUnitNum = m_pBattleLayer->getCreateUnitNum(m_posDrag, getCardCost(m_nSelectedCard));
    updateTutorial();
}

void MainGame::checkGameState()
{
    // When both fall at once, the player has won.
    if (getFort(Fort::FortType::Enemy)->isDestroyed())
        setGameState(GameState::Won);
    else if (getFort(Fort::FortType::Mine)->isDestroyed())
        setGameState(GameState::Lost);
}

// Polled each frame of an endless trial. Comparing first means setLvAndStars() runs just for the
// cards whose level or stars have changed.
void MainGame::updateEnemyCardLevel()
{
    const int level = Card::getEnemyLevel(false), stars = Card::getEnemyStars(false);
    for (Card* card : m_vEnemyCards)
        if (card->m_nLevel != level || card->m_nStars != stars)
            card->setLvAndStars(level, stars);
}

void MainGame::updateTutorial()
{
    // The drag hint waits until the first card can be paid for, as the player could not follow it
    // before then.
    if (Tutorial::isAt(Tutorial::DRAG_CARD) && !m_bStep7TipShown && !m_vChosenCards.empty() &&
        m_pBattleLayer->isMineEnough(m_vChosenCards.front()))
        showTutorialInMainGame();
    if (Tutorial::s_tutorialStep <= Tutorial::DRAG_CARD)
        m_pDashBoard->hidePauseAndSpeedButtons();
}

// Speed and auto-fight

void MainGame::setDirectorSpeed(float timeScale)
{
    // The time scale is shared by everything the director schedules, not just by this battle.
    Director::getInstance()->getScheduler()->setTimeScale(timeScale);
}

// Auto-fight and fast speed are one setting: switching the flag changes both, and the dashboard
// shows the result.
void MainGame::checkAutoFight()
{
    const bool autoFight = Player::getInstance()->AutoFight;
    setDirectorSpeed(autoFight ? m_fFastSpeed : m_fNormalSpeed);
    m_pDashBoard->showSpeed(autoFight);
}

// Tries the cards in hand order and picks a lane afresh for each one, so units deployed by an
// earlier card can already count in the choice. The cooldown that deploy() starts keeps a card
// from being played again in the next frame.
void MainGame::autoFighting()
{
    if (!Player::getInstance()->AutoFight)
        return;
    for (int index = 0; index < std::ssize(m_vChosenCards); ++index) {
        const int cost = getCardCost(index);
        // One mine more than the price is required: a card that costs 3 waits at 3.9 and is played
        // at 4.
        if (getMineNumber() < static_cast<float>(cost + 1) || m_vChosenCards[index]->m_bCoolingDown)
            continue;
        const int lane = getAutoLaneIndex();
        deploy(index, lane, m_pBattleLayer->m_mine.countAffordable(cost, MOST_UNITS_AT_ONCE));
    }
}

// Finds the lane that needs help most. The first lane with enemies and no defender wins at once,
// even over a lane with a larger deficit. Otherwise the lowest balance of own units minus threat
// is taken: two units against a boss and a soldier give 2 - 4 = -2, which beats two units against
// three soldiers at -1. If no lane is outnumbered, the choice is random.
int MainGame::getAutoLaneIndex() const
{
    int neediest = NONE, worstBalance = 0;
    for (const Lane* lane : getLanes()) {
        int threat = 0;
        for (const Unit* enemy : lane->m_lEnemyUnits)
            threat += enemy->m_bBoss ? BOSS_THREAT : 1;
        const int own = static_cast<int>(lane->m_lMyUnits.size());
        if (threat > 0 && own == 0)
            return lane->m_nIndex;
        // Starting from 0 with a strict comparison leaves out balanced lanes, and a tie stays with
        // the lane found first.
        if (own - threat < worstBalance) {
            worstBalance = own - threat;
            neediest = lane->m_nIndex;
        }
    }
    return neediest != NONE ? neediest : Util::random(0, static_cast<int>(getLanes().size()) - 1);
}

// Rewards for kills

void MainGame::getMineWhenKillEnemy(Vec2 position)
{
    constexpr float RISE_TIME = 0.9f;
    auto* icon = Sprite::create("mine_icon.png");
    icon->setPosition(position + Vec2{0, 40});
    m_pBattleLayer->addChild(icon, Z_REWARD);
    // The mine is credited when the icon has finished rising and fading, not at the moment of the
    // kill.
    icon->runAction(act::sequence({
        act::spawn({act::moveBy(RISE_TIME, {0, 40}), act::fadeOut(RISE_TIME)}),
        act::call([field = m_pBattleLayer] {
            // Grows by one for every 30 stages, up to 8: stage 45 gives 45 / 30 + 4 = 5, and from
            // stage 120 on it stays at 8.
            field->m_mine.add(static_cast<float>(std::min(8, Chapter::getCurStage() / 30 + 4)));
        }),
        act::removeSelf(),
    }));
}

// About one kill in five leaves a reward, a coin or a diamond with equal chance. The reward is put
// on the field to be drawn and in m_lDroppedRewards to be found by updateDroppedRewards().
void MainGame::getRewardWhenKillEnemy(Vec2 position)
{
    using enum EnemyDroppedReward::RewardType;
    if (Util::random(0, 100) < 80)
        return;
    auto* reward = EnemyDroppedReward::create(Util::random(0, 1) == 0 ? Coin : Diamond);
    m_pBattleLayer->addChild(reward, Z_REWARD);
    m_pBattleLayer->m_lDroppedRewards.emplace_back(reward);
    reward->drop(position + Vec2{0, 40});
}

void MainGame::updateDroppedRewards()
{
    auto& rewards = m_pBattleLayer->m_lDroppedRewards;
    Util::removeUnusedItem(
        rewards, [](const EnemyDroppedReward* reward) { return reward->m_eState == EnemyDroppedReward::State::Gone; });
    // Own units pick up what they stand on. The search does not stop at the first hit, so
    // collect() may be called several times for one reward, in this frame and in later ones, until
    // its state is Gone.
    for (EnemyDroppedReward* reward : rewards)
        for (const Lane* lane : getLanes())
            for (const Unit* unit : lane->m_lMyUnits)
                if (reward->getRect().containsPoint(unit->getPosition()))
                    reward->collect();
}

// Warnings and the shake

void MainGame::showMyFortBeAttackedWarnning()
{
    if (isGameComplete())
        return;
    if (!getFort(Fort::FortType::Mine)->m_bUnderAttack) {
        hideMyFortBeAttackedWarnning();
        return;
    }
    // The field's X runs from 0 down to a negative limit, so the warning appears just when the
    // player has scrolled past the threshold.
    if (m_bFortWarningShown || m_pBattleLayer->getPositionX() >= static_cast<float>(m_nFortWarningScrollX))
        return;

    // The sound has its own lock because the warning can hide and return quickly as the player
    // scrolls; the alarm still sounds at most once in each pause.
    if (!m_bWarningSoundLock) {
        m_bWarningSoundLock = true;
        Util::playSound(Sounds::ATTACK_NOTIFICATION);
        runAction(act::sequence({act::delay(WARNING_SOUND_PAUSE), act::call([this] { m_bWarningSoundLock = false; })}));
    }
    // Made on first use and then kept hidden between warnings.
    if (!m_pFortWarning) {
        m_pFortWarning = Sprite::create("fort_be_attacted_warning.png");
        m_pFortWarning->setPosition(m_pFortWarning->getContentSize().width / 2, 320);
        addChild(m_pFortWarning, Z_WARNING);
    }
    m_bFortWarningShown = true;
    // Hiding leaves the scale at 0.5, so it is put back before the pulse starts.
    m_pFortWarning->setScale(1);
    m_pFortWarning->setVisible(true);
    m_pFortWarning->runAction(act::repeatForever(act::sequence({act::scaleTo(0.5f, 1.1f), act::scaleTo(0.5f, 0.9f)})));
}

// The flag is set after the sprite exists, so testing it also guards the pointer. Callers may
// therefore hide a warning that is not shown. Stopping the endless pulse matters: the next show
// would otherwise add a second one to it.
void MainGame::hideMyFortBeAttackedWarnning()
{
    if (!std::exchange(m_bFortWarningShown, false))
        return;
    m_pFortWarning->setVisible(false);
    m_pFortWarning->stopAllActions();
    m_pFortWarning->setScale(0.5f);
}

void MainGame::showBossComingWarning()
{
    auto* warning = Sprite::create("boss_coming_tip.png");
    warning->setPosition(visibleSize().center());
    warning->setScale(2);
    addChild(warning, Z_WARNING);
    warning->runAction(act::sequence({act::easeBackIn(act::scaleTo(0.5f, 1)), act::delay(1), act::removeSelf()}));
}

void MainGame::shakeWorld()
{
    constexpr int JOLTS = 6;
    std::vector<Action*> steps;
    for (int i = 0; i < JOLTS; ++i) {
        const float seconds = i == 0 ? 0.1f : 0.07f - 0.007f * static_cast<float>(i);
        const Vec2 jolt{0, static_cast<float>(i - 12)};
        steps.push_back(act::moveBy(seconds, jolt));
        steps.push_back(act::moveBy(seconds, -jolt));
    }
    // Ends on exactly 0, whatever the relative moves have added up to. X is left alone because it
    // belongs to scrolling.
    steps.push_back(act::call([this] { m_pBattleLayer->setPositionY(0); }));
    m_pBattleLayer->runAction(act::sequence(steps));
}

// Pausing and leaving

void MainGame::hideElements()
{
    // A drag does not outlive the pause: the picture is put away and nothing is deployed.
    endDrag();
    hideMyFortBeAttackedWarnning();
}

void MainGame::showPauseLayer()
{
    // Keeps a decided battle from being turned back into a paused one, and makes a second call do
    // nothing.
    if (m_eGameState != GameState::Fighting)
        return;
    setGameState(GameState::Paused);
    m_pPauseLayer->setVisible(true);
    Audio::pauseBackgroundMusic();
    hideElements();
}

// Sets the state to Fighting without looking at the old one, so it must be called just for a
// paused battle. A pause still waiting in the dashboard is dropped first, or it could strike after
// the return.
void MainGame::resume()
{
    m_pDashBoard->cancelPendingPause();
    setGameState(GameState::Fighting);
    m_pDashBoard->runShowAction();
    Audio::resumeBackgroundMusic();
}

void MainGame::stopUpdate()
{
    m_pDashBoard->cancelPendingPause();
    // The loops stop before the units are released, since a later update() would walk through
    // lanes whose units are gone.
    stopLoops();
    releaseUnits();
    setDirectorSpeed(1); // or the menus would run at battle speed
}

} // namespace vexmoor
