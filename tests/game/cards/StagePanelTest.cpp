/*
 * Checks the panel that introduces a stage or trial before the fight: its texts and pictures, the
 * enemies it announces, and its buy and sweep buttons. The stage is chosen through static fields,
 * which the tests set before they create a panel. Most tests read a panel created on its own,
 * while the last one opens the real team selection over the hub and taps it.
 */
#include "engine/render/SpriteFrame.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/GameTest.h"
#include "game/battle/MainGame.h"
#include "game/cards/team/BattlePreparePvEInfoLayer.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/progression/TheTrialLayer.h"
#include "game/util/Util.h"

#include <set>
#include <tuple>

namespace vexmoor {
namespace {

class StagePanelTest : public GameTest {
protected:
    void TearDown() override
    {
        // These statics outlive the test, so they go back to the first normal story stage before
        // another test reads them.
        MainGame::s_mainGameType = MainGame::STORY;
        Chapter::s_nCurChapter = Chapter::s_nCurMission = 1;
        Chapter::s_gameDifficulty = Chapter::NORMAL;
        GameTest::TearDown();
    }

    static BattlePreparePvEInfoLayer* openTrial(TheTrialLayer::TrialType type, int difficulty)
    {
        // The panel takes its enemies from these statics while it is created, so they must be set
        // first.
        MainGame::s_mainGameType = MainGame::TRIAL;
        TheTrialLayer::s_trailType = type;
        TheTrialLayer::s_trailDifficulty = difficulty;
        return BattlePreparePvEInfoLayer::create(nullptr);
    }
};

TEST_F(StagePanelTest, EveryStageHasItsPictureAndTextsThatFit)
{
    Chapter::s_gameDifficulty = Chapter::HARD; // the longer names
    for (int stage = 1; stage <= Chapter::STAGE_COUNT; ++stage) {
        std::tie(Chapter::s_nCurChapter, Chapter::s_nCurMission) = Chapter::convertStage2ChapterAndMission(stage);
        const auto* panel = BattlePreparePvEInfoLayer::create(nullptr);
        std::vector<int> lineCounts;
        for (const auto& child : panel->getChildren()) {
            if (const auto* label = dynamic_cast<Label*>(child.get()))
                lineCounts.push_back(label->getLineCount());
        }
        // Exactly two labels must lie directly in the panel, in this order: one of a single line,
        // then one of at most two. A third label fails the match as surely as a line too many.
        EXPECT_THAT(lineCounts, testing::ElementsAre(1, testing::Le(2))) << "stage " << stage;
    }
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(StagePanelTest, ATrialsLeaderVariesAndIsTheOneThatTheBattleWillField)
{
    for (const auto type : {TheTrialLayer::FOOTMAN, TheTrialLayer::RIDER, TheTrialLayer::SHOOTER}) {
        std::set<UnitKind> leaders;
        // The leader is drawn by chance, so one opening proves nothing. Even with just two equally
        // likely leaders, twelve openings would all agree only about once in 2048 runs.
        for (int opening = 0; opening < 12; ++opening) {
            const Card* leader = openTrial(type, 4)->getEnemyTeam().front();
            EXPECT_EQ(leader->getKind(), MainGame::getEnemyCardsByType().front());
            leaders.insert(leader->getKind());
        }
        EXPECT_GT(leaders.size(), 1u);
    }
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(StagePanelTest, ATypedTrialsEnemiesHaveTheStarsAndLevelsOfThoseFought)
{
    // (difficulty, stars, level) of every enemy, the leader's as the others'.
    for (const auto& [difficulty, stars, level] : {std::tuple{1, 1, 15}, {2, 1, 30}, {3, 2, 45}, {5, 3, 75}}) {
        for (const auto type : {TheTrialLayer::FOOTMAN, TheTrialLayer::RIDER, TheTrialLayer::SHOOTER}) {
            // Levels are 15 times the difficulty, so 5 gives 75. The leader gets nothing extra
            // here, unlike a story leader, who stands five levels above the rest.
            for (const Card* enemy : openTrial(type, difficulty)->getEnemyTeam()) {
                EXPECT_EQ(enemy->m_nStars, stars) << "difficulty " << difficulty;
                EXPECT_EQ(enemy->m_nLevel, level) << "difficulty " << difficulty;
            }
        }
    }
}

TEST_F(StagePanelTest, TheEndlessTrialHidesSixOfItsWholeTeam)
{
    const auto* panel = openTrial(TheTrialLayer::NO_END, 0);
    // The whole team of 24 exists in the panel, but only six views are made for it, each with the
    // unknown head.
    EXPECT_EQ(panel->getEnemyTeam().size(), 24u);
    ASSERT_EQ(panel->getEnemyViews().size(), 6u);
    for (CardView* view : panel->getEnemyViews())
        EXPECT_THAT(picturesIn(view), testing::Contains("card_head_unknown.png"));
    EXPECT_THAT(missing(), testing::IsEmpty());
}

/// A hard stage won before whose attempts are used up today, in a team selection over the hub, so that its panel
/// offers to buy attempts where its sweep button stands.
class UsedUpHardStageTest : public StagePanelTest {
protected:
    static constexpr int STAGE = 3, DIAMONDS = 100;

    void SetUp() override
    {
        StagePanelTest::SetUp();
        own(Kinds::SwordMan)->m_nStorySlot = 1;
        player().HardStar.assign(STAGE, 3);
        player().LastRefreshDay = Util::getCurrentDay(); // no daily reset gives the attempts back
        std::tie(Chapter::s_nCurChapter, Chapter::s_nCurMission) = Chapter::convertStage2ChapterAndMission(STAGE);
        Chapter::s_gameDifficulty = Chapter::HARD;
    }

    /// Opens the team selection anew, and returns the place of the buy button.
    static Vec2 open()
    {
        // The earlier hub leaves, and takes its pictures with it, before the next one takes its place.
        show(Scene::create());
        loadFrames(VexmoorLoading::s_vMainMenuResource);
        player().setClearChance(STAGE, 0);
        // updateDiamond takes a difference: after a pass that ended with 78 it adds 22, so each
        // pass starts from 100.
        player().updateDiamond(DIAMONDS - player().getDiamond());
        show(MainMenuScene::createScene());
        MainMenuScene::s_ptrMainMenu->showBattlePreparingLayer(BattlePreparingType::Story);
        step(60); // the pop-in
        // Returned as a point, which stays good after the purchase changes the buttons.
        return Screen::find<Button>(MainMenuScene::s_ptrMainMenu->m_ptrBattlePreparingLayer, "Button_buy")
            ->getWorldBox()
            .center();
    }
};

TEST_F(UsedUpHardStageTest, TheTapAfterBuyingAttemptsSweepsOnlyWhenItComesASecondLater)
{
    constexpr int ATTEMPTS_PRICE = 20, SWEEP_PRICE = 2, STAMINA_COST = 10;
    // At 60 frames a second, 20 frames are a third of a second, still too soon for a sweep. Buying
    // leaves 100 - 20 = 80 diamonds and three attempts; a sweep after it takes 2 diamonds, one
    // attempt and 10 stamina.
    for (const auto& [framesBetween, sweeps] : {std::pair{0, false}, {3, false}, {20, false}, {60, true}}) {
        SCOPED_TRACE(testing::Message() << framesBetween << " frames between the taps");
        const Vec2 place = open();
        // Read on each pass, because an earlier one may have spent stamina and open() sets only
        // the attempts and the diamonds.
        const int stamina = player().Stamina;
        tap(place);
        step(framesBetween);
        tap(place);
        step(60);
        EXPECT_EQ(player().getDiamond(), DIAMONDS - ATTEMPTS_PRICE - (sweeps ? SWEEP_PRICE : 0));
        EXPECT_EQ(player().getClearChance(STAGE), sweeps ? 2 : 3);
        EXPECT_EQ(player().Stamina, stamina - (sweeps ? STAMINA_COST : 0));
        EXPECT_EQ(MainMenuScene::s_ptrMainMenu->m_ptrBattlePreparingLayer->gameCompleteLayer.isOpen(), sweeps);
    }
    EXPECT_THAT(missing(), testing::IsEmpty());
}

} // namespace
} // namespace vexmoor
