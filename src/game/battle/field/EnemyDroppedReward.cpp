/*
 * Takes a dropped reward through its states, each stage ending in an action that calls the next
 * method: `drop` leads to `lie`, and `lie` to `vanish` once the waiting and blinking are over.
 * `collect` can break into the lying stage and reaches `vanish` by a shorter way. At the end the
 * node is marked `Gone` and hidden, but stays with its parent.
 */
#include "game/battle/field/EnemyDroppedReward.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"

namespace vexmoor {

namespace {

constexpr float LYING_SECONDS = 10;

} // namespace

bool EnemyDroppedReward::init(RewardType type)
{
    m_eType = type;
    m_ptrSprite = Sprite::create(type == RewardType::Coin ? "Game/unit_drop_coin.png" : "Game/unit_drop_diamond.png");
    addChild(m_ptrSprite);
    setCascadeOpacityEnabled(true);
    return true;
}

void EnemyDroppedReward::drop(Vec2 from)
{
    m_eState = State::Dropping;
    setPosition(from);
    runAction(act::sequence({act::jumpBy(0.5f, {-50, -50}, 100, 1), act::call([this] { lie(); })}));
}

void EnemyDroppedReward::lie()
{
    m_eState = State::Lying;
    Action* blinking = act::repeat(act::sequence({act::fadeOut(0.2f), act::fadeIn(0.2f)}), 3);
    runAction(act::sequence({act::delay(LYING_SECONDS), blinking, act::call([this] { vanish(); })}));
}

bool EnemyDroppedReward::collect()
{
    if (m_eState != State::Lying)
        return false;
    m_eState = State::Collecting;
    // Drops the blinking, which would disturb the fade below, and the pending `vanish`, which
    // could cut it short.
    stopAllActions();
    runAction(
        act::sequence({act::spawn({act::moveBy(0.3f, {0, 80}), act::fadeOut(0.3f)}), act::call([this] { vanish(); })}));
    return true;
}

void EnemyDroppedReward::vanish()
{
    m_eState = State::Gone;
    setVisible(false);
}

Rect EnemyDroppedReward::getRect() const
{
    const Size size = m_ptrSprite->getContentSize();
    return {getPosition() - size.center(), size};
}

} // namespace vexmoor
