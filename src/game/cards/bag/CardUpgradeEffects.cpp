// What moves on the upgrade screen: the blinking preview, the experience bar and counter, and the fodder's flight.

#include "game/cards/bag/CardUpgradeLayer.h"

#include "engine/actions/Actions.h"
#include "engine/widgets/TextAtlas.h"
#include "game/battle/units/Unit.h"
#include "game/cards/CardScreens.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/ui/Screen.h"

#include <algorithm>

namespace vexmoor {
namespace {

constexpr float SHORTEST_TICK = 0.05f, SHORTEST_LAST_FILL = 0.5f;
/// The height of the unit's chest, in the middle of the screen.
constexpr float ABSORB_HEIGHT = 420;

float experienceShare(const Card& card)
{
    // Both numbers are converted before the division, since whole numbers would give 0 for any
    // unfinished level: 150 of 200 gives 0.75. The cap keeps the bar inside its frame when the
    // points exceed the need.
    return std::min(1.0f, static_cast<float>(card.m_nExp) / static_cast<float>(card.getNextLevelExp()));
}

} // namespace

// Must be called after each change of fodder. It shows the preview only when the fodder is enough
// for at least one level; less than that leaves the screen without green numbers.
void CardUpgradeLayer::setUpgradePreview()
{
    const CardRange fodder = getFodder();
    const bool gainsLevel = !fodder.empty() && !target->isMaxLevel() && target->canCardUpgrade(fodder);
    if (gainsLevel) {
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const auto property = static_cast<UnitProperty>(i);
            const int now = target->m_ptrUnit->getCurrentPropertyByName(property);
            // The card returns the value it would reach, while the row shows the gain: from 120 to
            // 135 it shows 15.
            Screen::setNumber(rows[i].increase, target->previewUpgradeEffect(fodder, property) - now);
        }
        Screen::setNumber(previewLevelLabel, target->previewUpgradeEffectLv(fodder));
    }
    showUpgradePreview(gainsLevel);
}

// Stops the running blinks before starting new ones, so repeated calls do not stack them and the
// two level numbers start their turns together.
void CardUpgradeLayer::showUpgradePreview(bool show)
{
    const auto blink = [show](Node* node, float rest) {
        node->stopAllActions();
        node->setVisible(show);
        if (show)
            node->runAction(CardScreens::previewBlink(rest));
    };
    for (const PropertyRow& row : rows) {
        blink(row.increase, 0);
        blink(row.plus, 0);
    }

    // The new level and the present one take turns in the same place.
    constexpr float TURN = 2;
    blink(previewLevelLabel, TURN);
    levelLabel->stopAllActions();
    // The preview has the first turn, so the present level starts out invisible. Without a preview
    // it must be fully visible again, wherever its fading was stopped.
    levelLabel->setOpacity(show ? 0 : 255);
    if (show)
        levelLabel->runAction(act::repeatForever(
            act::sequence({act::delay(TURN), act::fadeIn(1), act::delay(0.5f), act::fadeOut(0.5f)})));
}

// Cuts short a running experience animation and jumps to the card's real values. It also ends the
// blinking of the level, so a preview still wanted has to be set again.
void CardUpgradeLayer::stopUpgradeActionsAndRefreshProperties()
{
    for (Node* node : std::initializer_list<Node*>{levelLabel, currentExpLabel, nextExpLabel, expBar})
        node->stopAllActions();
    expBar->setScaleX(experienceShare(*target));
    Screen::setNumber(levelLabel, target->m_nLevel);
    Screen::setNumber(currentExpLabel, target->m_nExp);
    Screen::setNumber(nextExpLabel, target->getNextLevelExp());
}

// Runs after the card has changed, so the state before comes in as arguments. Going from level 5
// to 7, the bar fills twice, showing 6 and then 7 as it empties, and then fills to the present
// share.
void CardUpgradeLayer::runCardExpAction(int levels, int oldExp, int oldNeed, int used)
{
    const float share = experienceShare(*target);
    if (levels == 0) {
        expBar->runAction(act::scaleTo(EXP_ONCE_TIME, share, 1));
        currentExpLabel->runAction(countExperience(oldExp, used, EXP_ONCE_TIME));
        return;
    }

    // The counter gets one entry for each filling of the bar, with the same duration, so the two
    // sequences stay in step although they run on different nodes.
    std::vector<Action*> bar, counter{countExperience(oldExp, oldNeed - oldExp, EXP_ONCE_TIME)};
    for (int level = target->m_nLevel - levels + 1; level <= target->m_nLevel; ++level) {
        bar.push_back(act::scaleTo(EXP_ONCE_TIME, 1, 1));
        bar.push_back(act::call([this, level] {
            expBar->setScaleX(0);
            Screen::setNumber(levelLabel, level);
            Screen::setNumber(nextExpLabel, Card::getNextLevelExp(level));
        }));
        if (level < target->m_nLevel)
            counter.push_back(countExperience(0, Card::getNextLevelExp(level), EXP_ONCE_TIME));
    }
    // The share also serves as the time in seconds: 0.8 of a bar takes 0.8 seconds, while 0.1 is
    // stretched to 0.5 so that it can be seen.
    const float lastFill = std::max(SHORTEST_LAST_FILL, share);
    bar.push_back(act::scaleTo(lastFill, share, 1));
    counter.push_back(countExperience(0, target->m_nExp, lastFill));
    expBar->runAction(act::sequence(bar));
    currentExpLabel->runAction(act::sequence(counter));
}

/// Counts up in whole points, and ends on the exact sum whatever was lost to rounding.
Action* CardUpgradeLayer::countExperience(int from, int amount, float seconds)
{
    const int mostTicks = static_cast<int>(seconds / SHORTEST_TICK);
    // Having no more ticks than points keeps the step at 1 or above. In one second there is room
    // for 20 ticks: 7 points take 7 steps of 1, while 50 take 20 steps of 2 to reach 40, and the
    // last call sets 50. With nothing to add, the tick count stays above zero for the division.
    const int ticks = amount > 0 ? std::min(amount, mostTicks) : mostTicks;
    // `shownExp` is shared by all counts, so they must run one after another. Each sets its own
    // start when its turn comes, not when it is created.
    Action* tick = act::call([this, step = amount / ticks] { Screen::setNumber(currentExpLabel, shownExp += step); });
    return act::sequence({act::call([this, from] { shownExp = from; }),
                          act::repeat(act::sequence({act::delay(seconds / static_cast<float>(ticks)), tick}), ticks),
                          act::call([this, end = from + amount] { Screen::setNumber(currentExpLabel, end); })});
}

void CardUpgradeLayer::runCardAbsorbAction()
{
    // The pictures hang in different slots, each with its own coordinates, so the common goal goes
    // through world space and is converted for each one.
    const Vec2 chest = convertToWorldSpace({getContentSize().width / 2, ABSORB_HEIGHT});
    for (float wait = 0; CardView * view : fodderViews) {
        CardScreens::absorb(view, wait, view->getParent()->convertToNodeSpace(chest));
        wait += ABSORB_DELAY_TIME;
    }
}

void CardUpgradeLayer::runPropertyActions()
{
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const auto& [number, increase, plus, restScale] = rows[i];
        Screen::setNumber(number, target->m_ptrUnit->getCurrentPropertyByName(static_cast<UnitProperty>(i)));
        number->stopAllActions();
        // The rows swell one after another, 0.3 seconds apart. Both scales are taken from the
        // stored resting scale, so a movement that was cut short does not change the size the
        // number returns to.
        number->runAction(
            act::sequence({act::delay(0.3f * static_cast<float>(i)), act::scaleTo(0.15f, 1.4f * restScale),
                           act::delay(0.3f), act::scaleTo(0.1f, restScale)}));
    }
}

} // namespace vexmoor
