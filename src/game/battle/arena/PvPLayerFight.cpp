// The arena's turns, its end and its result.

#include "engine/actions/Actions.h"
#include "engine/scene/Director.h"
#include "engine/widgets/ImageView.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/result/GameCompleteLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/ui/Screen.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace vexmoor {

namespace {

constexpr float RESULT_DELAY = 2;

bool isLive(const Unit* unit)
{
    return unit && !unit->isDead();
}

bool anyLive(std::span<const RefPtr<Unit>> slots)
{
    return std::ranges::any_of(slots, isLive);
}

} // namespace

void PvPLayer::nextAttack()
{
    if (m_bPaused) {
        m_bTurnHeld = true;
        return;
    }
    // Ends within two rounds: both sides have a live unit, and whatever holds one is cleared by its lost turn.
    for (updateGameState(); !isGameCompleted(); m_bMyTurn = !m_bMyTurn) {
        int& index = m_bMyTurn ? m_nMyAttackIndex : m_nEnemyAttackIndex;
        index = (index + 1) % SLOT_COUNT;
        Unit* unit = (m_bMyTurn ? m_vMyUnits : m_vEnemyUnits)[index];
        if (isLive(unit) && !unit->isHeldInPvP()) {
            // The end check above has found a live defender, so a missing target is only a guard: nothing happens.
            Unit* target = getTarget(unit, index);
            if (!target)
                return;
            unit->attackUnitInPvP(target);
            m_bMyTurn = !m_bMyTurn;
            return;
        }
        if (unit)
            unit->endDebuff();
    }
}

Unit* PvPLayer::getTarget(const Unit* attacker, int slotIndex) const
{
    // Distances are taken as if the columns stood straight, so that the attacker's own row is the nearest.
    const auto straightened = [](const Unit* unit, int index) {
        return unit->getPosition() + Vec2(static_cast<float>(m_vPositionOffsetX[index] * unit->m_nDirection), 0);
    };
    const Formation& defenders = attacker->isEnemy() ? m_vMyUnits : m_vEnemyUnits;
    const int first = anyLive(std::span(defenders).first(ROW_COUNT)) ? 0 : ROW_COUNT;

    Unit* nearest = nullptr;
    float nearestDistance = 0;
    for (int index = first; index < first + ROW_COUNT; ++index) {
        if (!isLive(defenders[index]))
            continue;
        // Rounded, or the last bits of two equal distances would decide a tie.
        const float distance =
            std::round(straightened(attacker, slotIndex).distance(straightened(defenders[index], index)));
        if (!nearest || distance < nearestDistance) {
            nearest = defenders[index];
            nearestDistance = distance;
        }
    }
    return nearest;
}

void PvPLayer::debuffDamageForPVP()
{
    for (Unit* unit : m_vMyUnits)
        if (isLive(unit))
            unit->sufferDebuffInPvP();
}

void PvPLayer::updateGameState()
{
    // A paused fight is decided by the turn that the resume hands on.
    if (isGameCompleted() || m_bPaused)
        return;
    if (!anyLive(m_vEnemyUnits)) {
        Util::stopAllEffects();
        runAction(act::sequence({act::delay(0.1f), act::call([] { Util::playSound(Sounds::BATTLE_CHEER); })}));
        setGameState(GameState::Won);
        handleGameComplete();
    } else if (!anyLive(m_vMyUnits)) {
        setGameState(GameState::Lost);
        handleGameComplete();
    }
}

void PvPLayer::handleGameComplete()
{
    playUnitCelebrateAction();
    saveData();
    runAction(act::sequence({act::delay(RESULT_DELAY), act::call([this] { showGameCompleteLayer(); })}));
    setDirectorSpeed(1);
}

void PvPLayer::playUnitCelebrateAction()
{
    const bool won = m_eGameState == GameState::Won;
    for (Unit* unit : won ? m_vMyUnits : m_vEnemyUnits)
        if (isLive(unit)) // the fallen stay down
            unit->showVictory(0);
    // The losers are all dead, and death has cleared their bars and debuffs.
}

void PvPLayer::saveData()
{
    Player* player = Player::getInstance();
    const bool won = m_eGameState == GameState::Won;
    int& fights = won ? player->PvPTotalWinTimes : player->PvPTotalLoseTimes;
    fights = Util::addClamped(fights, 1);
    const int points = won ? s_CloudParam.PvPWinCounter : s_CloudParam.PvPLoseCounter;
    player->Score = Util::addClamped(player->Score, points);
    player->PvPWeeklyScore = Util::addClamped(player->PvPWeeklyScore, points);
}

void PvPLayer::hideAllWidgets()
{
    m_ptrRootWidget->setVisible(false);
    m_ptrMyHead->setVisible(false);
    m_ptrEnemyHead->setVisible(false);
    for (const Formation* formation : {&m_vMyUnits, &m_vEnemyUnits})
        for (Unit* unit : *formation)
            if (unit)
                unit->setVisible(false);
    hideFightAnimation();
}

void PvPLayer::showGreyLayer()
{
    Util::showGrayLayer(this, Z_RESULT_SHADE, true, true)->setOpacity(128);
}

void PvPLayer::showGameCompleteLayer()
{
    using Result = GameCompleteLayer::GameCompleteType;
    const bool won = m_eGameState == GameState::Won;
    hideAllWidgets();
    m_ptrGameCompleteLayer = GameCompleteLayer::create(won ? Result::ArenaWin : Result::ArenaLoss);
    const Vec2 middle(SIZE.width / 2, visibleSize().height / 2);
    m_ptrGameCompleteLayer->setPosition(middle - m_ptrGameCompleteLayer->getContentSize().center());
    addChild(m_ptrGameCompleteLayer, Z_DIALOG);
    m_ptrGameCompleteLayer->showPopAction(1);
    showGreyLayer();

    std::vector<Card*> cards;
    for (const Unit* unit : m_vMyUnits)
        if (unit && unit->m_ptrCard)
            cards.push_back(unit->m_ptrCard);
    sendPvPResult(cards, won ? PVP_WIN : PVP_LOSE, std::bind_front(&PvPLayer::sendPvPResultCallback, this), this);
}

void PvPLayer::sendPvPResultCallback(bool success, void*)
{
    if (!success)
        Screen::toast(this, Z_TOAST, ToastLayer::CONNECT_TO_NET_FAILED);
}

} // namespace vexmoor
