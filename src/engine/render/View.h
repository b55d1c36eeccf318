#pragma once

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"

#include <string>

struct SDL_Window;

namespace engine {

struct Image;

/// The surface that frames are drawn on, with its GL context. Its shape is fixed when it opens; in a window of another
/// shape the picture is centred between black bars.
class View : public Ref {
public:
    enum class Kind {
        Window,
        Offscreen, ///< GL without a display
        Blind,     ///< no GL: nothing is drawn
    };

    struct Options {
        std::string title;
        int width = 1136, height = 640;
        Kind kind = Kind::Window;
        bool fullscreen = false;
    };

    /// Null when it cannot be opened, with the reason in `error`.
    static View* open(const Options& options, std::string& error) { return make<View>(options, error); }
    /// A window of the default size, or null.
    static View* create(const std::string& title);
    bool init(const Options& options, std::string& error);

    void setFrameSize(int width, int height);
    /// Width over height of the picture.
    float getAspect() const { return aspect; }
    bool canDraw() const { return context != nullptr; }

    /// Where the picture lies on the surface, in pixels from its bottom left.
    Rect getViewport() const;
    /// Between window coordinates (from the top left) and shares of the picture (from its bottom left).
    Vec2 windowToPicture(Vec2 point) const;
    Vec2 pictureToWindow(Vec2 share) const;

    void present();
    /// Off screen, where no swap ends a frame, waits until GL has drawn all that it was given.
    void finishIfOffscreen() const;
    /// What was drawn since the last `present`.
    Image readPixels() const;
    void toggleFullscreen();
    void setIcon(const Image& icon);
    /// Replaces the GL context, losing all that it held. False if no new one can be had.
    bool recreateContext();

protected:
    ~View() override;

private:
    Size surfaceSize() const;
    float pixelsPerWindowUnit() const;

    SDL_Window* window = nullptr;
    void* context = nullptr;
    Size frameSize;
    float aspect = 1;
    bool usesVideo = false, offscreen = false;
};

} // namespace engine
