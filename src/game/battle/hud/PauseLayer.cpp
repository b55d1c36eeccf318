/*
 * Runs the pause menu of both the story battle and the arena, told apart by m_eType. The menu is
 * attached hidden, and its buttons act when a touch ends: each closes it and sets the main loop
 * going again, then the fight resumes or the main menu is loaded. Quit and restart differ only in
 * MainMenuScene::s_showLayerType, which is set before leaving.
 */
#include "game/battle/hud/PauseLayer.h"

#include "engine/scene/Director.h"
#include "engine/widgets/Button.h"
#include "game/battle/MainGame.h"
#include "game/battle/arena/PvPLayer.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"

namespace vexmoor {

using ShowLayerType = MainMenuScene::ShowLayerType;

constexpr int SHADE_OPACITY = 128;

bool PauseLayer::init(PauseLayerType type)
{
    m_eType = type;
    // The layer itself is fully transparent; the darkening comes from the child that addHiddenTo
    // makes.
    LayerColor::init(withAlpha(Color::BLACK, 0));
    Widget* root = Screen::loadLayout(this, "Game/PauseLayer/PauseLayer_1.ExportJson", 1);
    m_ptrResumeButton = Screen::bind(root, "ButtonResume", this, &PauseLayer::resumeButtonCallBack);
    m_ptrQuitButton = Screen::bind(root, "ButtonQuit", this, &PauseLayer::quitButtonCallBack);
    m_ptrRestartButton = Screen::bind(root, "ButtonRestart", this, &PauseLayer::restartButtonCallBack);
    return true;
}

void PauseLayer::addHiddenTo(Node* battle, int z)
{
    setVisible(false);
    setPosition(Screen::visibleCentre(battle) - getContentSize().center());
    battle->addChild(this, z);

    LayerColor* shade = LayerColor::create(withAlpha(Color::BLACK, SHADE_OPACITY), visibleSize());
    // Cancels both offsets so that the shade starts at the screen's corner: with the battle at x =
    // -50 and the menu at 300, it sits at -250. The menu must have its position by now.
    shade->setPosition(-battle->getPosition() - getPosition());
    addChild(shade, -1);
}

void PauseLayer::resumeButtonCallBack(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    close();
    if (m_eType == PauseLayerType::Battle)
        MainGame::getInstance()->resume();
    else
        PvPLayer::s_ptrPvPLayer->resume();
}

void PauseLayer::quitButtonCallBack(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    MainMenuScene::s_showLayerType = ShowLayerType::None;
    leaveBattle();
}

void PauseLayer::restartButtonCallBack(Ref* /*sender*/, TouchEventType type)
{
    if (type != TouchEventType::Ended)
        return;
    // A restart leads back through the main menu to a preparation layer; the battle isn't rebuilt
    // here.
    MainMenuScene::s_showLayerType =
        m_eType == PauseLayerType::Battle ? ShowLayerType::LastPreparation : ShowLayerType::ArenaPreparation;
    leaveBattle();
}

void PauseLayer::close()
{
    setVisible(false);
    Director::getInstance()->resume();
}

void PauseLayer::leaveBattle()
{
    // Comes first because actions stand still while the Director is paused.
    close();
    Node* battle = PvPLayer::s_ptrPvPLayer;
    if (m_eType == PauseLayerType::Battle) {
        MainGame::getInstance()->stopUpdate();
        battle = MainGame::getInstance();
    } else {
        // The arena's result would have stored the formation that the player arranged; leaving keeps it too.
        Player::getInstance()->save2Flash();
    }
    VexmoorLoading::loading(VexmoorLoading::LoadingLayer::BattleToMainMenu, battle);
}

} // namespace vexmoor
