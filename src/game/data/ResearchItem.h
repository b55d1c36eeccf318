#pragma once

#include <string>
#include <vector>

namespace vexmoor {

class Card;

/// One level of one improvement: a multiplier on a value of a camp's cards, or of the castle or the mine.
class ResearchItem {
public:
    /// The first four are the unit camps.
    enum ResearchType : int { FOOTMEN, SHOOTERS, RIDERS, CHARIOTS, CASTLE_AND_MINE };
    enum EffectType : int {
        ATTACK,
        DEFENCE,
        HIT_POINTS,
        MOVE_SPEED,
        SHOOTING_SPEED,
        MOVE_AND_ATTACK_SPEED,
        CONVERSION_RATE,
        CATAPULT_ATTACK,
        BALLISTA_ATTACK,
        SIEGE_RAM_ATTACK,
        CASTLE_DEFENCE,
        MINING_SPEED,
    };
    enum ResearchState : int { AVAILABLE = 1, RESEARCHING, DONE, LOCKED };

    static constexpr int NO_INDEX = -1;
    /// An item's previous level is the item before it.
    static std::vector<ResearchItem> AllItems;

    /// The position in `AllItems`, or `NO_INDEX`. The level does not count for an improvement that has only one.
    static int getIndexOfItems(ResearchType group, EffectType effect, int level);

    /// `fromSave` applies to base values; otherwise the previous level's multiplier is taken out first.
    void applyResearch2Card(Card* card, bool fromSave) const;
    void applyResearch2Fort(bool fromSave) const;
    float getLastEffectValue() const;
    bool operator==(const ResearchItem& other) const;

    ResearchType m_type = FOOTMEN;
    EffectType m_effect = ATTACK;
    ResearchState m_state = AVAILABLE;
    int m_nRequiredLevel = 0;
    std::wstring m_wstrName;
    std::wstring m_wstrDescription;
    int m_nLevel = 0;
    float m_fValue = 0;
    int m_nPeriod = 0; ///< seconds
};

} // namespace vexmoor
