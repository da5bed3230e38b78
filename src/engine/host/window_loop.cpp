#include "engine/host/window_loop.h"

#include <SDL.h>

#include <random>
#include <thread>
#include <utility>

#include "engine/audio/audio.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/core/workers.h"
#include "engine/gfx/page.h"
#include "engine/gfx/screen.h"
#include "engine/host/step_pacer.h"
#include "engine/net/http.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

// Touch screens number their fingers from 0 up.
constexpr std::int64_t kMouseFinger = -1;

void followTextFocus() {
    const bool wanted = director().input().wantsText();
    if (wanted == static_cast<bool>(SDL_IsTextInputActive())) return;
    wanted ? SDL_StartTextInput() : SDL_StopTextInput();
}

}  // namespace

std::future<bool> launchAhead(Application& application, Size frame) {
    seedRandom(std::random_device()());
    workers::start();
    preloadPagesAhead();
    return workers::run([&application, frame] {
        application.prepare(frame);
        return application.launch(frame);
    });
}

bool WindowLoop::run(std::future<bool> launchedAhead) {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    bool launched = false;
    if (launchedAhead.valid()) {
        launched = launchedAhead.get();
        // The launch preloaded on threads of its own until it ended; from now on the screen takes the preloads.
        screen_.setPreloading(true);
    } else {
        screen_.setPreloading(true);
        seedRandom(std::random_device()());
        launched = application_.launch(screen_.pixelSize().asSize());
    }
    if (launched) runUntilQuit();
    http::shutDown();
    director().shutDown();
    audio::close();
    return launched;
}

void WindowLoop::runUntilQuit() {
    using Clock = std::chrono::steady_clock;
    StepPacer pacer;
    // A step is owed at once, so that the first frame is not held back by one.
    Clock::time_point then = Clock::now() - std::chrono::nanoseconds(std::chrono::seconds(1)) / kStepsPerSecond;
    bool soundIsOpen = false;
    while (!director().quitRequested()) {
        followTextFocus();
        for (SDL_Event event; SDL_PollEvent(&event);) handle(event);

        const Clock::time_point now = Clock::now();
        const int steps = pacer.stepsAfter(now - std::exchange(then, now));
        if (steps == 0 || inBackground_) {
            // Waiting for the display cannot be relied on to hold the pace.
            std::this_thread::sleep_for(pacer.untilNextStep());
            continue;
        }
        for (int i = 0; i < steps; ++i) {
            if (keys_) keys_->update();
            director().step();
        }
        screen_.draw(windowSize(), [](Painter& painter) { director().draw(painter); });
        screen_.present();
        // Nothing of the sound is on the first frame's way: its library loads on a worker once that frame is shown,
        // and the device opens after the first frame that finds it loaded, with the music that the launch asked for.
        if (!soundIsOpen && audio::isReadyToOpen()) {
            audio::open();
            soundIsOpen = true;
        }
    }
}

void WindowLoop::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT: return director().requestQuit();
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION: return handleMouse(event);
        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: return handleFinger(event);
        case SDL_KEYDOWN:
        case SDL_KEYUP: return handleKey(event);
        case SDL_TEXTINPUT: return director().input().typed(event.text.text);
        case SDL_WINDOWEVENT:
            return setInBackground(SDL_GetWindowFlags(SDL_GetWindowFromID(event.window.windowID)) &
                                   (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
        default: return;
    }
}

void WindowLoop::handleMouse(const SDL_Event& event) {
    const auto report = [this](TouchPhase phase, int x, int y) {
        const Size window = screen_.windowSize();
        const Vec2 fractions{(x + 0.5f) / window.width, (y + 0.5f) / window.height};
        director().input().touch(phase, kMouseFinger, screen_.pointAt(fractions, windowSize()));
    };
    if (event.type == SDL_MOUSEMOTION) {
        if (event.motion.state & SDL_BUTTON_LMASK) report(TouchPhase::Moved, event.motion.x, event.motion.y);
    } else if (event.button.button == SDL_BUTTON_LEFT) {
        report(event.type == SDL_MOUSEBUTTONDOWN ? TouchPhase::Began : TouchPhase::Ended, event.button.x,
               event.button.y);
    }
}

void WindowLoop::handleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // A touch pad reports fingers too, but it has already moved the mouse.
    if (SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
    const TouchPhase phase = event.type == SDL_FINGERDOWN ? TouchPhase::Began
                             : event.type == SDL_FINGERUP ? TouchPhase::Ended
                                                          : TouchPhase::Moved;
    director().input().touch(phase, finger.fingerId, screen_.pointAt({finger.x, finger.y}, windowSize()));
}

void WindowLoop::handleKey(const SDL_Event& event) {
    Input& input = director().input();
    const bool down = event.type == SDL_KEYDOWN;
    const SDL_Keycode key = event.key.keysym.sym;
    if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
        if (!down) input.keyReleased(Key::Back);
    } else if (down && input.wantsText()) {
        // Editing acts on the press, so that a held key repeats.
        if (key == SDLK_BACKSPACE) input.keyReleased(Key::Backspace);
        if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.keyReleased(Key::Enter);
    } else if (keys_ && !event.key.repeat) {
        keys_->setKey(SDL_GetScancodeName(event.key.keysym.scancode), down);
    }
}

void WindowLoop::setInBackground(bool inBackground) {
    if (std::exchange(inBackground_, inBackground) == inBackground) return;
    if (!inBackground) return application_.enterForeground();
    director().input().cancelTouches();
    application_.enterBackground();
}

}  // namespace velmora
