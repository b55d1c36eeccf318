/*
 * Plays the arena battle from formation to result by touch, back key and passing time. The fixture
 * gives both sides cards with slot numbers, opens the scene past its intro and reads units, turns
 * and pause state from the running layer. Formation tests drag units between slots, and fight
 * tests watch whose targets get filled to learn the order of turns. The later tests leave through
 * the pause menu, score whole fights and try out each kind of unit. Cards count their slots from
 * 1, while the unit arrays count from 0.
 */
#include "FieldTest.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/text/Label.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/battle/hud/PauseLayer.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/ui/Screen.h"
#include "game/util/Util.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include <string_view>
#include <tuple>

namespace vexmoor {
namespace {

using Debuff = Unit::UNIT_DEBUFF_TYPE;

class Arena : public ArmiesTest {
protected:
    static void oppose(UnitKind kind, int position, int level = 1)
    {
        Card* card = Card::createEnemyCard(kind.camp, kind.index, level, 1);
        // Set before the scene is created, because the arena reads the wish when it places the
        // units.
        card->m_nPvPPosition = position;
        Player::getInstance()->m_lEnemyCards.emplace_back(card);
    }
    static void open()
    {
        show(PvPLayer::createScene());
        pass(2.5f); // the intro
    }
    /// Militia in the player's slots 1 and 4, against militia in slots 1 to 4.
    static void openSkirmish()
    {
        enlist(Kinds::Militia, 30)->m_nPvPPosition = 1;
        enlist(Kinds::Militia, 30)->m_nPvPPosition = 4;
        for (int position = 1; position <= 4; ++position)
            oppose(Kinds::Militia, position);
        open();
    }
    // Null while no arena exists, so the helpers that go through it may be used only after one has
    // been shown. The unit helpers give null for an empty slot.
    static PvPLayer* arena() { return PvPLayer::s_ptrPvPLayer; }
    static Unit* mine(int index) { return arena()->m_vMyUnits[index]; }
    static Unit* theirs(int index) { return arena()->m_vEnemyUnits[index]; }
    // The slots are kept in the layer's own coordinates, while touches are given in world
    // coordinates.
    static Vec2 slot(int index) { return arena()->convertToWorldSpace(arena()->m_vMyPositions[index]); }
    static void fight() { tap(Screen::search(arena(), "Button_fight")); }
    static void press(const char* button) { tap(Screen::search(arena(), button)); }
    /// Whether the pause menu shows, and whether the loop is held.
    static std::pair<bool, bool> pauseState()
    {
        const auto isMenu = [](const Node* child) { return dynamic_cast<const PauseLayer*>(child) != nullptr; };
        const auto& children = arena()->getChildren();
        const auto menu = std::ranges::find_if(children, isMenu);
        // The two values are kept apart so that a visible menu over a running loop, or a held loop
        // without a menu, fails the comparison.
        return {menu != children.end() && (*menu)->isVisible(), Director::getInstance()->isPaused()};
    }
    static constexpr std::pair PAUSED{true, true}, RUNNING{false, false};
    /// Units that have stepped out of their slots, as an attacker does.
    static int unitsAway()
    {
        constexpr Vec2 BELOW_SLOT{0, -20}; // where a unit stands
        int away = 0;
        // Empty slots count as nobody away, and a distance of up to 1 is tolerated as being at
        // home.
        for (int index = 0; index < PvPLayer::SLOT_COUNT; ++index)
            for (const auto& [unit, place] : {std::pair(mine(index), arena()->m_vMyPositions[index]),
                                              std::pair(theirs(index), arena()->m_vEnemyPositions[index])})
                away += unit && unit->getPosition().distance(place + BELOW_SLOT) > 1;
        return away;
    }
    static void drag(Vec2 from, Vec2 to)
    {
        down(from);
        move(to);
        up(to);
    }

    /// Who takes the next turns: the slot's number, negative for the opponent's.
    static std::vector<int> watchTurns(
        std::size_t count, const std::function<void()>& everyFrame = [] {})
    {
        std::vector<int> turns;
        const auto note = [&](Unit* unit, int number) {
            // A unit's targets are filled when it takes its turn. Emptying them here makes each
            // turn count once, however many frames the attack lasts, and index 0 is reported as 1
            // or -1.
            if (unit && !std::exchange(unit->m_vTargets, {}).empty())
                turns.push_back(number);
        };
        // The wait is limited, so a fight that stalls returns fewer turns and fails the caller's
        // comparison instead of hanging.
        passUntil(
            [&] {
                // Runs before the turns are noted, so the caller also sees the frame in which the
                // last one is found.
                everyFrame();
                for (int index = 0; index < PvPLayer::SLOT_COUNT; ++index) {
                    note(mine(index), index + 1);
                    note(theirs(index), -index - 1);
                }
                return turns.size() >= count;
            },
            60);
        return turns;
    }
};

TEST_F(Arena, CardsWithoutAPlaceOrWithATakenOneFillTheGaps)
{
    std::vector<Card*> team;
    // The first 2 and the 5 are granted. The 0, the second 2 and the 7, which is no slot, then
    // take the lowest free places in order: 1, 3 and 4.
    for (const int position : {2, 5, 0, 2, 7}) {
        team.push_back(enlist(Kinds::Militia));
        team.back()->m_nPvPPosition = position;
    }
    oppose(Kinds::Knight, 4);
    oppose(Kinds::Archer, 4);
    open();

    std::vector<int> places;
    for (const Card* card : team)
        places.push_back(card->m_nPvPPosition);
    EXPECT_THAT(places, testing::ElementsAre(2, 5, 1, 3, 4));
    // Both asked for slot 4. The Knight came first and keeps it, and the Archer moves to the first
    // gap.
    EXPECT_EQ(theirs(0)->getKind(), Kinds::Archer);
    EXPECT_EQ(theirs(3)->getKind(), Kinds::Knight);
    EXPECT_NEAR(mine(3)->getPositionX(), 109, 0.01);
    EXPECT_EQ(countShown(arena(), "tutorial_pvp_tip.png"), 1);
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(Arena, WithTheFirstSlotEmptyTheHeaderShowsTheLeader)
{
    enlist(Kinds::Militia);
    // Nobody stands in the opponent's slot 1, so the header must take its picture from the Knight
    // in slot 4 and must not rely on the first unit being there.
    oppose(Kinds::Knight, 4);
    oppose(Kinds::Archer, 5);
    open();
    ASSERT_EQ(theirs(0), nullptr);
    EXPECT_EQ(countShown(arena(), CardView::getHeadResource(Kinds::Knight.camp, Kinds::Knight.index)), 1);
}

/// The label that shows the text, or null.
const Label* labelShowing(const Node* root, const std::string& text)
{
    // The text must match exactly. The node itself is tried before its children, and the first
    // match in depth wins.
    if (const auto* label = dynamic_cast<const Label*>(root); label && label->getString() == text)
        return label;
    for (const Node* child : root->getChildren())
        if (const Label* found = labelShowing(child, text))
            return found;
    return nullptr;
}

TEST_F(Arena, NamesAsLongAsTheNameBoxTakesStayReadableInTheirPlace)
{
    // W is about the widest Latin letter, and the Chinese character is full width but takes three
    // bytes, so both names are long in their own way.
    player().Name = std::string(People::MAX_NAME_CHARACTERS, 'W');
    player().m_strEnemyName = Util::ws2Utf8(std::wstring(People::MAX_NAME_CHARACTERS, L'长'));
    enlist(Kinds::Militia);
    oppose(Kinds::Knight, 1);
    open();
    for (const std::string& name : {player().Name, player().m_strEnemyName}) {
        const Label* label = labelShowing(arena(), name);
        ASSERT_NE(label, nullptr);
        // The bounding box includes the label's scale, so a name that was shrunk to fit is
        // measured as it appears.
        const Size shown = label->getBoundingBox().size;
        EXPECT_LE(shown.width, 164) << "within the panel's name field";
        EXPECT_GE(shown.height, 20) << "not shrunk out of sight";
        EXPECT_EQ(label->getLineCount(), 1);
    }
}

TEST_F(Arena, DraggingSwapsMovesOrPutsBack)
{
    const Card* sword = enlist(Kinds::SwordMan);
    const Card* archer = enlist(Kinds::Archer);
    oppose(Kinds::Militia, 1);
    open();
    const auto places = [&] { return std::pair(sword->m_nPvPPosition, archer->m_nPvPPosition); };

    // Slot 2 is occupied, so the two units trade places. The Archer, now in the first slot, then
    // moves to the empty sixth and leaves the first one vacant.
    drag(slot(0), slot(1));
    EXPECT_EQ(places(), std::pair(2, 1));
    drag(slot(0), slot(5));
    EXPECT_EQ(places(), std::pair(2, 6));
    EXPECT_EQ(mine(0), nullptr);

    const Vec2 home = mine(5)->getPosition();
    // This point belongs to no slot, so the unit goes back. A cancelled touch must do the same
    // even when it hovers over a slot.
    drag(slot(5), {700, 400});
    EXPECT_EQ(mine(5)->getPosition(), home);
    down(slot(5));
    move(slot(3));
    Director::getInstance()->getEventDispatcher()->touchCancelled();
    EXPECT_EQ(mine(5)->getPosition(), home);

    fight();
    // The formation is fixed once the fight has begun, so this drag changes nothing.
    drag(slot(5), slot(4));
    EXPECT_EQ(places(), std::pair(2, 6));
}

TEST_F(Arena, SidesAlternateAndEmptyOrStunnedSlotsLoseTheirTurn)
{
    openSkirmish();
    theirs(1)->gainDebuff(Debuff::Stun);
    theirs(2)->gainDebuff(Debuff::Ice);
    fight();
    // In the first round the opponent's slots 2 and 3 lose their turns to the debuffs, and the
    // player's are empty. In the second round both opponents act, one right after the other, as
    // the player has nobody in between.
    EXPECT_THAT(watchTurns(8), testing::ElementsAre(1, -1, 4, -4, 1, -1, -2, -3));
}

TEST_F(Arena, TargetIsTheNearestOfTheFrontColumnWhileThatStands)
{
    enlist(Kinds::Militia)->m_nPvPPosition = 2;
    for (int position = 1; position <= 6; ++position)
        oppose(Kinds::Militia, position);
    open();
    // The attacker stands in the middle row, so the middle of the front column comes first, then
    // its neighbours. The back column, indexes 3 to 5, is reached only when the front has fallen.
    for (const int index : {1, 0, 2, 4, 3, 5}) {
        ASSERT_EQ(arena()->getTarget(mine(1), 1), theirs(index)) << index;
        theirs(index)->beAttackedInPVP(1000, false, false);
    }
    EXPECT_EQ(arena()->getTarget(mine(1), 1), nullptr);
}

TEST_F(Arena, DamageCountsTwoAndAHalfTimesAndPoisonBitesThrice)
{
    enlist(Kinds::WarChariot);
    oppose(Kinds::SwordMan, 1);
    open();
    Unit* unit = theirs(0);
    unit->m_nHP = unit->m_nMaxHP = 800;
    // Starting from 800, 30 costs 75 and leaves 725. Zero still costs 3, which gives 722. Negative
    // damage heals: -10 gives back 25, and -100 would give 250 but stops at the maximum of 800.
    for (const auto& [damage, left] : {std::pair{30, 725}, {0, 722}, {-10, 747}, {-100, 800}}) {
        unit->beAttackedInPVP(damage, false, false);
        EXPECT_EQ(unit->m_nHP, left);
    }
    unit->gainDebuff(Debuff::Poison);
    // More turns pass than the poison lasts. It takes 300 in all and must then be gone, so one
    // that never wore off would show in both values.
    for (int turn = 0; turn < 5; ++turn)
        unit->sufferDebuffInPvP();
    EXPECT_EQ(std::pair(unit->m_nHP, unit->m_eDebuff), std::pair(500, Debuff::None));
}

TEST_F(Arena, TheBackKeyPausesTheFormationAndResumeOffersTheFightAgain)
{
    enlist(Kinds::SwordMan);
    Card* archer = enlist(Kinds::Archer);
    archer->m_nPvPPosition = 4;
    oppose(Kinds::Militia, 1);
    open();
    const Node* head = Screen::search(arena(), "Image_my_head");
    const Node* fightButton = Screen::search(arena(), "Button_fight");
    const float headY = head->getPositionY();
    const Vec2 home = mine(3)->getPosition();

    pressBack();
    pressBack(); // the menu takes no second press
    pass(1);
    ASSERT_EQ(pauseState(), PAUSED);
    EXPECT_FALSE(fightButton->isVisible());
    EXPECT_EQ(countShown(arena(), "tutorial_pvp_tip.png") + countShown(arena(), "tutorial_finger.png"), 0);
    // The header slides 200 up out of the way and has to return by the same distance on resuming.
    EXPECT_NEAR(head->getPositionY(), headY + 200, 0.01);
    drag(slot(3), slot(4));
    EXPECT_EQ(archer->m_nPvPPosition, 4) << "nothing is dragged beside the menu";

    press("ButtonResume");
    pass(1);
    EXPECT_EQ(pauseState(), RUNNING);
    EXPECT_TRUE(fightButton->isVisible());
    EXPECT_NEAR(head->getPositionY(), headY, 0.01);

    // The finger is still down over another slot when the menu opens. The unit must go home and
    // its card must keep the old number.
    down(slot(3));
    move(slot(4));
    pressBack();
    ASSERT_EQ(archer->m_nPvPPosition, 4);
    EXPECT_EQ(mine(3)->getPosition(), home) << "the drag under way is called off";
}

TEST_F(Arena, APauseDuringTheIntroOffersTheFightOnlyAfterIt)
{
    enlist(Kinds::SwordMan);
    oppose(Kinds::Militia, 1);
    // Shown directly, because the fixture's way of opening would play the intro to its end.
    show(PvPLayer::createScene());
    pass(0.5f);
    pressBack();
    // If the intro ran on during the pause, 0.5 + 2 would complete its 2.5 seconds. After
    // resuming, 0.5 more makes only 1.0 played, and the button appears after another 1.5.
    pass(2);
    ASSERT_EQ(pauseState(), PAUSED);
    press("ButtonResume");
    const Node* fightButton = Screen::search(arena(), "Button_fight");
    pass(0.5f);
    EXPECT_FALSE(fightButton->isVisible()) << "the intro plays on";
    pass(1.5f);
    EXPECT_TRUE(fightButton->isVisible());
}

TEST_F(Arena, APausedFightTakesNoTurnAndResumeGoesOnWithTheNextOne)
{
    openSkirmish();
    std::vector<Unit*> all;
    for (int index = 0; index < PvPLayer::SLOT_COUNT; ++index)
        for (Unit* unit : {mine(index), theirs(index)})
            if (unit)
                all.push_back(unit);
    // With this much health nobody dies, so the order of turns stays the same for the whole test.
    for (Unit* unit : all)
        unit->m_nHP = unit->m_nMaxHP = 1000000;
    const auto health = [&] {
        std::vector<int> points;
        for (const Unit* unit : all)
            points.push_back(unit->m_nHP);
        return points;
    };
    fight();

    // Paused once just before the first turn is due, and once as an attack begins.
    pass(0.5f);
    // A full round is 1, -1, -2, -3, 4, -4. The second list takes up where the first one stops, so
    // a turn lost or repeated by the pause would show.
    for (const std::vector<int>& turnsAfter : {std::vector{1, -1, -2}, std::vector{-3, 4, -4}}) {
        pressBack();
        pass(1);
        ASSERT_EQ(pauseState(), PAUSED);
        const std::vector<int> before = health();
        // Long enough for several turns, so unchanged health and empty targets mean that the fight
        // really stood still.
        pass(10);
        EXPECT_EQ(health(), before);
        EXPECT_TRUE(std::ranges::all_of(all, [](const Unit* unit) { return unit->m_vTargets.empty(); }))
            << "no turn is taken while paused";

        press("ButtonResume");
        int mostAway = 0;
        EXPECT_THAT(watchTurns(turnsAfter.size(), [&] { mostAway = std::max(mostAway, unitsAway()); }),
                    testing::ElementsAreArray(turnsAfter));
        // Exactly one also proves that attackers do leave their slots. Two would mean that an
        // attack began before the last one was over.
        EXPECT_EQ(mostAway, 1) << "one attack at a time";
    }
}

// The parameter is the name of the menu button through which the player leaves.
class ArenaLeft : public Arena, public testing::WithParamInterface<const char*> {};

TEST_P(ArenaLeft, FromThePauseMenuForTheTownScoresNothingAndKeepsTheFormation)
{
    const Card* knight = enlist(Kinds::Knight, 30);
    oppose(Kinds::Militia, 1);
    Util::refreshDaily(); // today's reset, which saves, is done before the arena
    open();
    // Moves the Knight away from the place it was given, so that the stored formation can be told
    // from the automatic one.
    drag(slot(0), slot(3));
    ASSERT_EQ(knight->m_nPvPPosition, 4);
    fight();
    // The winning blow has landed, and the fight is decided when the attacker has stepped back.
    ASSERT_TRUE(passUntil([] { return theirs(0)->isDead(); }, 10));
    // The last opponent is dead but no result has been given yet. Leaving at this moment must not
    // count as a win.
    pressBack();
    pass(1);
    ASSERT_EQ(pauseState(), PAUSED);
    press(GetParam());
    const bool restart = std::string_view(GetParam()) == "ButtonRestart";
    EXPECT_EQ(MainMenuScene::s_showLayerType,
              restart ? MainMenuScene::ShowLayerType::ArenaPreparation : MainMenuScene::ShowLayerType::None);
    pressBack(); // the loading screen takes no back key
    // Both are awaited, since the town must be there and the arena gone before the record is
    // examined.
    ASSERT_TRUE(passUntil([] { return MainMenuScene::s_ptrMainMenu != nullptr && arena() == nullptr; }, 10));
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_EQ(std::tuple(player().Score, player().PvPWeeklyScore, player().PvPTotalWinTimes), std::tuple(0, 0, 0));
    const std::string cards = Player::TAG("CardInBox");
    // Both sides are parsed, so only the content of the cards counts and not the formatting of the
    // text.
    EXPECT_EQ(nlohmann::json::parse(Settings::getString(Player::TAG("Player")))[cards],
              nlohmann::json::parse(player().Serialize())[cards])
        << "the formation that the player arranged is stored";
}

INSTANTIATE_TEST_SUITE_P(Menu, ArenaLeft, testing::Values("ButtonQuit", "ButtonRestart"));

// The parameter says whether the player is meant to win.
class ArenaResult : public Arena, public testing::WithParamInterface<bool> {};

TEST_P(ArenaResult, IsScoredOnceAndShown)
{
    const bool win = GetParam();
    for (const UnitKind kind : {Kinds::Knight, Kinds::Archer, Kinds::Cannon}) {
        // Level 30 against level 1 settles the outcome. The opponents have no slot of their own
        // and fill the gaps.
        enlist(kind, win ? 30 : 1);
        oppose(kind, 0, win ? 1 : 30);
    }
    open();
    fight();
    // The back key leaves a decided fight to go on to its result.
    ASSERT_TRUE(passUntil([] { return arena()->isGameCompleted(); }, 180));
    pressBack();
    ASSERT_TRUE(passUntil([] { return arena()->m_ptrGameCompleteLayer != nullptr; }, 180));
    pressBack();
    // Time goes on after the result is shown, so a second scoring would raise the totals checked
    // below.
    pass(3);
    EXPECT_EQ(pauseState(), RUNNING);

    const Player* player = Player::getInstance();
    EXPECT_EQ(std::pair(player->Score, player->PvPWeeklyScore), win ? std::pair(10, 10) : std::pair(5, 5));
    EXPECT_EQ(std::pair(player->PvPTotalWinTimes, player->PvPTotalLoseTimes), std::pair(int{win}, int{!win}));
    // Held weakly, so the pointer shows whether the units are really freed when another scene
    // replaces the arena.
    const WeakPtr<Unit> unit = theirs(0);
    show(Scene::create());
    step(2);
    EXPECT_FALSE(unit);
    EXPECT_EQ(arena(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Fight, ArenaResult, testing::Bool());

class EveryKindInArena : public Arena, public testing::WithParamInterface<UnitKind> {};

TEST_P(EveryKindInArena, LandsEachBlowWithinItsTurn)
{
    enlist(GetParam());
    oppose(GetParam(), 1);
    open();
    for (Unit* unit : {mine(0), theirs(0)}) {
        unit->m_bImmune = true;
        // Enough health to outlast the test, but half of the maximum, so that healing is not
        // capped and shows as a change.
        unit->m_nHP = 1000000;
        unit->m_nMaxHP = 2000000;
    }
    fight();

    std::set<std::pair<bool, bool>> seen; // (enemy, skill)
    pass(0.5f);
    while (seen.size() < 4 && !HasFailure()) {
        // The flag names the side whose turn is next. When it flips, the attacker chosen here has
        // begun its turn, and when it flips back, that turn is over.
        const bool myTurn = arena()->m_bMyTurn;
        const Unit* attacker = myTurn ? mine(0) : theirs(0);
        ASSERT_TRUE(passUntil([&] { return arena()->m_bMyTurn != myTurn; }, 5));
        const bool skill = attacker->isUsingSkill();
        // The Monk's skill acts on the Monk itself, so its own health must be watched. For other
        // blows it is the last target's.
        const Unit* receiver = skill && GetParam() == Kinds::Monk ? attacker : attacker->getLastTarget();
        const int before = receiver->m_nHP;
        // Stops at the change in health or at the end of the turn, whichever comes first. A blow
        // that lands too late therefore leaves the health unchanged and fails.
        EXPECT_TRUE(passUntil([&] { return receiver->m_nHP != before || arena()->m_bMyTurn == myTurn; }, 5));
        EXPECT_NE(receiver->m_nHP, before) << (skill ? "skill" : "normal");
        // The loop goes on until both sides have been seen with a normal attack and with a skill,
        // or until a check fails.
        seen.emplace(myTurn, skill);
    }
    EXPECT_THAT(missing(), testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Units, EveryKindInArena, testing::ValuesIn(Kinds::ALL), testing::PrintToStringParamName());

} // namespace
} // namespace vexmoor
