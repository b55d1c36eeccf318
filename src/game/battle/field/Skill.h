#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

#include <vector>

namespace vexmoor {

class Lane;

/// The player's battle skill, which acts on one whole lane. The battle controller takes its price and runs its
/// cooldown; this node only holds the numbers and plays the effect.
class Skill : public Node {
public:
    enum class SkillType { Fireball, Freeze, Shield, BloodThirsty };

    static constexpr int getSkillNeedDiamond() { return 10; }

    static Skill* create(SkillType type) { return make<Skill>(type); }
    using Node::init;
    bool init(SkillType type);

    void showEffect(const std::vector<Lane*>& lanes, int lane);

    SkillType m_eType = SkillType::Fireball;
    float m_fCd = 0;
    bool m_bInCd = false;
    int m_nDamage = 0;

private:
    void updateDamage();
    static void rainFire(Lane* lane);
    void strikeEnemies(Lane* lane);
    static void showFireBallEffect(Lane* lane, Vec2 start, int index);
};

} // namespace vexmoor
