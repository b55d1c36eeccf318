// What each ranged kind shoots.

#include "engine/scene/Sprite.h"
#include "game/battle/units/Flipbook.h"
#include "game/battle/units/Projectile.h"

#include <algorithm>

namespace vexmoor {

namespace {

using namespace Kinds;
using enum Projectile::Path;

// Keeps one row per shooting kind and splits the rows at compile time into the parallel tables of
// Projectile. The lookup methods index those tables, or the rows themselves, with m_nKind, once
// isListed has confirmed that the kind has a row; otherwise they return a default. createPicture
// then walks a second list, TRAILS, which is matched by launcher and by normal or skill shot
// instead of by index. A row's position is therefore its key, while the order of TRAILS carries no
// meaning.
struct Missile {
    UnitKind launcher;
    float seconds;
    Projectile::Path path, skillPath;
    const char* picture;
    const char* skillPicture;
    int extraRange = 180;
};

// The index is the row number: m_nKind 4 is the Grenadier, whose normal shot flies as Arc and
// whose skill shot flies as Stone. Moving a row shifts all the columns together, so they stay in
// step with each other. The last value is left out where 180 applies; only Camel sets its own.
constexpr Projectile::Table<Missile> MISSILES{{
    {CrossBowMan, 0.4f, Arrow, Arrow, "arrow.png", "skill_arrow.png"},
    {Skirmisher, 0.5f, Arc, Arc, "skirmisher_sphere.png", "skill_skirmisher_sphere.png"},
    {Archer, 0.4f, Arrow, Arrow, "archer_arrow.png", "skill_iceArrow.png"},
    {Musketeer, 0.3f, Arrow, Arrow, "bullet.png", "bullet.png"},
    {Grenadier, 0.5f, Arc, Stone, "grenadier_bottle.png", "grenadier_bomb.png"},
    {Zhuge, 0.6f, Arrow, Arrow, "zhuge_arrow.png", "zhuge_arrow.png"},
    {CavalryArcher, 0.4f, Arrow, Arrow, "qibingsheshou_jian.png", "qibingsheshou_texian_skill_jian.png"},
    {CavalryMusketeer, 0.3f, Arrow, Arrow, "bullet.png", "bullet.png"},
    {WarChariot, 0.4f, Arrow, ThreeArrows, "qibingsheshou_jian.png", "qibingsheshou_jian.png"},
    {Scorpion, 0.3f, Arc, Arc, "nuche_jian.png", "nuche_jian.png"},
    {Cannon, 0.9f, Stone, Stone, "xiaopao_texiao_normal_attack_tieqiu.png", "xiaopao_texiao_normal_attack_tieqiu.png"},
    {Mangonel, 0.9f, Stone, Stone, "toushiche_dashitou.png", "arrow.png"},
    {SiegeRam, 1.0f, Arc, Arc, "arrow.png", "arrow.png"},
    {KoreaChariot, 0.5f, Arrow, Arrow, "kerean_arrow.png", "kerean_arrow.png"},
    {Monk, 0.5f, Arrow, Arrow, "senglv_attack.png", "senglv_attack.png"},
    {Camel, 0.7f, Blade, Blade, "camel_sword.png", "camel_sword.png", 300},
}};

// T is deduced from the member pointer, so one function yields tables of kinds, texts, floats and
// ints.
template <class T>
constexpr Projectile::Table<T> column(T Missile::*field)
{
    Projectile::Table<T> table{};
    // The member pointer serves as the function that transform invokes on each row, so slot n
    // receives the field of row n.
    std::ranges::transform(MISSILES, table.begin(), field);
    return table;
}

/// A frame animation that takes the place of a shot's picture.
struct Trail {
    UnitKind launcher;
    bool skill;
    const char* prefix;
    int frames;
    // When false, the frames run through once, as for the skill shots of CrossBowMan and Archer.
    bool loops = true;
    float scale = 1;
};

// At this pace the nine frames of the Grenadier's normal shot take 0.45 seconds, just under its
// flight of 0.5.
constexpr float TRAIL_FRAME_SECONDS = 0.05f;

// A launcher and skill pair appears at most once here. A second entry for the same pair would
// start another animation on the same sprite. Shots without an entry keep their still picture.
constexpr Trail TRAILS[] = {
    {CrossBowMan, true, "nubing_texiao_skill_attack_jian_0", 3, false},
    {Archer, true, "gongjianshou_texiao_skill_attack_waiquan_gongjian_0", 3, false},
    {Grenadier, false, "zhidanbing_texiao_normal_attack_pinghuoxulie_0", 9},
    {Grenadier, true, "zhidanbing_shouleihuohua_0", 4},
    {CavalryArcher, true, "qibingsheshou_texian_skill_attack_0", 7},
    {Cannon, true, "xiaopao_texiao_skill_attack_huoqiu_0", 4},
    {Mangonel, true, "toushiche_dahuoqiu0", 6},
    {KoreaChariot, false, "gaolizhanche_texiao_skill_attack_0", 5, true, 0.9f},
    {KoreaChariot, true, "gaolizhanche_texiao_skill_attack_0", 5},
    {Camel, true, "dao1000", 4},
};

} // namespace

// constinit makes the compiler reject these tables unless they are filled before any dynamic
// initialisation, so static objects elsewhere can read them whatever the order of start-up.
constinit const Projectile::Table<UnitKind> Projectile::PROJECTILE_LAUNCHER = column(&Missile::launcher);
constinit const Projectile::Table<const char*> Projectile::PROJECTILE_PIC_NAMES = column(&Missile::picture);
constinit const Projectile::Table<const char*> Projectile::SKILL_PROJECTILE_PIC_NAMES = column(&Missile::skillPicture);
constinit const Projectile::Table<float> Projectile::PROJECTILE_FLYING_TIME = column(&Missile::seconds);
constinit const Projectile::Table<int> Projectile::PROJECTILE_ADDTION_FLY_RANGE = column(&Missile::extraRange);

Projectile::Path Projectile::getPath() const
{
    // Must come before the subscript below, since m_nKind is a valid row number only for a listed
    // kind.
    if (!isListed())
        return Arc;
    return m_bSkill ? MISSILES[m_nKind].skillPath : MISSILES[m_nKind].path;
}

float Projectile::getFlyingTime() const
{
    return isListed() ? PROJECTILE_FLYING_TIME[m_nKind] : 1.0f;
}

int Projectile::getExtraRange() const
{
    return isListed() ? PROJECTILE_ADDTION_FLY_RANGE[m_nKind] : 0;
}

Sprite* Projectile::createPicture() const
{
    // An unlisted kind still gets a sprite, only without a picture, so callers need no special
    // case.
    if (!isListed())
        return Sprite::create();
    Sprite* sprite = Sprite::create((m_bSkill ? SKILL_PROJECTILE_PIC_NAMES : PROJECTILE_PIC_NAMES)[m_nKind]);
    for (const Trail& trail : TRAILS) {
        // Both must match: Cannon has an entry for its skill alone, so its normal shot passes
        // through the loop unchanged.
        if (!isShotBy(trail.launcher) || trail.skill != m_bSkill)
            continue;
        const Flipbook flipbook{trail.prefix, trail.frames, TRAIL_FRAME_SECONDS};
        sprite->runAction(trail.loops ? flipbook.forever() : flipbook.once());
        sprite->setScale(trail.scale);
    }
    return sprite;
}

} // namespace vexmoor
