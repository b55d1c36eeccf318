#pragma once

#include "game/Prelude.h"

#include <string>

namespace engine {
enum class MovementEventType;
}

namespace vexmoor {

class Unit;

/// Turns the events of one unit's animation into play: a frame event releases a blow, the end of a movement's loop ends
/// the attack. It also chooses the sounds of blows and of death.
class UnitEventHelper {
public:
    enum class AttackType { Normal, Skill };

    explicit UnitEventHelper(Unit& unit) : m_unit(unit) {}

    void animationEvent(Armature* armature, MovementEventType type, const std::string& movementID);
    void frameEvent(Bone* bone, const std::string& eventName, int originFrame, int currentFrame);

    void attackSound(AttackType type);
    void deadSound();

private:
    void endAttack();
    /// Counts a blow of a rapid volley; only the first of each volley is heard.
    bool isBlowHeard(AttackType type);

    Unit& m_unit;
};

} // namespace vexmoor
