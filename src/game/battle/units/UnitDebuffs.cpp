// Poison, fire, ice and stun, and the states that the player's battle skills put a unit in.

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/scene/Sprite.h"
#include "game/battle/units/Unit.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

using Debuff = Unit::UNIT_DEBUFF_TYPE;

/// The tag and z order of the effect's sprite on the armature, and the tag of its animation.
constexpr int DEBUFF_TAG = 8709;
constexpr float DAMAGE_INTERVAL = 0.5f;
constexpr int ARENA_DAMAGE_TURNS = 3;

/// Where an effect sits on the armature.
struct Placement {
    Vec2 position;
    float scale = 1;
};

// Starts from the top of the armature and comes down for some kinds: at a height of 200 a
// TwoHanded gets 145, a PikeMan 200.
Placement placeStun(UnitKind kind, float height)
{
    const float belowTop = kind == Kinds::Cavalry       ? 15
                           : kind == Kinds::CrossBowMan ? 25
                           : kind == Kinds::TwoHanded   ? 55
                                                        : 0;
    const float scale = Unit::DEBUFF_STUN_SCALE[static_cast<int>(kind.camp)];
    return {{0, height - belowTop}, kind == Kinds::WarElephant ? scale * 1.5f : scale};
}

Placement placePoison(UnitKind kind, float height)
{
    return {{0, height * 0.5f - (kind == Kinds::TwoHanded ? 20 : 0)},
            Unit::DEBUFF_POISON_SCALE[static_cast<int>(kind.camp)]};
}

/// How far flames or a block of ice are lifted for the kinds of unusual build.
struct Lifts {
    float chariot, siegeRam, scorpion, twoHanded, elephant;
};
constexpr Lifts FIRE_LIFTS{.chariot = 30, .siegeRam = 40, .scorpion = 30, .twoHanded = -15, .elephant = 30};
constexpr Lifts ICE_LIFTS{.chariot = 10, .siegeRam = 15, .scorpion = 25, .twoHanded = -10, .elephant = 20};

// The caller chooses y, a third of the armature's height for fire and an eighth for ice. The siege
// ram is tested before the other chariots because it belongs to that camp too: its flames go to y
// + 30 + 40, shifted 20 against its facing, at a fixed scale.
Placement placeAroundBody(UnitKind kind, int direction, float y, const Lifts& lifts)
{
    const float scale = Unit::DEBUFF_BURN_SCALE[static_cast<int>(kind.camp)];
    if (kind == Kinds::SiegeRam)
        return {{-20.0f * static_cast<float>(direction), y + lifts.chariot + lifts.siegeRam}, 1.35f};
    if (kind.camp == UnitCamp::Chariot)
        return {{0, y + lifts.chariot + (kind == Kinds::Scorpion ? lifts.scorpion : 0)}, scale};
    if (kind == Kinds::WarElephant)
        return {{0, y + lifts.elephant}, scale * 1.7f};
    return {{0, y + (kind == Kinds::TwoHanded ? lifts.twoHanded : 0)}, scale};
}

// Sprite and animation both carry DEBUFF_TAG. clearCurrentDebuffEffect finds the sprite by that
// tag, so an effect added in any other way would stay on the armature.
void addEffect(Armature* armature, Sprite* effect, Placement placement, Action* animation)
{
    effect->setPosition(placement.position);
    effect->setScale(placement.scale);
    armature->addChild(effect, DEBUFF_TAG, DEBUFF_TAG);
    effect->runAction(animation)->setTag(DEBUFF_TAG);
}

/// A badge that floats up from the unit and stays for as long as its state lasts.
void raiseBadge(Unit* unit, const char* picture, float seconds)
{
    Sprite* badge = Sprite::create(picture);
    badge->setPosition(0, 50);
    unit->addChild(badge);
    // A spawn lasts as long as its longest part, so the badge rises for half a second and then
    // waits until its seconds are up before it is removed.
    badge->runAction(
        act::sequence({act::spawn({act::moveTo(0.5f, {0, 100}), act::delay(seconds)}), act::removeSelf()}));
}

} // namespace

// A new debuff replaces the old one and starts its time afresh, so a unit has one at most. The
// order matters: the clean-up resets tint, speed and m_nDotTicks, so it must come before the new
// effect sets its own.
void Unit::gainDebuff(Debuff type)
{
    if (isDead() || type == Debuff::None)
        return;
    if (m_bImmune) {
        Sprite* notice = Sprite::create("immune.png");
        notice->setPosition(m_ptrHPBarBg->getPosition());
        addChild(notice);
        notice->runAction(
            act::sequence({act::spawn({act::moveBy(1.5f, {0, 60}), act::fadeOut(1.5f)}), act::removeSelf()}));
        return;
    }

    m_bDebuffActive = true;
    m_fDebuffLeft = DEBUFF_LAST_TIME[static_cast<int>(type)];
    // The damage clock also runs under ice and stun; that time must not be charged as poison or fire.
    if (m_eDebuff == Debuff::Ice || m_eDebuff == Debuff::Stun)
        m_fDebuffTick = 0;
    m_eDebuff = type;
    clearCurrentDebuffEffect();

    if (type != Debuff::Ice)
        showDebuffEffect(type);
    else if (m_bPvP)
        freezeInPvP();
    else
        m_ptrArmature->setColor(COLOR_ICE);
}

void Unit::showDebuffEffect(Debuff type)
{
    const float height = getArmatureHeight();
    Placement placement;
    m_nDotTicks = ARENA_DAMAGE_TURNS;
    if (type == Debuff::Stun) {
        placement = placeStun(getKind(), height);
        m_nDotTicks = 1;
        m_nState = m_nShownState = UnitState::Idle;
        // Stun breaks off an attack whose end would have set these two flags in
        // UnitEventHelper::endAttack, so they are set here; otherwise the unit could be left
        // waiting for an end that never comes.
        m_bCanTarget = m_bAttackReady = true;
        playMovement(UnitState::Idle);
    } else if (type == Debuff::Poison) {
        placement = placePoison(getKind(), height);
        m_ptrArmature->setColor(COLOR_POISON);
    } else {
        placement = placeAroundBody(getKind(), m_nDirection, height / 3, FIRE_LIFTS);
    }
    const int index = static_cast<int>(type);
    // No picture of its own: it would show for a frame before the animation starts.
    addEffect(m_ptrArmature, Sprite::create(), placement,
              Util::CreateAnimationAction(DEBUFF_PIC_NUMBERS[index], DEBUFF_PIC_NAMES[index], 0.1f, true));
}

// In the arena ice halts the armature altogether, in place of the tint and slowing used in a lane;
// clearCurrentDebuffEffect resumes it.
void Unit::freezeInPvP()
{
    Placement placement = placeAroundBody(getKind(), m_nDirection, getArmatureHeight() / 8, ICE_LIFTS);
    placement.scale *= ARENA_SCALE;
    addEffect(m_ptrArmature, Sprite::create("shoujitexiao_bingdong_01.png"), placement,
              Util::CreateAnimationAction(4, "shoujitexiao_bingdong_0", 0.05f, false));
    m_nDotTicks = 1;
    m_ptrArmature->pause();
}

void Unit::updateDebuff(float dt)
{
    m_fDebuffTick += dt;
    if (m_eDebuff == Debuff::Stun) {
        m_nState = UnitState::Idle;
    } else if (m_eDebuff == Debuff::Ice) {
        m_ptrArmature->setSpeedScale(DEBUFF_ICE_SLOW_RACE);
        // Worked out from the base speed, not the current one, because this runs at every step and
        // the slowing would otherwise compound.
        const float baseSpeed = static_cast<float>(getBaseProperty(UnitProperty::MoveSpeed));
        m_nMoveSpeed = static_cast<int>(baseSpeed * DEBUFF_ICE_SLOW_RACE);
    } else if (m_fDebuffTick >= DAMAGE_INTERVAL) {
        const int index = static_cast<int>(m_eDebuff);
        // The ratio is the share of full life lost over the effect's whole time. With 1000 life, a
        // ratio of 0.2 and 4 seconds that makes 50 a second, so 0.5 seconds cost 25. The time
        // really elapsed is charged, so a long frame costs more.
        const float perSecond = static_cast<float>(m_nMaxHP) * DEBUFF_DAMAGE_RATIO[index] / DEBUFF_LAST_TIME[index];
        beAttacked(static_cast<int>(m_fDebuffTick * perSecond), false, BAR_TIME);
        m_fDebuffTick = 0;
    }

    m_fDebuffLeft -= dt;
    if (m_fDebuffLeft <= 0)
        endDebuff();
}

void Unit::endDebuff()
{
    clearCurrentDebuffEffect();
    m_fDebuffLeft = 0;
    m_fDebuffTick = 0;
    m_bDebuffActive = false;
    m_eDebuff = Debuff::None;
}

// Undoes what a debuff changes in looks and pace. It is also called on death, victory and defeat,
// whether or not a debuff is active. It leaves m_eDebuff and the clocks alone; endDebuff resets
// those.
void Unit::clearCurrentDebuffEffect()
{
    m_ptrArmature->removeChildByTag(DEBUFF_TAG);
    // A red flash that is still fading would end in white, over the tint of the next debuff.
    m_ptrArmature->stopActionByTag(TAG_HIT_FLASH);
    m_ptrArmature->setColor(Color::WHITE);
    m_ptrArmature->setSpeedScale(1);
    m_nMoveSpeed = getBaseProperty(UnitProperty::MoveSpeed);
    m_nDotTicks = 0;
    if (m_bPvP)
        m_ptrArmature->resume();
}

void Unit::showShield()
{
    constexpr float SECONDS = 20;
    raiseBadge(this, "unit_shield.png", SECONDS);
    // Whole numbers survive multiplying by 3 and dividing by 3 later: 7 becomes 21 and then 7
    // again. Two shields that overlap give 63 and unwind in the same way.
    m_nDEF *= 3;
    runAction(act::sequence({act::delay(SECONDS), act::call([this] { m_nDEF /= 3; })}));
}

void Unit::showBloodThirsty()
{
    constexpr float SECONDS = 8;
    raiseBadge(this, "unit_blood_thirsty.png", SECONDS);
    setColor(Color::RED);
    m_ptrArmature->setSpeedScale(2.5f);
    m_nATK *= 2;
    m_nMoveSpeed *= 2;
    const auto calmDown = [this] {
        m_ptrArmature->setSpeedScale(1);
        m_nATK /= 2;
        m_nMoveSpeed /= 2;
    };
    runAction(act::sequence({act::delay(SECONDS), act::call(calmDown)}));
}

void Unit::showFreezed()
{
    constexpr float SECONDS = 10;
    Sprite* ice = Sprite::create("unit_freezed.png");
    addChild(ice);
    // The exchange stops the unit and keeps its old speed in the callback in one step. The timer
    // runs on the ice sprite, so the thaw must come before removeSelf takes that sprite away.
    const auto thaw = [this, speed = std::exchange(m_nMoveSpeed, 0)] { m_nMoveSpeed = speed; };
    ice->runAction(act::sequence({act::delay(SECONDS), act::call(thaw), act::removeSelf()}));
}

} // namespace vexmoor
