/*
 * Builds a battle, opens it and takes it down again. init() registers the layer as the running
 * battle, rewinds the enemy director, fills both teams and makes the HUD and the field; onEnter()
 * then loads the sounds that those teams call for, so the teams must be filled first. Once the
 * scene transition is over, a camera sweep and a banner lead into startBattleProcess(), which
 * starts the loops. onExit() clears the cool-down flags, frees units, frames and sounds, and drops
 * the static pointer.
 */
#include "game/battle/MainGame.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Director.h"
#include "engine/scene/Sprite.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/EnemyCreateManager.h"
#include "game/battle/TrialConfig.h"
#include "game/battle/field/BattleLayer.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/battle/hud/PauseLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"
#include "platform/Analytics.h"

#include <algorithm>
#include <set>
#include <string_view>

namespace vexmoor {
namespace {

// Loaded whichever cards are in the battle; handleGameComplete(), for one, plays FORT_BLAST and
// BATTLE_CHEER.
constexpr std::array COMMON_SOUNDS{
    Sounds::TEAM_UPGRADE, Sounds::FIGHT,         Sounds::STAGE_START,  Sounds::BATTLE_BEGIN,
    Sounds::BATTLE_WIN,   Sounds::BATTLE_LOSE,   Sounds::BATTLE_CHEER, Sounds::ATTACK_NOTIFICATION,
    Sounds::FORT_BLAST,   Sounds::FIREBALL_BLAST};

constexpr int ALL_STARS = 3;

} // namespace

bool MainGame::isEndlessTrial()
{
    return isTrial() && TheTrialLayer::isNoEndTrial();
}

bool MainGame::isTypedTrial()
{
    return isTrial() && !TheTrialLayer::isNoEndTrial();
}

std::string MainGame::getStageId()
{
    return Util::TtoS(Chapter::s_nCurChapter) + "-" + Util::TtoS(Chapter::s_nCurMission);
}

// The field scrolls by moving left, so the result is zero or negative: a field 300 wider than the
// screen gives -300. A screen wider than the field gives 0, which means no scrolling.
float MainGame::getFarthestScroll()
{
    return -static_cast<float>(std::max(0, static_cast<int>(BattleLayer::WIDTH - visibleSize().width)));
}

Scene* MainGame::createScene()
{
    Scene* scene = Scene::create();
    scene->addChild(create());
    return scene;
}

// The pointer is cleared only while it still names this battle, so destroying an old layer cannot
// wipe out a newer one that has registered itself.
MainGame::~MainGame()
{
    // A battle that was built but never shown has had no exit.
    if (s_ptrMainGame == this)
        s_ptrMainGame = nullptr;
}

bool MainGame::init()
{
    m_nControlStyle = s_eControlStyle;
    // Set before the children are made, so getInstance() already answers while they are being
    // built; getBattleLayer() stays null until BattleLayer::create() has returned.
    s_ptrMainGame = this;
    EnemyCreateManager::getInstance()->reset();
    initCards();

    m_pDashBoard = MainGameDashBoard::create();
    addCentred(m_pDashBoard, Z_HUD);
    m_pBattleLayer = BattleLayer::create();
    addChild(m_pBattleLayer, Z_FIELD);
    createPauseLayer();
    // Has to wait for the field, which owns the skill, although the dashboard is made earlier.
    m_pDashBoard->setSkillImageBySkillType(m_pBattleLayer->m_ptrSkill->m_eType);

    listenToInput();
    platform::Analytics::startLevel(getStageId());
    return true;
}

const std::vector<UnitKind>& MainGame::getEnemyCardsByType()
{
    if (isTrial())
        return TrialConfig::getTrialEnemyCards(TheTrialLayer::getTrialType(), TheTrialLayer::getDifficulty());
    // Stages count from 1, so stage 1 reads entry 0.
    return Chapter::MISSION_ENEMY[Chapter::getCurStage() - 1];
}

void MainGame::initCards()
{
    // The Story team is fielded in trials too. Alive counts start from zero, whatever the units
    // held before.
    for (Card* card : Player::getInstance()->getTeam(BattlePreparingType::Story)) {
        card->m_ptrUnit->m_nAliveCount = 0;
        m_vChosenCards.emplace_back(card);
    }
    const auto& kinds = getEnemyCardsByType();
    for (const UnitKind kind : kinds) {
        // Compared by value, not by position: a later entry equal to the first also gets the
        // leader's level and stars.
        const bool leader = kind == kinds.front();
        m_vEnemyCards.emplace_back(
            Card::createEnemyCard(kind.camp, kind.index, Card::getEnemyLevel(leader), Card::getEnemyStars(leader)));
    }
}

void MainGame::addCentred(Layer* layer, ZOrder z)
{
    // Gives the offset that leaves equal space on both sides: a layer 800 wide on a screen 960
    // wide goes to x = 480 - 400 = 80.
    layer->setPosition(visibleSize().center() - layer->getContentSize().center());
    addChild(layer, z);
}

void MainGame::createPauseLayer()
{
    m_pPauseLayer = PauseLayer::create(PauseLayer::PauseLayerType::Battle);
    m_pPauseLayer->addHiddenTo(this, Z_PAUSE);
}

void MainGame::listenToInput()
{
    auto* touches = TouchListener::create();
    touches->setSwallowTouches(true);
    touches->onTouchBegan = [this](Touch* touch) { return onTouchBegan(touch); };
    touches->onTouchMoved = [this](Touch* touch) { onTouchMoved(touch); };
    touches->onTouchEnded = [this](Touch* touch) { onTouchEnded(touch); };
    touches->onTouchCancelled = [this](Touch* touch) { onTouchCancelled(touch); };
    addListener(touches);
    addListener(KeyListener::create([this](KeyCode code, KeyEvent*) { onKeyReleased(code); }));
}

void MainGame::onEnter()
{
    Layer::onEnter();
    m_pDashBoard->initChosenCard();
    loadEffectSoundInBattle();
    setDirectorSpeed(m_fNormalSpeed);
    Player::getInstance()->AutoFight = false;
}

void MainGame::loadEffectSoundInBattle()
{
    // Compares the text of the names, not their addresses, so a sound shared by several units is
    // listed once. The list keeps bare pointers and is used again by onExit() to unload, so the
    // names must live that long.
    std::set<std::string_view> seen;
    const auto addAll = [&](const auto& names) {
        for (const char* name : names)
            if (seen.insert(name).second)
                m_vLoadedSounds.push_back(name);
    };
    addAll(COMMON_SOUNDS);
    const auto& soundsByKind = Unit::s_mBattleSoundsByBattleUnits;
    for (const auto* team : {&m_vChosenCards, &m_vEnemyCards})
        for (const Card* card : *team)
            if (const auto sounds = soundsByKind.find(card->getKind()); sounds != soundsByKind.end())
                addAll(sounds->second);
    Util::loadSound(m_vLoadedSounds);
}

// The fight does not start here but at the end of the sequence, after 0.25 + 1 + 1 + 0.1 + 1.7 =
// 4.05 seconds of action time.
void MainGame::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    m_bEntered = true;

    // A look at the enemy castle and back, then the opening banner.
    m_pBattleLayer->runAction(act::sequence({
        act::delay(0.25f),
        act::call([] { Util::playSound(Sounds::STAGE_START); }),
        act::moveTo(1, {getFarthestScroll(), 0}),
        act::moveTo(1, {0, 0}),
        act::delay(0.1f),
        act::call([this] { m_pDashBoard->showFightAnimation(); }),
        act::delay(1.7f),
        act::call([this] {
            m_pDashBoard->hideFightAnimation();
            startBattleProcess();
        }),
    }));
}

void MainGame::playBackgroundMusic()
{
    Util::playMusic(Sounds::BATTLE_MUSIC);
}

void MainGame::startBattleProcess()
{
    playBackgroundMusic();
    setGameState(GameState::Fighting);
    startLoops();
    checkAutoFight();
    if (Tutorial::isAt(Tutorial::READ_BATTLE_TIPS))
        showTutorialInMainGame();
    // Offered only in story battles, on a stage that already has all three stars at this
    // difficulty, and until the player has dismissed it once.
    if (!isTrial() && !Player::getInstance()->AutoFightTip &&
        Util::getStageStarNumber(Chapter::s_gameDifficulty, Chapter::getCurStage()) == ALL_STARS)
        showAutoFightTip();
}

void MainGame::showTutorialInMainGame()
{
    const float width = visibleSize().width;
    if (Tutorial::isAt(Tutorial::READ_BATTLE_TIPS)) {
        auto* mineTip = Sprite::create("tutorial_mine_need_tip.png");
        const float half = mineTip->getContentSize().width / 2;
        const bool narrow = BattleWidgets::isNarrowScreen();
        // On a wide screen the tips move outwards with the ore and the skill that they explain, and keep clear of
        // the screen's edges as on a narrow one.
        const float margin = MainGameDashBoard::getSideMargin();
        // Both tips use the mine tip's half width. With width 1400, half 150 and margin 200, mineX
        // would be 700 - 150 - 239 - 200 = 111 and is raised to 170; skillX would be 1308 and is
        // lowered to 1230. Either way 20 stays free at the edge.
        const float mineX = std::max(width / 2 - half - 239 - margin, half + 20);
        const float skillX = std::min(width / 2 + half + 258 + margin, width - half - 20);
        const Vec2 minePlace = narrow ? Vec2{half + 20, 140} : Vec2{mineX, 180};
        const Vec2 skillPlace = narrow ? Vec2{width - half - 20, 140} : Vec2{skillX, 190};
        Tutorial::showImageTip(this, minePlace, Z_TIP, mineTip);
        Tutorial::showImageTip(this, skillPlace, Z_TIP, Sprite::create("tutorial_skill_tip.png"));
    } else if (Tutorial::isAt(Tutorial::DRAG_CARD)) {
        m_bStep7TipShown = true;
        const Vec2 card = m_pDashBoard->getCardPlace(0);
        Tutorial::showDragTip(this, card, card + Vec2{50, 200});
        auto* tip = Sprite::create("tutorial_drag_card_tip.png");
        Tutorial::showImageTip(this, {width / 2 + tip->getContentSize().width / 2 - 200, 230}, Z_TIP, tip);
    }
}

void MainGame::showAutoFightTip()
{
    m_bAutoFightTipShown = true;
    auto* tip = Sprite::create("tutorial_auto_fight_tip.png");
    // On a wide screen the tip moves outwards with the button that it points at.
    const float right = visibleSize().width / 2 - 30 - MainGameDashBoard::getSideMargin();
    Tutorial::showImageTip(this, {right - tip->getContentSize().width / 2, 446}, Z_TIP, tip);
}

void MainGame::dismissAutoFightTip()
{
    auto* player = Player::getInstance();
    // hideImageTip() is given only the layer, not a particular tip, so it is called only when the
    // auto-fight tip is known to be up. The saved flag then keeps startBattleProcess() from
    // showing it again.
    if (!m_bAutoFightTipShown || player->AutoFightTip)
        return;
    Tutorial::hideImageTip(this);
    m_bAutoFightTipShown = false;
    player->AutoFightTip = true;
    player->save2Flash();
}

void MainGame::onExit()
{
    Layer::onExit();
    for (Card* card : m_vChosenCards)
        card->m_bCoolingDown = false;
    releaseObjects();
    EnemyCreateManager::getInstance()->reset();
    Util::unLoadSound(m_vLoadedSounds);
    // Cleared last, so that the releases above can still reach the battle through getInstance().
    s_ptrMainGame = nullptr;
}

void MainGame::releaseObjects()
{
    m_vEnemyCards.clear();
    releaseUnits();
    VexmoorLoading::releaseFrames(VexmoorLoading::s_vBattleFieldResource);
}

void MainGame::releaseUnits()
{
    // The exchange sets the flag and returns its old value, so only the first call releases the
    // units and repeated calls do nothing.
    if (!std::exchange(m_bUnitsReleased, true))
        m_pBattleLayer->releaseUnits();
}

// Like the three functions below, this relies on init() having made the field and the dashboard.
const std::vector<Lane*>& MainGame::getLanes() const
{
    return m_pBattleLayer->m_vLanes;
}

Fort* MainGame::getFort(Fort::FortType type) const
{
    return m_pBattleLayer->getFort(type);
}

float MainGame::getMineNumber() const
{
    return m_pBattleLayer->getMineNumber();
}

void MainGame::createRadarIcon(Unit* unit)
{
    m_pDashBoard->createRadarIcon(unit);
}

} // namespace vexmoor
