// The gain of experience on the result screen.

#include "game/data/CardView.h"

#include "engine/actions/Actions.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "game/data/Card.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int Z_EFFECT = 6;
constexpr float SECONDS_PER_BAR = 2;
constexpr float LEVEL_UP_EFFECT_SCALE = 1.2f;
constexpr int LIGHT_FRAMES = 8;

/// Moves the bar between two shares of its length, always at the same speed.
Action* fillBar(float from, float to)
{
    // Going from 0.25 to 0.75 takes 2 * 0.5 = 1 second and moves the bar from 25 to 75 percent.
    // `to` must not be below `from`, or the time would be negative.
    return act::progressFromTo(SECONDS_PER_BAR * (to - from), from * 100, to * 100);
}

} // namespace

float CardView::getExpShare() const
{
    // The min keeps the bar at full length when the card holds more than its next level needs.
    return std::min(1.0f, static_cast<float>(m_pCard->m_nExp) / static_cast<float>(m_pCard->getNextLevelExp()));
}

void CardView::updateXP(float gained)
{
    if (m_pCard->isMaxLevel()) {
        m_pXpLabel->setString("0");
        floatAway(Screen::createLabel(L"已满级", 20, Color::GREY));
        return;
    }

    m_pXpLabel->setString(Util::TtoS(gained));
    // Has to be read before updateExp, which changes the card at once; the animation only replays
    // the gain afterwards.
    float share = getExpShare();
    // The gain is limited to what the card can still take up to its level cap, though the label
    // shows the full amount.
    const int levels =
        m_pCard->updateExp(static_cast<int>(std::min(gained, static_cast<float>(m_pCard->getMaxExpNeed2MaxLv()))));

    std::vector<Action*> steps;
    if (levels > 0)
        steps.push_back(act::delay(0.2f));
    // The bar fills once for each level, the first time from the old share and then from 0, as the
    // exchange resets `share`. From 0.5 through two levels to 0.2 the fills take 1, 2 and 0.4
    // seconds.
    for (int level = 0; level < levels; ++level) {
        steps.push_back(fillBar(std::exchange(share, 0), 1));
        steps.push_back(act::call([this] {
            m_pXpBar->setPercentage(0);
            refreshLevel();
            showLevelUpAction();
        }));
    }
    // With no level gained, `share` is still the old one and this is the only step.
    steps.push_back(fillBar(share, getExpShare()));
    m_pXpBar->runAction(act::sequence(steps));
}

// Plays two effects at once: a tip that floats up, and a light at the board's top edge that
// removes itself after its frames.
void CardView::showLevelUpAction()
{
    Sprite* tip = Sprite::create("upgrade_tip.png");
    tip->setScale(LEVEL_UP_EFFECT_SCALE);
    floatAway(tip);

    Sprite* light = Sprite::create();
    light->setScale(LEVEL_UP_EFFECT_SCALE);
    light->setPosition(getContentSize().width / 2, getContentSize().height);
    m_pBoard->addChild(light, Z_EFFECT);
    light->runAction(
        act::sequence({act::delay(0.05f), Util::CreateAnimationAction(LIGHT_FRAMES, "CardLight", 0.095f, false),
                       act::delay(0.05f), act::removeSelf()}));
}

// Takes a node without a parent, lets it rise and fade together, then removes it, so the caller
// need not keep track of it.
void CardView::floatAway(Node* node)
{
    constexpr float SECONDS = 2.5f, RISE = 100;
    node->setPosition(getContentSize().center());
    addChild(node, Z_EFFECT);
    node->runAction(
        act::sequence({act::spawn({act::moveBy(SECONDS, {0, RISE}), act::fadeOut(SECONDS)}), act::removeSelf()}));
}

} // namespace vexmoor
