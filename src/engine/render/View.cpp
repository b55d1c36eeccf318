/*
 * Opens an SDL window or offscreen surface with an OpenGL ES 2 context, converts between window
 * units, drawable pixels and shares of the picture, and reads frames back. `init` settles the
 * frame size, starts SDL's video, creates the window and then the context; a blind view stops
 * after the size, so `window` and `context` stay null and size queries answer from `frameSize`.
 * The viewport is worked out on each call from the current drawable size and `aspect`, and both
 * point conversions rest on it. Replacing or deleting a context raises `glGeneration`.
 */
#include "engine/render/View.h"

#include "engine/render/Gl.h"
#include "engine/render/Image.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#ifdef __SANITIZE_ADDRESS__
/// Keeps the GL driver loaded: once it is unloaded, what its globals point to looks like a leak.
extern "C" int dlclose(void*)
{
    // Zero reports success, so the caller carries on as if the library had gone.
    return 0;
}

/// GCC 12's leak checker can misread the thread-local storage of a library loaded at run time, and crash.
extern "C" const char* __asan_default_options()
{
    return "intercept_tls_get_addr=0";
}

/// SDL unloads D-Bus without shutting it down.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libdbus-1.so";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace engine {

namespace {

/// The screens are laid out for the shapes between these.
constexpr float NARROWEST_ASPECT = 853.0f / 640, WIDEST_ASPECT = 1422.0f / 640;
constexpr int MIN_WINDOW_WIDTH = 320, MIN_WINDOW_HEIGHT = 180;
constexpr int BYTES_PER_PIXEL = 4;

constexpr const char* NO_DISPLAY = "no display: neither DISPLAY nor WAYLAND_DISPLAY leads to one";

// A variable that is set but empty counts as unset.
bool hasEnvironment(const char* name)
{
    const char* value = SDL_getenv(name);
    return value && *value;
}

// Call it only once video has started: before that SDL has no driver name, and a `string_view`
// cannot be made from null.
bool isRealDisplay(std::string_view driver)
{
    return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

// SDL reads these attributes while it creates the window and the context, so they are set before
// both.
void askForGles2()
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
}

Size sizeOf(void query(SDL_Window*, int*, int*), SDL_Window* window)
{
    int width = 0;
    int height = 0;
    query(window, &width, &height);
    // At least 1, which keeps `pixelsPerWindowUnit` from dividing by zero.
    return {static_cast<float>(std::max(width, 1)), static_cast<float>(std::max(height, 1))};
}

} // namespace

View* View::create(const std::string& title)
{
    std::string error;
    return open({title}, error);
}

// A failure can leave video started or a window open; the destructor releases whichever of them
// exist.
bool View::init(const Options& options, std::string& error)
{
    setFrameSize(options.width, options.height);
    if (options.kind == Kind::Blind)
        return true;

    const auto fail = [&error](const char* what) {
        // SDL's message is copied at once, before another SDL call can replace it.
        error = std::string(what) + ": " + SDL_GetError();
        return false;
    };
    offscreen = options.kind == Kind::Offscreen;
    if (offscreen) {
        // Override priority beats an SDL_VIDEODRIVER set in the environment, which a plain hint
        // would yield to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // Leaves SIGINT and SIGTERM to the process instead of letting SDL turn them into quit
        // events.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // A window looks for a display unless the player has named SDL's driver.
    const bool findsDisplay = options.kind == Kind::Window && !hasEnvironment("SDL_VIDEODRIVER");
    // A Wayland client with neither a socket nor a runtime folder cannot connect, and its library would say so on
    // standard error before the game could; so there only X and the console's display are tried.
    if (findsDisplay && !hasEnvironment("WAYLAND_DISPLAY") && !hasEnvironment("WAYLAND_SOCKET") &&
        !hasEnvironment("XDG_RUNTIME_DIR"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
    usesVideo = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Without a display SDL falls back on drawing to nowhere, which a player would take for a hang.
    if (findsDisplay && (!usesVideo || !isRealDisplay(SDL_GetCurrentVideoDriver()))) {
        // Video may have started on a driver that shows nothing; `usesVideo` is then true, and the
        // destructor shuts it down.
        error = NO_DISPLAY;
        return false;
    }
    if (!usesVideo)
        return fail("no display");

    askForGles2();
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    // The desktop's shape replaces the requested one before the window exists, so `aspect` suits
    // the screen: 1920 by 1080 gives 1.78. If the mode cannot be read, an ordinary window opens.
    if (SDL_DisplayMode desktop; options.fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        setFrameSize(desktop.w, desktop.h);
    }
    window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options.width,
                              options.height, flags);
    if (!window)
        return fail("cannot open a window");
    if (options.kind == Kind::Window)
        SDL_SetWindowMinimumSize(window, MIN_WINDOW_WIDTH, MIN_WINDOW_HEIGHT);
    return recreateContext() || fail("OpenGL ES 2 is not available");
}

View::~View()
{
    // The context goes before its window, and the window before the video subsystem that both
    // depend on.
    if (context) {
        SDL_GL_DeleteContext(context);
        ++glGeneration;
    }
    if (window)
        SDL_DestroyWindow(window);
    if (usesVideo)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool View::recreateContext()
{
    if (context)
        SDL_GL_DeleteContext(context);
    // Raised even if the next line fails, since the old context's objects are gone either way.
    ++glGeneration;
    context = SDL_GL_CreateContext(window);
    // The interval belongs to the current context, so it is set again for each new one.
    if (context)
        SDL_GL_SetSwapInterval(1);
    return context != nullptr;
}

void View::setFrameSize(int width, int height)
{
    frameSize = {static_cast<float>(width), static_cast<float>(height)};
    // 1136 by 640 gives 1.775 and stays; a square frame gives 1 and is raised to about 1.33.
    aspect = std::clamp(frameSize.width / frameSize.height, NARROWEST_ASPECT, WIDEST_ASPECT);
    if (window)
        SDL_SetWindowSize(window, width, height);
}

Size View::surfaceSize() const
{
    return window ? sizeOf(SDL_GL_GetDrawableSize, window) : frameSize;
}

float View::pixelsPerWindowUnit() const
{
    // On a high-density screen, a window 800 units wide with 1600 drawable pixels gives 2.
    return window ? surfaceSize().width / sizeOf(SDL_GetWindowSize, window).width : 1;
}

Rect View::getViewport() const
{
    constexpr float NEARLY_ALL = 0.995f; // stretched to fit, rather than leave a sliver of black
    const Size surface = surfaceSize();
    const auto fit = [](float wanted, float room) { return wanted > room * NEARLY_ALL ? room : std::round(wanted); };
    // With an aspect of 1.775, a 1000 by 1000 surface gets the full width and round(563.4) = 563
    // rows, starting at floor(437 / 2) = 218. On 1280 by 720 the wanted width of 1278 is over
    // 99.5% of the room, so the picture fills the surface.
    const Size picture{fit(surface.height * aspect, surface.width), fit(surface.width / aspect, surface.height)};
    return {{std::floor((surface.width - picture.width) / 2), std::floor((surface.height - picture.height) / 2)},
            picture};
}

Vec2 View::windowToPicture(Vec2 point) const
{
    const Rect viewport = getViewport();
    const Vec2 pixel = point * pixelsPerWindowUnit();
    // The y axis is flipped, as windows count down from the top. A point in a black bar gives a
    // share below 0 or above 1.
    return {(pixel.x - viewport.minX()) / viewport.size.width,
            (surfaceSize().height - pixel.y - viewport.minY()) / viewport.size.height};
}

Vec2 View::pictureToWindow(Vec2 share) const
{
    const Rect viewport = getViewport();
    // The steps of `windowToPicture` undone in reverse; a change to one needs the same change in
    // the other.
    return Vec2{viewport.minX() + share.x * viewport.size.width,
                surfaceSize().height - viewport.minY() - share.y * viewport.size.height} /
           pixelsPerWindowUnit();
}

void View::present()
{
    if (context)
        SDL_GL_SwapWindow(window);
}

void View::finishIfOffscreen() const
{
    if (offscreen)
        glFinish();
}

// Call it before `present`, because a swap leaves the back buffer's contents undefined. Without a
// context the image has the surface's size but nothing is read into it.
Image View::readPixels() const
{
    const Size surface = surfaceSize();
    Image image{static_cast<int>(surface.width), static_cast<int>(surface.height)};
    const std::ptrdiff_t rowBytes = std::ptrdiff_t{BYTES_PER_PIXEL} * image.width;
    image.pixels.resize(rowBytes * image.height);
    if (!context)
        return image;
    glReadPixels(0, 0, image.width, image.height, GL_RGBA, GL_UNSIGNED_BYTE, image.pixels.data());
    // GL delivers the bottom row first, so rows trade places from the outside in. With 5 rows, 0
    // swaps with 4 and 1 with 3, while row 2 stays.
    for (int top = 0, bottom = image.height - 1; top < bottom; ++top, --bottom) {
        const auto row = [&](int y) { return image.pixels.begin() + rowBytes * y; };
        std::swap_ranges(row(top), row(top + 1), row(bottom));
    }
    // Blending can leave any alpha in the frame, so bytes 3, 7, 11 and so on are made opaque.
    for (std::size_t alpha = 3; alpha < image.pixels.size(); alpha += BYTES_PER_PIXEL)
        image.pixels[alpha] = 255;
    return image;
}

void View::toggleFullscreen()
{
    // The desktop fullscreen flag includes this bit, so one test recognises both kinds of
    // fullscreen.
    const bool isFullscreen = SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN;
    SDL_SetWindowFullscreen(window, isFullscreen ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
}

void View::setIcon(const Image& icon)
{
    // The surface borrows the icon's pixels. SDL keeps its own copy for the window, so the surface
    // can be freed straight away.
    SDL_Surface* surface =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(icon.pixels.data()), icon.width, icon.height, 32,
                                           icon.width * BYTES_PER_PIXEL, SDL_PIXELFORMAT_RGBA32);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

} // namespace engine
