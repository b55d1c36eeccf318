// The arena's scene: its widgets, its intro and its leaving.

#include "game/battle/arena/PvPLayer.h"

#include "engine/actions/Actions.h"
#include "engine/armature/Armature.h"
#include "engine/armature/ArmatureCache.h"
#include "engine/audio/Audio.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"
#include "engine/scene/Sprite.h"
#include "engine/text/Label.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/ImageView.h"
#include "engine/widgets/Text.h"
#include "game/battle/BattleWidgets.h"
#include "game/battle/hud/PauseLayer.h"
#include "game/battle/units/Unit.h"
#include "game/data/Card.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/frontend/VexmoorLoading.h"
#include "game/frontend/popups/ChooseNewCardLayer.h"
#include "game/ui/Screen.h"
#include "game/ui/Tutorial.h"
#include "game/util/Sounds.h"
#include "game/util/Util.h"

#include <algorithm>

namespace vexmoor {

using namespace BattleWidgets;

namespace {

// Replaces the player's chosen speed as soon as the intro is over.
constexpr float FIGHT_SPEED = 1.5f;
constexpr float NARROW_HEAD_SHIFT = 30, HEAD_TRAVEL = 200;
constexpr Size NAME_BOX{164, 24};
constexpr int NAME_FONT_SIZE = 20;
constexpr float DIGIT_SPACING = -3;
// Marks the delayed action that will stop the director, so that resume() can find and cancel it.
constexpr int PENDING_PAUSE_TAG = 1;

/// The names of the widgets of one side's panel.
struct HeadWidgets {
    const char *icon, *iconBackground, *name, *level, *gearScore;
};
// The names are matched by position, so they must keep the order of the fields in HeadWidgets.
constexpr HeadWidgets MY_HEAD{"Image_my_head_icon", "Image_my_head_bg", "TextField_my_name", "AtlasLabel_my_level",
                              "AtlasLabel_my_gs"};
constexpr HeadWidgets ENEMY_HEAD{"Image_enemy_head_icon", "Image_enemy_head_bg", "TextField_enemy_name",
                                 "AtlasLabel_enemy_level", "AtlasLabel_enemy_gs"};

void showFighter(Node* panel, const HeadWidgets& widgets, const std::string& name, int level, int gearScore)
{
    // Names can be as long as the name box takes: the label's box shrinks a long one a little, and then cuts it short.
    Label* label = Screen::createLabel({}, NAME_FONT_SIZE);
    label->setAlignment(TextAlign::Center);
    label->setVerticalAlignment(VerticalAlign::Center);
    label->setDimensions(NAME_BOX.width, NAME_BOX.height);
    label->setString(name);
    // The layout's own name widget serves as a marker for the place.
    label->setPosition(Screen::find(panel, widgets.name)->getPosition());
    panel->addChild(label, 1);

    findDigits(panel, widgets.level, DIGIT_SPACING, level);
    findDigits(panel, widgets.gearScore, DIGIT_SPACING, gearScore);
}

// The background goes one level below the icon, and both go below the panel itself.
void showHead(Node* panel, const HeadWidgets& widgets, UnitKind kind)
{
    // Both show through the window of the panel's picture.
    Screen::find(panel, widgets.iconBackground)->setLocalZOrder(-2);
    auto* icon = Screen::find<ImageView>(panel, widgets.icon);
    icon->setLocalZOrder(-1);
    icon->loadTexture(CardView::getHeadResource(kind.camp, kind.index));
    icon->setScale(0.6f);
}

} // namespace

Scene* PvPLayer::createScene()
{
    Scene* scene = Scene::create();
    // Set after create() has returned, so code that runs inside create() still sees the old value.
    s_ptrPvPLayer = create();
    scene->addChild(s_ptrPvPLayer);
    return scene;
}

PvPLayer::~PvPLayer()
{
    // A new arena may already have taken the pointer when an old one is destroyed, so just the
    // layer it points to may clear it.
    if (s_ptrPvPLayer == this)
        s_ptrPvPLayer = nullptr;
}

// The steps depend on each other: the animation file is loaded before the animation is built, the
// widgets exist before the panels are filled, and the enemy's units are made before
// createHeaderIcon() looks at the first of them.
bool PvPLayer::init()
{
    ArmatureCache::addFile(FIGHT_ANIMATION_FILE);
    setContentSize(SIZE);
    // Centres a layer of fixed width; on a narrower screen X turns negative and both sides are cut
    // equally.
    setPosition((visibleSize().width - SIZE.width) / 2, 0);

    createWidgets();
    // Holds for the intro; finishIntro() sets the speed of the fight itself.
    setDirectorSpeed(Player::getInstance()->PvPSpeed > 1 ? m_fFastSpeed : m_fNormalSpeed);
    createFightAnimation();
    createBackground();
    initCards();
    createSlots();
    createMyUnits();
    createEnemyUnits();
    createPauseLayer();
    showPlayerAndEnemyIcon();
    runIntro();
    setTouchListener();
    Screen::onBackKey(this, [this] { backKeyPressed(); });
    createHeaderIcon();
    // finishIntro() looks for the shade under this same number as its tag, and fades it out.
    Util::showGrayLayer(this, Z_INTRO_SHADE, true, false)->setOpacity(120);
    return true;
}

void PvPLayer::setDirectorSpeed(float speed)
{
    Director::getInstance()->getScheduler()->setTimeScale(speed);
}

void PvPLayer::createWidgets()
{
    m_ptrRootWidget = Screen::addLayout(this, "Game/PvPLayer/PvPLayer_1.ExportJson", Z_WIDGETS);
    m_ptrMyHead = Screen::find<ImageView>(m_ptrRootWidget, "Image_my_head");
    m_ptrEnemyHead = Screen::find<ImageView>(m_ptrRootWidget, "Image_enemy_head");
    if (isNarrowScreen()) {
        // Both panels move towards the middle, mine to the right and the enemy's to the left.
        m_ptrMyHead->setPositionX(m_ptrMyHead->getPositionX() + NARROW_HEAD_SHIFT);
        m_ptrEnemyHead->setPositionX(m_ptrEnemyHead->getPositionX() - NARROW_HEAD_SHIFT);
    }
    for (const char* caption : {"Label_gs", "Label_gs_1"})
        Util::setFontNameAndSize(Screen::find<Text>(m_ptrRootWidget, caption), NAME_FONT_SIZE);
    m_ptrFightButton = Screen::bind(m_ptrRootWidget, "Button_fight", this, &PvPLayer::buttonClicked);
    // The button is connected now but not offered until the intro has finished, so a fight cannot
    // start under the animation.
    Screen::setOffered(m_ptrFightButton, false);
}

void PvPLayer::createFightAnimation()
{
    m_ptrFightAnimation = addFightAnimation(this, SIZE.center() + Vec2(0, 40), Z_WIDGETS);
    m_ptrFightAnimation->setScale(0.8f);
    // Must be in place before the animation plays, since the sound of the start hangs on one of
    // its events.
    m_ptrFightAnimation->setFrameEventCallback(std::bind_front(&PvPLayer::frameEvent, this));
}

void PvPLayer::createBackground()
{
    Sprite* ground = Sprite::create("pvp.jpg");
    ground->setPosition(SIZE.center());
    ground->setScale(1.11f);
    addChild(ground, Z_BACKGROUND);
}

void PvPLayer::initCards()
{
    const std::vector<Card*> team = Player::getInstance()->getTeam(BattlePreparingType::Arena);
    m_vChosenCards.assign(team.begin(), team.end());
    // The list holds pointers to the player's own cards, not copies, so a count left from an
    // earlier battle would still be there.
    for (Card* card : m_vChosenCards)
        card->m_ptrUnit->m_nAliveCount = 0;
}

void PvPLayer::createPauseLayer()
{
    m_ptrPauseLayer = PauseLayer::create(PauseLayer::PauseLayerType::Arena);
    m_ptrPauseLayer->addHiddenTo(this, Z_DIALOG);
}

int PvPLayer::getMyGS() const
{
    return getTeamGearScore(m_vChosenCards);
}

int PvPLayer::getEnemyGS() const
{
    // Reads the list that onExit() empties, so the sum means something just while the arena is on
    // screen.
    return getTeamGearScore(Player::getInstance()->m_lEnemyCards);
}

void PvPLayer::showPlayerAndEnemyIcon()
{
    const Player* player = Player::getInstance();
    showFighter(m_ptrMyHead, MY_HEAD, player->Name, player->LV, getMyGS());
    showFighter(m_ptrEnemyHead, ENEMY_HEAD, player->m_strEnemyName, player->m_nEnemyLevel, getEnemyGS());
}

// The first enemy slot can be empty; the leader's card then supplies the picture, and without
// either the panel keeps what the layout gave it.
void PvPLayer::createHeaderIcon()
{
    showHead(m_ptrMyHead, MY_HEAD, ChooseNewCardLayer::getFirstCardKind());
    if (const Unit* first = m_vEnemyUnits.front())
        showHead(m_ptrEnemyHead, ENEMY_HEAD, first->getKind());
    else if (m_ptrEnemyLeaderCard)
        showHead(m_ptrEnemyHead, ENEMY_HEAD, m_ptrEnemyLeaderCard->getKind());
}

// The animation starts after 0.5 seconds and the intro ends 2.5 later, 3 in all, at the speed
// chosen in init().
void PvPLayer::runIntro()
{
    runAction(act::sequence({act::delay(0.5f), act::call([this] { showFightAnimation(); }), act::delay(2.5f),
                             act::call([this] { finishIntro(); })}));
}

void PvPLayer::showFightAnimation()
{
    m_ptrFightAnimation->setVisible(true);
    m_ptrFightAnimation->play("PVP");
}

void PvPLayer::hideFightAnimation()
{
    if (m_ptrFightAnimation) {
        m_ptrFightAnimation->setVisible(false);
        m_ptrFightAnimation->removeFromParent();
    }
}

void PvPLayer::frameEvent(Bone*, const std::string& eventName, int, int)
{
    // The animation itself says when to play the sound, so the two stay together at any speed.
    // Other events are ignored.
    if (eventName == "pvp_begin_event")
        Util::playSound(Sounds::BATTLE_BEGIN);
}

void PvPLayer::finishIntro()
{
    // Set even when the menu is open, because resume() reads it to decide whether the fight button
    // may be offered.
    m_bIntroFinished = true;
    Screen::setOffered(m_ptrFightButton, !m_bPaused); // under the menu, the resume offers it
    setDirectorSpeed(FIGHT_SPEED);
    if (Node* shade = getChildByTag(Z_INTRO_SHADE))
        shade->runAction(act::sequence({act::fadeOut(0.3f), act::removeSelf()}));
    if (Player::getInstance()->Score < m_nTutorialScoreLimit)
        showTutorialInPvP();
}

// Shows how to move a unit from one slot to another, beginning at the first filled slot. With no
// units there is nothing to drag and no hint is shown.
void PvPLayer::showTutorialInPvP()
{
    const auto first = std::ranges::find_if(m_vMyUnits, [](const Unit* unit) { return unit != nullptr; });
    if (first == m_vMyUnits.end())
        return;
    const int from = static_cast<int>(first - m_vMyUnits.begin());
    // The hint points to the next slot: from 0 it goes to 1. The last slot has no next one, so
    // from there it points back to slot 1.
    const int to = from + 1 < SLOT_COUNT ? from + 1 : 1;
    Tutorial::showDragTip(this, m_vMyPositions[from], m_vMyPositions[to]);
    Tutorial::showImageTip(this, {visibleSize().width / 2 + 50, 320}, Z_WIDGETS,
                           Sprite::create("tutorial_pvp_tip.png"));
    m_bShowTutorial = true;
}

void PvPLayer::hideTutorial()
{
    // Starting the fight and pausing both call this, whether or not the hint is up; the flag lets
    // the removal happen once.
    if (!std::exchange(m_bShowTutorial, false))
        return;
    Tutorial::hideDragTip(this);
    Tutorial::hideImageTip(this);
}

void PvPLayer::buttonClicked(Ref* sender, TouchEventType type)
{
    // A button reports several stages of a touch; acting on the last one alone gives one press per
    // touch.
    if (type != TouchEventType::Ended)
        return;
    if (sender == m_ptrFightButton)
        startFight();
    else if (sender == m_ptrPauseButton)
        showPauseLayer();
}

void PvPLayer::startFight()
{
    Util::playSound(Sounds::STAGE_START);
    // The state changes at once though the first attack comes a second later, so a pause in
    // between does not bring the fight button back on resume.
    setGameState(GameState::Fighting);
    Screen::setOffered(m_ptrFightButton, false);
    for (Sprite* tip : m_vPositionTips)
        tip->setVisible(false);
    runAction(act::sequence({act::delay(1), act::call([this] { nextAttack(); })}));
    hideTutorial();
}

// The moves are relative, so each move away must be followed by one move back: up 200, then down
// 200. Two in the same direction would leave the panels in the wrong place.
void PvPLayer::runMoveAction(bool away)
{
    for (ImageView* panel : {m_ptrMyHead, m_ptrEnemyHead})
        panel->runAction(act::moveBy(ACTION_TIME, {0, away ? HEAD_TRAVEL : -HEAD_TRAVEL}));
}

void PvPLayer::backKeyPressed()
{
    // A second press leaves the menu as it is, and a decided fight goes on to its result.
    if (VexmoorLoading::s_ptrLoading || m_bPaused || isGameCompleted())
        return;
    // A unit being dragged goes back to its slot, and a finger resting on the fight button presses nothing.
    Director::getInstance()->getEventDispatcher()->touchCancelled();
    showPauseLayer();
}

void PvPLayer::showPauseLayer()
{
    // Set first, because finishIntro() and backKeyPressed() go by this flag while the menu is
    // open.
    m_bPaused = true;
    m_ptrPauseLayer->setVisible(true);
    Screen::setOffered(m_ptrFightButton, false);
    hideTutorial(); // its finger would point across the menu; a touch puts it away as well
    Audio::pauseBackgroundMusic();
    runMoveAction(true);
    const auto holdTime = [this] {
        if (m_ptrPauseLayer->isVisible()) // the player may have resumed in the meantime
            Director::getInstance()->pause();
    };
    // The director stops after ACTION_TIME and not at once, since stopping it would freeze the
    // panels halfway through their slide.
    runAction(act::sequence({act::delay(ACTION_TIME), act::call(holdTime)}))->setTag(PENDING_PAUSE_TAG);
}

// Undoes showPauseLayer(): the flag, the music and the panels. The fight button comes back after
// the slide, if the fight is still to be started.
void PvPLayer::resume()
{
    stopActionByTag(PENDING_PAUSE_TAG); // or it would hold a pause that follows at once too early
    m_bPaused = false;
    Audio::resumeBackgroundMusic();
    runMoveAction(false);
    const auto offerFight = [this] {
        // Asked when the slide is over, not when it begins: by then the player may have paused
        // again, and the intro may or may not have ended.
        Screen::setOffered(m_ptrFightButton, m_eGameState == GameState::Preparing && m_bIntroFinished && !m_bPaused);
    };
    runAction(act::sequence({act::delay(ACTION_TIME), act::call(offerFight)}));
    // An attack that was held back by the pause is taken up here; clearing the flag in the same
    // step keeps it from running twice.
    if (std::exchange(m_bTurnHeld, false))
        nextAttack();
}

void PvPLayer::onEnter()
{
    Layer::onEnter();
    // Kept in a member so that onExit() unloads exactly the sounds that were loaded.
    m_vSoundNames = {Sounds::STAGE_START, Sounds::BATTLE_BEGIN, Sounds::BATTLE_WIN, Sounds::BATTLE_LOSE,
                     Sounds::BATTLE_CHEER};
    Util::loadSound(m_vSoundNames);
}

void PvPLayer::onEnterTransitionDidFinish()
{
    Layer::onEnterTransitionDidFinish();
    // Waits for the transition to end, so the arena's music does not start over the scene that is
    // leaving.
    Util::playMusic(Sounds::ARENA_MUSIC);
}

// Gives back what the arena has taken: the shared speed, the enemy's cards, the sounds, the frames
// and the animation file. The animation file and the units come from init(), which entering again
// does not repeat, so each visit needs a new scene.
void PvPLayer::onExit()
{
    Layer::onExit();
    setDirectorSpeed(1);
    Player::getInstance()->m_lEnemyCards.clear();
    Util::unLoadSound(m_vSoundNames);
    VexmoorLoading::releaseFrames(VexmoorLoading::s_vBattleFieldResource);
    ArmatureCache::removeFile(FIGHT_ANIMATION_FILE);
    // The pointer is cleared on leaving and not just on destruction, as the layer may live on for
    // a while after its exit.
    if (s_ptrPvPLayer == this)
        s_ptrPvPLayer = nullptr;
}

} // namespace vexmoor
