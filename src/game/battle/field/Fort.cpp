/*
 * Computes the castles' level figures and runs a castle during battle. Creation adds the sprites
 * to the battle layer and then sets the hit points, from the player's castle level or from the
 * trial or stage being fought. `beAttacked` lowers the hit points at once and plays the flash or
 * shake, while `onUpdate` lets the under-attack state lapse and changes the pictures at half
 * health. The ruined pictures appear when `showDestroyedSprite` is called; reaching zero does not
 * bring them up by itself.
 */
#include "game/battle/field/Fort.h"

#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/BattleLayer.h"
#include "game/data/Chapter.h"
#include "game/data/Player.h"
#include "game/progression/TheTrialLayer.h"
#include "game/ui/Tutorial.h"

#include <algorithm>

namespace vexmoor {

namespace {

constexpr int ENDLESS_TRIAL_HP = 9999999;
constexpr int TRIAL_HP_PER_DIFFICULTY = 15000;
constexpr int TUTORIAL_HP = 2000;
constexpr int WALL_INSET = 150;
constexpr float UNDER_ATTACK_SECONDS = 2.5f;
/// One more than this many hits in quick succession shake the castle.
constexpr int HITS_BORNE = 3;
constexpr Color LIGHT_HIT_COLOR{255, 200, 200};

struct Pictures {
    const char* back;
    const char* front;
};
// Whole, damaged, ruined.
constexpr Pictures MY_PICTURES[] = {
    {"castle_mine_back.png", "castle_mine_front.png"},
    {"castle_mine_back_broken_1.png", "castle_mine_front_broken_1.png"},
    {"castle_mine_back_broken_2.png", "castle_mine_front_broken_2.png"},
};
constexpr Pictures ENEMY_PICTURES[] = {
    {"castle_enermy_back.png", "castle_enermy_front.png"},
    {"castle_enermy_back_broken_1.png", "castle_enermy_front_broken_1.png"},
    {"castle_enermy_back_broken_2.png", "castle_enermy_front_broken_2.png"},
};

/// The guided first battle, which cannot be lost and is soon won.
bool isTutorialBattle()
{
    return Tutorial::s_tutorialStep < Tutorial::DRAW_CARD && Chapter::getCurStage() == 1;
}

} // namespace

// Adds one gain for each level above the first, and the gain grows by 500 after every three steps.
// Level 5 gives 10000 + 1000 + 1000 + 1000 + 1500 = 14500; level 1 or lower gives `BASE_HP`.
int Fort::getFortHealthByLv(int level)
{
    int health = BASE_HP;
    for (int step = 0; step <= level - 2; ++step)
        health += 1000 + 500 * (step / 3);
    return health;
}

int Fort::getCurLvFortHealth()
{
    return getFortHealthByLv(Player::getInstance()->FortLevel);
}

// Level 1 costs 2000, and the cap of 5000 is reached at level 7.
int Fort::getLvUpCost()
{
    return std::min(5000, 500 * Player::getInstance()->FortLevel + 1500);
}

int Fort::getMaxLv()
{
    return Player::getInstance()->LV + 9;
}

int Fort::getEnemyFortHP()
{
    if (MainGame::isTrial())
        return TheTrialLayer::isNoEndTrial() ? ENDLESS_TRIAL_HP
                                             : TRIAL_HP_PER_DIFFICULTY * TheTrialLayer::getDifficulty();
    if (isTutorialBattle())
        return TUTORIAL_HP;
    const int stage = Chapter::getCurStage();
    const bool endsChapter = stage % Chapter::MISSIONS_PER_CHAPTER == 0;
    // Integer division raises the castle one level every three stages, and a chapter's last stage
    // adds three more. Stage 7 gives level 3 and 12000 points, or 18000 when hard; if it ended a
    // chapter it would be level 6 and 16000.
    const int health = getFortHealthByLv(stage / 3 + 1 + (endsChapter ? 3 : 0));
    return Chapter::isHard() ? static_cast<int>(static_cast<float>(health) * 1.5f) : health;
}

std::unique_ptr<Fort> Fort::create(FortType type, BattleLayer* layer)
{
    auto fort = std::make_unique<Fort>(type, layer);
    fort->init();
    return fort;
}

void Fort::init()
{
    initFortSprite();
    initHp();
}

void Fort::initHp()
{
    m_nHp = m_nMaxHp = m_eType == FortType::Enemy ? getEnemyFortHP() : getCurLvFortHealth();
}

void Fort::initFortSprite()
{
    const auto addSprite = [this](int z) {
        Sprite* sprite = Sprite::create();
        // The anchor sits in the outer bottom corner, so pictures of any width stay flush with
        // their end of the field.
        sprite->setAnchorPoint(m_eType == FortType::Enemy ? Anchor::BOTTOM_RIGHT : Anchor::BOTTOM_LEFT);
        sprite->setPosition(m_eType == FortType::Enemy ? BattleLayer::WIDTH : 0, 0);
        m_ptrBattleLayer->addChild(sprite, z);
        return sprite;
    };
    m_ptrBackSprite = addSprite(BattleLayer::Z_FORT_BACK);
    m_ptrFrontSprite = addSprite(BattleLayer::Z_FORT_FRONT);
    m_ptrHitTimer = addSprite(BattleLayer::Z_FORT_BACK);
    showPictures(Condition::Whole);
}

void Fort::showPictures(Condition condition)
{
    // The condition is used as an index, so the order of `Condition` and of both picture tables
    // must match.
    const Pictures& pictures = (m_eType == FortType::Enemy ? ENEMY_PICTURES : MY_PICTURES)[static_cast<int>(condition)];
    m_ptrBackSprite->setSpriteFrame(pictures.back);
    m_ptrFrontSprite->setSpriteFrame(pictures.front);
}

void Fort::showDestroyedSprite()
{
    showPictures(Condition::Ruined);
}

int Fort::getInBattlePositionX() const
{
    // Not read from the picture: its shaking would take the wall out of reach of the units that stand at it.
    return m_eType == FortType::Enemy ? BattleLayer::WIDTH - WALL_INSET : WALL_INSET;
}

void Fort::onUpdate(float dt)
{
    m_fSinceLastHit += dt;
    if (m_fSinceLastHit > UNDER_ATTACK_SECONDS)
        m_bUnderAttack = false;
    // The flag lets this happen once. Without it every later frame would put the damaged pictures
    // back over the ruined ones.
    if (m_nHp <= m_nMaxHp / 2 && !m_bBrokenShown) {
        m_bBrokenShown = true;
        showPictures(Condition::Damaged);
    }
}

void Fort::beAttacked(int damage)
{
    // Returns before anything is counted or shown, so the hit leaves no trace at all.
    if (m_eType == FortType::Mine && isTutorialBattle())
        return;
    // A hit without damage does not start the under-attack state, but it still restarts the clock
    // below, and so prolongs a state already begun.
    if (damage >= 1)
        m_bUnderAttack = true;
    m_fSinceLastHit = 0;
    m_nHp = std::max(m_nHp - damage, 0);
    ++m_nHitCount;
    m_ptrBattleLayer->updateFortHpNumber(m_eType);

    // Restarts the one-second wait, so the count is cleared a second after the latest hit. The
    // timer has a sprite of its own because `stopAllActions` on a picture would also cut off its
    // shake and tint.
    m_ptrHitTimer->stopAllActions();
    m_ptrHitTimer->runAction(act::sequence({act::delay(1), act::call([this] { m_nHitCount = 0; })}));

    const bool heavy = static_cast<float>(damage) >= static_cast<float>(m_nMaxHp) * FORT_BACK_HP_RATIO;
    // A blow of 2% of the maximum, 200 out of 10000, is enough alone; otherwise the fourth hit in
    // a row does it. Clearing the count means the next shake by small hits needs four more.
    if (heavy || m_nHitCount > HITS_BORNE) {
        m_nHitCount = 0;
        shake();
        flash(Color::RED);
    } else {
        flash(LIGHT_HIT_COLOR);
    }
}

void Fort::shake()
{
    // Each castle jerks outwards, away from the field, and the second move undoes the first.
    const Vec2 back(m_eType == FortType::Enemy ? 3 : -3, 0);
    for (Sprite* sprite : {m_ptrFrontSprite, m_ptrBackSprite})
        sprite->runAction(act::sequence({act::moveBy(0.05f, back), act::moveBy(0.05f, -back)}));
}

void Fort::flash(Color color)
{
    for (Sprite* sprite : {m_ptrBackSprite, m_ptrFrontSprite}) {
        sprite->setColor(color);
        sprite->runAction(act::tintTo(0.1f, Color::WHITE));
    }
}

} // namespace vexmoor
