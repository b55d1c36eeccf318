#pragma once

#include "engine/core/Geometry.h"

#include <cstdio>
#include <map>
#include <random>
#include <stdexcept>
#include <string>

namespace drive {
class Driver;
}

namespace monkey {

/// The game has done something that it must never do.
struct Fault : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// Throws `Fault` unless the player's record is sound.
void checkRecord();
/// Throws `Fault` if quitting now would lose something.
void checkRecordIsStored();

/// Plays at random through the driver's commands, which it writes down before they run, so that vexmoor-drive can
/// repeat whatever goes wrong. Its script also says, in lines that begin with '#', each time the save has changed.
class Monkey {
public:
    Monkey(drive::Driver& game, std::uint32_t seed, std::FILE* scriptFile);

    /// Returns how many inputs it gave, fewer than `inputs` when the game ended itself. Throws `Fault`.
    long play(long inputs);

private:
    void giveInput();
    void letTimePass();
    void watchBattle();
    void sitOutArenaFight();
    void wait(int frames);
    void drag(engine::Vec2 from);
    void hold(engine::Vec2 point);
    void proveThereIsAWayOut();
    /// True at the plain hub, if nothing left behind keeps a tap from opening a screen or the back key from closing it.
    bool townAnswers();
    engine::Vec2 chooseTarget(bool waysOutOnly = false);

    void send(const std::string& command);
    void send(const char* command, engine::Vec2 point);
    void noteSave();
    int between(int low, int high) { return std::uniform_int_distribution(low, high)(random); }
    bool chance(int percent) { return between(1, 100) <= percent; }
    engine::Vec2 pointIn(const engine::Rect& box);

    drive::Driver& driver;
    std::mt19937 random;
    std::FILE* script;
    std::string savedDigest;
    /// Quitting a paused battle saves nothing, so the coins of its kills wait for the next save.
    std::string digestAtPause;
    /// How often it has aimed at each kind of target.
    std::map<std::string, int> tries;
};

} // namespace monkey
