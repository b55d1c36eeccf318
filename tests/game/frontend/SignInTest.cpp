/*
 * Drives the town and its sign-in layer through two flags of the player: SignInOwed, a day that
 * waits to be claimed, and m_bNewLoginDay, set when a login begins a day. The tests set the flags,
 * let frames pass with step, and read whether the layer is open, what was paid and which flags are
 * left. Flags set before makeTown try a town's own opening; flags set after it try a town already
 * standing.
 */
#include "game/frontend/popups/SignInLayer.h"

#include "engine/widgets/Button.h"
#include "game/GameTest.h"
#include "game/frontend/hub/ResourceShowLayer.h"
#include "game/util/Util.h"

#include <functional>
#include <map>
#include <string_view>
#include <tuple>

namespace vexmoor {
namespace {

/// A town made on the second sign-in day, which pays diamonds.
class SignInTest : public GameTest {
protected:
    // DAY is both the login count and the ending of that day's widget names, and REWARD is the
    // diamonds that its claim adds, so the two change together.
    static constexpr int DAY = 2, REWARD = 68;

    void SetUp() override
    {
        GameTest::SetUp();
        own(Kinds::SwordMan);
        player().LoginCounter = DAY;
    }

    // With DAY at 2, "Button_day_" finds "Button_day_2". The search starts at the layer, so call
    // this while the sign-in is open.
    static Widget* part(MainMenuScene* town, const std::string& name)
    {
        return Screen::find(town->m_ptrSignInLayer.layer(), name + Util::TtoS(DAY));
    }
};

TEST_F(SignInTest, TheTownOpensItOnlyWhileADayIsOwed)
{
    for (const bool newDay : {false, true}) {
        for (const bool owed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "new day " << newDay << ", owed " << owed);
            player().m_bNewLoginDay = newDay;
            player().SignInOwed = owed;
            // Opening follows SignInOwed alone, yet making the town clears m_bNewLoginDay in all
            // four combinations.
            EXPECT_EQ(makeTown()->m_ptrSignInLayer.isOpen(), owed);
            EXPECT_FALSE(player().m_bNewLoginDay);
        }
    }
}

TEST_F(SignInTest, OpenedWithNoDayOwedItShowsTheDayClaimedAndPaysNothing)
{
    for (const bool owed : {true, false}) {
        SCOPED_TRACE(testing::Message() << "owed " << owed);
        // Nothing is owed while the town is made, so it does not open the layer by itself; the
        // flag under test is set afterwards, and showSignInLayer does the opening.
        player().SignInOwed = false;
        MainMenuScene* town = makeTown();
        player().SignInOwed = owed;
        town->showSignInLayer();
        step(60);
        const int diamonds = player().getDiamond();
        EXPECT_EQ(std::tuple(part(town, "Image_signed_tip_")->isVisible(), part(town, "Button_day_")->isTouchEnabled()),
                  std::tuple(!owed, owed));

        Layer* signIn = town->m_ptrSignInLayer.layer();
        // Tapped in both rounds: with no day owed the button takes no touch, and the balance must
        // not move.
        tap(part(town, "Button_day_"));
        step(30);
        if (owed)
            tap(Screen::find(signIn, "Button_ok")); // the reward's dialog
        step(30);
        tap(Screen::find(signIn, "Button_close"));
        step(30);
        EXPECT_FALSE(town->m_ptrSignInLayer.isOpen());
        EXPECT_EQ(player().getDiamond() - diamonds, owed ? REWARD : 0);
        EXPECT_FALSE(player().SignInOwed);
    }
    EXPECT_THAT(missing(), testing::IsEmpty());
}

TEST_F(SignInTest, ADayThatALoginBeginsInTheTownOpensItThereOnceNothingStandsInFront)
{
    const auto dialogButton = [](MainMenuScene* town, const char* name) {
        return [town, name] { tap(Screen::find(town, name)); };
    };
    const auto nothing = [] {};
    Networker::GiftCodeResult gift{.accepted = true, .Type = "10,0,0", .paid = true, .coins = 10};
    for (const char* inFront :
         {"nothing", "the settings", "the exit dialog", "the stamina dialog", "a gift's reward"}) {
        SCOPED_TRACE(inFront);
        // A day still owed from the round before would open the layer in makeTown, before anything
        // could be put in front.
        player().SignInOwed = false;
        MainMenuScene* town = makeTown();
        // Built anew each round, as the lambdas capture that round's town; the first of each pair
        // puts the obstacle up, the second removes it.
        const std::map<std::string_view, std::pair<std::function<void()>, std::function<void()>>> ways{
            {"nothing", {nothing, nothing}},
            {"the settings", {[town] { town->showSettingLayer(); }, [town] { town->hideSettingLayer(); }}},
            {"the exit dialog", {pressBack, pressBack}},
            {"the stamina dialog",
             {[town] { tap(Screen::find(town->m_ptrResourceShowLayer, "Button_add_stamina")); },
              dialogButton(town, "Button_cancel")}},
            {"a gift's reward",
             {[&gift] { MainMenuScene::giftCodeSettled(true, &gift); }, dialogButton(town, "Button_ok")}},
        };
        const auto& [put, takeAway] = ways.at(inFront);
        put();
        step(30);

        player().m_bNewLoginDay = player().SignInOwed = true; // what the login's answer does when it begins a day
        step(30);
        EXPECT_EQ(town->m_ptrSignInLayer.isOpen(), inFront == std::string_view("nothing"));
        takeAway();
        step(30);
        EXPECT_TRUE(town->m_ptrSignInLayer.isOpen()) << "as soon as it has gone";
        EXPECT_FALSE(player().m_bNewLoginDay);
    }

    // The tutorial stands in front of it to its end, and the day opens in the town in which it ends, once that is
    // plain: a new player's first day is not left to a later start, where it would take that start's day.
    player().SignInOwed = false;
    Tutorial::s_tutorialStep = Tutorial::OPEN_MISSIONS;
    MainMenuScene* town = makeTown();
    player().m_bNewLoginDay = player().SignInOwed = true;
    step(60);
    EXPECT_FALSE(town->m_ptrSignInLayer.isOpen());
    // The flag stays set while the tutorial holds the day back, so this same town can still open
    // it once the step is FINISHED.
    EXPECT_TRUE(player().m_bNewLoginDay);
    Tutorial::s_tutorialStep = Tutorial::FINISHED;
    step(60);
    EXPECT_TRUE(town->m_ptrSignInLayer.isOpen()) << "in the town in which the tutorial has ended";
    EXPECT_FALSE(player().m_bNewLoginDay);

    // A day begun in a battle, where there is no town, opens at the next town.
    player().SignInOwed = false;
    show(Scene::create());
    player().m_bNewLoginDay = player().SignInOwed = true;
    step(60);
    EXPECT_TRUE(makeTown()->m_ptrSignInLayer.isOpen());
    EXPECT_THAT(missing(), testing::IsEmpty());
}

} // namespace
} // namespace vexmoor
