/*
 * Brings the director, the saved player and the first scene up at launch, and reacts when the app
 * leaves the screen and comes back. A running battle and the other screens take different paths
 * there: the battle is paused through its dashboard, the others by stopping frames and music.
 * Analytics is told of both changes on either path.
 */
#include "game/app/GameApplication.h"

#include "engine/audio/Audio.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "game/app/FmodAudioEngine.h"
#include "game/app/JniUtil.h"
#include "game/battle/MainGame.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/cards/team/BattlePreparePvPInfoLayer.h"
#include "game/cards/team/BattlePreparingLayer.h"
#include "game/data/Player.h"
#include "game/frontend/CoverScene.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

namespace vexmoor {

namespace {

constexpr int FRAME_WIDTH = 1136, FRAME_HEIGHT = 640;
constexpr float FRAME_SECONDS = 1.0f / 60;

/// The analytics package is local, so its key only names the application and is no secret.
constexpr const char* ANALYTICS_KEY = "7665786d6f6f722d6c6f6361";
constexpr const char* ANALYTICS_CHANNEL = "tarnspur";

void refreshAfterAbsence(MainMenuScene& hub)
{
    hub.updateStaminaTimeCountDown();
    hub.updateStaminaOnUI(0);
    if (Util::needRefreshDaily())
        Util::refreshDaily();
    // The hub may be open without the preparation layer, and that layer without its arena panel,
    // so both pointers are tested.
    if (const BattlePreparingLayer* preparation = hub.m_ptrBattlePreparingLayer)
        if (BattlePreparePvPInfoLayer* arenaPanel = preparation->getPvPInfoLayer())
            arenaPanel->refreshPvPChanceNum();
}

} // namespace

GameApplication::GameApplication()
{
    // The flag is read once, here. It has to be set before the application is constructed, or the
    // mixer is not created and effect calls find no system.
    if (JniUtil::s_bAndroidLollipop)
        FmodAudioEngine::Init();
}

bool GameApplication::applicationDidFinishLaunching()
{
    Director* director = Director::getInstance();
    // A view that is already there is kept with its own frame size. Failing to create one is what
    // makes the launch return false.
    if (!director->getView()) {
        View* view = View::create("My Game");
        if (!view)
            return false;
        director->setView(view);
        view->setFrameSize(FRAME_WIDTH, FRAME_HEIGHT);
    }
    director->setDisplayStats(false);
    director->setAnimationInterval(FRAME_SECONDS);

    // Loaded before the cover scene is built, so that what the scene reads of the player is the
    // saved state.
    Player::getInstance()->Deserialize();
    director->runWithScene(CoverScene::createScene());

    director->getScheduler()->scheduleEveryFrame(platform::Analytics::update);
    platform::Analytics::start(ANALYTICS_KEY, ANALYTICS_CHANNEL);
    return true;
}

void GameApplication::applicationDidEnterBackground()
{
    if (const MainGame* battle = MainGame::getInstance(); battle && battle->getDashBoard()) {
        battle->getDashBoard()->pauseClick();
    } else {
        Director::getInstance()->stopAnimation();
        Audio::pauseBackgroundMusic();
    }
    platform::Analytics::enterBackground();
}

void GameApplication::applicationWillEnterForeground()
{
    // Done before the hub is refreshed, so that its display starts from stamina that already
    // includes the time away.
    Player::getInstance()->restoreCurrentStamina();
    if (MainMenuScene::s_ptrMainMenu)
        refreshAfterAbsence(*MainMenuScene::s_ptrMainMenu);
    // A battle paused through its dashboard had neither frames nor music stopped by this class, so
    // there is nothing to restart for it.
    if (!MainGame::getInstance()) {
        Director::getInstance()->startAnimation();
        Audio::resumeBackgroundMusic();
    }
    platform::Analytics::enterForeground();
}

} // namespace vexmoor
