/*
 * Turns lines of text into actions on the running game and answers each with a JSON object.
 * start() puts the virtual clock, the seed and the journal in place before it launches the
 * session. After that execute() splits a line with Arguments and hands it to dispatch(), and a
 * Refusal thrown anywhere below becomes an answer whose `ok` is false. Commands move time in two
 * ways: `step` runs frames and `sleep` moves the clock alone. frameDrawn tells whether the newest
 * frame has been drawn yet.
 */
#include "drive/Driver.h"

#include "engine/core/Clock.h"
#include "engine/core/Entropy.h"
#include "engine/core/Jobs.h"
#include "engine/core/Journal.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/scene/Director.h"
#include "engine/scene/Layer.h"
#include "engine/widgets/TextInput.h"

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cxxabi.h>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

namespace drive {

using namespace engine;
using Json = nlohmann::ordered_json;

namespace {

constexpr double FRAME_SECONDS = 1.0 / 60;
/// Keeps coordinates and clock jumps within what the game's own arithmetic holds.
constexpr double LARGEST_NUMBER = 1e9;

/// A command that cannot be carried out; its text goes into the answer.
struct Refusal : std::runtime_error {
    using std::runtime_error::runtime_error;
};

Director& director()
{
    return *Director::getInstance();
}

// Demangles a type's name the first time it is met. The returned reference stays good, because an
// unordered_map leaves its elements in place when it grows.
const std::string& classNameOf(const Node& node)
{
    static std::unordered_map<std::type_index, std::string> names;
    auto& name = names[typeid(node)];
    if (name.empty()) {
        const std::unique_ptr<char, decltype(&std::free)> full(
            abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), std::free);
        name = full.get();
        // Cuts off the namespaces but leaves those inside template arguments alone, by searching
        // backwards from the first '<', or from the end when there is none. `a::List<b::Item>`
        // becomes `List<b::Item>`. Without a colon npos + 1 is 0, and nothing is erased.
        name.erase(0, name.rfind(':', name.find('<')) + 1);
    }
    return name;
}

Json describe(const Node& node, int depth, float slideOffset)
{
    // 33.3333 becomes 33.33. It works in double because JSON numbers are kept as doubles, where a
    // float of 33.33 would show up as 33.33000183.
    const auto rounded = [](float value) { return std::round(static_cast<double>(value) * 100) / 100; };
    Rect box = node.getWorldBox();
    box.origin.x += slideOffset;
    Json entry;
    entry["class"] = classNameOf(node);
    entry["box"] = {rounded(box.minX()), rounded(box.minY()), rounded(box.size.width), rounded(box.size.height)};
    entry["depth"] = depth;

    NodeDescription description;
    node.describe(description);
    if (!node.getName().empty())
        entry["name"] = node.getName();
    if (node.getTag() != Node::NO_TAG)
        entry["tag"] = node.getTag();
    if (!description.frame.empty())
        entry["frame"] = description.frame;
    if (description.text)
        entry["text"] = *description.text;
    // During a transition no node is listed as touchable, whatever it says of itself.
    if (description.touch && !director().isInTransition())
        entry["touch"] = true;
    return entry;
}

// Goes scene by scene and sorts each scene's nodes by global Z order. The sort is stable, so nodes
// of equal order keep the order of the walk and their depths still read as a tree.
Json tree()
{
    Json nodes = Json::array();
    director().forEachScene([&nodes](Scene& scene) {
        std::vector<std::pair<const Node*, int>> shown;
        scene.walk([&shown](Node& node, int depth) { shown.emplace_back(&node, depth); }, true);
        std::ranges::stable_sort(shown, {}, [](const auto& entry) { return entry.first->getGlobalZOrder(); });
        for (const auto& [node, depth] : shown)
            nodes.push_back(describe(*node, depth, director().getSlideOffset(scene)));
    });
    return nodes;
}

} // namespace

/// What follows a command's name on its line.
class Driver::Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    // Skips blanks and cuts off the next word, which is empty at the end of the line. The result
    // points into the line that execute() was given, so it must not outlive that.
    std::string_view word()
    {
        // With only blanks left the search gives npos, and removing more than there is would be
        // undefined, hence the min().
        rest.remove_prefix(std::min(rest.find_first_not_of(" \t"), rest.size()));
        const std::string_view found = rest.substr(0, rest.find_first_of(" \t"));
        rest.remove_prefix(found.size());
        return found;
    }

    /// The last argument, which must be a number.
    double lastNumber()
    {
        const double value = number();
        finish();
        return value;
    }

    // `3 4` gives (3, 4). `3` is refused because the second word is empty, and `3 4 5` because
    // lastNumber() allows nothing after it.
    Vec2 point()
    {
        const auto x = static_cast<float>(number());
        return {x, static_cast<float>(lastNumber())};
    }

    /// All after the one blank that follows the command.
    std::string text() const
    {
        // Once word() has taken the command, the rest begins with the blank: " abc" gives "abc",
        // and any further blanks are part of the text. Fewer than two characters means that no
        // text was given.
        if (rest.size() < 2)
            throw Refusal("an argument is missing");
        return std::string(rest.substr(1));
    }

    void finish()
    {
        if (!word().empty())
            throw Refusal("too many arguments");
    }

private:
    double number()
    {
        const std::string_view digits = word();
        double value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // The whole word has to be used up, so `12px` is refused, as is an empty word. The
        // comparison is negated so that `nan`, which from_chars() reads without an error, fails it
        // too.
        if (error != std::errc() || end != digits.data() + digits.size() || !(std::abs(value) <= LARGEST_NUMBER))
            throw Refusal("expected a number, not '" + std::string(digits) + "'");
        return value;
    }

    std::string_view rest;
};

void Driver::addOptions(CLI::App& app, Options& options)
{
    host::Session::addOptions(app, options.session);
    // Session::addOptions() has to run first, since get_option() throws for an option that is not
    // there yet.
    app.get_option("--data-dir")->required()->description("Where the save lives");
    app.add_option("--seed", options.seed, "Stands in for every read of the random device");
    app.add_option("--time", options.time, "The wall clock at the start, in seconds since the epoch");
    app.add_flag("--no-draw", options.noDraw, "Run without GL");
    app.add_flag("--draw-on-demand", options.drawOnDemand, "Draw only the frames that `shot` and `stats` look at");
    app.add_option("--network", options.network, "The network from the start on, as the command `network` sets it")
        ->type_name("MODE")
        ->check(CLI::IsMember(std::vector<std::string>(std::begin(Weather::KINDS), std::end(Weather::KINDS))));
}

std::unique_ptr<Driver> Driver::start(Options options, std::string& error)
{
    // Without --time the game starts at the present moment, cut to a whole second.
    Clock::makeVirtual(options.time.value_or(std::floor(Clock::preciseNow())));
    // The low 32 bits alone count: 4294967297 fixes the same seed as 1.
    if (options.seed)
        Entropy::fix(static_cast<std::uint32_t>(*options.seed));
    Jobs::serialiseNetwork();
    Journal::startRecording();
    options.session.engine.view.kind = options.noDraw ? View::Kind::Blind : View::Kind::Offscreen;

    // Made before the session, because the hook below fills in its `weather` while the session is
    // still starting. It lives on the heap, so the pointer held by the hook stays good when the
    // unique_ptr is returned.
    std::unique_ptr<Driver> driver(new Driver);
    driver->drawOnDemand = options.drawOnDemand;
    // Before the launch, whose login is the first request.
    options.session.beforeLaunch = [weather = &driver->weather, network = options.network](const auto& fair) {
        *weather = std::make_unique<Weather>(fair);
        if (network)
            (*weather)->set(*network);
    };
    driver->session = host::Session::start(options.session, error);
    if (!driver->session)
        return nullptr;
    Jobs::wait();
    return driver;
}

bool Driver::isFinished() const
{
    return quitting || director().hasEnded();
}

Json Driver::execute(const std::string& line)
{
    Json answer{{"ok", true}};
    try {
        Arguments arguments(line);
        dispatch(std::string(arguments.word()), arguments, answer);
    } catch (const Refusal& refusal) {
        // Drops what the command had already put into the answer, but does not undo what it did to
        // the game. Other kinds of exception pass through to the caller.
        return {{"ok", false}, {"error", refusal.what()}};
    }
    if (director().hasEnded())
        answer["ended"] = true;
    return answer;
}

void Driver::dispatch(const std::string& command, Arguments& arguments, Json& answer)
{
    EventDispatcher& input = *director().getEventDispatcher();
    // Matches a command that takes no arguments. Surplus words are refused here, before the branch
    // runs, so `quit now` does not quit.
    const auto isBare = [&](const char* name) {
        if (command == name)
            arguments.finish();
        return command == name;
    };

    if (command == "step") {
        const double frames = arguments.lastNumber();
        if (frames < 0 || frames != std::floor(frames))
            throw Refusal("expected a whole number of frames");
        // number() lets nothing above 1e9 through, so the cast fits an int. `step 0` is allowed
        // and does nothing.
        step(static_cast<int>(frames));
    } else if (command == "down") {
        input.touchBegan(arguments.point());
    } else if (command == "move") {
        input.touchMoved(arguments.point());
    } else if (command == "up") {
        input.touchEnded(arguments.point());
    } else if (command == "tap") {
        const Vec2 point = arguments.point();
        input.touchBegan(point);
        input.touchEnded(point);
    } else if (command == "key") {
        const std::string key(arguments.word());
        // Checked before the key acts, so a refused line has pressed nothing.
        arguments.finish();
        if (key == "back")
            input.keyReleased(KeyCode::Back);
        else if (key == "enter")
            TextInput::submit();
        else if (key == "erase")
            TextInput::backspace();
        else
            throw Refusal("unknown key '" + key + "'");
    } else if (command == "type") {
        if (!TextInput::hasFocus())
            throw Refusal("no edit box has the focus");
        TextInput::insert(arguments.text());
    } else if (command == "sleep") {
        const double seconds = arguments.lastNumber();
        Jobs::wait(); // so that a request under way sees the time at which it was sent
        Clock::advance(seconds);
    } else if (command == "network") {
        if (!weather->set(arguments.text()))
            throw Refusal("expected up, down, error, garbage or hold");
    } else if (command == "shot") {
        shot(arguments.text());
    } else if (isBare("background")) {
        session->enterBackground();
    } else if (isBare("foreground")) {
        session->enterForeground();
    } else if (isBare("tree")) {
        answer["nodes"] = tree();
    } else if (isBare("log")) {
        const Journal::Entries entries = Journal::take();
        answer.update({{"sounds", entries.sounds}, {"analytics", entries.analytics}, {"missing", entries.missing}});
    } else if (isBare("stats")) {
        // With --draw-on-demand the newest frame is usually not drawn yet, and the drawing figures
        // would belong to an earlier one.
        if (!frameDrawn)
            draw();
        const Director::FrameStats& stats = director().getFrameStats();
        answer.update({{"objects", Ref::liveCount()},
                       {"drawCalls", stats.drawCalls},
                       {"quads", stats.quads},
                       {"updateMicros", stats.updateMicros},
                       {"drawMicros", stats.drawMicros}});
    } else if (isBare("quit")) {
        quitting = true;
    } else {
        throw Refusal("unknown command '" + command + "'");
    }
}

// Ends early when the game ends itself, so fewer frames may run than were asked for.
void Driver::step(int frames)
{
    for (int frame = 0; frame < frames && !director().hasEnded(); ++frame) {
        // Before the clock moves, for the same reason as in `sleep`.
        Jobs::wait();
        Clock::elapse(FRAME_SECONDS);
        director().advanceFrame(static_cast<float>(FRAME_SECONDS));
        // Cleared for frames that are not drawn as well, which is how `stats` knows that it has to
        // draw.
        frameDrawn = false;
        if (!drawOnDemand && !director().isStopped())
            draw();
    }
}

void Driver::draw()
{
    director().drawFrame();
    frameDrawn = true;
}

void Driver::shot(const std::string& file)
{
    if (!director().getView()->canDraw())
        throw Refusal("nothing is drawn with --no-draw");
    draw();
    if (!director().getView()->readPixels().savePng(file))
        throw Refusal("cannot write '" + file + "'");
}

} // namespace drive
