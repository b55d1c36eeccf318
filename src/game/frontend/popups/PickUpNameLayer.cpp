/*
 * Serves both the tutorial's naming step and a later rename with the same text box, which starts
 * with the current name. The dice button puts a rolled name into the box, and OK hands whatever
 * the box then holds to the hub's renamePlayer(). OK also closes the pop-up and, at the naming
 * step, moves the tutorial on and opens the preparation of a story battle.
 */
#include "game/frontend/popups/PickUpNameLayer.h"

#include "engine/widgets/Button.h"
#include "engine/widgets/Text.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {

bool PickUpNameLayer::init()
{
    BackkeyInterface::init();
    initWidgets();
    return true;
}

void PickUpNameLayer::initWidgets()
{
    Widget* root = Screen::loadLayout(this, "UI/MainMenu/PickUpNameLayer/PickUpNameLayer_1.ExportJson");
    Util::setFontNameAndSize(Screen::find<Text>(root, "PickName_TitleLabel"), 34);
    Screen::onTap(Screen::find<Button>(root, "PickName_RandomNameButton"), [this] { randomNameButtonCallBack(); });
    Screen::onTap(Screen::find<Button>(root, "PickName_OKButton"), [this] { okButtonCallBack(); });

    m_ptrEditBox = EditBox::create({270, 30}, "player_name_editbox_bg.png");
    m_ptrEditBox->setAnchorPoint(Anchor::LEFT);
    m_ptrEditBox->setPosition(38, 116);
    m_ptrEditBox->setFont("FZY4JW--GB1-0", 26);
    m_ptrEditBox->setFontColor(Color::WHITE);
    m_ptrEditBox->setPlaceHolder("请输入玩家名称");
    m_ptrEditBox->setPlaceholderFontColor(Color::WHITE);
    m_ptrEditBox->setReturnType(EditBox::ReturnType::Done);
    m_ptrEditBox->setDelegate(this);
    m_ptrEditBox->setMaxLength(People::MAX_NAME_CHARACTERS);
    m_ptrEditBox->setColor(Color::GREEN);
    m_ptrEditBox->setText(Player::getInstance()->Name);
    Screen::find(root, "PickName_BackGroundImage")->addChild(m_ptrEditBox);
}

void PickUpNameLayer::randomNameButtonCallBack()
{
    Util::playSound(Sounds::DICE);
    m_ptrEditBox->setText(Player::createPlayerName());
}

void PickUpNameLayer::okButtonCallBack()
{
    Util::playSound(Sounds::BUTTON_CLICK);
    Player* player = Player::getInstance();
    // Only an OK past the naming step sets the flag, and just the first such OK saves here; the
    // tutorial's own naming leaves the flag alone.
    if (Tutorial::s_tutorialStep > Tutorial::PICK_NAME && !player->HasChangedName) {
        player->HasChangedName = true;
        player->save2Flash();
    }
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    hub->renamePlayer(m_ptrEditBox->getText());
    hub->hideLayer(&hub->m_ptrPickUpNameLayer);
    // True only at the naming step: a later rename ends with the pop-up closed and leaves the
    // tutorial where it is.
    if (Tutorial::isAt(Tutorial::PICK_NAME)) {
        Tutorial::nextStep();
        hub->showBattlePreparingLayer(BattlePreparingType::Story);
    }
}

void PickUpNameLayer::backKeyHandler()
{
    MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    if (Tutorial::isFinished())
        hub->hideLayer(&hub->m_ptrPickUpNameLayer);
}

} // namespace vexmoor
