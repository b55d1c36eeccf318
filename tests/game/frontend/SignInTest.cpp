#include "game/frontend/popups/SignInLayer.h"

#include "engine/widgets/Button.h"
#include "game/GameTest.h"
#include "game/util/Util.h"

#include <tuple>

namespace vexmoor {
namespace {

/// A town made on the second sign-in day, which pays diamonds.
class SignInTest : public GameTest {
protected:
    static constexpr int DAY = 2, REWARD = 68;

    void SetUp() override
    {
        GameTest::SetUp();
        own(Kinds::SwordMan);
        player().LoginCounter = DAY;
    }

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
            EXPECT_EQ(makeTown()->m_ptrSignInLayer.isOpen(), owed);
            EXPECT_FALSE(player().m_bNewLoginDay);
        }
    }
}

TEST_F(SignInTest, OpenedWithNoDayOwedItShowsTheDayClaimedAndPaysNothing)
{
    for (const bool owed : {true, false}) {
        SCOPED_TRACE(testing::Message() << "owed " << owed);
        player().SignInOwed = false;
        MainMenuScene* town = makeTown();
        player().SignInOwed = owed;
        town->showSignInLayer();
        step(60);
        const int diamonds = player().getDiamond();
        EXPECT_EQ(std::tuple(part(town, "Image_signed_tip_")->isVisible(), part(town, "Button_day_")->isTouchEnabled()),
                  std::tuple(!owed, owed));

        Layer* signIn = town->m_ptrSignInLayer.layer();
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

} // namespace
} // namespace vexmoor
