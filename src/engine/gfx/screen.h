#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/gfx/bitmap.h"

struct SDL_Renderer;
struct SDL_Window;

namespace velmora {

class BatchPainter;
class Painter;

/// What one frame cost.
struct FrameStats {
    int drawCalls = 0;
    int quads = 0;
};

/// The surface that frames are drawn on: a window, or a picture in memory. A process has at most one at a time.
class Screen {
public:
    enum class Mode { Window, Fullscreen, Offscreen };

    /// Null, with the reason logged, if there is no display or it cannot be drawn on.
    static std::unique_ptr<Screen> open(Mode mode, PixelSize size, const std::string& title = {});
    ~Screen();

    /// On a dense display, more than the size that was asked for.
    PixelSize pixelSize() const;

    /// Draws a frame of `design` points as large as it fits, centred between black bars.
    FrameStats draw(Size design, const std::function<void(Painter&)>& paint);
    void present();
    /// The frame that has been drawn and not yet presented.
    Bitmap capture() const;

    /// The design point that lies at the given fractions of the screen's width and height, from its top left.
    Vec2 pointAt(Vec2 fractions, Size design) const;
    /// In the units of mouse positions.
    Size windowSize() const;

    /// Whether `Image::preload` decodes into this screen: off until a loop runs on it. A host that draws only now and
    /// then keeps it off.
    void setPreloading(bool preloading);

private:
    Screen() = default;
    /// Null, with SDL's error saying why, if the video that has started cannot draw a screen.
    static std::unique_ptr<Screen> openOnVideo(Mode mode, PixelSize size, const std::string& title);
    Transform toPixels(Size design) const;

    std::shared_ptr<SDL_Window> window_;
    std::shared_ptr<SDL_Renderer> renderer_;
    std::unique_ptr<BatchPainter> painter_;
    void (*finishFrame_)() = nullptr;
};

}  // namespace velmora
