/*
 * Shows three pieces of advice from one table, whose rows name a panel, its button, a caption and
 * the hub method to open. initWidgets() tags each go button with its row, and their shared
 * callback reads the tag back to call that method through a member pointer. The go buttons and the
 * close button alike end by hiding this layer through the hub.
 */
#include "game/frontend/popups/InhencePowerLayer.h"

#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {
namespace {

struct Advice {
    const char *panel, *button;
    const wchar_t* caption;
    void (MainMenuScene::*open)();
};

/// A go button's tag is its index here.
constexpr Advice ADVICE[]{
    {"Inhence_back1", "inhence_button1", L"升级进化", &MainMenuScene::showBagLayer},
    {"Inhence_back2", "inhence_button2", L"抽强力卡", &MainMenuScene::showDrawCardLayer},
    {"Inhence_back3", "inhence_button3", L"升级城矿", &MainMenuScene::showCastleLayer},
};
constexpr Color CAPTION_COLOR{190, 78, 28};

} // namespace

bool InhencePowerLayer::init()
{
    BackkeyInterface::init();
    initWidgets();
    return true;
}

void InhencePowerLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/InhenceLayer/InhencePowerLayer_1.ExportJson");
    addCommonFrame(root->getLocalZOrder(), true, true);
    Screen::bind(root, "inhence_closeButton", this, &InhencePowerLayer::inhenceCloseButtonCallBack);

    for (int index = 0; const Advice& advice : ADVICE) {
        Label* caption = Screen::createLabel(advice.caption, 30, CAPTION_COLOR);
        caption->setPosition(250, 130);
        Screen::find(root, advice.panel)->addChild(caption);
        // The post-increment gives the first button tag 0, so a tap on inhence_button2 carries tag
        // 1 and opens showDrawCardLayer().
        Screen::bind(root, advice.button, this, &InhencePowerLayer::inhenceButtonCallBack)->setTag(index++);
    }
}

void InhencePowerLayer::inhenceButtonCallBack(Ref* sender, TouchEventType type)
{
    // The other phases of a touch arrive here too; without this test one tap could open the screen
    // more than once.
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // In this order the town's bars do not drop in between the two screens.
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    (hub->*ADVICE[static_cast<Node*>(sender)->getTag()].open)();
    hub->hideInhenceLayer();
}

void InhencePowerLayer::inhenceCloseButtonCallBack(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->hideInhenceLayer();
}

} // namespace vexmoor
