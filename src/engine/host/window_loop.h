#pragma once

#include <cstdint>
#include <future>
#include <string_view>

#include "engine/scene/application.h"

union SDL_Event;

namespace velmora {

class Screen;

/// Lets a host give the keyboard a meaning. Keys are named by their place on a US keyboard: "A", "1", "Left", "Tab".
class KeyControls {
public:
    virtual ~KeyControls() = default;

    virtual void setKey(std::string_view /*name*/, bool /*down*/) {}
    /// Called before each step.
    virtual void update() {}
};

/// Runs an application in a window, in real time: the mouse and the touch screen are fingers, Esc is the Back key and
/// a minimised window is in the background.
class WindowLoop {
public:
    WindowLoop(Screen& screen, Application& application, KeyControls* keys = nullptr)
        : screen_(screen), application_(application), keys_(keys) {}

    /// Launches the application, unless `launchedAhead` says how its launch went, and runs until the window is
    /// closed, the process is told to end or the game quits, opening the sound once the first frame is shown. Returns
    /// false if the launch failed.
    bool run(std::future<bool> launchedAhead = {});

private:
    void runUntilQuit();
    void handle(const SDL_Event& event);
    void handleMouse(const SDL_Event& event);
    void handleFinger(const SDL_Event& event);
    void handleKey(const SDL_Event& event);
    void setInBackground(bool inBackground);

    Screen& screen_;
    Application& application_;
    KeyControls* keys_;
    bool inBackground_ = false;
};

/// Seeds the random source and launches `application` for a screen of `frame` pixels on a thread of its own, so that
/// the game starts while the driver opens the screen. What it preloads is decoded on threads too. The application's
/// sound starts once `WindowLoop::run` has shown the first frame.
std::future<bool> launchAhead(Application& application, Size frame);

}  // namespace velmora
