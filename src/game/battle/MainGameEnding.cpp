/*
 * Stages the end of a battle once its state is Won or Lost. handleGameComplete() runs a single
 * time: it slows the game to normal speed, turns the camera to the fallen castle and queues the
 * rest as timed actions on this layer. The units celebrate after 0.3 seconds and the result screen
 * opens after 3. Fireworks keep launching one another until clearFirework() switches them off.
 */
#include "game/battle/MainGame.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/ParticleSystem.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/EnemyDroppedReward.h"
#include "game/battle/field/Lane.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/battle/units/Projectile.h"
#include "game/data/Player.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

// Paired by index with FIREWORK_Y; the spot is picked from this array's size, so both must have
// the same length.
constexpr std::array FIREWORK_X{200, 500, 720};
constexpr std::array FIREWORK_Y{400, 500, 400};
constexpr float CELEBRATION_DELAY = 0.3f;
constexpr float RESULT_DELAY = 3;

// Yields whole numbers only; callers scale the result when they need fractions.
float randomFloat(int lo, int hi)
{
    return static_cast<float>(Util::random(lo, hi));
}

template <class Nodes>
void hideAll(const Nodes& nodes)
{
    for (const auto& node : nodes)
        node->setVisible(false);
}

} // namespace

void MainGame::handleGameComplete()
{
    // A second call would repeat the sounds and open another result screen.
    if (std::exchange(m_bCompleteHandled, true))
        return;
    Util::stopAllEffects();
    setDirectorSpeed(1);
    // A loss shows the player's own castle, a win the enemy's, so the game state must be set
    // before this function is called.
    moveCameraToTheFort(isFailed(), 0.3f);
    m_pBattleLayer->showFortBoom();

    runAction(act::sequence({act::delay(0.1f), act::call([] { Util::playSound(Sounds::FORT_BLAST); })}));
    if (isSuccess()) {
        runAction(act::sequence({act::delay(0.2f), act::call([] { Util::playSound(Sounds::BATTLE_CHEER); })}));
        playFireworks();
    }
    hideElements();
    m_pDashBoard->hideRadarIcons();
    showUnitCelebrateAction();
    showGameCompleteLayer();

    stopLoops();
    for (const Lane* lane : getLanes())
        hideAll(lane->m_lProjectiles);
}

void MainGame::moveCameraToTheFort(bool ownCastle, float seconds)
{
    // Moves add up, so one that is under way must go; and a move along x alone leaves a running shake as it is.
    m_pBattleLayer->stopActionByTag(CAMERA_ACTION_TAG);
    // The move is relative: with the field at -300 and the farthest scroll at -500, the enemy
    // castle needs -200 and the player's own +300.
    const float target = ownCastle ? 0 : getFarthestScroll();
    m_pBattleLayer->runAction(act::moveBy(seconds, {target - m_pBattleLayer->getPositionX(), 0}))
        ->setTag(CAMERA_ACTION_TAG);
}

void MainGame::playFireworks()
{
    // Also ends the chain: each burst queues the next one 0.1 to 0.7 seconds later, and a call
    // still queued when the flag goes off returns here.
    if (!m_bFireworksOn)
        return;
    const float red = randomFloat(128, 255), green = randomFloat(0, 255), blue = randomFloat(0, 255);
    auto* firework = ParticleSystem::create("Game/skill_effect/celebration.plist");
    firework->setStartColor(red / 255, green / 255, blue / 255, 1);
    firework->setAutoRemoveOnFinish(true);
    addChild(firework, Z_FIREWORK, m_nNextFireworkTag++);

    // Goes round the three spots in turn. The first burst lands around (200, 400), with x from 50
    // to 350 and y from 300 to 500.
    const std::size_t spot = m_nFireworkCount++ % FIREWORK_X.size();
    const float x = randomFloat(FIREWORK_X[spot] - 150, FIREWORK_X[spot] + 150);
    const float y = randomFloat(FIREWORK_Y[spot] - 100, FIREWORK_Y[spot] + 100);
    firework->setPosition(x, y);
    runAction(act::sequence({act::delay(randomFloat(-3, 3) / 10 + 0.4f), act::call([this] { playFireworks(); })}));
}

void MainGame::clearFirework()
{
    // Switched off before the removal, so that no queued call adds a new burst afterwards.
    m_bFireworksOn = false;
    for (int tag = FIRST_FIREWORK_TAG; tag < m_nNextFireworkTag; ++tag)
        removeChildByTag(tag);
}

void MainGame::showUnitCelebrateAction()
{
    const auto celebrate = [this] {
        for (const Lane* lane : getLanes()) {
            // Copies, not references: they keep the units alive and the loops valid even if a
            // lane's own lists change meanwhile.
            const UnitList mine = lane->m_lMyUnits, theirs = lane->m_lEnemyUnits;
            action4Result(isSuccess() ? mine : theirs, isSuccess() ? theirs : mine);
        }
    };
    runAction(act::sequence({act::delay(CELEBRATION_DELAY), act::call(celebrate)}));
}

void MainGame::action4Result(const UnitList& winners, const UnitList& losers)
{
    // A blow that was in mid-swing may have landed since the lanes last removed their dead.
    for (Unit* unit : winners)
        if (!unit->isDead())
            unit->showVictory(randomFloat(0, 2) * 0.2f);
    for (Unit* unit : losers)
        unit->showDefeat();
}

GameCompleteLayer::GameCompleteType MainGame::getGameCompleteLayerType() const
{
    using enum GameCompleteLayer::GameCompleteType;
    if (!isTrial())
        return isSuccess() ? StoryWin : StoryLoss;
    if (isTypedTrial())
        return isSuccess() ? TrialWin : TrialLoss;
    // An endless trial is judged by time alone, and a tie is a loss: with a best of 120, 121
    // seconds win and 120 do not. The clock and the old best must both be untouched until this has
    // run.
    const int survived = EnemyCreateManager::getInstance()->m_nBattleSeconds;
    return survived > Player::getInstance()->NoEndTrialBestTime ? TrialWin : TrialLoss;
}

void MainGame::showGameCompleteLayer()
{
    // The result type is worked out when the delay ends, not when the battle does.
    const auto open = [this] {
        m_pResultLayer = GameCompleteLayer::create(getGameCompleteLayerType());
        showGreyLayer();
        addCentred(m_pResultLayer, Z_RESULT);
        m_pResultLayer->showPopAction(1);
        hideAllWidgets();
    };
    runAction(act::sequence({act::delay(RESULT_DELAY), act::call(open)}));
}

void MainGame::showGreyLayer()
{
    Util::showGrayLayer(this, Z_BACKDROP, true, true)->setOpacity(BACKDROP_OPACITY);
}

// Hides without removing, so the lanes' lists stay as they were.
void MainGame::hideAllWidgets()
{
    m_pDashBoard->setVisible(false);
    for (const Lane* lane : getLanes()) {
        hideAll(lane->m_lMyUnits);
        hideAll(lane->m_lEnemyUnits);
    }
    hideAll(m_pBattleLayer->m_lDroppedRewards);
}

} // namespace vexmoor
