/*
 * Builds the title screen and leads from it to the hub. `createScene` wraps the layer in a scene,
 * `init` loads the layout and the shared resources and places the widgets, and `onEnter` sees to
 * the sounds and the music. From there the start button begins the loading of the hub, while the
 * back key quits the game.
 */
#include "game/frontend/CoverScene.h"

#include "engine/audio/Audio.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/GameConstants.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

namespace vexmoor {

Scene* CoverScene::createScene()
{
    Scene* scene = Scene::create();
    s_ptrCoverScene = create();
    // The static pointer is weak, so it is this call that gives the layer its owner.
    scene->addChild(s_ptrCoverScene);
    return scene;
}

bool CoverScene::init()
{
    Director::getInstance()->setDesignResolution(GameConstants::DESIGN_SIZE);

    m_ptrCover = Sprite::create("UI/Cover/Cover.jpg");
    m_ptrCover->setScale(1.25f);
    // The negative order keeps the picture behind children of the default order 0.
    addChild(m_ptrCover, -1);

    Widget* root = Screen::addLayout(this, "UI/Cover/CoverScene_1.ExportJson");
    m_ptrStartButton = Screen::bind(root, "Cover_StartButton", this, &CoverScene::coverStartButtonCallback);
    // All three buttons share one callback, which answers to the start button alone.
    m_ptrSettingButton = Screen::bind(root, "Button_setting", this, &CoverScene::coverStartButtonCallback);
    m_ptrMoreGameButton = Screen::bind(root, "Button_more_game", this, &CoverScene::coverStartButtonCallback);
    m_ptrLogo = Screen::find<ImageView>(root, "Cover_logo");
    setUIPostionInCoverScene();
    m_ptrSettingButton->setVisible(false);
    m_ptrMoreGameButton->setVisible(false);

    SpriteFrameCache::addSpriteFramesWithFile("Game/cardview.plist");
    SpriteFrameCache::addSpriteFramesWithFile("tutorial.plist");
    Tutorial::s_tutorialStep = Player::getInstance()->TutorialStep;
    Screen::onBackKey(this, &CoverScene::onKeyReleased);
    return true;
}

void CoverScene::setUIPostionInCoverScene()
{
    const Size visible = visibleSize();
    // Anchored at its left edge, the picture starts at x 0, and any surplus width runs off on the
    // right.
    m_ptrCover->setAnchorPoint(Anchor::LEFT);
    m_ptrCover->setPosition(0, visible.height / 2);
    m_ptrStartButton->setPosition(visible.width / 2, 100);
    m_ptrLogo->setScale(0.9f);
    m_ptrLogo->setPositionX(550);
    m_ptrMoreGameButton->setPositionX(visible.width - 70);
    m_ptrSettingButton->setPositionX(visible.width - 70);
}

void CoverScene::onEnter()
{
    Layer::onEnter();
    Util::loadSound({Sounds::BUTTON_CLICK});
    Util::applySoundSettings();
    // Music that is already playing goes on instead of starting over.
    if (!Audio::isBackgroundMusicPlaying())
        Util::playMusic(Sounds::TITLE_MUSIC);
}

void CoverScene::coverStartButtonCallback(Ref* sender, TouchEventType type)
{
    if (type != TouchEventType::Ended || sender != m_ptrStartButton)
        return;
    Util::playSound(Sounds::BUTTON_CLICK);
    // The loading takes many frames, and the button must not answer again in the meantime.
    m_ptrStartButton->setTouchEnabled(false);
    VexmoorLoading::loading(VexmoorLoading::LoadingLayer::CoverToMainMenu, this);
}

void CoverScene::onKeyReleased()
{
    if (!VexmoorLoading::s_ptrLoading)
        MainMenuScene::quitGame();
}

} // namespace vexmoor
