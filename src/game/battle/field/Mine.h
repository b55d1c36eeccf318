#pragma once

namespace vexmoor {

/// The currency of one battle, which grows with battle time and pays for units. The statics are the mine's level rules,
/// which the menus show.
class Mine {
public:
    static constexpr float START_AMOUNT = 6;
    static constexpr float MAX_AMOUNT = 999;
    static inline float s_fResearchEffect = 1;

    static int getMineSpeedPerMinByLv(int level);
    static int getMineSpeedPerMin();
    static int getMineLvUpCost();
    static int getMaxLv();

    Mine();
    void onUpdate(float dt);
    /// Adds `amount`, which may be negative; the total stays between nothing and `MAX_AMOUNT`.
    void add(float amount);

    /// How many units at that price it can pay for, up to `most`.
    int countAffordable(int price, int most) const
    {
        while (most > 0 && m_fMineNumber < static_cast<float>(most * price))
            --most;
        return most;
    }

    float m_fMineNumber = START_AMOUNT;
    float m_fSpeedPerSecond;
};

} // namespace vexmoor
