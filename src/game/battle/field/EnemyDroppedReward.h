#pragma once

#include "engine/scene/Node.h"
#include "game/Prelude.h"

namespace vexmoor {

/// A coin or a diamond that a killed enemy drops. It lies on the field for a while, to be picked up.
class EnemyDroppedReward : public Node {
public:
    enum class RewardType { Coin, Diamond };
    enum class State { Dropping, Lying, Collecting, Gone };

    static EnemyDroppedReward* create(RewardType type) { return make<EnemyDroppedReward>(type); }
    using Node::init;
    bool init(RewardType type);

    void drop(Vec2 from);
    /// False, and nothing happens, unless the reward is lying.
    bool collect();
    /// Where it can be touched, in its parent's coordinates.
    Rect getRect() const;

    RewardType m_eType = RewardType::Coin;
    State m_eState = State::Dropping;

private:
    void lie();
    void vanish();

    Sprite* m_ptrSprite = nullptr;
};

} // namespace vexmoor
