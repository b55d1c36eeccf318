/*
 * Runs the game in a desktop window: it turns SDL's events into touches, keys and text for the
 * engine, and paces the frames. The loop in `run` hands over the waiting events, then advances and
 * draws one frame and sleeps until the next is due; while the game is asleep it only waits for
 * events. Window events tell the session when the game goes to the background, which in turn
 * decides whether frames are drawn and whether the loop may sleep. The flags `typing`, `composing`
 * and `backspaceEdits` carry the state of text input from one event or frame to the next.
 */
#include "host/Desktop.h"

#include "engine/input/EventDispatcher.h"
#include "engine/render/Image.h"
#include "engine/render/View.h"
#include "engine/scene/Director.h"
#include "engine/widgets/TextInput.h"
#include "host/Session.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

namespace host {

using namespace engine;

namespace {

using Timer = std::chrono::steady_clock;
using Seconds = std::chrono::duration<float>;

constexpr const char* WINDOW_ICON = "icon.png";
/// A longer hitch slows the game down rather than letting units jump.
constexpr float LONGEST_FRAME = 0.1f;
/// A signal cannot wake SDL's wait, so the sleep is cut into pieces.
constexpr int SLEEP_MILLISECONDS = 250;

Director& director()
{
    return *Director::getInstance();
}

EventDispatcher& input()
{
    return *director().getEventDispatcher();
}

// The view gives the place as a share of the picture, which is then scaled to the visible size. A
// point beside the picture gives a result outside that size, so a caller that minds must check.
Vec2 toWorld(int x, int y)
{
    const Vec2 share = director().getView()->windowToPicture({static_cast<float>(x), static_cast<float>(y)});
    return {share.x * visibleSize().width, share.y * visibleSize().height};
}

SDL_Rect toWindow(const Rect& box)
{
    const auto place = [](float x, float y) {
        return director().getView()->pictureToWindow({x / visibleSize().width, y / visibleSize().height});
    };
    // Window coordinates grow downwards and the world's upwards, so the top left corner is the
    // smallest x with the largest y. That way the extent comes out positive.
    const Vec2 topLeft = place(box.minX(), box.maxY());
    const Vec2 extent = place(box.maxX(), box.minY()) - topLeft;
    return {static_cast<int>(topLeft.x), static_cast<int>(topLeft.y), static_cast<int>(extent.x),
            static_cast<int>(extent.y)};
}

} // namespace

void Desktop::run()
{
    if (const auto icon = Image::load(WINDOW_ICON))
        director().getView()->setIcon(*icon);
    // SDL may start with text input switched on. It stays off until `followTextFocus` finds a
    // field in focus.
    SDL_StopTextInput();

    auto lastFrame = Timer::now();
    auto deadline = lastFrame;
    while (!closing && !director().hasEnded()) {
        SDL_Event event;
        if (isAsleep()) {
            if (SDL_WaitEventTimeout(&event, SLEEP_MILLISECONDS))
                handle(event);
            // Time spent asleep must not count as part of the first frame after waking.
            lastFrame = Timer::now();
            continue;
        }
        while (SDL_PollEvent(&event))
            handle(event);

        const auto now = Timer::now();
        runFrame(std::min(Seconds(now - lastFrame).count(), LONGEST_FRAME));
        lastFrame = now;

        const auto interval = std::chrono::duration_cast<Timer::duration>(Seconds(director().getAnimationInterval()));
        // Counting from the last deadline, not from now, keeps small delays from adding up: with
        // an interval of 16 ms and a deadline of 100, a frame begun at 103 still aims for 116. One
        // begun at 150 resets the deadline to 150, so that lost frames are not made up in a rush.
        deadline = std::max(deadline + interval, now);
        std::this_thread::sleep_until(deadline);
    }
}

bool Desktop::isAsleep() const
{
    // A battle in the background is not stopped: it runs on until its pause menu has paused the director.
    return director().isStopped() || (session.isInBackground() && director().isPaused());
}

void Desktop::runFrame(float dt)
{
    director().advanceFrame(dt);
    followTextFocus();
    // In the background the game still advances, but nothing is drawn or presented.
    if (session.isInBackground())
        return;
    director().drawFrame();
    director().getView()->present();
}

void Desktop::followTextFocus()
{
    const bool focused = TextInput::hasFocus();
    // Repeated in each frame while a field has the focus, because the field may move and the input
    // method places its window by this box.
    if (focused) {
        SDL_Rect box = toWindow(TextInput::focusBox());
        SDL_SetTextInputRect(&box);
    }
    // SDL is told only when the focus changes, not in every frame.
    if (std::exchange(typing, focused) == focused)
        return;
    // A composition left open would make `handleKey` go on ignoring the keys.
    composing = false;
    focused ? SDL_StartTextInput() : SDL_StopTextInput();
}

void Desktop::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT:
        closing = true;
        break;
    case SDL_WINDOWEVENT:
        handleWindow(event.window);
        break;
    case SDL_MOUSEBUTTONDOWN:
        // A press beside the picture is dropped. Moves and releases are not checked this way, so a
        // drag that began inside can leave the picture and still end properly.
        if (const Vec2 point = toWorld(event.button.x, event.button.y);
            event.button.button == SDL_BUTTON_LEFT && Rect({}, visibleSize()).containsPoint(point))
            input().touchBegan(point);
        break;
    case SDL_MOUSEMOTION:
        if (event.motion.state & SDL_BUTTON_LMASK)
            input().touchMoved(toWorld(event.motion.x, event.motion.y));
        break;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button == SDL_BUTTON_LEFT)
            input().touchEnded(toWorld(event.button.x, event.button.y));
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        handleKey(event.key);
        break;
    case SDL_TEXTEDITING:
        // An empty text means that the composition is over, which gives the keys back to
        // `handleKey`.
        composing = event.edit.text[0] != '\0';
        TextInput::setComposition(event.edit.text);
        break;
    case SDL_TEXTINPUT:
        composing = false;
        TextInput::insert(event.text.text);
        break;
    case SDL_RENDER_DEVICE_RESET:
        closing = !director().getView()->recreateContext();
        director().notifyContextRecreated();
        break;
    default:
        break;
    }
}

void Desktop::handleKey(const SDL_KeyboardEvent& key)
{
    if (composing)
        return; // the keys belong to the input method
    const SDL_Keycode code = key.keysym.sym;
    if (key.type == SDL_KEYUP) {
        if (code == SDLK_ESCAPE || code == SDLK_AC_BACK)
            input().keyReleased(KeyCode::Back);
        else if (code == SDLK_BACKSPACE && !backspaceEdits)
            input().keyReleased(KeyCode::Backspace);
        return;
    }

    const bool enter = code == SDLK_RETURN || code == SDLK_KP_ENTER;
    if (code == SDLK_BACKSPACE) {
        // Remembered at the press, since the focus may have changed by the time the key is
        // released.
        backspaceEdits = TextInput::hasFocus();
        TextInput::backspace();
    } else if (code == SDLK_F11 || (enter && (key.keysym.mod & KMOD_ALT))) {
        // Holding the keys sends repeats, which would switch the mode back and forth. Alt with
        // Enter is tested before plain Enter, so it does not submit the text too.
        if (!key.repeat)
            director().getView()->toggleFullscreen();
    } else if (enter) {
        TextInput::submit();
    } else if (code == SDLK_v && (key.keysym.mod & KMOD_CTRL)) {
        // SDL allocates this copy and the caller must free it. On failure it is an empty string,
        // not null.
        char* pasted = SDL_GetClipboardText();
        TextInput::insert(pasted);
        SDL_free(pasted);
    }
}

void Desktop::handleWindow(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_MINIMIZED:
    case SDL_WINDOWEVENT_HIDDEN:
        session.enterBackground();
        break;
    // Some of these also come while the window is already in view, as when it is maximized, so the
    // session can be told of the foreground twice in a row.
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_SHOWN:
        session.enterForeground();
        break;
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The button may be released over another window, and that release might never arrive
        // here, so the touch is ended now.
        input().touchCancelled();
        break;
    default:
        break;
    }
}

} // namespace host
