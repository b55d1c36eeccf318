/*
 * Brings the real game into a known state for the benchmarks: the hub with a given number of
 * cards, or a fight with a given number of units. The first call starts the game, which is then
 * shared by all later calls until close, so they lead it from a battle back to the hub rather than
 * start it again. enterBattle goes through enterHub, and a change of scene is awaited by advancing
 * frames until it has happened.
 */
#include "bench/Stage.h"

#include "bench/Bench.h"
#include "drive/Driver.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/core/Jobs.h"
#include "engine/scene/Director.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/field/Lane.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"

#include <stdexcept>

namespace bench::Stage {

using namespace vexmoor;

namespace {

// Hit points so high that the number of units should hold while frames are measured.
constexpr int TOUGH = 100000000;
constexpr int SETTLE_FRAMES = 240, PATIENCE_FRAMES = 6000;
/// The two armies meet in the middle of what is on screen at the start.
constexpr float MY_REAR = 200, FRONT_LINE = 650, ENEMY_REAR = 1100;

std::unique_ptr<drive::Driver> game;

Card* cardOf(int number, bool isEnemy)
{
    const UnitKind kind = Kinds::ALL[number % KIND_COUNT];
    // Both values follow from the number alone, so each run gets the same cards: number 31 gives 1
    // + 31 % 30 = 2 and 1 + 31 % 3 = 2.
    return Card::createCard(kind.camp, kind.index, isEnemy, 1 + number % 30, 1 + number % 3);
}

void start()
{
    std::string error;
    game = drive::Driver::start({.session{.engine{.dataFolder = scratchFolder()}}, .seed = 1}, error);
    if (!game)
        throw std::runtime_error(error);
    advance();
    Player& player = *Player::getInstance();
    // With the tutorial finished and no sign-in owed, neither should interrupt the hub.
    player.TutorialStep = Tutorial::s_tutorialStep = Tutorial::FINISHED;
    player.m_bNewLoginDay = player.SignInOwed = false;
    player.AutoFightTip = true;
    player.CardSlot = Player::MAX_CARD_SLOTS;
}

void settle()
{
    for (int frame = 0; frame < SETTLE_FRAMES; ++frame)
        advance();
}

void addUnit(int number, int unitCount)
{
    // Odd numbers are enemies, and halving the number puts a pair in the same lane: with 5 lanes,
    // 6 and 7 both go to lane 3.
    const bool isEnemy = number % 2 == 1;
    const auto& lanes = MainGame::getInstance()->getBattleLayer()->m_vLanes;
    Lane* lane = lanes[number / 2 % lanes.size()];
    // number / 50 moves the choice of kind on by one every 50 units, so that kinds and lanes do
    // not stay in step.
    Card* card = cardOf(number / 2 + number / 50, isEnemy);
    if (isEnemy)
        lane->sendUnit(card->createUnitInBattle(lane, false));
    else
        lane->createMyUnit(card);
    // Relies on the new unit being last in its side's list, so nothing may be sent in between.
    Unit* unit = (isEnemy ? lane->m_lEnemyUnits : lane->m_lMyUnits).back();
    unit->m_nHP = unit->m_nMaxHP = TOUGH;
    // Spreads each army from near the front line to its rear: of 100 units, unit 0 stands at 590
    // and unit 50 halfway to 200, at 395.
    unit->setPositionX(mix(FRONT_LINE + (isEnemy ? 60.0f : -60.0f), isEnemy ? ENEMY_REAR : MY_REAR,
                           static_cast<float>(number) / static_cast<float>(unitCount)));
}

} // namespace

void enterHub(int cardCount)
{
    // Noted before start sets game, since it decides below which loading leads to the hub.
    const bool atTitle = !game;
    if (atTitle)
        start();
    Player& player = *Player::getInstance();
    // Cards from an earlier call go first, so that the box ends up with cardCount cards.
    while (!player.CardInBox.empty())
        Screen::takeCard(player.CardInBox.back());
    for (int number = 0; number < cardCount; ++number) {
        Card* card = Screen::giveCard(cardOf(number, false))->m_pCard;
        // The first MAX_CARD_SLOTS cards get the slots from 1 up, and the rest get 0.
        card->m_nStorySlot = number < Player::MAX_CARD_SLOTS ? number + 1 : 0;
    }

    if (MainGame::s_ptrMainGame)
        MainGame::s_ptrMainGame->stopUpdate();
    if (!MainMenuScene::s_ptrMainMenu) {
        using enum VexmoorLoading::LoadingLayer;
        VexmoorLoading::loading(atTitle ? CoverToMainMenu : BattleToMainMenu,
                                Director::getInstance()->getRunningScene());
        advanceUntil([] { return MainMenuScene::s_ptrMainMenu; });
    }
    settle();
}

void enterBattle(int unitCount)
{
    // One card of each kind, as cardOf picks the kind by number % KIND_COUNT.
    enterHub(KIND_COUNT);
    // Covers all kinds, since addUnit may create a unit of any of them.
    for (const UnitKind kind : Kinds::ALL)
        ArmatureCache::addFile(Unit::armatureFile(kind));
    VexmoorLoading::loading(VexmoorLoading::LoadingLayer::MainMenuToBattle, MainMenuScene::s_ptrMainMenu);
    advanceUntil([] {
        return MainGame::s_ptrMainGame && MainGame::s_ptrMainGame->getGameState() == MainGame::GameState::Fighting;
    });
    for (int number = 0; number < unitCount; ++number)
        addUnit(number, unitCount);
    settle();
}

// The next enterHub then starts a new game from the title.
void close()
{
    game.reset();
}

void advance()
{
    Jobs::wait();
    Director::getInstance()->advanceFrame(FRAME);
}

void advanceAndDraw()
{
    advance();
    Director::getInstance()->drawFrame();
}

void advanceUntil(const std::function<bool()>& done)
{
    // done is asked before the first frame, so a condition already met costs none. One that is
    // still unmet after 6000 frames throws instead of looping for ever.
    for (int frame = 0; !done(); ++frame) {
        if (frame == PATIENCE_FRAMES)
            throw std::runtime_error("the game did not get where the benchmark needs it");
        advance();
    }
}

} // namespace bench::Stage
