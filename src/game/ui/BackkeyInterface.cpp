#include "game/ui/BackkeyInterface.h"

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

/// The card reveal cannot be backed out of; the details of a revealed card can.
bool hubAllowsBack()
{
    const MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    return hub && (!hub->m_ptrDrawCardEffectLayer.isOpen() || hub->m_ptrCardDisplayLayer.isOpen());
}

} // namespace

bool BackkeyInterface::init()
{
    addListener(KeyListener::create([this](KeyCode key, KeyEvent* event) {
        if (onKeyReleased(key))
            event->stopPropagation();
    }));
    return true;
}

void BackkeyInterface::onExitTransitionDidStart()
{
    Layer::onExitTransitionDidStart();
    s_bBackkeyHandled = false;
}

bool BackkeyInterface::onKeyReleased(KeyCode key)
{
    if (!isBackKey(key) || VexmoorLoading::s_ptrLoading || s_bTutorialShield || s_bBackkeyHandled)
        return false;
    if (MainGame::getInstance() ? !goesBackInBattle() : !hubAllowsBack())
        return false;
    // A finger that rests on one of the screen's buttons must not press it once the screen has closed.
    Director::getInstance()->getEventDispatcher()->touchCancelled();
    // Set first: a screen that closes at once clears it again as it leaves, and then nothing else would.
    s_bBackkeyHandled = true;
    goBack();
    return true;
}

void BackkeyInterface::goBack()
{
    Util::playSound(Sounds::BACK_CLICK);
    MainMenuScene::s_ptrMainMenu->handleLayerBack();
}

void BackkeyInterface::addCommonFrame(int z, bool upperBehind, bool lowerBehind)
{
    const auto addPiece = [&](const char* picture, Vec2 anchor, bool behind) {
        Sprite* piece = Sprite::create(picture);
        piece->setAnchorPoint(anchor);
        piece->setPosition(getContentSize().width * anchor.x, getContentSize().height * anchor.y);
        addChild(piece, behind ? z - 1 : z + 1);
        return piece;
    };
    m_ptrWoodBG = addPiece("UI/CommonBG/WoodBG.png", Anchor::CENTER, true);
    m_ptrStoneDown = addPiece("StoneDown.png", Anchor::BOTTOM, lowerBehind);
    m_ptrStoneUp = addPiece("StoneUp.png", Anchor::TOP, upperBehind);
}

} // namespace vexmoor
