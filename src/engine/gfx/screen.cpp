#include "engine/gfx/screen.h"

#include <SDL_egl.h>
#include <X11/Xlib.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/gfx/batch_painter.h"
#include "engine/gfx/page.h"

namespace velmora {
namespace {

// The library that SDL loads for EGL.
constexpr auto kEglLibrary = "libEGL.so.1";

const char* variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

/// On X11 a window waits for the OpenGL driver, which loads when a display is first initialised for EGL and takes
/// longer than anything else before the first frame. A connection of its own initialises it on another thread while
/// SDL starts its video, and stays until the window is open, so that the driver stays loaded for SDL's.
class DriverWarmUp {
public:
    DriverWarmUp() {
        if (!*variable("DISPLAY") || !XInitThreads()) return;
        thread_ = std::thread([this] {
            library_ = SDL_LoadObject(kEglLibrary);
            if (!library_) return;
            const auto displayOf = function<PFNEGLGETPLATFORMDISPLAYPROC>("eglGetPlatformDisplay");
            const auto initialize = function<PFNEGLINITIALIZEPROC>("eglInitialize");
            terminate_ = function<PFNEGLTERMINATEPROC>("eglTerminate");
            if (!displayOf || !initialize || !terminate_ || !(display_ = XOpenDisplay(nullptr))) return;
            egl_ = displayOf(EGL_PLATFORM_X11_KHR, display_, nullptr);
            if (egl_ != EGL_NO_DISPLAY && !initialize(egl_, nullptr, nullptr)) egl_ = EGL_NO_DISPLAY;
        });
    }

    DriverWarmUp(const DriverWarmUp&) = delete;

    /// Waits until the driver is loaded and initialised. SDL waits for the load in any case, and two displays that
    /// initialise the driver at once can make it lose the program's path, which LeakSanitizer then reports.
    void finish() {
        if (thread_.joinable()) thread_.join();
    }

    ~DriverWarmUp() {
        finish();
        if (egl_ != EGL_NO_DISPLAY) terminate_(egl_);
        if (display_) XCloseDisplay(display_);
        if (library_) SDL_UnloadObject(library_);
    }

private:
    template <class Function>
    Function function(const char* name) const {
        return reinterpret_cast<Function>(SDL_LoadFunction(library_, name));
    }

    std::thread thread_;
    void* library_ = nullptr;
    Display* display_ = nullptr;
    EGLDisplay egl_ = EGL_NO_DISPLAY;
    PFNEGLTERMINATEPROC terminate_ = nullptr;
};

/// SDL's drivers for the displays that the environment names and where they can be found, in SDL's own order. A
/// Wayland display named by itself lies in XDG_RUNTIME_DIR.
std::string namedDrivers() {
    const std::string_view wayland = variable("WAYLAND_DISPLAY");
    const bool isWaylandFound = wayland.starts_with('/') || (!wayland.empty() && *variable("XDG_RUNTIME_DIR"));
    if (!*variable("DISPLAY")) return isWaylandFound ? "wayland" : "";
    return isWaylandFound ? "x11,wayland" : "x11";
}

bool startVideo(Screen::Mode mode) {
    if (mode == Screen::Mode::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    // Left to itself SDL tries every driver: it would fall back on one that shows nothing, and on its way libwayland
    // prints its own complaint where there is no Wayland. Unless one is asked for, it tries only the named displays.
    const char* askedFor = SDL_GetHint(SDL_HINT_VIDEODRIVER);
    if (!askedFor || !*askedFor) SDL_SetHint(SDL_HINT_VIDEODRIVER, namedDrivers().c_str());
    if (*SDL_GetHint(SDL_HINT_VIDEODRIVER) && SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    logError(
        "There is no display to open a window on (tried DISPLAY=\"{}\" and WAYLAND_DISPLAY=\"{}\" with "
        "XDG_RUNTIME_DIR=\"{}\"). Start the game from a graphical desktop.",
        variable("DISPLAY"), variable("WAYLAND_DISPLAY"), variable("XDG_RUNTIME_DIR"));
    return false;
}

Uint32 windowFlags(Screen::Mode mode) {
    if (mode == Screen::Mode::Offscreen) return SDL_WINDOW_OPENGL;
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    return mode == Screen::Mode::Fullscreen ? flags | SDL_WINDOW_FULLSCREEN_DESKTOP : flags;
}

bool isX11WithEgl() {
    return std::string_view(SDL_GetCurrentVideoDriver()) == "x11" &&
           SDL_GetHintBoolean(SDL_HINT_VIDEO_X11_FORCE_EGL, SDL_FALSE);
}

}  // namespace

std::unique_ptr<Screen> Screen::open(Mode mode, PixelSize size, const std::string& title) {
    // Only a host that watches for SDL's quit event may let SDL take over the signals.
    if (mode == Mode::Offscreen) SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    std::optional<DriverWarmUp> warmUp;
    if (mode != Mode::Offscreen) {
        warmUp.emplace();
        // On X11 EGL opens a window sooner than GLX. A player who names one in SDL_VIDEO_X11_FORCE_EGL gets it.
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    }
    if (!startVideo(mode)) return nullptr;
    if (SDL_DisplayMode desktop; mode == Mode::Fullscreen && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
        size = {desktop.w, desktop.h};
    }
    if (warmUp) warmUp->finish();
    std::unique_ptr<Screen> screen = openOnVideo(mode, size, title);
    if (!screen && isX11WithEgl()) {
        logInfo("EGL cannot draw on this display ({}), so the game tries GLX", SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "0");
        if (!startVideo(mode)) return nullptr;
        screen = openOnVideo(mode, size, title);
    }
    if (!screen) {
        logError("Cannot draw on a screen of {}x{} ({}). Check that OpenGL is installed.", size.width, size.height,
                 SDL_GetError());
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    return screen;
}

std::unique_ptr<Screen> Screen::openOnVideo(Mode mode, PixelSize size, const std::string& title) {
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                                          size.height, windowFlags(mode));
    if (!window) return nullptr;
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, mode == Mode::Offscreen ? 0 : SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) {
        const std::string reason = SDL_GetError();
        SDL_DestroyWindow(window);
        SDL_SetError("%s", reason.c_str());
        return nullptr;
    }
    std::unique_ptr<Screen> screen(new Screen);
    screen->window_.reset(window, SDL_DestroyWindow);
    screen->renderer_.reset(renderer, SDL_DestroyRenderer);
    if (mode == Mode::Offscreen) {
        screen->finishFrame_ = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    }
    screen->painter_ = std::make_unique<BatchPainter>(screen->renderer_);
    return screen;
}

Screen::~Screen() {
    painter_.reset();
    renderer_.reset();
    window_.reset();
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

PixelSize Screen::pixelSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

Size Screen::windowSize() const {
    PixelSize size;
    SDL_GetWindowSize(window_.get(), &size.width, &size.height);
    return size.asSize();
}

FrameStats Screen::draw(Size design, const std::function<void(Painter&)>& paint) {
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, kOpaque);
    SDL_RenderClear(renderer_.get());
    const Transform toScreen = toPixels(design);
    decodePagesFor(toScreen.xAxis.length());
    painter_->beginFrame(design, toScreen);
    paint(*painter_);
    const FrameStats stats = painter_->endFrame();
    // Offscreen, nothing waits for a frame to be shown, and the driver keeps every texture that an unfinished frame
    // uses, deleted or not, for as long as frames pile up.
    if (finishFrame_) {
        SDL_RenderFlush(renderer_.get());
        finishFrame_();
    }
    return stats;
}

void Screen::present() {
    SDL_RenderPresent(renderer_.get());
}

Bitmap Screen::capture() const {
    Bitmap bitmap(pixelSize());
    SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), bitmap.bytesPerRow());
    for (Tint& pixel : bitmap.pixels) pixel.alpha = kOpaque;
    return bitmap;
}

Vec2 Screen::pointAt(Vec2 fractions, Size design) const {
    const PixelSize pixels = pixelSize();
    return toPixels(design).inverse().apply({fractions.x * pixels.width, fractions.y * pixels.height});
}

void Screen::setPreloading(bool preloading) {
    preloadPagesInto(preloading ? renderer_ : nullptr);
}

Transform Screen::toPixels(Size design) const {
    const PixelSize pixels = pixelSize();
    const float across = pixels.width / design.width;
    const float down = pixels.height / design.height;
    const float fitting = std::min(across, down);
    // A design size is cut to whole points. Rather than show a sliver of a bar for that, crop a sliver.
    const bool nearlyFills = pixels.width / fitting < design.width + 1 && pixels.height / fitting < design.height + 1;
    const float scale = nearlyFills ? std::max(across, down) : fitting;
    const Vec2 bottomLeft{(pixels.width - design.width * scale) / 2, (pixels.height + design.height * scale) / 2};
    return {{scale, 0}, {0, -scale}, bottomLeft};
}

}  // namespace velmora
