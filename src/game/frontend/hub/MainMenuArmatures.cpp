// The armatures that the hub keeps for its screens: one of each unit kind, and those of the card reveal.

#include "game/frontend/hub/MainMenuScene.h"

#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/render/SpriteFrame.h"
#include "game/battle/units/Unit.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/frontend/VexmoorLoading.h"

#include <utility>

namespace vexmoor {
namespace {

constexpr const char* MAGIC_CIRCLE_ATLAS = "DrawCard/MagicCircle/MagicCircle01.plist";
constexpr const char* REVEAL_FILE = "DrawCard/choukatexiao.ExportJson";

// Points at the static holders themselves, so that loading fills and unloading empties the same
// five.
constexpr RefPtr<Armature>* REVEAL_ARMATURES[]{
    &DrawCardEffectLayer::s_ptrMagicCubeArmature,     &DrawCardEffectLayer::s_ptrMagicCubeArmature2,
    &DrawCardEffectLayer::s_ptrMagicStarArmature,     &DrawCardEffectLayer::s_ptrDropCardArmature,
    &DrawCardEffectLayer::s_ptrDropCardLightArmature,
};

/// A unit on show does each of its feats once, and then stands again.
void animationEvent(Armature* armature, MovementEventType type, const std::string& movement)
{
    using enum Unit::UnitState;
    if (type != MovementEventType::LoopComplete)
        return;
    // Movements outside this list, such as walking, go on looping.
    for (const auto feat : {NormalAttack, SkillAttack, Celebrate, BeAttacked})
        if (movement == Unit::movementName(feat))
            return armature->play(Unit::movementName(Idle));
}

} // namespace

void MainMenuScene::createCacheArmature(Unit* unit)
{
    if (m_armatureCache.contains(unit->getKind()))
        return;
    // Blocks until the file is read, unless it was requested before; `createArmatureFromFile` then
    // makes sure that it is there.
    readArmatureResource(unit->getKind(), false);
    createArmatureFromFile(unit);
}

Armature* MainMenuScene::getCachedArmature(Unit* unit)
{
    // Guarantees the entry that `at` needs. The cache holds one armature for each kind, so two
    // units of the same kind receive the same object.
    createCacheArmature(unit);
    return m_armatureCache.at(unit->getKind());
}

void MainMenuScene::readArmatureResource(UnitKind kind, bool async)
{
    const std::string file = Unit::armatureFile(kind);
    // The name is entered when the file is requested, not when it arrives, so each file is
    // requested here only once. `false` from `insert` means that it was requested before.
    if (!VexmoorLoading::s_LoadedArmatureFiles.insert(file).second)
        return;
    if (!async)
        return ArmatureCache::addFile(file);
    ArmatureCache::addFileAsync(file, [self = WeakPtr(this)](float progress) {
        if (self)
            self->armatureAsyncLoaded(progress);
    });
}

void MainMenuScene::createArmatureFromFile(Unit* unit)
{
    const UnitKind kind = unit->getKind();
    // The file may have been asked for in the background and not be there yet.
    if (const std::string file = Unit::armatureFile(kind); !ArmatureCache::isLoaded(file))
        ArmatureCache::addFile(file);

    Armature* armature = Armature::create(Unit::armatureName(kind));
    const Vec2 shadow = armature->getBone(Unit::ARMATURE_SHADOWNAME[kind])->getPosition();
    const Size size = armature->getContentSize();
    // Moves the anchor onto the shadow, so that a unit is placed by the spot it stands on. Anchors
    // are fractions of the size: a shadow at (10, -20) in an armature of 200 by 100 shifts the
    // anchor by (0.05, -0.2).
    armature->setAnchorPoint(armature->getAnchorPoint() + Vec2(shadow.x / size.width, shadow.y / size.height));
    armature->setMovementEventCallback(animationEvent);
    m_armatureCache.try_emplace(kind, armature);
}

void MainMenuScene::createCacheArmatureAsync(const std::vector<Unit*>& units)
{
    // Replaces the units of the call before; `getCachedArmature` still builds armatures for those
    // on demand.
    m_vAsyncUnits.assign(units.begin(), units.end());
    for (const Unit* unit : units)
        if (!m_armatureCache.contains(unit->getKind()))
            readArmatureResource(unit->getKind(), true);
}

void MainMenuScene::armatureAsyncLoaded(float progress)
{
    // Only raises a flag; the armatures are built later, by `cacheAsyncLoadedArmatures`.
    if (progress >= 1)
        m_bAsyncLoaded = true;
}

void MainMenuScene::cacheAsyncLoadedArmatures()
{
    // Reading the flag also lowers it, so the list is gone through once after an arrival. Kinds
    // that are already cached are skipped.
    if (std::exchange(m_bAsyncLoaded, false))
        for (Unit* unit : m_vAsyncUnits)
            createCacheArmature(unit);
}

void MainMenuScene::loadDrawCardEffectRes()
{
    SpriteFrameCache::addSpriteFramesWithFile(MAGIC_CIRCLE_ATLAS);
    // Must come before the loop, whose armatures are all built from this file.
    ArmatureCache::addFile(REVEAL_FILE);
    for (RefPtr<Armature>* armature : REVEAL_ARMATURES)
        *armature = Armature::create("choukatexiao");
}

void MainMenuScene::unLoadDrawCardEffectRes()
{
    SpriteFrameCache::removeSpriteFramesFromFile(MAGIC_CIRCLE_ATLAS);
    // The armatures are let go before the file they were built from is removed.
    for (RefPtr<Armature>* armature : REVEAL_ARMATURES)
        armature->reset();
    ArmatureCache::removeFile(REVEAL_FILE);
}

} // namespace vexmoor
