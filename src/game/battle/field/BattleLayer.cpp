/*
 * Sets up the battlefield with its background, lanes, forts and skill marker, and passes the frame
 * time on to the parts that need it. Units the player buys are paid for first and then sent into
 * their lane by tagged actions on this layer, which can be cancelled together. Touch points are
 * matched against lanes, dropped rewards and the battle area, some after allowing for the layer's
 * horizontal shift. When a fort falls, the pending units are cancelled before the explosions and
 * the collapse are scheduled.
 */
#include "game/battle/field/BattleLayer.h"

#include "engine/actions/Actions.h"
#include "engine/input/EventListener.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/EnemyDroppedReward.h"
#include "game/battle/field/Lane.h"
#include "game/battle/field/LaneTip.h"
#include "game/battle/field/Skill.h"
#include "game/battle/hud/MainGameDashBoard.h"
#include "game/battle/units/Flipbook.h"
#include "game/data/Card.h"
#include "game/data/Chapter.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

struct Ground {
    const char* left;
    const char* right;
};

/// By chapter.
constexpr std::array<Ground, Chapter::CHAPTER_COUNT> GROUNDS{{
    {"china_1.jpg", "china_2.jpg"},
    {"menggu_1.jpg", "menggu_2.jpg"},
    {"riben_1.jpg", "riben_2.jpg"},
    {"bosi_1.jpg", "bosi_2.jpg"},
    {"ouzhou_1.jpg", "ouzhou_2.jpg"},
    {"maya_1.jpg", "maya_2.jpg"},
}};
/// Hides the seam between the two halves.
constexpr float GROUND_OVERLAP = 3;

// Shared by all running deployments, so that cancelDeployments can find them.
constexpr int TAG_DEPLOYMENT = 1;
constexpr float DEPLOYMENT_INTERVAL = 1;

/// On the front picture of the player's castle; mirrored for the enemy's.
struct Explosion {
    Vec2 position;
    float delay;
};
constexpr Explosion EXPLOSIONS[] = {{{64, 293}, 0.1f}, {{192, 536}, 0.1f}, {{81, 515}, 0.5f}, {{154, 575}, 0.5f}};
constexpr Flipbook FORT_EXPLOSION{"fort_boom_", 8, 0.083f};
constexpr int Z_EXPLOSION = 5;
// Falls just after the last two blasts start at 0.5 seconds, so the ruin appears while the
// explosions are under way.
constexpr float COLLAPSE_DELAY = 0.6f;

} // namespace

bool BattleLayer::init()
{
    initVariables();
    createBackground();
    createLanes();
    m_ptrMyFort = Fort::create(Fort::FortType::Mine, this);
    m_ptrEnemyFort = Fort::create(Fort::FortType::Enemy, this);
    createLaneTip();
    createSkillLaneTip();
    initLaneDivisionVector();
    return true;
}

void BattleLayer::initVariables()
{
    m_ptrSkill = Skill::create(Skill::SkillType::Fireball);
    m_ptrSkill->setVisible(false);
    addChild(m_ptrSkill, Z_SKILL);
    m_rectBattle = {Lane::MY_START_X, Lane::BOTTOM_Y, WIDTH - Lane::MY_START_X,
                    static_cast<float>(Lane::getLaneHeight() * Lane::getMaxLaneNumber())};
}

void BattleLayer::createBackground()
{
    const int chapter = MainGame::isTrial() ? Util::random(1, Chapter::CHAPTER_COUNT) : Chapter::s_nCurChapter;
    // Chapters count from 1, so chapter 3 takes entry 2; a number out of range falls back to the
    // first ground.
    const Ground& ground = GROUNDS[chapter >= 1 && chapter <= Chapter::CHAPTER_COUNT ? chapter - 1 : 0];
    const auto addHalf = [this](const char* picture, float x, int z) {
        Sprite* half = Sprite::create(picture);
        half->setAnchorPoint(Anchor::BOTTOM_LEFT);
        half->setPosition(x, 0);
        addChild(half, z);
        return half;
    };
    const Sprite* left = addHalf(ground.left, 0, Z_FIRST_BACKGROUND);
    addHalf(ground.right, left->getContentSize().width - GROUND_OVERLAP, Z_SECOND_BACKGROUND);
}

void BattleLayer::createLanes()
{
    const int count = Lane::getMaxLaneNumber();
    for (int index = 0; index < count; ++index) {
        m_vLanes.push_back(Lane::create(index));
        // Lower indices are drawn in front: of five lanes, lane 0 gets the first order plus 4 and
        // lane 4 the first itself. The vector must stay in index order, because createMyUnit uses
        // a lane number as its subscript.
        addChild(m_vLanes.back(), Z_FIRST_LANE + count - 1 - index);
    }
}

void BattleLayer::onEnter()
{
    Layer::onEnter();
    updateFortHpNumber(Fort::FortType::Mine);
    updateFortHpNumber(Fort::FortType::Enemy);
}

void BattleLayer::onUpdate(float dt)
{
    for (Lane* lane : m_vLanes)
        lane->onUpdate(dt);
    m_mine.onUpdate(dt);
    if (m_ptrLaneTip->isVisible())
        m_ptrLaneTip->onUpdate(dt);
    m_ptrMyFort->onUpdate(dt);
    m_ptrEnemyFort->onUpdate(dt);
}

Fort* BattleLayer::getFort(Fort::FortType type) const
{
    return (type == Fort::FortType::Enemy ? m_ptrEnemyFort : m_ptrMyFort).get();
}

void BattleLayer::updateFortHpNumber(Fort::FortType type)
{
    const MainGame* game = MainGame::getInstance();
    // Without a running game there is no dashboard to write to.
    if (!game)
        return;
    const Fort* fort = getFort(type);
    if (type == Fort::FortType::Enemy)
        game->getDashBoard()->updateEnemyFortHp(fort->m_nHp, fort->m_nMaxHp);
    else
        game->getDashBoard()->updateMyFortHp(fort->m_nHp, fort->m_nMaxHp);
}

// A bad card index or NO_LANE is ignored and costs nothing; any other lane number must be a valid
// index.
void BattleLayer::createMyUnit(const std::vector<RefPtr<Card>>& cards, int lane, int cardIndex, int count)
{
    if (cardIndex < 0 || cardIndex >= std::ssize(cards) || lane == NO_LANE)
        return;
    const RefPtr<Card>& card = cards[cardIndex];
    // The whole batch is paid for before the first unit leaves: three at 50 take 150 at once.
    m_mine.add(-static_cast<float>(count * card->m_ptrUnit->getMineCost()));
    // Holds its own reference to the card, since the units go out over several seconds and the
    // caller's vector may change meanwhile.
    const auto send = [card, target = m_vLanes[lane]] { target->createMyUnit(card); };
    // The call precedes the delay, so the first unit does not wait and the others follow one
    // second apart.
    runAction(act::repeat(act::sequence({act::call(send), act::delay(DEPLOYMENT_INTERVAL)}), count))
        ->setTag(TAG_DEPLOYMENT);
}

// Several batches may be running under the one tag, so the search repeats until none is left.
// Units not yet sent are not refunded here.
void BattleLayer::cancelDeployments()
{
    while (Action* deployment = getActionByTag(TAG_DEPLOYMENT))
        stopAction(deployment);
}

void BattleLayer::releaseUnits()
{
    // Must come first, or a pending batch would send new units into lanes that have just been
    // cleared.
    cancelDeployments();
    for (Lane* lane : m_vLanes)
        lane->releaseUnits();
}

bool BattleLayer::isMineEnough(const Card* card) const
{
    // Fractions do not count: 49.9 is taken as 49 and does not cover a cost of 50.
    return static_cast<int>(getMineNumber()) >= card->m_ptrUnit->getMineCost();
}

int BattleLayer::getTotalUnitNum(UnitType type) const
{
    std::size_t total = 0;
    for (const Lane* lane : m_vLanes)
        total += (type == UnitType::Mine ? lane->m_lMyUnits : lane->m_lEnemyUnits).size();
    return static_cast<int>(total);
}

int BattleLayer::getSelectedLane(Vec2 point) const
{
    for (const Lane* lane : m_vLanes)
        if (lane->isPointInLaneRect(point))
            return lane->m_nIndex;
    return NO_LANE;
}

Vec2 BattleLayer::convertTouchPositionToBattlePosition(Vec2 point) const
{
    return {point.x - getPositionX(), point.y};
}

// Takes the raw touch point and converts it itself. With the layer at x -300, a touch at 100 means
// 400; a point converted beforehand would be shifted twice, to 700. The first match in the list
// wins.
EnemyDroppedReward* BattleLayer::isEnemyDroppedRewardClicked(Vec2 point) const
{
    for (EnemyDroppedReward* reward : m_lDroppedRewards)
        if (reward->getRect().containsPoint(convertTouchPositionToBattlePosition(point)))
            return reward;
    return nullptr;
}

bool BattleLayer::showSkillEffect(const Touch* touch, int lane)
{
    // The range marker goes away whether or not the skill is used; the result tells the caller
    // which it was.
    m_ptrSkill->setVisible(false);
    if (lane == NO_LANE || !m_rectBattle.containsPoint(touch->getLocation()))
        return false;
    m_ptrSkill->showEffect(m_vLanes, lane);
    return true;
}

void BattleLayer::updateBoomRangeTipPositon(Vec2 point)
{
    const Vec2 spot = convertTouchPositionToBattlePosition(point);
    m_ptrSkill->setPosition(spot);
    m_ptrSkill->setVisible(m_rectBattle.containsPoint(spot));
}

// Needs a running game, whose outcome decides which fort falls: the player's if the battle is
// failed, otherwise the enemy's.
void BattleLayer::showFortBoom()
{
    cancelDeployments();
    const bool lost = MainGame::getInstance()->isFailed();
    Fort* fallen = getFort(lost ? Fort::FortType::Mine : Fort::FortType::Enemy);
    // On a picture 256 wide, a blast at x 64 moves to 276 - 64 = 212 for the enemy's fort; y stays
    // the same.
    const float mirrorX = fallen->m_ptrFrontSprite->getContentSize().width + 20;
    for (const auto& [position, delay] : EXPLOSIONS) {
        Sprite* blast = Sprite::create();
        blast->setPosition(lost ? position.x : mirrorX - position.x, position.y);
        fallen->m_ptrFrontSprite->addChild(blast, Z_EXPLOSION);
        blast->runAction(act::sequence({act::delay(delay), FORT_EXPLOSION.once(), act::hide()}));
    }
    runAction(act::sequence({act::delay(COLLAPSE_DELAY), act::call([fallen] { fallen->showDestroyedSprite(); })}));
}

} // namespace vexmoor
