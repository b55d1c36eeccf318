/*
 * Measures how smoothly a bag of 500 cards opens, switches tabs and scrolls, as the longest frame
 * of each divided by the median frame of the plain hub. Each round times the hub first, then opens
 * the bag, taps two tabs, flings the list and closes the bag, so both sides of a ratio come from
 * the same stretch of time. The medians over the rounds become the counters.
 */
#include "bench/Bench.h"
#include "bench/Stage.h"
#include "engine/input/EventDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/widgets/Widget.h"
#include "game/cards/bag/BagLayer.h"
#include "game/frontend/hub/MainMenuScene.h"
#include "game/ui/Screen.h"

#include <algorithm>

namespace bench {

using namespace vexmoor;

namespace {

constexpr int ROUNDS = 5, FRAMES = 40;

/// The longest of the next frames; `input(frame)` counts into each.
double longestFrame(const std::function<void(int)>& input)
{
    double longest = 0;
    for (int frame = 0; frame < FRAMES; ++frame) {
        // The input runs inside the timed part, so work done directly in a touch handler counts
        // too.
        longest = std::max(longest, millisecondsFor([&] {
                               input(frame);
                               Stage::advanceAndDraw();
                           }));
    }
    return longest;
}

EventDispatcher& finger()
{
    return *Director::getInstance()->getEventDispatcher();
}

double switchTab(Node* bag, const char* name)
{
    // Looked up before the timing starts, so that the search does not count.
    const Vec2 tab = Screen::find(bag, name)->getWorldBox().center();
    return longestFrame([tab](int frame) {
        if (frame == 0) {
            finger().touchBegan(tab);
            finger().touchEnded(tab);
        }
    });
}

void flingUpwards(int frame)
{
    constexpr int DRAG_FRAMES = 10;
    // Starts at a height of 150 and climbs 35 a frame, to be released at 500 in frame 10. The
    // frames after that send no input and time whatever the release has set going.
    const Vec2 point{visibleSize().width / 2, 150 + 35 * static_cast<float>(frame)};
    if (frame == 0)
        finger().touchBegan(point);
    else if (frame < DRAG_FRAMES)
        finger().touchMoved(point);
    else if (frame == DRAG_FRAMES)
        finger().touchEnded(point);
}

} // namespace

void bagOf500Cards(benchmark::State& state)
{
    for ([[maybe_unused]] auto once : state) {
        Stage::enterHub(500);
        MainMenuScene& hub = *MainMenuScene::s_ptrMainMenu;
        std::vector<double> opening;
        std::vector<double> switching;
        std::vector<double> scrolling;
        for (int round = 0; round < ROUNDS; ++round) {
            std::vector<double> hubFrames(FRAMES);
            std::ranges::generate(hubFrames, [] { return millisecondsFor(Stage::advanceAndDraw); });
            const double hubFrame = median(hubFrames);
            // Written anew in each round, so the last round's value is the one reported.
            state.counters["a frame of the hub, ms"] = hubFrame;

            opening.push_back(longestFrame([&hub](int frame) {
                                  if (frame == 0)
                                      hub.showBagLayer();
                              }) /
                              hubFrame);
            BagLayer* bag = hub.m_ptrBagLayer;
            switching.push_back(std::max(switchTab(bag, "Bag_FootManButton"), switchTab(bag, "Bag_AllCardsButton")) /
                                hubFrame);
            scrolling.push_back(longestFrame(flingUpwards) / hubFrame);
            hub.hideBagLayer();
            // Frames that are not recorded, so that closing the bag does not weigh on the hub
            // frames of the next round.
            longestFrame([](int) {});
        }
        // Reported apart because the median would hide it: of the ratios 9, 2, 2, 2 and 2 the
        // median is 2.
        state.counters["longest frame of the first opening, times the hub's"] = opening.front();
        state.counters["longest frame of opening, times the hub's (goal: at most 3)"] = median(opening);
        state.counters["longest frame of switching a tab, times the hub's (goal: at most 3)"] = median(switching);
        state.counters["longest frame of scrolling, times the hub's (goal: at most 3)"] = median(scrolling);
    }
}

} // namespace bench
