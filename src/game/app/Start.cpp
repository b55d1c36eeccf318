/*
 * Installs the crash handler before anything else, so that a crash later in the start can leave a
 * dump, and at the end empties the game's statics before the application goes.
 */
#include "game/app/Start.h"

#include "game/app/CrashDump.h"
#include "game/app/GameApplication.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/cards/draw/DrawCardEffectLayer.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "platform/Log.h"

namespace vexmoor {

namespace {

std::unique_ptr<GameApplication> application;

} // namespace

void startGame()
{
    CrashDump::InitCrashDump();
    platform::Log::debug("main", __func__);
    application = std::make_unique<GameApplication>();
}

void stopGame()
{
    // The manager is itself a static and lives on, so the units still queued in it are dropped
    // here.
    EnemyCreateManager::getInstance()->reset();
    MainMenuScene::unLoadDrawCardEffectRes();
    DrawCardEffectLayer::s_CardView.clear();
    CardView::s_lCardViews.clear();
    Player::destroyInstance();
    application.reset();
}

} // namespace vexmoor
