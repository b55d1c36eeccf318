/*
 * Opens pop-up dialogs, toasts and a grey backdrop in a scene and checks what the player would
 * see, hear and be able to touch. The fixture puts one Asker in the scene; it supplies the
 * dialog's content on request and writes each answer into a string owned by the fixture, which the
 * tests compare with the expected sequence. Openings, closings and fades take time, so the tests
 * let time pass between an action and its check.
 */
#include "game/GameTest.h"

#include "engine/widgets/Button.h"
#include "game/frontend/popups/SettingLayer.h"
#include "game/ui/PopDialogContentFactory.h"
#include "game/ui/PopDialogLayer.h"
#include "game/ui/ToastLayer.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Kind = PopDialogContentFactory::PopDialogType;

struct Asker : Layer, PopDialogParent {
    Node* createPopDialogContent() override { return PopDialogContentFactory::createContent(kind, 600); }
    void popDialogOkButtonClicked() override { *answers += "ok "; }
    void popDialogCancelButtonClicked() override { *answers += "cancel "; }

    Kind kind = Kind::CONFIRM_EXIT;
    // Points into the fixture, so the answers can still be read after the asker is destroyed. The
    // handlers do not check for null: set it before a button can be pressed.
    std::string* answers = nullptr;
};

class DialogTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        asker = make<Asker>();
        asker->answers = &answers;
        // With the parent off the origin, a dialog centred in the asker's own coordinates would
        // sit 88 points too far right and fail the centring check.
        asker->setPosition(88, 20);
        scene()->addChild(asker);
    }

    PopDialogLayer* open(Kind kind, PopDialogButtons buttons, Node* parent = nullptr)
    {
        // The kind goes in before the call because the asker reads it when its content is
        // requested. Without a parent argument the asker both carries the dialog and receives the
        // answers.
        asker->kind = kind;
        PopDialogLayer* dialog = Util::showPopDialog(parent ? parent : asker, asker, 25, buttons);
        pass(0.3f);
        return dialog;
    }

    static std::vector<std::string> body(Kind kind, int value = 0)
    {
        return textsIn(PopDialogContentFactory::createContent(kind, value));
    }

    Asker* asker = nullptr;
    std::string answers;
};

TEST_F(DialogTest, OkPlaysTheSoundOfItsKindAnswersAndCleansUp)
{
    for (const auto& [kind, sound] : {std::pair{Kind::BUY_STAMINA, "add_money"},
                                      {Kind::SELL_CARD, "button_click"},
                                      {Kind::DAILY_LOGIN_DIAMONDS, "mission_ok"},
                                      {Kind::PRIME_KILL_ENEMIES, "mission_ok"},
                                      {Kind{}, "button_click"}}) {
        const Node* ok = Screen::find(open(kind, PopDialogButtons::OkOnly), "Button_ok");
        EXPECT_NEAR(ok->getWorldBox().center().x, visibleSize().width / 2, 0.5);
        tap(ok);
        pass(0.1f);
        // A single matcher demands exactly one sound for this round, so a second click sound would
        // fail as well as a wrong one.
        EXPECT_THAT(Journal::take().sounds, ElementsAre(HasSubstr(sound)));
        EXPECT_EQ(std::exchange(answers, ""), "ok ");
        EXPECT_EQ(asker->getChildrenCount(), 0);
    }
}

TEST_F(DialogTest, ItIsModalAndTheBackKeyCancelsItOnce)
{
    Screen::onTap(Screen::addTouchShield(scene(), visibleSize()), [&] { answers += "below "; });
    // The shield joined the scene after the asker, so the asker has to be raised for its dialog to
    // get touches first.
    asker->setLocalZOrder(1);
    asker->setScale(0.85f);
    open(Kind::CONFIRM_EXIT, PopDialogButtons::OkCancel);
    tap(Vec2(5, 5));
    pressBack();
    pressBack();
    EXPECT_TRUE(BackkeyInterface::s_bBackkeyHandled);
    pass(0.1f);
    EXPECT_FALSE(BackkeyInterface::s_bBackkeyHandled);
    tap(Vec2(5, 5));
    // Four inputs leave two entries: the first tap is swallowed, the second back press adds
    // nothing, and the last tap gets through because the dialog has closed.
    EXPECT_EQ(answers, "cancel below ");
}

TEST_F(DialogTest, ADialogOnAnotherNodeSurvivesItsAsker)
{
    const WeakPtr<Node> dialog = open(Kind::BUY_STAMINA, PopDialogButtons::OkCancel, scene());
    // The scene carries the dialog here, so it outlives the one it would answer to. Pressing OK
    // must then close it without calling the destroyed asker.
    asker->removeFromParent();
    step();
    tap(Screen::find(dialog, "Button_ok"));
    pass(0.1f);
    EXPECT_EQ(answers, "");
    EXPECT_FALSE(dialog);
}

TEST_F(DialogTest, BodiesShowTheirAmounts)
{
    EXPECT_THAT(body(Kind::BUY_CARD_SLOT, 5000), ElementsAre("是否购买卡槽？需要花费5000金币"));
    EXPECT_THAT(body(Kind::BUY_STAMINA), ElementsAre("是否花50钻石购买50体力？\n（每4分10秒回复1点）"));
    EXPECT_THAT(body(Kind::DAILY_EVOLVE), ElementsAre("完成：1次卡牌进化", "奖励战队经验:50", "金币:1000"));
    EXPECT_THAT(body(Kind::DAILY_LOGIN_STAMINA), ElementsAre("完成：登录送体力", "获得体力:30"));
    EXPECT_THAT(body(Kind::PRIME_NORMAL_STAGE, 7), ElementsAre("完成：通关普通关卡", "获得钻石:20"));
    EXPECT_THAT(body(Kind::SELL_CARD, 333), ElementsAre("确认出售这张卡牌?", "售价:333金币"));

    SettingLayer::s_nCoinCount = 100;
    SettingLayer::s_nDiamondCount = 20;
    EXPECT_THAT(body(Kind::GIFT_CODE_REWARD), ElementsAre("领取：100金币，20钻石"));
    // Showing the reward uses it up: the first body printed 100 and 20, and the same call now
    // finds nothing left. Each reward must therefore be set just before the body that shows it.
    EXPECT_THAT(body(Kind::GIFT_CODE_REWARD), ElementsAre("领取："));
    SettingLayer::s_strCardName = L"4星火枪手";
    EXPECT_THAT(body(Kind::GIFT_CODE_REWARD), ElementsAre("领取：4星火枪手"));
    EXPECT_THAT(body(Kind::GIFT_CODE_REWARD), ElementsAre("领取："));
}

TEST_F(DialogTest, OnlyOneToastShowsUntilItFadesOrItsScreenCloses)
{
    Screen::toast(asker, 1, L"一");
    pass(1.9f);
    Screen::toast(asker, 1, L"二");
    // The second text is dropped, not queued: when the first has faded at 2.1 seconds, the third
    // appears alone.
    EXPECT_THAT(textsIn(scene()), ElementsAre("一"));
    pass(0.2f);
    Screen::toast(asker, 1, L"三");
    EXPECT_THAT(textsIn(scene()), ElementsAre("三"));

    asker->removeFromParent();
    Screen::toast(scene(), 1, L"四");
    step(); // the old toast is destroyed, and must not free the new one's place
    Screen::toast(scene(), 1, L"五");
    EXPECT_THAT(textsIn(scene()), ElementsAre("四"));
    EXPECT_THAT(missing(), IsEmpty());
}

TEST_F(DialogTest, AMissingWidgetIsReportedAndStandsInUnseen)
{
    Widget* root = Screen::loadLayout(asker, "UI/MainMenu/PopDialog/PopDialog_1.ExportJson");
    const std::vector<std::string> before = textsIn(root);
    const WeakPtr<Button> absent = Screen::find<Button>(root, "Button_absent");
    Screen::find<Button>(root, "Label_content"); // there, but of another type
    absent->setTitleText("seen");
    step();
    EXPECT_TRUE(absent);
    EXPECT_EQ(textsIn(root), before);
    EXPECT_THAT(missing(), ElementsAre(HasSubstr("Button_absent"), HasSubstr("Label_content")));
}

TEST_F(DialogTest, APopUpLeavesWithItsBackdrop)
{
    Util::hideLayer(asker, Util::showGrayLayer(scene(), -1, true, true));
    pass(0.15f);
    // The two children are the asker and the backdrop; at 0.15 seconds both are still there, and
    // by 0.25 both must be gone.
    EXPECT_EQ(scene()->getChildrenCount(), 2);
    pass(0.1f);
    EXPECT_EQ(scene()->getChildrenCount(), 0);
}

} // namespace
} // namespace vexmoor
