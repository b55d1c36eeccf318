/*
 * Runs the frames: `advanceFrame` delivers jobs, lets time pass, moves a slide along and brings on
 * a waiting scene, while `drawFrame` draws what is on screen. `replaceScene` merely records a
 * request, so a scene may ask for its successor from its own callbacks without being torn down
 * inside them. While a scene slides out, `leavingScene` holds it beside `runningScene`; null there
 * means that no slide is under way.
 */
#include "engine/scene/Director.h"

#include "engine/core/Jobs.h"
#include "engine/input/EventDispatcher.h"
#include "engine/render/Renderer.h"
#include "engine/render/View.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scheduler.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>

namespace engine {

namespace {

template <class Work>
long microsFor(Work work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - start).count();
}

void dismiss(Scene& scene)
{
    scene.onExit();
    scene.cleanup();
}

} // namespace

Size visibleSize()
{
    return Director::getInstance()->getVisibleSize();
}

Director* Director::getInstance()
{
    // Never destroyed, so that statics which let go of nodes at exit can still reach it.
    static auto* director = new Director;
    return director;
}

Director::Director() : scheduler(std::make_unique<Scheduler>()), dispatcher(std::make_unique<EventDispatcher>()) {}

Director::~Director() = default;

void Director::setView(View* value)
{
    // The old renderer goes while the old view, and with it the GL context, is still held.
    renderer.reset();
    view = value;
    if (view && view->canDraw())
        renderer = std::make_unique<Renderer>();
    fitVisibleSize();
}

void Director::setDesignResolution(Size size)
{
    designSize = size;
    fitVisibleSize();
}

void Director::fitVisibleSize()
{
    // A height of 640 at an aspect of 1.775 gives a width of 1136.
    visibleSize = view ? Size{std::round(designSize.height * view->getAspect()), designSize.height} : designSize;
}

float Director::getPixelScale() const
{
    return view ? view->getViewport().size.height / visibleSize.height : 1;
}

void Director::replaceScene(Scene* scene)
{
    replaceScene(scene, {});
}

void Director::replaceScene(Scene* scene, SlideIn transition)
{
    nextScene = scene;
    nextSlide = transition;
}

void Director::forEachScene(const std::function<void(Scene&)>& visitor) const
{
    for (Scene* scene : {leavingScene.get(), runningScene.get()}) {
        if (scene)
            visitor(*scene);
    }
}

float Director::getSlideOffset(const Scene& scene) const
{
    if (!leavingScene)
        return 0;
    // The square slows the slide towards its end. From the right at width 1136, halfway through,
    // the incoming scene is at 1136 * 0.25 = 284 and the leaving one at 284 - 1136 = -852, so they
    // stay edge to edge. `seconds` is above 0 here, since `changeScene` sets `leavingScene` only
    // then.
    const float remaining = 1 - slideElapsed / slide.seconds;
    const float side = slide.from == SlideIn::From::Right ? visibleSize.width : -visibleSize.width;
    const float incoming = std::round(side * remaining * remaining);
    return &scene == leavingScene.get() ? incoming - side : incoming;
}

void Director::startAnimation()
{
    restarted = stopped;
    stopped = false;
}

void Director::advanceFrame(float dt)
{
    if (stopped)
        return;
    if (std::exchange(restarted, false))
        dt = animationInterval; // the time spent stopped is not game time

    stats.updateMicros = microsFor([&] {
        // Jobs and slides go on while paused; only the scheduler stands still.
        Jobs::deliver();
        if (!paused)
            scheduler->advance(dt);
        if (leavingScene) {
            slideElapsed += dt;
            if (slideElapsed >= slide.seconds)
                finishTransition();
        }
        showNextScene();
    });
    if (displayStats)
        printStats(dt);
}

void Director::showNextScene()
{
    if (nextScene)
        changeScene();
    Ref::drainReleasePool();
}

void Director::changeScene()
{
    // A change during a slide completes that slide first, so at most two scenes are ever on
    // screen.
    if (leavingScene)
        finishTransition();
    dispatcher->touchCancelled();

    // Taken out before the callbacks below, so a scene they ask for waits for the next call.
    const RefPtr<Scene> incoming = std::move(nextScene);
    slide = nextSlide;
    if (runningScene) {
        runningScene->onExitTransitionDidStart();
        if (slide.seconds > 0)
            leavingScene = runningScene;
        else
            dismiss(*runningScene);
    }
    slideElapsed = 0;
    runningScene = incoming;
    incoming->onEnter();
    if (!leavingScene)
        incoming->onEnterTransitionDidFinish();
}

void Director::finishTransition()
{
    // The temporary keeps the scene alive through both handlers, while `leavingScene` has already
    // been given up.
    dismiss(*RefPtr<Scene>(std::move(leavingScene)));
    runningScene->onEnterTransitionDidFinish();
}

void Director::drawFrame()
{
    if (!renderer)
        return;
    stats.drawMicros = microsFor([this] {
        renderer->beginFrame(visibleSize);
        forEachScene([this](Scene& scene) { drawScene(scene); });
        // Remembered for one more frame: the first draw after a slide moves the scene back to
        // offset 0, and the cached world transforms must hear of it.
        slid = leavingScene != nullptr;
        renderer->endFrame(view->getViewport());
        view->finishIfOffscreen();
    });
    stats.drawCalls = static_cast<int>(renderer->getBatches().size());
    stats.quads = static_cast<int>(renderer->getVertices().size() / 4);
}

void Director::drawScene(Scene& scene)
{
    const float offset = getSlideOffset(scene);
    // Only the drawing is shifted, so a scene that measures itself while it slides in gets its final places.
    renderer->pushClip({{offset, 0}, visibleSize});
    scene.visit(*renderer, {1, 0, 0, 1, offset, 0}, slid || leavingScene, {});
    // Deferred nodes are drawn before the clip is popped, so they stay within their own scene's
    // area.
    renderer->drawDeferred();
    renderer->popClip();
}

void Director::printStats(float dt)
{
    sinceStats += dt;
    if (sinceStats < 1)
        return;
    sinceStats = 0;
    std::fprintf(stderr, "%d draw calls, %d quads, update %ld us, draw %ld us\n", stats.drawCalls, stats.quads,
                 stats.updateMicros, stats.drawMicros);
}

void Director::notifyContextRecreated()
{
    dispatcher->dispatchCustomEvent(RENDERER_RECREATED);
}

void Director::reset()
{
    dispatcher->touchCancelled();
    // No `onExitTransitionDidStart` here, because the leaving scene had it when its slide began.
    if (leavingScene)
        dismiss(*leavingScene);
    if (runningScene) {
        runningScene->onExitTransitionDidStart();
        dismiss(*runningScene);
    }
    leavingScene = runningScene = nextScene = nullptr;
    Ref::drainReleasePool();
    scheduler->clear();
    dispatcher->clear();
    // A second time, for what the scheduler and the dispatcher let go of when cleared.
    Ref::drainReleasePool();
    paused = stopped = restarted = ended = false;
}

} // namespace engine
