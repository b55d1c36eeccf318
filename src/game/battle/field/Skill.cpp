/*
 * Plays a skill on one lane. Freeze, shield and blood thirst are handed to the lane's units at
 * once, while the fireball starts a rain of sprites and gives each enemy its own delayed blow. The
 * sprites are only for show: the damage comes from the blows, which run as actions on the units
 * and work out the damage afresh when they land.
 */
#include "game/battle/field/Skill.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/Flipbook.h"
#include "game/data/Card.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int FIREBALL_COUNT = 10;
/// The one whose landing is heard and felt, for the whole rain.
constexpr int LOUD_FIREBALL = 7;
constexpr float FIREBALL_SPACING = 150;
constexpr Vec2 FALL{300, -450};
constexpr int Z_FIREBALL = 1;
constexpr Flipbook FLAME{"fire_ball_", 4, 0.166f};
constexpr Flipbook EXPLOSION{"fire_explode_", 11, 0.083f};

} // namespace

bool Skill::init(SkillType type)
{
    m_eType = type;
    m_fCd = type == SkillType::Freeze || type == SkillType::Shield ? 30 : 10;
    updateDamage();
    return true;
}

void Skill::updateDamage()
{
    // Without a battle or an enemy card the last value stays, which is 0 until a first one has
    // been worked out.
    const MainGame* game = MainGame::getInstance();
    if (game && !game->getEnemyCards().empty())
        m_nDamage = 2 * game->getEnemyCards().front()->m_ptrUnit->m_nMaxHP;
}

void Skill::showEffect(const std::vector<Lane*>& lanes, int lane)
{
    Lane* chosen = lanes[lane];
    switch (m_eType) {
    case SkillType::Fireball:
        runAction(act::sequence(
            {act::call([chosen] { rainFire(chosen); }), act::call([this, chosen] { strikeEnemies(chosen); })}));
        break;
    case SkillType::Freeze:
        std::ranges::for_each(chosen->m_lEnemyUnits, &Unit::showFreezed);
        break;
    case SkillType::Shield:
        std::ranges::for_each(chosen->m_lMyUnits, &Unit::showShield);
        break;
    case SkillType::BloodThirsty:
        std::ranges::for_each(chosen->m_lMyUnits, &Unit::showBloodThirsty);
        break;
    }
}

void Skill::rainFire(Lane* lane)
{
    for (int index = 0; index < FIREBALL_COUNT; ++index)
        showFireBallEffect(lane, {Lane::MY_START_X, lane->m_posCenter.y}, index);
}

void Skill::strikeEnemies(Lane* lane)
{
    // Only enemies in the lane at this moment are struck: one at x = 0 after 0.2 s, one at
    // BattleLayer::WIDTH after 0.8 s.
    for (Unit* unit : lane->m_lEnemyUnits) {
        // The blow follows the rain along the lane.
        const float delay = 0.2f + 0.6f * (unit->getPositionX() / BattleLayer::WIDTH);
        const auto blow = [this, unit] {
            updateDamage();
            unit->beAttacked(m_nDamage, false, Unit::BAR_TIME);
        };
        unit->runAction(act::sequence({act::delay(delay), act::call(blow)}));
    }
}

void Skill::showFireBallEffect(Lane* lane, Vec2 start, int index)
{
    const Vec2 target = start + Vec2(FIREBALL_SPACING * static_cast<float>(index), 40);
    Sprite* fireball = Sprite::create();
    // Subtracting FALL starts the ball 300 back in x and 450 up in y from where it lands.
    fireball->setPosition(target - FALL);
    lane->addChild(fireball, Z_FIREBALL);

    // The flame loops without end, so it has to be stopped before EXPLOSION plays on the same
    // sprite.
    const auto land = [fireball, index, flame = WeakPtr<Action>(fireball->runAction(FLAME.forever()))] {
        fireball->stopAction(flame);
        if (index != LOUD_FIREBALL)
            return;
        Util::playSound(Sounds::FIREBALL_BLAST);
        if (MainGame* game = MainGame::getInstance())
            game->shakeWorld();
    };
    // Ball 7 sets off after 0.21 s and lands at 0.51 s.
    fireball->runAction(
        act::sequence({act::delay(0.03f * static_cast<float>(index)), act::easeIn(act::moveTo(0.3f, target), 2),
                       act::call(land), EXPLOSION.once(), act::removeSelf()}));
}

} // namespace vexmoor
