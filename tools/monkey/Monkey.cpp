#include "monkey/Monkey.h"

#include "drive/Driver.h"
#include "engine/core/Journal.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/storage/Settings.h"
#include "engine/widgets/TextInput.h"
#include "game/data/Player.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/BackkeyInterface.h"
#include "game/ui/Tutorial.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace monkey {

using namespace vexmoor;

namespace {

constexpr long INPUTS_BETWEEN_ESCAPES = 700;
constexpr int ESCAPE_TRIES = 1500;
/// A target this large is a backdrop that shields whatever lies beneath it.
constexpr float BACKDROP_SHARE = 0.9f;

constexpr std::array TEXTS{"勇敢的骑士", "WELCOME", "\"}&&limit=1/../%00",
                           "😀 a very long name that no box is wide enough for"};
constexpr std::array CLOCK_JUMPS{1, 249, 3600, 86400, 604800, -1, -3600, -86400, -604800};
constexpr std::array NETWORKS{"up", "up", "up", "down", "error", "garbage"};
constexpr std::array WAYS_OUT{"close", "back", "continue", "quit", "cancel", "ok"};

bool isWayOut(const Node& node)
{
    std::string name = node.getName();
    std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
    return std::ranges::any_of(WAYS_OUT, [&name](const char* word) { return name.find(word) != std::string::npos; });
}

bool isAtPlainHub()
{
    const MainMenuScene* hub = MainMenuScene::s_ptrMainMenu;
    return hub && !hub->hasOpenScreen() && !BackkeyInterface::s_bBackkeyHandled && !Director::getInstance()->isPaused();
}

} // namespace

Monkey::Monkey(drive::Driver& game, std::uint32_t seed, std::FILE* scriptFile)
    : driver(game), random(seed), script(scriptFile)
{
    noteSave();
}

long Monkey::play(long inputs)
{
    long given = 0;
    while (given < inputs && !driver.isFinished()) {
        giveInput();
        letTimePass();
        if (++given % INPUTS_BETWEEN_ESCAPES == 0)
            proveThereIsAWayOut();
    }
    return given;
}

void Monkey::giveInput()
{
    const auto any = [this](const auto& choices) { return choices[between(0, static_cast<int>(choices.size()) - 1)]; };
    const int roll = between(1, 1000);
    if (TextInput::hasFocus() && chance(50)) {
        send(chance(70) ? std::string("type ") + any(TEXTS) : chance(50) ? "key erase" : "key enter");
    } else if (roll <= 690) {
        const Vec2 target = chooseTarget();
        send("tap", target);
        if (chance(15)) // an impatient second tap
            send("tap", target);
    } else if (roll <= 880) {
        drag(chooseTarget());
    } else if (roll <= 920) {
        send("tap", pointIn({{}, visibleSize()}));
    } else if (roll <= 965) {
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
    if (const int frames = roll <= 45 ? between(0, 3) : roll <= 95 ? between(4, 30) : between(31, 240))
        send("step " + std::to_string(frames));
}

void Monkey::drag(Vec2 from)
{
    const Vec2 to = chance(20) ? from : pointIn({{}, visibleSize()});
    send("down", from);
    for (const float share : {0.3f, 0.7f, 1.0f}) {
        send("step " + std::to_string(chance(3) ? 70 : between(0, 4)));
        send("move", mix(from, to, share));
    }
    if (chance(5))
        send("key back");
    if (chance(97)) // otherwise the finger stays down, until something cancels it
        send("up", to);
}

void Monkey::proveThereIsAWayOut()
{
    send("network up");
    const int tutorialStep = Tutorial::s_tutorialStep;
    for (int attempt = 0; attempt < ESCAPE_TRIES; ++attempt) {
        if (driver.isFinished() || (Tutorial::isFinished() ? isAtPlainHub() : Tutorial::s_tutorialStep != tutorialStep))
            return;
        if (chance(25))
            send("key back");
        else if (chance(25))
            drag(chooseTarget());
        else
            send("tap", chooseTarget(Tutorial::isFinished() && chance(50)));
        send("step 40");
    }
    throw Fault("there is no way out of this screen");
}

Vec2 Monkey::chooseTarget(bool waysOutOnly)
{
    const Rect screen{{}, visibleSize()};
    std::vector<Rect> targets;
    std::size_t firstUnshielded = 0;
    std::optional<Rect> pointedAt;
    Director::getInstance()->getRunningScene()->walk(
        [&](Node& node, int) {
            NodeDescription shown;
            node.describe(shown);
            if (shown.frame == "tutorial_circle.png")
                pointedAt = Rect{node.getWorldBox().center(), {}};
            const Rect box = shown.touch ? node.getWorldBox().intersection(screen) : Rect{};
            if (box.size.isEmpty() || (waysOutOnly && !isWayOut(node)))
                return;
            if (box.size.width * box.size.height > BACKDROP_SHARE * screen.size.width * screen.size.height)
                firstUnshielded = targets.size();
            targets.push_back(box);
        },
        true);
    if (pointedAt && chance(40))
        return pointedAt->origin;
    if (targets.empty())
        return pointIn(screen);
    return pointIn(
        targets[between(chance(85) ? static_cast<int>(firstUnshielded) : 0, static_cast<int>(targets.size()) - 1)]);
}

Vec2 Monkey::pointIn(const Rect& box)
{
    const auto share = [this] { return static_cast<float>(between(2, 98)) / 100; };
    const float x = box.minX() + box.size.width * share();
    return {x, box.minY() + box.size.height * share()};
}

void Monkey::send(const char* command, Vec2 point)
{
    send(command + (" " + std::to_string(static_cast<int>(point.x)) + " " + std::to_string(static_cast<int>(point.y))));
}

void Monkey::send(const std::string& command)
{
    if (driver.isFinished())
        return;
    std::fprintf(script, "%s\n", command.c_str());
    std::fflush(script);
    if (const auto answer = driver.execute(command); answer["ok"] != true)
        throw Fault(answer.dump());
    noteSave();
    if (const auto missing = Journal::take().missing; !missing.empty())
        throw Fault("missing: " + missing.front());
    checkRecord();
}

void Monkey::noteSave()
{
    const std::string digest = Settings::getString(Player::TAG("PlayerMD5"));
    if (std::exchange(savedDigest, digest) == digest)
        return;
    std::fprintf(script, "# saved %s\n", digest.c_str());
    std::fflush(script);
}

} // namespace monkey
