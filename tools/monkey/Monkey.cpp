/*
 * Plays the game at random through the driver, in search of screens that break or cannot be left.
 * play() alternates one input with some passing time, and at intervals demands a way out through
 * proveThereIsAWayOut(). Every command goes through send(), which writes it to the script, carries
 * it out and then checks the answer, the journal and the stored record. Whatever is wrong is
 * thrown as a Fault, and the script then ends with the command that led to it and any note of a
 * save.
 */
#include "monkey/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Journal.h"
#include "engine/scene/Director.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/TextInput.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Tutorial.h"
#include "monkey/Sight.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace monkey {

using namespace vexmoor;

namespace {

constexpr long INPUTS_BETWEEN_ESCAPES = 700, INPUTS_BETWEEN_TUTORIAL_STEPS = 150;
// Each try also waits SETTLE_FRAMES, so giving up takes at least 1500 * 40 = 60000 frames, or 1000
// seconds of play.
constexpr int ESCAPE_TRIES = 1500;
/// Long enough for a screen to open or close.
constexpr int SETTLE_FRAMES = 40;
constexpr int LONGEST_WATCH_SECONDS = 200;
/// An arena fight takes no input and ends by itself, but two teams of healers can hold each other up for half an
/// hour of play; one that lasts longer than this never ends.
constexpr int LONGEST_ARENA_FIGHT_SECONDS = 4 * 3600;
constexpr const char* CAMP = "mainmenu_camp_btn.png";

constexpr std::array TEXTS{"勇敢的骑士", "WELCOME", "\"}&&limit=1/../%00",
                           "😀 a very long name that no box is wide enough for"};
// In seconds, up to a week either way, since a player can also set the clock back.
constexpr std::array CLOCK_JUMPS{1, 249, 3600, 86400, 604800, -1, -3600, -86400, -604800};
// Half of them are `up`, so that a broken network does not last for most of the session.
constexpr std::array NETWORKS{"up", "up", "up", "down", "error", "garbage"};

} // namespace

Monkey::Monkey(drive::Driver& game, std::uint32_t seed, std::FILE* scriptFile)
    : driver(game), random(seed), script(scriptFile)
{
    noteSave();
}

// Returns the number of inputs given, which is smaller than asked for when the game finishes
// first.
long Monkey::play(long inputs)
{
    long given = 0;
    while (given < inputs && !driver.isFinished()) {
        giveInput();
        letTimePass();
        // The interval is chosen afresh at each input. The 300th is followed by a check during the
        // tutorial but not after it, the 2100th in both cases.
        if (++given % (Tutorial::isFinished() ? INPUTS_BETWEEN_ESCAPES : INPUTS_BETWEEN_TUTORIAL_STEPS) == 0)
            proveThereIsAWayOut();
    }
    return given;
}

void Monkey::giveInput()
{
    const auto any = [this](const auto& choices) { return choices[between(0, static_cast<int>(choices.size()) - 1)]; };
    // Of 1000 rolls outside a battle, 690 tap a target, 150 drag, 40 hold, 40 tap anywhere, 45 are
    // for the back key, 15 for the background, 8 for the clock and 12 for the network. In a battle
    // taps end at 300, and drags grow from 150 to 540.
    const int roll = between(1, 1000);
    if (isAskedToQuit() && chance(98)) { // a long session finds more than many short ones
        send("key back");
    } else if (TextInput::hasFocus() && chance(50)) {
        // 70 in 100 type a text; the other 30 are shared evenly between erasing and submitting.
        send(chance(70) ? std::string("type ") + any(TEXTS) : chance(50) ? "key erase" : "key enter");
    } else if (roll <= (isBattleRunning() ? 300 : 690)) {
        const Vec2 target = chooseTarget();
        send("tap", target);
        if (chance(15)) // an impatient second tap
            send("tap", target);
    } else if (roll <= 840) {
        drag(chooseTarget());
    } else if (roll <= 880) {
        hold(chooseTarget());
    } else if (roll <= 920) {
        send("tap", pointIn({{}, visibleSize()}));
    } else if (roll <= 965) {
        if (!isAtTitle() || chance(10))
            send("key back");
    } else if (roll <= 980) {
        send("background");
        send("step " + std::to_string(between(0, 40)));
        if (chance(50))
            send("sleep " + std::to_string(any(CLOCK_JUMPS)));
        send("foreground");
    } else if (roll <= 988) {
        send("sleep " + std::to_string(any(CLOCK_JUMPS)));
    } else {
        send(std::string("network ") + any(NETWORKS));
    }
}

void Monkey::letTimePass()
{
    // Often too little for an animation to end, since that is where the faults are.
    const int roll = between(1, 100);
    // A draw of 0 sends no `step` at all, so the next input falls into the same frame.
    if (const int frames = roll <= 45 ? between(0, 3) : roll <= 95 ? between(4, 30) : between(31, 240))
        wait(frames);
    if (driver.isFinished())
        return;
    if (isBattleRunning() && chance(1))
        watchBattle();
    if (chance(2) && Director::getInstance()->getView()->canDraw())
        send("stats"); // draws a frame
}

void Monkey::watchBattle()
{
    for (int second = 0; second < LONGEST_WATCH_SECONDS && !driver.isFinished() && isBattleRunning(); ++second)
        wait(60);
}

// Besides stepping, this is where the stored record is checked once a screen has had time to
// settle. That happens at the plain hub, after at least 20 frames, and not while the save is still
// the one seen at the last pause.
void Monkey::wait(int frames)
{
    send("step " + std::to_string(frames));
    // A screen may save as it leaves, which takes it a few frames.
    if (frames >= SETTLE_FRAMES / 2 && !driver.isFinished() && isAtPlainHub() && savedDigest != digestAtPause)
        checkRecordIsStored();
}

void Monkey::drag(Vec2 from)
{
    const Vec2 to = chance(20) ? from : pointIn({{}, visibleSize()});
    send("down", from);
    // The last share is 1, so the finger has already arrived when `up` lifts it.
    for (const float share : {0.3f, 0.7f, 1.0f}) {
        send("step " + std::to_string(chance(3) ? 70 : between(0, 4)));
        send("move", mix(from, to, share));
    }
    if (chance(5))
        send("key back");
    if (chance(97)) // otherwise the finger stays down, until something cancels it
        send("up", to);
}

void Monkey::hold(Vec2 point)
{
    // The screen changes under the finger, by itself or by the back key.
    send("down", point);
    if (isBattleRunning() && chance(20))
        watchBattle();
    else if (chance(50) && !isAtTitle())
        send("key back");
    wait(chance(60) ? between(0, 5) : between(6, 150));
    send("up", point);
}

// After the tutorial the proof is a town that answers, during it a step beyond the one at the
// start. If the tutorial ends along the way, the test changes over to the town.
void Monkey::proveThereIsAWayOut()
{
    // A network broken by an earlier input must not be what keeps the screen shut.
    send("network up");
    const int tutorialStep = Tutorial::s_tutorialStep;
    sitOutArenaFight();
    for (int attempt = 0; attempt < ESCAPE_TRIES; ++attempt) {
        if (driver.isFinished() || (Tutorial::isFinished() ? townAnswers() : Tutorial::s_tutorialStep > tutorialStep))
            return;
        if (isAskedToQuit() || (chance(25) && !isAtTitle()))
            send("key back");
        else if (chance(25))
            drag(chooseTarget());
        else
            send("tap", chooseTarget(Tutorial::isFinished() && chance(50)));
        wait(SETTLE_FRAMES);
    }
    throw Fault("there is no way out of this screen");
}

void Monkey::sitOutArenaFight()
{
    for (int second = 0; isArenaFighting() && !driver.isFinished(); ++second) {
        // Each round is one second of play, so the limit is 14400 rounds or 864000 frames.
        if (second == LONGEST_ARENA_FIGHT_SECONDS)
            throw Fault("the arena fight never ends");
        wait(60);
    }
}

// Opens the bag from the town's camp button and closes it with the back key. False means not there
// yet, and the caller tries something else. A bag that has opened and does not lead back to the
// hub is a fault.
bool Monkey::townAnswers()
{
    if (!isAtPlainHub() || isAskedToQuit())
        return false;
    const std::vector<Target> targets = Sight::take().targets;
    const auto camp = std::ranges::find_if(targets, [](const Target& target) { return target.kind.ends_with(CAMP); });
    if (camp == targets.end())
        return false;
    send("tap", pointIn(camp->box));
    wait(SETTLE_FRAMES);
    if (isAtPlainHub() || !MainMenuScene::s_ptrMainMenu || !MainMenuScene::s_ptrMainMenu->m_ptrBagLayer.isOpen())
        return false;
    send("key back");
    wait(SETTLE_FRAMES);
    if (!isAtPlainHub())
        throw Fault("the back key is dead");
    return true;
}

// Narrows the targets in sight step by step, and falls back to any point of the screen when none
// is left. A place that the game points at may be taken first, even when ways out are asked for.
Vec2 Monkey::chooseTarget(bool waysOutOnly)
{
    auto [targets, pointedAt] = Sight::take();
    if (pointedAt && chance(40))
        return pointIn(*pointedAt);
    if (waysOutOnly)
        std::erase_if(targets, [](const Target& target) { return !target.isWayOut; });
    if (chance(85))
        std::erase_if(targets, [](const Target& target) { return target.isShielded; });
    if (targets.empty())
        return pointIn({{}, visibleSize()});

    // Left to chance alone, it would stay where the targets are many: among the cards.
    std::ranges::shuffle(targets, random);
    const auto timesTried = [this](const Target& target) { return tries[target.kind]; };
    // min_element() gives the first of equals, so the shuffle also decides between kinds tried
    // equally often.
    const Target& target = chance(50) ? *std::ranges::min_element(targets, {}, timesTried) : targets.front();
    ++tries[target.kind];
    return pointIn(target.box);
}

Vec2 Monkey::pointIn(const Rect& box)
{
    // Stays off the edges by two percent: a box 200 wide that begins at 100 gives 104 to 296.
    const auto share = [this] { return static_cast<float>(between(2, 98)) / 100; };
    const float x = box.minX() + box.size.width * share();
    return {x, box.minY() + box.size.height * share()};
}

// Cuts the coordinates to whole numbers, 12.7 to 12. The driver reads them from the same text that
// the script gets, so both have the same point.
void Monkey::send(const char* command, Vec2 point)
{
    send(command + (" " + std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y))));
}

void Monkey::send(const std::string& command)
{
    // Lets callers finish their sequence without asking after each command whether the game has
    // ended.
    if (driver.isFinished())
        return;
    std::fprintf(script, "%s\n", command.c_str());
    // Flushed before the command runs, so that one which crashes the game is still in the script.
    std::fflush(script);
    if (const auto answer = driver.execute(command); answer["ok"] != true)
        throw Fault(answer.dump());
    noteSave();
    // Has to follow noteSave(), whose fresh digest it copies.
    if (Director::getInstance()->isPaused())
        digestAtPause = savedDigest;
    if (const auto missing = Journal::take().missing; !missing.empty())
        throw Fault("missing: " + missing.front());
    checkRecord();
}

void Monkey::noteSave()
{
    const std::string digest = Settings::getString(Player::TAG("PlayerMD5"));
    // exchange() stores the new digest and gives back the old one, so a line is written only when
    // the save has changed.
    if (std::exchange(savedDigest, digest) == digest)
        return;
    std::fprintf(script, "# saved %s\n", digest.c_str());
    std::fflush(script);
}

} // namespace monkey
