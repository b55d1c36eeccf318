/*
 * Drives whole battles through touches, buttons and the clock, and checks the scene around the
 * units: camera, card drags, fireball, pause, automatic fighting, tutorial, and the way out of a
 * battle. Input goes in through `drag`, `tap` and `pressBack`, time moves on with `step` and
 * `pass`, and the outcome is read from the game's state or from the pictures and texts on the
 * screen. Tests that measure ore call `setMine` first, since a running mine would alter the amount
 * while time passes.
 */
#include "BattleTest.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/field/LaneTip.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/data/CardView.h"
#include "game/ui/Tutorial.h"

namespace vexmoor {
namespace {

using GameState = MainGame::GameState;

class MainGameTest : public BattleTest {
protected:
    static constexpr float LANE_2_Y = 300;

    // The step between the move and the release lets the game run a frame with the finger at the
    // target, as in a real drag.
    static void drag(Vec2 from, Vec2 to)
    {
        down(from);
        move(to);
        step();
        up(to);
    }
    // Stops the income as well, so that any later change of the amount comes from a purchase or a
    // reward.
    static void setMine(float amount)
    {
        field().m_mine.m_fMineNumber = amount;
        field().m_mine.m_fSpeedPerSecond = 0;
    }
    static Card& firstCard() { return *game().getChosenCards().front(); }
    static int myUnitCount() { return field().getTotalUnitNum(BattleLayer::UnitType::Mine); }
    static float timeScale() { return Director::getInstance()->getScheduler()->getTimeScale(); }
};

TEST_F(MainGameTest, TheIntroTakesNoInput)
{
    enterBattle();
    // At this moment the intro is still running, and neither the back key nor the pause button may
    // change the state.
    pass(1.2f);
    EXPECT_LT(field().getPositionX(), -400) << "the camera visits the enemy castle";
    pressBack();
    game().getDashBoard()->pauseClick();
    EXPECT_EQ(game().getGameState(), GameState::BeforeStart);
    pass(3);
    EXPECT_EQ(game().getGameState(), GameState::Fighting);
    EXPECT_NEAR(field().getPositionX(), 0, 0.01);
}

TEST_F(MainGameTest, TheDropPositionAndTheMineDecideHowManyAreSent)
{
    // The further to the right the card is dropped, the more units are wanted, up to three, and
    // the ore cuts that down to what can be paid. The cooldown follows the number really sent, 3
    // seconds plus one for each: at x 830 with ore for two, two go and the card rests for 5
    // seconds, not 6.
    const struct {
        float x;
        int affordable, sent;
        float cooldown;
    } cases[] = {{100, 3, 1, 4}, {568, 3, 2, 5}, {830, 3, 3, 6}, {1100, 3, 3, 6}, {830, 2, 2, 5}, {568, 1, 1, 4}};
    for (const auto& [x, affordable, sent, cooldown] : cases) {
        SCOPED_TRACE(testing::Message() << "x " << x << ", mine for " << affordable);
        startBattle();
        const int cost = firstCard().m_ptrUnit->getMineCost();
        setMine(static_cast<float>(affordable * cost));
        drag(centreOf("Image_card_1"), {x, LANE_2_Y});
        EXPECT_EQ(game().getMineNumber(), static_cast<float>((affordable - sent) * cost));

        // With ample ore, the refusal of the next drag can be due to nothing but the cooldown.
        setMine(500);
        // The cooldown runs in scaled battle time while `pass` takes unscaled seconds, hence the
        // division. At a scale of 1.1, 4 seconds are over after about 3.64, so the card is tried
        // at 3.54 and must be ready 0.2 later.
        pass(cooldown / timeScale() - 0.1f);
        EXPECT_TRUE(game().getDashBoard()->getChosenCardViews()[0]->isShowingCantUseTip());
        drag(centreOf("Image_card_1"), {x, LANE_2_Y});
        EXPECT_EQ(game().getMineNumber(), 500) << "still cooling down";
        pass(0.2f);
        EXPECT_FALSE(firstCard().m_bCoolingDown);
        EXPECT_FALSE(game().getDashBoard()->getChosenCardViews()[0]->isShowingCantUseTip());
        EXPECT_EQ(std::ssize(lane(2).m_lMyUnits), sent);
        EXPECT_EQ(countShown("radar_my_unit.png"), sent);
    }
}

TEST_F(MainGameTest, NothingIsSentWithoutALaneOrWithoutMine)
{
    // Three attempts that must all fail: a drop above the lanes, a tap without a drag, and a drop
    // in a lane with the ore 0.1 short of the price. None may start the cooldown either.
    startBattle();
    setMine(100);
    drag(centreOf("Image_card_1"), {568, 560});
    tap(centreOf("Image_card_1"));
    setMine(static_cast<float>(firstCard().m_ptrUnit->getMineCost()) - 0.1f);
    drag(centreOf("Image_card_1"), {568, LANE_2_Y});
    pass(1);
    EXPECT_EQ(myUnitCount(), 0);
    EXPECT_FALSE(firstCard().m_bCoolingDown);
}

TEST_F(MainGameTest, TheFireballIsChargedOnlyWhenItIsCast)
{
    player().Diamond = 25;
    startBattle();
    const Vec2 skill = centreOf("Image_skill_fire");
    // Neither this drag, nor the tap, nor the drop outside the lanes counts as a cast, so the 25
    // diamonds stay and no cooldown begins.
    drag(skill, {160, LANE_2_Y});
    tap(skill);
    drag(skill, {568, 560});
    EXPECT_EQ(player().Diamond, 25);
    EXPECT_FALSE(field().m_ptrSkill->m_bInCd);

    // The strong reference keeps the victim readable after its death, whatever the field does with
    // it.
    const RefPtr<Unit> victim = placeEnemy(2, 900);
    drag(skill, {568, LANE_2_Y});
    pass(1);
    EXPECT_TRUE(victim->isDead());
    // The price is 10: the first cast leaves 15 and this repeat is refused. The cast after the
    // cooldown leaves 5, which is too little for the last one, although the fireball has had time
    // to recover.
    drag(skill, {568, LANE_2_Y});
    EXPECT_EQ(player().Diamond, 15) << "once, and not while it cools down";

    pass(9);
    drag(skill, {568, LANE_2_Y});
    pass(10);
    drag(skill, {568, LANE_2_Y});
    EXPECT_EQ(player().Diamond, 5);
    EXPECT_EQ(textOf("AtlasLabel_total_diamond_num"), "5");
    EXPECT_EQ(named("Image_skill_fire")->getColor(), Color::GREY);
}

TEST_F(MainGameTest, AnInterruptedDragEndsCleanly)
{
    const auto cancel = [] { Director::getInstance()->getEventDispatcher()->touchCancelled(); };
    const auto pauseAndResume = [] {
        pressBack();
        up({568, LANE_2_Y});
        pass(1);
        tap(named("ButtonResume"));
        pass(0.5f);
    };
    player().Diamond = 10;
    // The unary plus turns the two lambdas, which capture nothing, into plain function pointers,
    // so that they fit into one list.
    for (void (*interrupt)() : {+cancel, +pauseAndResume}) {
        startBattle();
        setMine(100);
        for (const char* source : {"Image_card_1", "Image_skill_fire"}) {
            // Counted before the finger goes down, so that whatever the drag adds to the scene
            // must be gone again after the interruption.
            const int children = game().getChildrenCount();
            down(centreOf(source));
            move({568, LANE_2_Y});
            // Proves that the drag was under way; otherwise the checks after the interruption
            // would pass without testing anything.
            ASSERT_GT(countShown("Game/lane_tip.png"), 0) << source;
            interrupt();
            step();
            EXPECT_EQ(game().getChildrenCount(), children) << source;
            EXPECT_EQ(countShown("Game/lane_tip.png") + countShown("radar_lane_tip.png"), 0) << source;
        }
        EXPECT_EQ(player().Diamond, 10);
        EXPECT_EQ(game().getMineNumber(), 100);
        // A new drag must work as usual after the broken ones. At x 300 it sends one unit.
        drag(centreOf("Image_card_1"), {300, LANE_2_Y});
        step(2);
        EXPECT_EQ(myUnitCount(), 1);
    }
}

TEST_F(MainGameTest, APauseHoldsTheBattleAndAQuickResumeDoesNotFreezeIt)
{
    startBattle();
    const Vec2 card = game().getDashBoard()->getChosenCardViews()[0]->getPosition();
    // A reference, so each later read gives the current clock, while `pausedAt` below keeps a
    // copy. It is taken after the start of the battle, from the manager that is in use then.
    const int& seconds = EnemyCreateManager::getInstance()->m_nBattleSeconds;

    tap(named("Button_pause"));
    // The menu is closed again a tenth of a second after it was opened. The game must still run
    // two seconds later, with the cards and the bottom bar back in place.
    pass(0.1f);
    tap(named("ButtonResume"));
    pass(2);
    EXPECT_FALSE(Director::getInstance()->isPaused());
    EXPECT_NEAR(game().getDashBoard()->getChosenCardViews()[0]->getPosition().distance(card), 0, 0.01);
    EXPECT_NEAR(centreOf("Image_bottom").y, 60, 0.01);

    pressBack();
    pass(0.5f);
    const int pausedAt = seconds;
    pass(5);
    EXPECT_EQ(seconds, pausedAt);
    tap(named("ButtonResume"));
    pass(1);
    EXPECT_GT(seconds, pausedAt);
}

TEST_F(MainGameTest, TheClockShowsMinutesAndSecondsOfTheBattle)
{
    startBattle();
    // Both parts are padded to two digits, but minutes are not turned into hours: 6001 = 100 x 60
    // + 1 reads 100:01.
    const struct {
        int seconds;
        const char *minutes, *rest;
    } readings[] = {{9, "00", "09"}, {65, "01", "05"}, {600, "10", "00"}, {6001, "100", "01"}};
    for (const auto& [seconds, minutes, rest] : readings) {
        EnemyCreateManager::getInstance()->m_nBattleSeconds = seconds;
        step();
        EXPECT_EQ(textOf("AtlasLabel_minute") + ":" + textOf("AtlasLabel_second"), std::string(minutes) + ":" + rest);
    }
}

TEST_F(MainGameTest, AnAbandonedBattleLeavesTheMenusAtNormalSpeed)
{
    startBattle();
    tap(named("Button_speed_up"));
    pressBack();
    game().stopUpdate();
    pass(1);
    EXPECT_EQ(timeScale(), 1);
    EXPECT_FALSE(Director::getInstance()->isPaused());
}

TEST_F(MainGameTest, TheViewNeverLeavesTheField)
{
    startBattle();
    drag({1000, 300}, {100, 300});
    // The field can be shifted between -464 and 0. The drag of 900 to the left would go past that
    // and is stopped at the edge.
    EXPECT_EQ(field().getPositionX(), 1136 - 1600);
    drag({100, 300}, {1000, 300});
    EXPECT_EQ(field().getPositionX(), 0);

    tap(named("Button_enemy_fort"));
    step(5);
    // The second tap comes five frames after the first, when the camera has hardly set off, and
    // must not carry it past the edge.
    tap(named("Button_enemy_fort"));
    pass(1);
    EXPECT_NEAR(field().getPositionX(), 1136 - 1600, 0.01);
}

TEST_F(MainGameTest, WarnsOfAnAttackOnTheCastleOnlyWhileItIsOutOfView)
{
    constexpr const char* WARNING = "fort_be_attacted_warning.png";
    chooseStage(2);
    startBattle();
    game().getFort(Fort::FortType::Mine)->beAttacked(1);
    step();
    EXPECT_EQ(countShown(WARNING), 0);
    // The castle is not hit a second time: the hit from before must still raise the warning once
    // the view has moved away.
    drag({600, 300}, {400, 300});
    EXPECT_EQ(countShown(WARNING), 1);
    pass(3);
    EXPECT_EQ(countShown(WARNING), 0);
}

TEST_F(MainGameTest, AutoFightGoesWhereHelpIsNeededAndLeavesTheFireballToThePlayer)
{
    setTeam({Kinds::SwordMan});
    player().Diamond = 10;
    startBattle();
    placeMine(1, 200);
    placeEnemy(1, 1400);
    placeEnemy(1, 1400);
    // Lane 1 has two enemies against one unit of the player's. In lane 3 the boss alone weighs
    // three against one, so the choice moves there.
    EXPECT_EQ(game().getAutoLaneIndex(), 1);
    placeMine(3, 200);
    placeEnemy(3, 1400)->setBoss();
    EXPECT_EQ(game().getAutoLaneIndex(), 3) << "a boss counts for three";
    // Lane 4 now has an enemy and nobody to meet it, and it must get the next unit even before the
    // lane with the boss.
    placeEnemy(4, 1400);

    const auto cost = static_cast<float>(firstCard().m_ptrUnit->getMineCost());
    // Exactly the price is not enough for the automatic player: the count stays at the two units
    // placed by hand until there is one ore more.
    setMine(cost);
    tap(named("Button_speed_up"));
    EXPECT_EQ(timeScale(), 1.5f);
    // The finger keeps holding the fireball while units are being sent, and the release further
    // down must still cast it for 10 diamonds.
    down(centreOf("Image_skill_fire"));
    move({568, LANE_2_Y});
    step(3);
    EXPECT_EQ(myUnitCount(), 2) << "it keeps one ore in hand";
    setMine(cost + 1);
    step(3);
    EXPECT_EQ(lane(4).m_lMyUnits.size(), 1u);
    up({568, LANE_2_Y});
    EXPECT_EQ(player().Diamond, 0);

    tap(named("Button_speed_up"));
    EXPECT_EQ(timeScale(), 1.1f);
    EXPECT_FALSE(player().AutoFight);
}

TEST_F(MainGameTest, AKillPaysOreByStage)
{
    chooseStage(60);
    startBattle();
    setMine(0);
    // The income was set to 0 above, so the 6 ore are the reward for the kill alone.
    game().getMineWhenKillEnemy({500, 300});
    pass(1);
    EXPECT_EQ(game().getMineNumber(), 6);
}

TEST_F(MainGameTest, TheFirstBattleTeachesTheDrag)
{
    Tutorial::s_tutorialStep = Tutorial::READ_BATTLE_TIPS;
    startBattle();
    EXPECT_EQ(countShown("tutorial_mine_need_tip.png"), 1);
    pressBack();
    // While the tip is showing, the back key must not pause the battle.
    EXPECT_EQ(game().getGameState(), GameState::Fighting);

    setMine(100);
    tap({568, 300});
    step();
    EXPECT_EQ(countShown("tutorial_mine_need_tip.png"), 0);
    EXPECT_EQ(countShown("tutorial_finger.png"), 1);
    drag(centreOf("Image_card_1"), {300, LANE_2_Y});
    EXPECT_EQ(countShown("tutorial_finger.png") + countShown("tutorial_drag_card_tip.png"), 0);
    EXPECT_EQ(player().TutorialStep, Tutorial::OPEN_DRAW);
}

TEST_F(MainGameTest, BothCastlesFallingAtOnceIsAWin)
{
    startBattle();
    // The player's castle has no hit points left either when the enemy's falls, and the result
    // must still be a win.
    game().getFort(Fort::FortType::Mine)->m_nHp = 0;
    finishBattle(true);
    EXPECT_TRUE(game().isSuccess());
    EXPECT_EQ(timeScale(), 1);
    EXPECT_NEAR(field().getPositionX(), 1136 - 1600, 0.01) << "the camera goes to the fallen castle";
}

TEST_F(MainGameTest, LeavingInMidFightLeaksNothing)
{
    startBattle();
    setMine(500);
    placeMine(1, 700);
    placeEnemy(1, 800);
    pass(3);
    drag(centreOf("Image_card_1"), {830, LANE_2_Y});
    // The second card is still being dragged when the scene is replaced, and its release arrives
    // after the battle has gone.
    down(centreOf("Image_card_2"));
    move({568, LANE_2_Y});

    // Weak pointers watch the objects without keeping them alive. The list begins with an enemy
    // card because the walk below collects just the nodes of the scene.
    std::vector<WeakPtr<Ref>> battle{game().getEnemyCards().front().get()};
    scene()->walk([&](Node& node, int) { battle.emplace_back(&node); }, false);
    show(Scene::create());
    up({568, LANE_2_Y});
    pass(3);
    EXPECT_EQ(std::ranges::count_if(battle, [](const WeakPtr<Ref>& object) { return object.get() != nullptr; }), 0);
    EXPECT_EQ(MainGame::getInstance(), nullptr);
    // The player's cards outlive the battle, so a cooldown that was running when it ended has to
    // be cleared on them.
    EXPECT_FALSE(player().CardInBox.front()->m_bCoolingDown);
}

} // namespace
} // namespace vexmoor
