#pragma once

#include "game/Prelude.h"
#include "game/battle/units/UnitKind.h"
#include "game/cards/team/BattlePreparingType.h"
#include "game/data/CardList.h"
#include "game/data/CardViewType.h"

#include <memory>
#include <string>
#include <utility>

namespace vexmoor {

class CardView;
class JSONNode;
class Lane;
class LeaderSkill;
class Unit;

/// One unit card: a kind with a level, stars and experience, and its places in the player's two teams. Every unit that
/// fights is made from a card. Like any engine object a new card is auto-released: keep it in a `RefPtr`.
class Card : public Ref {
public:
    enum DrawCard : int { DIAMOND_DRAW, COIN_DRAW };

    static constexpr int MAX_STARS = 5;
    static constexpr float DEPLOY_COOLDOWN = 4;
    /// For `drawCard`: leave the camp, or the stars, to chance.
    static constexpr UnitCamp ANY_CAMP = UnitCamp::None;
    static constexpr int ANY_STARS = 0;
    /// For `draw10Cards`: an ordinary ten-draw. The special ones pass the record's `SpecialDrawType`.
    static constexpr int NO_SPECIAL = -1;
    static constexpr KindTable<float> UNIT_ARMATURE_SCALE{{
        0.45f, 0.45f, 0.43f, 0.45f, 0.45f, 0.43f, 0.45f, // footmen
        0.5f,  0.5f,  0.5f,  0.5f,  0.5f,  0.5f,  0.5f,  // shooters
        0.5f,  0.44f, 0.5f,  0.48f, 0.46f, 0.39f, 0.5f,  // riders
        0.48f, 0.5f,  0.5f,  0.55f, 0.48f, 0.45f, 0,     // chariots
    }};

    /// A card of no kind yet, to be filled by `Deserialize` or `DeserializeFromCloud`.
    static Card* create() { return make<Card>(); }
    /// Null when (camp, index) is no kind. Stars and level are held to their limits.
    static Card* createCard(UnitCamp camp, int index, bool isEnemy, int level, int stars);
    static Card* createCard4Newbie(UnitCamp camp, int index);
    static Card* createEnemyCard(UnitCamp camp, int index, int level, int stars);
    static Card* createMyCard(UnitCamp camp, int index, int level, int stars);
    Card();
    ~Card() override;
    bool init();

    UnitKind getKind() const;
    bool isEnemy() const;
    /// The highest stars of this card's kind.
    int getMaxStars() const;
    /// The highest level at this card's stars.
    int getLevelCap() const;
    static int getLevelCap(int stars);

    // Packed forms. Reading returns false, and leaves the card without a unit, when the text names no kind.
    JSONNode Serialize() const;
    bool Deserialize(const JSONNode& node);
    std::string Serialize2Cloud() const;
    bool DeserializeFromCloud(const std::string& text);

    // Teams
    int getSlotIndexByType(BattlePreparingType type) const;
    void setSlotIndexByType(BattlePreparingType type, int slot);
    /// In the story team; the arena does not count.
    bool isCardInUse() const { return m_nStorySlot > 0; }

    // Experience
    static int getNextLevelExp(int level);
    int getNextLevelExp() const { return getNextLevelExp(m_nLevel); }
    int getMaxExpNeed2MaxLv() const;
    bool isMaxLevel() const { return m_nLevel >= getLevelCap(); }
    /// Returns the levels gained. The caller keeps the gain within `getMaxExpNeed2MaxLv`.
    int updateExp(int gained);
    void setLvAndStars(int level, int stars);

    // Feeding. The food is left alone.
    int getExpAsFeed(const Card* food) const;
    /// Returns (levels gained, experience used).
    std::pair<int, int> upgradeCard(const CardRange& food);
    bool canCardUpgrade(const CardRange& food) const;
    int previewUpgradeEffectLv(const CardRange& food) const;
    int previewUpgradeEffect(const CardRange& food, UnitProperty property) const;

    // Evolution
    /// How many other cards of this kind and stars an evolution consumes.
    int getEvolveMaterialCount() const { return MAX_STARS + 1 - m_nStars; }
    bool isCardQualify(const Card* other) const;
    bool canEvovle(const CardRange& materials) const;
    bool canCardEvovle() const;
    void evolveCard();

    // Draws. The caller hands the cards to the player.
    static Card* drawCard(DrawCard kind, bool firstDraw, UnitCamp camp, bool noCache, int stars);
    static std::vector<Card*> draw10Cards(DrawCard kind, int special);
    static int getRandomUnitType(UnitCamp camp, int stars);

    // Enemies of the battle that is about to start, or running.
    static int getEnemyLevel(bool leader);
    static int getEnemyStars(bool leader);

    // Units
    Unit* createDragUnitInMainGame() const;
    Unit* createUnitInBattle(Lane* lane, bool boosted);
    Unit* createUnitInPvP(Card* leader);

    CardView* createCardView(CardViewType type);
    /// Takes the card out of the collection and closes the gaps in both teams. `Screen::takeCard` drops its picture
    /// too.
    static void removeCardFromPlayer(Card* card);

    RefPtr<Unit> m_ptrUnit; ///< carries the kind and the properties; never placed in a battle
    int m_nLevel = 1;
    int m_nStars = 1;
    int m_nExp = 0;
    float m_fDeployCD = 0;
    bool m_bCoolingDown = false;
    int m_nStorySlot = 0;   ///< 1 to 6 in the story and trial team; 0 when not in it
    int m_nPvPSlot = 0;     ///< the same for the arena team
    int m_nPvPPosition = 0; ///< 1 to 6 in the arena formation; 0 when not placed
    std::unique_ptr<LeaderSkill> m_ptrLeaderSkill;

private:
    bool becomeKind(UnitKind kind, bool enemy, int level, int stars);
    void createLeaderSkill();
    Unit* createOwnUnit(int speedBonus) const;
    int getTotalFeedExp(const CardRange& food) const;
};

} // namespace vexmoor
