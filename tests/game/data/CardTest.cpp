/*
 * Checks the rules of cards: how they are stored, fed, evolved, removed, drawn and pictured, and
 * how strong enemy cards are. Tests on owned cards build them with own() and compare the card with
 * its view, while those on enemies set the static stage, trial or battle time first and then ask
 * for levels and stars. Draws are random, so they are judged by shares or limits over many rounds.
 */
#include "game/GameTest.h"

#include "game/battle/EnemyCreateManager.h"
#include "game/battle/MainGame.h"
#include "game/battle/units/LeaderSkill.h"
#include "game/battle/units/Unit.h"
#include "game/progression/TheTrialLayer.h"
#include "game/util/JSONNode.h"

#include <map>
#include <set>

namespace vexmoor {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::IsSupersetOf;
using CardTest = GameTest;

TEST_F(CardTest, TheCloudFormCarriesThePlaceButNoExperience)
{
    Card* militia = own(Kinds::Militia, 10, 2);
    militia->m_nPvPSlot = 3;
    militia->m_nExp = 40;
    // One number packs the fields by bit position: the 2 stars start at bit 14 and level 10 at bit
    // 18, 2660379 in all. The experience of 40 has no part in it, so it reads back as 0 below.
    EXPECT_EQ(militia->Serialize2Cloud(), std::to_string(3 + (3 << 3) + (6 << 10) + (2 << 14) + (10 << 18)));

    Card* opponent = Card::create();
    ASSERT_TRUE(opponent->DeserializeFromCloud(militia->Serialize2Cloud()));
    EXPECT_TRUE(opponent->isEnemy());
    EXPECT_EQ(opponent->m_nPvPPosition, 3);
    EXPECT_EQ(opponent->m_nExp, 0);
    EXPECT_EQ(opponent->m_fDeployCD, 4);

    Card* reloaded = Card::create();
    ASSERT_TRUE(reloaded->Deserialize(militia->Serialize()));
    EXPECT_EQ(reloaded->m_fDeployCD, 0);
    // No rider has index 6, and an unknown kind gives null rather than some default card.
    EXPECT_EQ(Card::createCard(UnitCamp::Rider, 6, false, 1, 1), nullptr);
}

TEST_F(CardTest, FeedingFollowsTheFoodsWorthAndStopsAtTheCap)
{
    Card* card = own(Kinds::SwordMan);
    Card* militia = own(Kinds::Militia, 10);
    Card* archer = own(Kinds::Archer, 3, 2);
    EXPECT_EQ(card->getExpAsFeed(militia), 4800);
    EXPECT_EQ(archer->getExpAsFeed(militia), 4000);
    EXPECT_EQ(card->getExpAsFeed(archer), 600);

    // One card listed eight times offers 8 * 4800 = 38400, more than the 33500 that the 29 levels
    // from 1 to 30 take. The other 4900 are dropped, not kept as experience.
    const std::vector<Card*> feast(8, militia);
    EXPECT_EQ(card->previewUpgradeEffectLv({archer}), 5);
    // Asked before the upgrade, because the preview works from the card's present state.
    const int promisedAttack = card->previewUpgradeEffect(feast, UnitProperty::ATK);
    EXPECT_EQ(card->upgradeCard(feast), std::pair(29, 33500));
    EXPECT_EQ(card->m_ptrUnit->m_nATK, promisedAttack);
    EXPECT_EQ(card->m_nExp, 0);
    EXPECT_EQ(card->upgradeCard(feast), std::pair(0, 0));
}

TEST_F(CardTest, EvolvingNeedsEnoughLikeCardsAndRaisesTheLeaderBonus)
{
    Card* card = own(Kinds::SwordMan, 7, 2);
    // Near misses: the right kind with one star, and another kind with two. Neither counts, so it
    // still takes four more cards of the same kind and stars.
    own(Kinds::SwordMan, 1, 1);
    own(Kinds::PikeMan, 1, 2);
    for (int others = 0; others < 4; ++others) {
        EXPECT_FALSE(card->canCardEvovle());
        own(Kinds::SwordMan, 1, 2);
    }
    EXPECT_TRUE(card->canCardEvovle());
    card->evolveCard();
    EXPECT_EQ(card->m_ptrUnit->m_nStar, 3);
    EXPECT_EQ(card->m_ptrLeaderSkill->m_nValue, 30);

    for (int others = 0; others < 3; ++others)
        own(Kinds::SwordMan, 1, 3);
    EXPECT_FALSE(card->canCardEvovle()) << "a swordman has three stars at most";
}

TEST_F(CardTest, ACardThatLeavesClosesBothTeamsAndItsPicturesStayValid)
{
    Card* cards[]{own(Kinds::SwordMan), own(Kinds::Archer), own(Kinds::Knight)};
    for (int i = 0; i < 3; ++i) {
        // Story places run 1, 2, 3 and PvP places 3, 2, 1, so removing the middle card moves the
        // last card up in the story team and the first card up in the PvP team.
        cards[i]->m_nStorySlot = i + 1;
        cards[i]->m_nPvPSlot = 3 - i;
    }
    const RefPtr<CardView> other = cards[1]->createCardView(CardViewType::Display);
    Screen::takeCard(cards[1]);
    step();

    // The inner parentheses keep the commas within the braces from splitting the macro's argument.
    EXPECT_THAT((std::array{cards[0]->m_nStorySlot, cards[2]->m_nStorySlot}), ElementsAre(1, 2));
    EXPECT_THAT((std::array{cards[0]->m_nPvPSlot, cards[2]->m_nPvPSlot}), ElementsAre(2, 1));
    EXPECT_EQ(CardView::s_lCardViews.size(), 2u);
    EXPECT_EQ(other->getCardViewInBag(), nullptr);
    EXPECT_EQ(other->m_pCard->getKind(), Kinds::Archer);
}

TEST_F(CardTest, DrawsFollowTheirOdds)
{
    constexpr int DRAWS = 20000;
    // Indexed by the draw kind below, so the order must follow the values of DIAMOND_DRAW and
    // COIN_DRAW.
    const std::map<int, double> starShares[]{{{3, 0.8}, {4, 0.15}, {5, 0.05}}, {{1, 0.75}, {2, 0.22}, {3, 0.03}}};
    for (const Card::DrawCard kind : {Card::DIAMOND_DRAW, Card::COIN_DRAW}) {
        std::map<int, double> stars;
        std::map<UnitCamp, double> camps;
        for (int i = 0; i < DRAWS; ++i) {
            const Card* card = Card::drawCard(kind, false, Card::ANY_CAMP, true, Card::ANY_STARS);
            stars[card->m_nStars] += 1.0 / DRAWS;
            camps[card->getKind().camp] += 1.0 / DRAWS;
            // Lets go of each card at once instead of holding 20000 to the end, so the card must
            // be read before this.
            Ref::drainReleasePool();
        }
        // Comes before the lookups, because operator[] would add a missing star count with a share
        // of 0.
        ASSERT_EQ(stars.size(), 3u);
        for (const auto& [count, share] : starShares[kind])
            EXPECT_NEAR(stars[count], share, 0.01);
        EXPECT_NEAR(camps[UnitCamp::Shooter], 0.3, 0.015);
        EXPECT_NEAR(camps[UnitCamp::Chariot], 0.2, 0.015);
    }
}

TEST_F(CardTest, ADrawnCardsLevelFollowsTheStoryAndItsKindAllowsItsStars)
{
    const auto draw = [](int stars) { return Card::drawCard(Card::COIN_DRAW, false, UnitCamp::Foot, true, stars); };
    std::set<UnitKind> kinds;
    for (int i = 0; i < 100; ++i)
        kinds.insert(draw(5)->getKind());
    EXPECT_THAT(kinds, ElementsAre(Kinds::Monk, Kinds::Berserk));
    EXPECT_EQ(draw(1)->m_nLevel, 5);
    player().m_nNormalChapter = 6;
    EXPECT_EQ(draw(1)->m_nLevel, 30);
    EXPECT_EQ(draw(2)->m_nLevel, 38);
}

TEST_F(CardTest, TenDrawsKeepTheirPromisesAndLimits)
{
    struct Case {
        Card::DrawCard kind;
        int special, sameCamp, firstStars, mostFiveStars;
        std::size_t camps;
    };
    constexpr int RIDERS = static_cast<int>(UnitCamp::Rider);
    for (const Case& c : {Case{Card::COIN_DRAW, Card::NO_SPECIAL, RIDERS, 3, 0, 4},
                          Case{Card::DIAMOND_DRAW, Card::NO_SPECIAL, RIDERS, 4, 1, 4},
                          Case{Card::DIAMOND_DRAW, Player::FIVE_STAR_DRAW, RIDERS, 5, 2, 4},
                          Case{Card::DIAMOND_DRAW, Player::SAME_CAMP_DRAW, RIDERS, 4, 1, 1},
                          Case{Card::DIAMOND_DRAW, Player::SAME_CAMP_DRAW, Player::ANY_CAMP, 4, 1, 4}}) {
        player().SameUnitCamp = c.sameCamp;
        long mostFiveStars = 0;
        std::set<UnitCamp> camps;
        for (int round = 0; round < 200; ++round) {
            const std::vector<Card*> cards = Card::draw10Cards(c.kind, c.special);
            ASSERT_EQ(cards.size(), 10u);
            ASSERT_EQ(cards[0]->m_nStars, c.firstStars);
            mostFiveStars = std::max(mostFiveStars, std::ranges::count(cards, 5, &Card::m_nStars));
            // When the same-camp special has riders chosen, the tenth card is a rider in each
            // round and the set ends with one camp. With ANY_CAMP, or without that special, four
            // camps appear.
            camps.insert(cards[9]->getKind().camp);
        }
        // The highest count over 200 rounds must meet the limit exactly: going over breaks it, and
        // staying below would mean that the allowed five-star cards do not come.
        EXPECT_EQ(mostFiveStars, c.mostFiveStars);
        EXPECT_EQ(camps.size(), c.camps);
    }
}

TEST_F(CardTest, TheStarCardMissionCountsTenDrawnCardsWithTheStarsThatTheyAreGiven)
{
    PrimeMission& mission = player().m_vPrimeMissions[PrimeMission::STAR_CARDS];
    // Step 7 of the mission counts five-star cards and step 3 four-star ones. A card lowered from
    // five to four must count for step 3 and not for step 7, so counting before the lowering would
    // be wrong for both.
    for (const auto& [step, stars] : {std::pair{7, 5}, {3, 4}}) {
        mission.m_nLevel = step;
        mission.m_nProgress = 0;
        long given = 0;
        // Enough draws that a later five-star card is lowered to four in some of them.
        for (int round = 0; round < 100; ++round) {
            given +=
                std::ranges::count(Card::draw10Cards(Card::DIAMOND_DRAW, Card::NO_SPECIAL), stars, &Card::m_nStars);
            Ref::drainReleasePool();
        }
        EXPECT_EQ(mission.m_nProgress, given) << stars << " stars";
    }
}

TEST_F(CardTest, StoryEnemiesGrowWithTheStage)
{
    struct Case {
        int stage;
        Chapter::GameDifficulty difficulty;
        std::array<int, 4> levelsAndStars; // level, leader's level, stars, leader's stars
    };
    constexpr auto NORMAL = Chapter::NORMAL, HARD = Chapter::HARD;
    // The leader stands five levels above the rest in each row. On hard, stage 12 gains 13 levels
    // and one star over normal: 14 becomes 27.
    constexpr Case CASES[]{{1, NORMAL, {1, 6, 1, 1}},    {5, NORMAL, {5, 10, 1, 2}},   {9, NORMAL, {9, 14, 1, 1}},
                           {12, NORMAL, {14, 19, 1, 2}}, {12, HARD, {27, 32, 2, 3}},   {15, NORMAL, {21, 26, 1, 2}},
                           {16, NORMAL, {21, 26, 1, 2}}, {20, NORMAL, {25, 30, 1, 3}}, {61, NORMAL, {66, 71, 3, 4}},
                           {89, NORMAL, {94, 99, 4, 4}}, {90, HARD, {110, 115, 5, 5}}};
    MainGame::s_mainGameType = MainGame::STORY;
    for (const Case& c : CASES) {
        std::tie(Chapter::s_nCurChapter, Chapter::s_nCurMission) = Chapter::convertStage2ChapterAndMission(c.stage);
        Chapter::s_gameDifficulty = c.difficulty;
        EXPECT_EQ((std::array{Card::getEnemyLevel(false), Card::getEnemyLevel(true), Card::getEnemyStars(false),
                              Card::getEnemyStars(true)}),
                  c.levelsAndStars)
            << c.stage;
    }
    // The statics still hold the last row, so this is the cost of stage 90 on hard.
    EXPECT_EQ(Chapter::getCurStageStaminaCost(), 20);
}

TEST_F(CardTest, EndlessTrialEnemiesGrowWithTheClock)
{
    MainGame::s_mainGameType = MainGame::TRIAL;
    TheTrialLayer::s_trailType = TheTrialLayer::NO_END;
    player().LV = 20;
    // The level is 10 plus one for each full three seconds: 59 / 3 = 19 gives 29, and 100 / 3 = 33
    // gives 43.
    for (const auto& [seconds, level, stars] : {std::array{0, 10, 1}, {59, 29, 1}, {100, 43, 3}, {900, 310, 5}}) {
        EnemyCreateManager::getInstance()->m_nBattleSeconds = seconds;
        EXPECT_EQ(std::pair(Card::getEnemyLevel(false), Card::getEnemyStars(false)), std::pair(level, stars));
    }
}

TEST_F(CardTest, EveryKindAndVariantHasItsPictures)
{
    for (int round = 0; const UnitKind kind : Kinds::ALL) {
        // Stars cycle through 5 and view types through 8, so a pair repeats only after 40 kinds.
        // Round 13 gets four stars and type 5.
        own(kind, 100, round % 5 + 1)->createCardView(static_cast<CardViewType>(round % 8));
        ++round;
    }
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(CardTest, ThePictureFollowsAnEvolution)
{
    Card* monk = own(Kinds::Monk, 12, 3);
    CardView* view = CardView::findInBag(monk);
    EXPECT_THAT(picturesIn(view), Contains("card_star_dark.png").Times(2));
    // The test gives the monk no others of its kind, and evolveCard raises it all the same: asking
    // canCardEvovle first is up to the caller.
    monk->evolveCard();
    view->refreshCardViewProperty();
    EXPECT_THAT(picturesIn(view), Contains("card_star.png").Times(4));
    EXPECT_THAT(picturesIn(view), Contains("card_star_dark.png").Times(1));
    EXPECT_THAT(picturesIn(view), Contains(testing::StartsWith("card_front_board")).Times(1));
    EXPECT_THAT(picturesIn(view), Contains("card_front_board_4.png"));

    // An enemy may have more stars than the three at which a player's swordman stops.
    Card* enemy = Card::createEnemyCard(Kinds::SwordMan.camp, Kinds::SwordMan.index, 1, 5);
    EXPECT_THAT(picturesIn(CardView::create(enemy)), Contains("card_star.png").Times(5));
}

TEST_F(CardTest, TheResultPictureGivesExperienceUpToTheCap)
{
    Card* card = own(Kinds::SwordMan, 28);
    CardView* view = card->createCardView(CardViewType::Result);
    scene()->addChild(view);
    view->updateXP(99999);
    // The card itself has changed before any time passes; the picture catches up during the passes
    // below.
    EXPECT_EQ(std::pair(card->m_nLevel, card->m_nExp), std::pair(30, 0));
    pass(2.5f);
    EXPECT_THAT(picturesIn(view), Contains("upgrade_tip.png"));
    pass(5);

    view->updateXP(10);
    EXPECT_EQ(card->m_nExp, 0);
    EXPECT_THAT(textsIn(view), IsSupersetOf({"30", "0", "已满级"}));
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(CardTest, TheCooldownCoverClearsItself)
{
    CardView* view = own(Kinds::SwordMan)->createCardView(CardViewType::Battle);
    scene()->addChild(view);
    view->showCardCdTip(4);
    // Looks on both sides of the end: 3.9 s lies within the 4 s, and 4.1 s past it.
    pass(3.9f);
    EXPECT_TRUE(view->m_bCoolingDown);
    pass(0.2f);
    EXPECT_FALSE(view->m_bCoolingDown);
    EXPECT_THAT(picturesIn(view), testing::Not(Contains("cd.png")));
}

} // namespace
} // namespace vexmoor
