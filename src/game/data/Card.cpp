// Creation, the packed forms, the teams, and the units made from a card.

#include "game/data/Card.h"

#include "engine/scene/Sprite.h"
#include "game/battle/MainGame.h"
#include "game/battle/field/Lane.h"
#include "game/battle/units/LeaderSkill.h"
#include "game/battle/units/Unit.h"
#include "game/data/CardView.h"
#include "game/data/Player.h"
#include "game/util/BitField.h"
#include "game/util/JSONNode.h"
#include "game/util/Util.h"

namespace vexmoor {

namespace {

constexpr int STARTER_LEVEL = 10;
constexpr int BOOSTED_SPEED_BONUS = 20;

namespace SaveForm {
// Each field is a first bit and a width. The three places fill bits 0 to 8, the unit's 21 bits
// fill 9 to 29, and the experience starts at 30. Moving a field makes existing saves read wrongly.
constexpr BitField STORY_SLOT{0, 3}, PVP_SLOT{3, 3}, PVP_POSITION{6, 3};
constexpr int UNIT_SHIFT = 9;
constexpr BitField EXP{30, 16};
} // namespace SaveForm

namespace CloudForm {
// Carries neither the story slot nor the experience, so the unit starts at bit 6.
constexpr BitField PVP_SLOT{0, 3}, PVP_POSITION{3, 3};
constexpr int UNIT_SHIFT = 6;
} // namespace CloudForm

/// The part that both forms share, each at its own shift.
struct PackedUnit {
    static constexpr BitField CAMP{0, 4}, INDEX{4, 4}, STARS{8, 4}, LEVEL{12, 9};

    static std::uint64_t pack(const Unit& unit)
    {
        return CAMP.pack(static_cast<int>(unit.m_eCamp)) | INDEX.pack(unit.m_nKindIndex) | STARS.pack(unit.m_nStar) |
               LEVEL.pack(unit.m_nLevel);
    }
    UnitKind kind() const { return {static_cast<UnitCamp>(CAMP.unpack(bits)), INDEX.unpack(bits)}; }
    int stars() const { return STARS.unpack(bits); }
    // Nine bits can hold up to 511, so the level is cut to the cap for five stars, not to the cap
    // for the card's own stars.
    int level() const { return std::min(LEVEL.unpack(bits), Card::getLevelCap(Card::MAX_STARS)); }

    std::uint64_t bits;
};

// Three bits can hold one number more than the six places; a number beyond the last slot counts as
// not placed.
int placeOrNone(int place)
{
    return place <= Player::MAX_CARD_SLOTS ? place : 0;
}

} // namespace

Card::Card() = default;
Card::~Card() = default;

bool Card::init()
{
    m_fDeployCD = DEPLOY_COOLDOWN;
    return true;
}

Card* Card::createCard(UnitCamp camp, int index, bool isEnemy, int level, int stars)
{
    Card* card = create();
    if (!card->becomeKind({camp, index}, isEnemy, level, stars))
        return nullptr;
    // Only now is the kind known; init has given the card the ordinary cooldown.
    if (card->getKind() == Kinds::Militia)
        card->m_fDeployCD = 0;
    return card;
}

Card* Card::createCard4Newbie(UnitCamp camp, int index)
{
    return createMyCard(camp, index, STARTER_LEVEL, 1);
}

Card* Card::createEnemyCard(UnitCamp camp, int index, int level, int stars)
{
    return createCard(camp, index, true, level, stars);
}

Card* Card::createMyCard(UnitCamp camp, int index, int level, int stars)
{
    return createCard(camp, index, false, level, stars);
}

// An invalid kind is refused before a field changes, so a new card stays without a unit. Stars of
// the player's cards stop at the maximum of their kind, those of enemies at MAX_STARS. The level
// has only a lower bound here: 0 becomes 1.
bool Card::becomeKind(UnitKind kind, bool enemy, int level, int stars)
{
    if (!kind.isValid())
        return false;
    m_nLevel = std::max(level, 1);
    m_nStars = std::clamp(stars, 1, enemy ? MAX_STARS : Unit::UNIT_MAX_STAR[kind]);
    m_ptrUnit = Unit::createUnit(kind.camp, kind.index, enemy, m_nLevel, m_nStars, 0);
    createLeaderSkill();
    return true;
}

void Card::createLeaderSkill()
{
    m_ptrLeaderSkill = std::make_unique<LeaderSkill>(this);
}

// Reads through the unit, so the card must already have been given a kind.
UnitKind Card::getKind() const
{
    return m_ptrUnit->getKind();
}

bool Card::isEnemy() const
{
    return m_ptrUnit->isEnemy();
}

int Card::getMaxStars() const
{
    return Unit::UNIT_MAX_STAR[getKind()];
}

// Level and stars are taken from the unit, not from the card's own fields, so the two must agree.
// Story slot 2 and arena slot 1 without a position give 2 + 8 = 10 in the low nine bits. The shift
// binds tighter than the bitwise or, and so moves the unit's bits alone.
JSONNode Card::Serialize() const
{
    using namespace SaveForm;
    return Util::TtoS(STORY_SLOT.pack(m_nStorySlot) | PVP_SLOT.pack(m_nPvPSlot) | PVP_POSITION.pack(m_nPvPPosition) |
                      PackedUnit::pack(*m_ptrUnit) << UNIT_SHIFT | EXP.pack(m_nExp));
}

bool Card::Deserialize(const JSONNode& node)
{
    using namespace SaveForm;
    const auto packed = static_cast<std::uint64_t>(node.asLong());
    const PackedUnit unit{packed >> UNIT_SHIFT};
    // Experience and places are filled in only after the kind has been accepted.
    if (!becomeKind(unit.kind(), false, unit.level(), unit.stars()))
        return false;
    m_nExp = EXP.unpack(packed);
    m_nStorySlot = placeOrNone(STORY_SLOT.unpack(packed));
    m_nPvPSlot = placeOrNone(PVP_SLOT.unpack(packed));
    m_nPvPPosition = placeOrNone(PVP_POSITION.unpack(packed));
    if (getKind() == Kinds::Militia)
        m_fDeployCD = 0;
    return true;
}

std::string Card::Serialize2Cloud() const
{
    using namespace CloudForm;
    // A card without a formation place is sent with its team slot instead: slot 3 and position 0
    // give 3 + 24 = 27 in the low six bits. A card outside the team keeps 0 in both.
    return Util::TtoS(PVP_SLOT.pack(m_nPvPSlot) | PVP_POSITION.pack(m_nPvPPosition > 0 ? m_nPvPPosition : m_nPvPSlot) |
                      PackedUnit::pack(*m_ptrUnit) << UNIT_SHIFT);
}

bool Card::DeserializeFromCloud(const std::string& text)
{
    using namespace CloudForm;
    const auto packed = static_cast<std::uint64_t>(Util::toLong(text));
    const PackedUnit unit{packed >> UNIT_SHIFT};
    // A card read from this form becomes an enemy, unlike one read by Deserialize.
    if (!becomeKind(unit.kind(), true, unit.level(), unit.stars()))
        return false;
    m_nPvPSlot = placeOrNone(PVP_SLOT.unpack(packed));
    m_nPvPPosition = placeOrNone(PVP_POSITION.unpack(packed));
    return true;
}

int Card::getSlotIndexByType(BattlePreparingType type) const
{
    return type == BattlePreparingType::Arena ? m_nPvPSlot : m_nStorySlot;
}

void Card::setSlotIndexByType(BattlePreparingType type, int slot)
{
    (type == BattlePreparingType::Arena ? m_nPvPSlot : m_nStorySlot) = slot;
}

void Card::removeCardFromPlayer(Card* card)
{
    // The collection may hold the last reference, and callers go on using the card until their handler returns.
    card->retain();
    card->autorelease();
    Player& player = *Player::getInstance();
    std::erase(player.CardInBox, card);
    player.renumberTeams();
}

CardView* Card::createCardView(CardViewType type)
{
    CardView* view = CardView::create(this);
    view->setCardViewType(type);
    return view;
}

// Builds a new unit each time, leaving m_ptrUnit as the card's own template.
Unit* Card::createOwnUnit(int speedBonus) const
{
    const UnitKind kind = getKind();
    return Unit::createUnit(kind.camp, kind.index, isEnemy(), m_nLevel, m_nStars, speedBonus);
}

// Gets no lane, no leader's effect and no place in the count of living units.
Unit* Card::createDragUnitInMainGame() const
{
    Unit* unit = createOwnUnit(0);
    unit->loadUnitArmature(false);
    unit->scaleArmature(UNIT_ARMATURE_SCALE[getKind()]);
    unit->m_nRole = Unit::Role::LaneBattle;
    return unit;
}

Unit* Card::createUnitInBattle(Lane* lane, bool boosted)
{
    Unit* unit = createOwnUnit(boosted ? BOOSTED_SPEED_BONUS : 0);
    unit->loadUnitArmature(isEnemy());
    unit->scaleArmature(UNIT_ARMATURE_SCALE[getKind()]);
    unit->m_ptrLane = lane;
    unit->m_nRole = Unit::Role::LaneBattle;
    unit->createUnitFace(unit->m_ptrHPBarBg->getPosition());
    // The player's units point back to the card's template, which counts how many of them are
    // alive.
    if (!isEnemy()) {
        unit->m_ptrTemplate = m_ptrUnit;
        ++m_ptrUnit->m_nAliveCount;
    }
    if (const MainGame* game = MainGame::getInstance()) {
        // The leader is the first card of the unit's own side. Without a running game or a team,
        // the unit goes without a leader's effect.
        const CardList& team = isEnemy() ? game->getEnemyCards() : game->getChosenCards();
        if (!team.empty())
            team.front()->m_ptrLeaderSkill->check(unit);
    }
    return unit;
}

Unit* Card::createUnitInPvP(Card* leader)
{
    Unit* unit = createOwnUnit(0);
    unit->m_ptrCard = this;
    unit->m_nRole = Unit::Role::Arena;
    if (!isEnemy())
        ++m_ptrUnit->m_nAliveCount;
    if (leader)
        leader->m_ptrLeaderSkill->check(unit);
    unit->m_bPvP = true;
    // Worked out after the leader's check, so that a change it makes to attack or attack time is
    // included. The cast drops the fraction: attack 101, time 1.5 and ratio 1 give 151.
    unit->m_nSkillATK = static_cast<int>(static_cast<float>(unit->m_nATK) * unit->m_fAttackTime *
                                         Unit::SKILL_ATK_RATIO_IN_PVP[getKind()]);
    unit->loadUnitArmature(isEnemy());
    unit->scaleArmature(UNIT_ARMATURE_SCALE[getKind()] * Unit::ARENA_SCALE);
    return unit;
}

} // namespace vexmoor
