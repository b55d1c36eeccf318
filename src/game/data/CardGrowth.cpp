// Experience, feeding and evolution.

#include "game/data/Card.h"

#include "game/battle/units/Unit.h"
#include "game/data/Player.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int MAX_LEVEL_EXP = 5000;
constexpr int FOOD_EXP_PER_LEVEL_AND_STAR = 100;
constexpr float SAME_CAMP_FOOD_FACTOR = 1.2f, MILITIA_FOOD_FACTOR = 4;

} // namespace

// Stars count from 1 and the table from 0, so `stars` must be at least 1.
int Card::getLevelCap(int stars)
{
    return Unit::UNIT_LEVEL_CONSTRANS_BY_STARS[stars - 1];
}

int Card::getLevelCap() const
{
    return getLevelCap(m_nStars);
}

// The need is a running sum in which each ten levels add a bigger step: level 1 needs 50, level 10
// needs 500, level 11 needs 600. At level 40 the sum reaches 5000 and stays there, which also ends
// the loop early.
int Card::getNextLevelExp(int level)
{
    if (level < 1)
        return MAX_LEVEL_EXP;
    int need = 0;
    for (int below = 0; below < level && need < MAX_LEVEL_EXP; ++below)
        need += 50 + 50 * (below / 10);
    return std::min(need, MAX_LEVEL_EXP);
}

int Card::getMaxExpNeed2MaxLv() const
{
    // Starting below zero subtracts the experience already held. At the cap the loop does not run,
    // and the final max turns the negative rest into 0.
    int need = -m_nExp;
    for (int level = m_nLevel; level < getLevelCap(); ++level)
        need += getNextLevelExp(level);
    return std::max(need, 0);
}

// Does not look at the level cap, so callers first limit the gain with getMaxExpNeed2MaxLv.
// Returns the number of levels gained: a level 1 card with no experience that gains 160 pays 50
// and 100, and ends at level 3 with 10 left.
int Card::updateExp(int gained)
{
    const int levelBefore = m_nLevel;
    m_nExp = Util::addClamped(m_nExp, gained);
    for (; m_nExp >= getNextLevelExp(); ++m_nLevel)
        m_nExp -= getNextLevelExp();
    // The unit keeps its own properties, so it has to be told the new level.
    m_ptrUnit->refreshProperty(m_nLevel, m_nStars);
    return m_nLevel - levelBefore;
}

void Card::setLvAndStars(int level, int stars)
{
    m_nLevel = level;
    m_nStars = stars;
    m_ptrUnit->refreshProperty(level, stars);
    // The leader bonus follows the stars; without this an evolved card would lead with its old one until a restart.
    createLeaderSkill();
}

// A level 10 food card with 2 stars is worth 2000, or 2400 in the same camp; if it is also
// militia, 9600. The cast drops any fraction.
int Card::getExpAsFeed(const Card* food) const
{
    float factor = m_ptrUnit->isSameCamp(food->m_ptrUnit) ? SAME_CAMP_FOOD_FACTOR : 1.0f;
    if (food->getKind() == Kinds::Militia)
        factor *= MILITIA_FOOD_FACTOR;
    return static_cast<int>(factor * static_cast<float>(food->m_nLevel * food->m_nStars * FOOD_EXP_PER_LEVEL_AND_STAR));
}

int Card::getTotalFeedExp(const CardRange& food) const
{
    int total = 0;
    for (const Card* card : food)
        total = Util::addClamped(total, getExpAsFeed(card));
    return total;
}

// Food beyond the level cap is lost. Returns the levels gained and the experience really used.
std::pair<int, int> Card::upgradeCard(const CardRange& food)
{
    const int used = std::min(getTotalFeedExp(food), getMaxExpNeed2MaxLv());
    return {updateExp(used), used};
}

bool Card::canCardUpgrade(const CardRange& food) const
{
    return Util::addClamped(m_nExp, getTotalFeedExp(food)) >= getNextLevelExp();
}

// Walks the levels as updateExp does, but on copies, so the card stays unchanged, and it stops at
// the level cap.
int Card::previewUpgradeEffectLv(const CardRange& food) const
{
    int level = m_nLevel;
    for (int exp = Util::addClamped(m_nExp, getTotalFeedExp(food));
         exp >= getNextLevelExp(level) && level < getLevelCap(); ++level)
        exp -= getNextLevelExp(level);
    return level;
}

int Card::previewUpgradeEffect(const CardRange& food, UnitProperty property) const
{
    return m_ptrUnit->calculatePropertyByLevel(property, previewUpgradeEffectLv(food), m_nStars);
}

// A card qualifies as material for itself by this test, so canCardEvovle has to exclude it.
bool Card::isCardQualify(const Card* other) const
{
    return other->m_nStars == m_nStars && other->getKind() == getKind();
}

// Checks the number of materials only, not their stars or kind.
bool Card::canEvovle(const CardRange& materials) const
{
    return std::ssize(materials) >= getEvolveMaterialCount();
}

bool Card::canCardEvovle() const
{
    const auto isMaterial = [this](const Card* other) { return other != this && isCardQualify(other); };
    return m_nStars < getMaxStars() &&
           std::ranges::count_if(Player::getInstance()->CardInBox, isMaterial) >= getEvolveMaterialCount();
}

// Level and experience are kept, and the materials are not removed here. At the star limit nothing
// happens.
void Card::evolveCard()
{
    if (m_nStars >= getMaxStars())
        return;
    setLvAndStars(m_nLevel, m_nStars + 1);
    // Must follow setLvAndStars, so that the new star count is the one passed on.
    PrimeMission::countStarCard(m_nStars);
}

} // namespace vexmoor
