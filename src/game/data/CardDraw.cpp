// The odds of the card draws.

#include "game/data/CardDraw.h"

#include "game/battle/units/Unit.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int TEN_DRAW_COUNT = 10;
constexpr int EARLY_LEVEL = 5, FIRST_LATE_STAGE = 11;

/// A roll from 0 to `STAR_ROLL_MAX` gives the fewest stars, and one more for each threshold that it reaches.
struct StarOdds {
    int fewest, firstThreshold, secondThreshold;
    int firstDrawMinimum;
};
constexpr int STAR_ROLL_MAX = 10000;
// Coins give one star for rolls below 7500, two up to 9699 and three from 9700.
constexpr StarOdds COIN_ODDS{.fewest = 1, .firstThreshold = 7500, .secondThreshold = 9700, .firstDrawMinimum = 2};
constexpr StarOdds DIAMOND_ODDS{.fewest = 3, .firstThreshold = 8000, .secondThreshold = 9500, .firstDrawMinimum = 3};

int rollStars(Card::DrawCard kind, bool firstDraw)
{
    const Player& player = *Player::getInstance();
    const StarOdds& odds = kind == Card::COIN_DRAW ? COIN_ODDS : DIAMOND_ODDS;
    const int roll = Util::random(0, STAR_ROLL_MAX);
    // Each comparison adds 0 or 1. A diamond roll of 9600 reaches both thresholds and gives 3 + 1
    // + 1 = 5 stars.
    const int stars = odds.fewest + (roll >= odds.firstThreshold) + (roll >= odds.secondThreshold);
    const std::int64_t lastDrawTime = kind == Card::COIN_DRAW ? player.CoinDrawTime : player.DiamondDrawTime;
    // The minimum applies only if the caller asks for it and no earlier draw time is recorded. For
    // diamonds it equals the fewest stars and changes nothing.
    return firstDraw && lastDrawTime < 1 ? std::max(stars, odds.firstDrawMinimum) : stars;
}

/// The stars that a ten-draw promises at `position`.
int guaranteedStars(Card::DrawCard kind, int special, int position)
{
    // Coins promise three stars on the first card. Diamonds promise four, or five in a five-star
    // draw, and then three on the second; the other cards are left to the roll.
    if (kind == Card::COIN_DRAW)
        return position == 0 ? 3 : Card::ANY_STARS;
    if (position == 0)
        return special == Player::FIVE_STAR_DRAW ? 5 : 4;
    return position == 1 ? 3 : Card::ANY_STARS;
}

} // namespace

// Out of 100 rolls, 30 mean foot, 30 shooter, 20 rider and 20 chariot.
UnitCamp rollCamp()
{
    const int roll = Util::random(1, 100);
    return roll <= 30   ? UnitCamp::Foot
           : roll <= 60 ? UnitCamp::Shooter
           : roll <= 80 ? UnitCamp::Rider
                        : UnitCamp::Chariot;
}

int Card::getRandomUnitType(UnitCamp camp, int stars)
{
    // Kinds that cannot reach the wanted stars are left out, because createMyCard would otherwise
    // cut the stars to their maximum. The rest are equally likely.
    std::vector<int> candidates;
    for (const UnitKind kind : Kinds::ALL)
        if (kind.camp == camp && Unit::UNIT_MAX_STAR[kind] >= stars)
            candidates.push_back(kind.index);
    return candidates.empty() ? 0 : candidates[Util::random(1, static_cast<int>(candidates.size())) - 1];
}

namespace {

/// A drawn card before the star-card mission counts it.
Card* rollCard(Card::DrawCard kind, bool firstDraw, UnitCamp camp, int stars)
{
    // Both rolls are made even when the caller has fixed the camp or the stars, and are then
    // ignored.
    const UnitCamp rolledCamp = rollCamp();
    const int rolledStars = rollStars(kind, firstDraw);
    if (camp == Card::ANY_CAMP)
        camp = rolledCamp;
    // ANY_STARS is 0 and so ends up here, like other values outside 1 to 5.
    if (stars < 1 || stars > Card::MAX_STARS)
        stars = rolledStars;

    const int frontier = Player::getInstance()->getNormalStage();
    // Below stage 11 the level is 5. From there it is half the stage, rounded down, within the cap
    // for the stars: stage 11 still gives 5, stage 41 gives 20 if the cap allows it.
    const int level = frontier < FIRST_LATE_STAGE ? EARLY_LEVEL : std::min(frontier / 2, Card::getLevelCap(stars));
    return Card::createMyCard(camp, Card::getRandomUnitType(camp, stars), level, stars);
}

} // namespace

Card* Card::drawCard(DrawCard kind, bool firstDraw, UnitCamp camp, bool noCache, int stars)
{
    Card* card = rollCard(kind, firstDraw, camp, stars);
    PrimeMission::countStarCard(card->m_nStars);
    if (!noCache && MainMenuScene::s_ptrMainMenu)
        MainMenuScene::s_ptrMainMenu->createCacheArmature(card->m_ptrUnit);
    return card;
}

std::vector<Card*> Card::draw10Cards(DrawCard kind, int special)
{
    // In a same-camp draw the ten cards share the camp stored with the player; otherwise each card
    // rolls its own.
    const UnitCamp camp =
        special == Player::SAME_CAMP_DRAW ? static_cast<UnitCamp>(Player::getInstance()->SameUnitCamp) : ANY_CAMP;
    int fiveStarsLeft = special == Player::FIVE_STAR_DRAW ? 2 : 1;
    std::vector<Card*> cards;
    std::vector<Unit*> units;
    for (int position = 0; position < TEN_DRAW_COUNT; ++position) {
        Card* card = rollCard(kind, false, camp, guaranteedStars(kind, special, position));
        // The counter falls only for five-star cards, since the star test comes first. With one
        // allowed, the first such card sees 1 and stays; the next sees 0 and drops to four stars
        // at the same level. A promised five-star card uses up one of the two in its draw.
        if (card->m_nStars == MAX_STARS && fiveStarsLeft-- <= 0)
            card->setLvAndStars(card->m_nLevel, MAX_STARS - 1);
        // Only once the limit has had its say, so that the mission counts the card that the player gets.
        PrimeMission::countStarCard(card->m_nStars);
        cards.push_back(card);
        units.push_back(card->m_ptrUnit);
    }
    if (MainMenuScene::s_ptrMainMenu)
        MainMenuScene::s_ptrMainMenu->createCacheArmatureAsync(units);
    return cards;
}

} // namespace vexmoor
