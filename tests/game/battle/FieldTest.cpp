/*
 * Prepares a battle field without its intro and fills it with units whose behaviour is
 * predictable. The picture pages and armatures of all kinds are loaded first, then cards are
 * enlisted, the field is opened and units are placed by their front edge. Chance is taken out of
 * placed units, so that tests can expect exact numbers.
 */
#include "FieldTest.h"

#include "engine/armature/ArmatureCache.h"
#include "game/frontend/VexmoorLoading.h"

namespace vexmoor {

// GoogleTest finds this by argument type and uses it to print a kind by name in failure messages.
void PrintTo(UnitKind kind, std::ostream* out)
{
    *out << Unit::armatureName(kind);
}

void ArmiesTest::SetUp()
{
    GameTest::SetUp();
    for (const std::string& page : VexmoorLoading::s_vBattleFieldResource)
        SpriteFrameCache::addSpriteFramesWithFile(page.substr(0, page.rfind('.')) + ".plist");
    for (const UnitKind kind : Kinds::ALL)
        ArmatureCache::addFile(Unit::armatureFile(kind));
}

Card* ArmiesTest::enlist(UnitKind kind, int level, int stars)
{
    CardList& cards = player().CardInBox;
    Card* card = cards.emplace_back(Card::createMyCard(kind.camp, kind.index, level, stars));
    card->m_nStorySlot = card->m_nPvPSlot = static_cast<int>(cards.size());
    return card;
}

bool ArmiesTest::passUntil(const std::function<bool()>& done, float seconds)
{
    // The condition is tested before each step, so nothing is stepped if it already holds. The
    // final check also catches a condition met by the very last step.
    for (float passed = 0; passed < seconds && !done(); passed += FRAME)
        step();
    return done();
}

int ArmiesTest::countShown(Node* root, const std::string& picture)
{
    return static_cast<int>(std::ranges::count(picturesIn(root), picture));
}

void FieldTest::openField()
{
    if (player().CardInBox.empty())
        enlist(Kinds::Militia);
    show(MainGame::createScene());
    // Ends the actions started with the scene, after which the update scheduled below drives the
    // field on each frame.
    field()->stopAllActions();
    field()->schedule("step", 0, [](float dt) { field()->onUpdate(dt); });
    MainGame::getInstance()->setGameState(MainGame::GameState::Fighting);
    MainGame::getInstance()->setDirectorSpeed(1);
}

Unit* FieldTest::place(UnitKind kind, bool isEnemy, float front, int laneIndex)
{
    Card* card = Card::createCard(kind.camp, kind.index, isEnemy, 1, 1);
    Lane* into = lane(laneIndex);
    if (isEnemy)
        into->sendUnit(card->createUnitInBattle(into, false));
    else
        into->createMyUnit(card);

    Unit* unit = (isEnemy ? into->m_lEnemyUnits : into->m_lMyUnits).back();
    unit->initBaseProperty(); // takes back the enemy leader's bonus
    // Range and chances are set after initBaseProperty(), which would otherwise overwrite them.
    unit->m_nAttackRange = Unit::UINT_ATK_RANGE[kind];
    unit->m_fCritChance = 0;
    unit->m_nSkillChance = 0;
    // Turns the wanted front edge into a position. With a half width of 30 and a front of 600,
    // direction 1 gives 570 and direction -1 gives 630.
    unit->setPositionX(front - unit->m_fHalfWidth * static_cast<float>(unit->m_nDirection));
    return unit;
}

Unit* FieldTest::dummy(bool isEnemy, float front, int laneIndex)
{
    Unit* unit = place(Kinds::SiegeRam, isEnemy, front, laneIndex);
    unit->m_nHP = unit->m_nMaxHP = TOUGH;
    // Without defence, a blow is not reduced and the damage can be compared with its full
    // strength.
    unit->m_nDEF = 0;
    unit->m_nShownState = Unit::UnitState::Celebrate; // the step leaves such a unit alone
    unit->m_nState = Unit::UnitState::Celebrate;
    unit->m_bImmune = true; // a stun would wake it
    return unit;
}

} // namespace vexmoor
