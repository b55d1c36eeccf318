/*
 * Works out income, upgrade price and top level from the player's levels, and fills one battle's
 * stock at a rate fixed in the constructor.
 */
#include "game/battle/field/Mine.h"

#include "game/data/Player.h"

#include <algorithm>

namespace vexmoor {

int Mine::getMineSpeedPerMinByLv(int level)
{
    float income = 70;
    // Steps 1 to 5 add 15, steps 6 to 11 add 17.5, later ones 20: level 7 gives 70 + 75 + 17.5,
    // cut to 162.
    for (int step = 1; step < level; ++step)
        income += std::min(20.0f, 15 + 2.5f * static_cast<float>(step / 6));
    return static_cast<int>(income);
}

int Mine::getMineSpeedPerMin()
{
    return getMineSpeedPerMinByLv(Player::getInstance()->MineLevel);
}

int Mine::getMineLvUpCost()
{
    return std::min(150, 10 * Player::getInstance()->MineLevel + 40);
}

int Mine::getMaxLv()
{
    return Player::getInstance()->LV + 9;
}

Mine::Mine() : m_fSpeedPerSecond(static_cast<float>(getMineSpeedPerMin()) / 60) {}

void Mine::onUpdate(float dt)
{
    add(m_fSpeedPerSecond * dt);
}

void Mine::add(float amount)
{
    m_fMineNumber = std::clamp(m_fMineNumber + amount, 0.0f, MAX_AMOUNT);
}

} // namespace vexmoor
