// What a unit is drawn with: its armature, its life bar and the faces that tell how it fares against a card.

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr const char* BAR_FLASH = "barFlash";
constexpr float BAR_FLASH_SECONDS = 3;
/// The pike makes his armature far wider than his body.
constexpr float PIKEMAN_HALF_WIDTH = 35;

/// For the kinds whose armature reaches well above the head.
float barOffset(UnitKind kind)
{
    if (kind == Kinds::TwoHanded)
        return -27;
    if (kind == Kinds::CrossBowMan || kind == Kinds::Mangonel)
        return -12;
    if (kind == Kinds::WarElephant)
        return -10;
    return kind == Kinds::Cavalry ? -5 : 0;
}

float barScale(UnitKind kind)
{
    if (kind == Kinds::WarElephant)
        return 0.9f;
    return kind.camp == UnitCamp::Chariot ? 0.75f : 0.6f;
}

} // namespace

std::string Unit::armatureFile(UnitKind kind)
{
    return std::string(ARMATURE_FILE[kind]) + ".ExportJson";
}

std::string Unit::armatureName(UnitKind kind)
{
    const std::string path = ARMATURE_FILE[kind];
    // Without a slash rfind gives npos, and adding 1 wraps it round to 0, so the whole path serves
    // as the name; "a/b" gives "b".
    return path.substr(path.rfind('/') + 1);
}

void Unit::add2ToBeLoadedArmature() const
{
    const std::string file = armatureFile(getKind());
    // insert tells whether the file was new, so it is queued once however many units share it. It
    // counts as loaded from the moment it is queued.
    if (VexmoorLoading::s_LoadedArmatureFiles.insert(file).second)
        VexmoorLoading::s_ToBeLoadedArmatureFiles.insert(file);
}

void Unit::removeFromLoadedArmature() const
{
    const std::string file = armatureFile(getKind());
    ArmatureCache::removeFile(file);
    // Forgetting the name matters as much as dropping the file: while it stayed in the set,
    // add2ToBeLoadedArmature would not queue that file again.
    VexmoorLoading::s_LoadedArmatureFiles.erase(file);
}

// The armature comes first, since the anchor, the movement and the life bar all depend on it. The
// callbacks are set before playMovement so that the events of the first movement can reach the
// helper.
void Unit::loadUnitArmature(bool isEnemy)
{
    const UnitKind kind = getKind();
    m_ptrArmature = Armature::create(armatureName(kind));
    addChild(m_ptrArmature);
    const Size size = m_ptrArmature->getContentSize();
    setContentSize(size);
    m_fHalfWidth = kind == Kinds::PikeMan ? PIKEMAN_HALF_WIDTH : size.width * 0.5f * Card::UNIT_ARMATURE_SCALE[kind];

    // The middle of the shadow is where the unit stands.
    if (!size.isEmpty()) {
        // The shadow's position is turned into a share of the size. With a size of 200 by 100, an
        // anchor of (0.5, 0.5) and the shadow at (10, -40), the new anchor is (0.55, 0.1). An
        // empty size would mean dividing by zero.
        const Vec2 feet = m_ptrArmature->getBone(ARMATURE_SHADOWNAME[kind])->getPosition();
        m_ptrArmature->setAnchorPoint(m_ptrArmature->getAnchorPoint() +
                                      Vec2(feet.x / size.width, feet.y / size.height));
    }
    m_ptrArmature->setRotationSkewY(isEnemy ? 180 : 0);
    m_nDirection = isEnemy ? -1 : 1;

    m_ptrArmature->setMovementEventCallback(std::bind_front(&Unit::animationEvent, this));
    m_ptrArmature->setFrameEventCallback(std::bind_front(&Unit::frameEvent, this));
    playMovement(m_nState);
    createHPBar();
    m_vTargets.reserve(1); // so that looking for a target never allocates
}

// The unit's own content size follows the scale, yet getArmatureHeight goes on giving the unscaled
// height, so whoever places something on the unit itself must multiply by the scale.
void Unit::scaleArmature(float scale)
{
    m_ptrArmature->setScale(scale);
    setContentSize(m_ptrArmature->getContentSize() * scale);
}

float Unit::getArmatureHeight() const
{
    return m_ptrArmature->getContentSize().height;
}

void Unit::playMovement(UnitState state)
{
    m_ptrArmature->play(movementName(state));
}

void Unit::animationEvent(Armature* armature, MovementEventType type, const std::string& movementID)
{
    m_eventHelper.animationEvent(armature, type, movementID);
}

void Unit::frameEvent(Bone* bone, const std::string& eventName, int originFrame, int currentFrame)
{
    m_eventHelper.frameEvent(bone, eventName, originFrame, currentFrame);
}

void Unit::createHPBar()
{
    const UnitKind kind = getKind();
    // The height is unscaled, so the card's scale is applied here: a TwoHanded with a height of
    // 200 and a scale of 0.5 gets 100 - 27 = 73.
    const float height = getArmatureHeight() * Card::UNIT_ARMATURE_SCALE[kind] + barOffset(kind);
    m_ptrHPBarBg = Sprite::create("monster_life_bg.png");
    m_ptrHPBarBg->setScale(barScale(kind));
    m_ptrHPBarBg->setPosition(0, m_bPvP ? ARENA_SCALE * height : height);
    m_ptrHPBarBg->setVisible(m_bPvP);
    addChild(m_ptrHPBarBg);

    m_ptrHPBar = Sprite::create("monster_life.png");
    // Anchored at its left edge, the bar shrinks towards the left when updateHPBar scales it to
    // the share of life that remains.
    m_ptrHPBar->setAnchorPoint(Anchor::LEFT);
    m_ptrHPBar->setPosition(2, 5);
    m_ptrHPBarBg->addChild(m_ptrHPBar);
}

void Unit::updateHPBar(float seconds)
{
    m_ptrHPBar->stopAllActions();
    m_ptrHPBar->runAction(act::scaleTo(seconds, getHealthShare(), 1));
}

void Unit::flashHPBar()
{
    if (isDead()) {
        hideHPBar();
        return;
    }
    m_ptrHPBarBg->setVisible(true);
    if (m_bBoss)
        return;
    // A timer, which is lighter than an action: in a crowded fight nearly every bar is waiting to hide.
    Sprite* bar = m_ptrHPBarBg;
    bar->scheduleOnce(BAR_FLASH, BAR_FLASH_SECONDS, [bar](float) { bar->setVisible(false); });
}

void Unit::hideHPBar()
{
    m_ptrHPBarBg->setVisible(false);
}

void Unit::createUnitFace(Vec2 barPosition)
{
    const auto addFace = [&](const char* picture) {
        Sprite* face = Sprite::create(picture);
        face->setPosition(barPosition + Vec2(0, 18));
        face->setVisible(false);
        addChild(face);
        return face;
    };
    // Both faces are made together, so the other methods test only the cry face before they use
    // either.
    m_ptrCryFace = addFace("unit_cry.png");
    m_ptrLaughFace = addFace("unit_laugh.png");
}

void Unit::showUnitFace(const Unit* draggedUnit)
{
    if (!isEnemy() || !m_ptrCryFace)
        return;
    // The relation is seen from this enemy's side: it cries when the dragged unit beats it and
    // laughs when it beats the dragged unit. In any other case both faces are hidden.
    const Relation relation = unitRelationWithOther(draggedUnit);
    m_ptrCryFace->setVisible(relation == Relation::BeatenBy);
    m_ptrLaughFace->setVisible(relation == Relation::Beats);
}

void Unit::hideUnitFace()
{
    if (!m_ptrCryFace)
        return;
    m_ptrCryFace->setVisible(false);
    m_ptrLaughFace->setVisible(false);
}

bool Unit::isUnitInScreen() const
{
    if (!getParent())
        return false;
    const float x = getParent()->convertToWorldSpace(getPosition()).x;
    // Judges by the point where the unit stands and by x alone, so a unit that is half over the
    // edge may already count as off screen and fall silent in playSound.
    return x > 0 && x < visibleSize().width;
}

void Unit::playSound(const char* name) const
{
    if (isUnitInScreen())
        Util::playSound(name, false);
}

} // namespace vexmoor
