#pragma once

#include "engine/core/Forward.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <functional>
#include <memory>

namespace engine {

class EventDispatcher;
class Scheduler;
class View;

/// Runs the frames: owns the view, the running scene, the scheduler and the event dispatcher. The visible area's bottom
/// left corner is the world's origin.
class Director {
public:
    /// The new scene pushes the old one out. Both run meanwhile, and neither gets input.
    struct SlideIn {
        enum class From { Left, Right };
        float seconds = 0;
        From from = From::Right;
    };

    struct FrameStats {
        int drawCalls = 0, quads = 0;
        long updateMicros = 0, drawMicros = 0;
    };

    static Director* getInstance();

    View* getView() const { return view; }
    void setView(View* value);
    /// Fixes the visible height; the visible width follows the shape that the view had at start-up.
    void setDesignResolution(Size size);
    Size getVisibleSize() const { return visibleSize; }
    /// Screen pixels per point; 1 without a view.
    float getPixelScale() const;
    /// Whether a line of frame statistics goes to standard error every second.
    void setDisplayStats(bool value) { displayStats = value; }
    void setAnimationInterval(float seconds) { animationInterval = seconds; }
    float getAnimationInterval() const { return animationInterval; }

    Scheduler* getScheduler() const { return scheduler.get(); }
    EventDispatcher* getEventDispatcher() const { return dispatcher.get(); }

    /// Scenes change at the end of the frame; the last one asked for wins.
    void runWithScene(Scene* scene) { replaceScene(scene); }
    void replaceScene(Scene* scene);
    void replaceScene(Scene* scene, SlideIn transition);
    /// During a slide, the incoming scene.
    Scene* getRunningScene() const { return runningScene; }
    /// The scenes on screen, in drawing order: two during a slide.
    void forEachScene(const std::function<void(Scene&)>& visitor) const;
    /// How far to the right of its place a scene on screen is drawn; 0 except during a slide.
    float getSlideOffset(const Scene& scene) const;
    bool isInTransition() const { return leavingScene != nullptr; }

    /// Holds time still; drawing and input go on.
    void pause() { paused = true; }
    void resume() { paused = false; }
    bool isPaused() const { return paused; }
    /// Stops the frames altogether.
    void stopAnimation() { stopped = true; }
    void startAnimation();
    bool isStopped() const { return stopped; }
    /// Asks the host to close the application after this frame.
    void end() { ended = true; }
    bool hasEnded() const { return ended; }

    // For the host.
    /// Delivers finished jobs, lets `dt` seconds pass and changes the scene if one is waiting.
    void advanceFrame(float dt);
    /// Ends a frame: brings on the scene that is waiting, and destroys what nobody holds.
    void showNextScene();
    /// Draws the scene into the view, if it has GL.
    void drawFrame();
    /// After the GL context was replaced: pictures reload as they are drawn, and listeners hear `RENDERER_RECREATED`.
    void notifyContextRecreated();
    const FrameStats& getFrameStats() const { return stats; }
    /// Null without GL.
    Renderer* getRenderer() const { return renderer.get(); }
    /// Exits the scene and lets go of everything but the view, leaving the director as new.
    void reset();

    static constexpr const char* RENDERER_RECREATED = "event_renderer_recreated";

private:
    Director();
    ~Director();

    void fitVisibleSize();
    void changeScene();
    void finishTransition();
    void drawScene(Scene& scene);
    void printStats(float dt);

    RefPtr<View> view;
    std::unique_ptr<Scheduler> scheduler;
    std::unique_ptr<EventDispatcher> dispatcher;
    std::unique_ptr<Renderer> renderer;
    RefPtr<Scene> runningScene, nextScene, leavingScene;
    SlideIn slide, nextSlide;
    float slideElapsed = 0, sinceStats = 0;
    Size designSize{1136, 640}, visibleSize = designSize;
    float animationInterval = 1.0f / 60;
    FrameStats stats;
    bool paused = false, stopped = false, restarted = false, ended = false, displayStats = false, slid = false;
};

/// The size of the visible area in points.
Size visibleSize();

} // namespace engine
