// The numbers, sparks and ghosts that show what happens to a unit.

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "engine/text/LabelAtlas.h"
#include "game/battle/units/Flipbook.h"
#include "game/battle/units/Unit.h"
#include "game/util/Util.h"

#include <cstdlib>

namespace vexmoor {

namespace {

enum ZOrder { Z_DEFEAT_STAIN = -1, Z_SPARK = 999, Z_GHOST = 9999, Z_LAST_NUMBER = 10001, Z_HEAL = 99999 };

constexpr Size DIGIT_CELL{29, 40};
/// Effects that are children of the unit are drawn a little smaller than its armature.
constexpr float EFFECT_SCALE = 0.8f;

constexpr Flipbook BLADE_SPARK{"shoujitexiao_shoujihuohua_0", 4, 0.05f};
constexpr Flipbook BLUNT_SPARK{"shoujitexiao_huohua_0", 5, 0.1f};
constexpr Flipbook HEALING{"shoujitexiao_huixue_0", 9, 0.1f};
constexpr Flipbook CROSSHAIRS{"huoqiangbing_texiao_skill_attack_miaozhunjing_0", 13, 0.08f};
constexpr Flipbook DEATH_PUFF{"death effect_", 7, 0.1f};

/// One to four steps, to either side.
float scatter(int step)
{
    // A step of 3 gives 3, 6, 9 or 12 in either direction, never 0.
    const int distance = step * Util::random(1, 4);
    return static_cast<float>(Util::random(0, 1) ? distance : -distance);
}

} // namespace

const char* Unit::getDamageNumResource(bool heal, bool counterHit, bool crit)
{
    if (heal)
        return "Game/heal_num.png";
    return counterHit || crit ? "Game/mortal_attack_num.png" : "Game/dmg_num.png";
}

// A counter hit settles the scale before a critical one is looked at, so a blow that is both is
// shown at 0.7, not 1.1.
float Unit::getDamageNumScale(bool heal, bool counterHit, bool crit)
{
    if (!heal && counterHit)
        return 0.7f;
    return !heal && crit ? 1.1f : 0.6f;
}

void Unit::showDamageNumber(bool crit, int amount, bool counterHit)
{
    if (amount == 0)
        return;
    // Draws each new number over the earlier ones until the order reaches 10001; the remainder is
    // then 0 and the count starts again at 1.
    s_nDamageNumberZOrder = s_nDamageNumberZOrder % Z_LAST_NUMBER + 1;
    const bool heal = amount < 0;

    LabelAtlas* number = LabelAtlas::create(std::to_string(std::abs(amount)),
                                            getDamageNumResource(heal, counterHit, crit), DIGIT_CELL, '0');
    const int x = Util::random(-10, 10) - 20;
    const int y = static_cast<int>(getArmatureHeight() / 3) + (m_bPvP ? 30 : 20) + Util::random(0, 30);
    number->setPosition(static_cast<float>(x), static_cast<float>(y));
    number->setScale(0.1f);
    // The mark for a counter hit is a child of the number, so it needs cascading opacity to fade
    // together with it.
    number->setCascadeOpacityEnabled(true);
    addChild(number, s_nDamageNumberZOrder);

    if (!heal && counterHit) {
        Sprite* mark = Sprite::create("mortal_attack_tip.png");
        mark->setScale(2);
        mark->setPosition(-15, number->getContentSize().height / 2);
        number->addChild(mark);
    }

    const float scale = getDamageNumScale(heal, counterHit, crit) * (m_bBoss ? 1.2f : 1.0f);
    // The number pops up in 0.1 seconds, then rises and fades for 0.5, so it is gone after 0.6
    // seconds.
    number->runAction(act::sequence(
        {act::scaleTo(0.1f, scale), act::spawn({act::moveBy(0.5f, {0, 40}), act::fadeOut(0.5f)}), act::removeSelf()}));
}

void Unit::turnRedAfterNormalATK()
{
    const Color color = m_ptrArmature->getColor();
    // The flash ends in white and would wipe the tint of ice or poison, so a tinted unit does not
    // flash; nor does a burning one.
    if (color == COLOR_ICE || color == COLOR_POISON || m_eDebuff == UNIT_DEBUFF_TYPE::Burn)
        return;
    // A flash still under way would work against the new one, since both set the colour of the
    // same armature.
    m_ptrArmature->stopActionByTag(TAG_HIT_FLASH);
    m_ptrArmature->setColor(Color::RED);
    m_ptrArmature->runAction(act::tintTo(0.1f, Color::WHITE))->setTag(TAG_HIT_FLASH);
}

void Unit::playUnitBeAttackedEffect(Unit* target, const Unit* striker, float y)
{
    if (target->m_nHP < 1)
        return;
    const float scale = target->m_ptrArmature->getScale() * EFFECT_SCALE;
    // scatter(3) + 15 lies between 3 and 27, so the spark stays on the side that the target faces.
    const float x = (scatter(3) + 15) * static_cast<float>(target->m_nDirection);
    // The default height is a marker, not a position. It is compared exactly, so a caller who
    // wants the spark placed by the target's height must pass that very constant.
    if (y == DEFAULT_SPARK_HEIGHT)
        y = target->getArmatureHeight() * 0.7f + scatter(2);

    // Flips between 0 and 1 at each hit, so that blade and blunt sparks take turns; a monk's blows
    // give blunt ones only.
    target->m_nSparkToggle = 1 - target->m_nSparkToggle;
    const bool blade = target->m_nSparkToggle == 1 && striker->getKind() != Kinds::Monk;
    Sprite* spark = (blade ? BLADE_SPARK : BLUNT_SPARK).playOnce(target, Z_SPARK, Vec2(x, y) * scale);
    spark->setScale(scale);
    spark->setFlippedX(target->isEnemy());
}

void Unit::playHPRecoverAction()
{
    Sprite* glow = HEALING.playOnce(m_ptrArmature, Z_HEAL, {0, getArmatureHeight() * 0.5f});
    glow->runAction(act::sequence({act::delay(0.61f), act::removeSelf()}));
}

void Unit::playAimTargetEffect()
{
    Unit* target = getLastTarget();
    if (!target)
        return;
    const float scale = target->m_ptrArmature->getScale() * EFFECT_SCALE;
    // The crosshairs are a child of the unit, not of its armature, so the armature's scale has to
    // be applied to their height and size by hand.
    CROSSHAIRS.playOnce(target, Z_SPARK, {0, target->getArmatureHeight() * 0.6f * scale})->setScale(scale);
}

void Unit::showDeathEffects()
{
    playDeathPuff();
    const Vec2 rise(0, getArmatureHeight() * 2 / 3);
    addGhost(0.2f)->runAction(
        act::sequence({act::scaleTo(0.6f, 1.2f), act::spawn({act::moveBy(0.6f, rise), act::fadeOut(0.6f)})}));
    leaveBloodStain(getLocalZOrder() - 1);
}

void Unit::playDeathPuff()
{
    DEATH_PUFF.playOnce(m_ptrArmature, 0,
                        {m_fHalfWidth * 2 + 15, getArmatureHeight() * m_ptrArmature->getScale() * 0.5f});
}

Sprite* Unit::addGhost(float scale)
{
    Sprite* ghost = Sprite::create("ghost.png");
    ghost->setScale(scale);
    ghost->setPosition(25, getArmatureHeight() * 0.5f);
    m_ptrArmature->addChild(ghost, Z_GHOST);
    return ghost;
}

// The stain is laid on the parent, so it stays behind when the unit is hidden or removed. It
// appears after 0.4 seconds, holds for 1.5, fades for 1.5 and is gone after 3.4.
void Unit::leaveBloodStain(int z)
{
    if (!getParent())
        return;
    Sprite* stain = Sprite::create("blood.png");
    stain->setPosition(getPosition());
    stain->setVisible(false);
    getParent()->addChild(stain, z);
    stain->runAction(
        act::sequence({act::delay(0.4f), act::show(), act::delay(1.5f), act::fadeOut(1.5f), act::removeSelf()}));
}

// The callback runs once the delay and one further second of fading have passed.
void Unit::fadeOutBody(float delay, std::function<void()> then)
{
    m_ptrArmature->runAction(act::sequence({act::delay(delay), act::fadeOut(1), act::call(std::move(then))}));
}

void Unit::showVictory(float delay)
{
    hideHPBar();
    clearCurrentDebuffEffect();
    // The state changes at once while the movement waits for the delay, so units given different
    // delays do not cheer in step.
    m_nState = UnitState::Celebrate;
    runAction(act::sequence({act::delay(delay), act::call([this] { playMovement(UnitState::Celebrate); })}));
}

void Unit::showDefeat()
{
    hideHPBar();
    clearCurrentDebuffEffect();
    m_nState = UnitState::Dead;
    playMovement(m_nState);
    // The whole unit is hidden after two seconds, one of waiting and one of fading; the stain,
    // being on the parent, lasts longer.
    fadeOutBody(1, [this] { setVisible(false); });
    if (m_eCamp == UnitCamp::Chariot)
        return;

    playDeathPuff();
    const Vec2 rise(0, getArmatureHeight() * 0.5f);
    addGhost(1.2f)->runAction(
        act::sequence({act::delay(0.5f), act::spawn({act::moveBy(0.4f, rise), act::fadeOut(0.6f)})}));
    leaveBloodStain(Z_DEFEAT_STAIN);
}

} // namespace vexmoor
