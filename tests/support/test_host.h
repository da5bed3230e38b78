#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/gfx/screen.h"
#include "engine/scene/application.h"
#include "engine/scene/director.h"

namespace velmora {

/// Runs the engine on a virtual clock, as fast as it can, and acts on it as a player would: every touch goes through
/// real hit testing. Nothing is drawn until a frame is asked for. What cannot be done is logged as an error.
class TestHost {
public:
    /// The default screen has a design size of 800×480.
    explicit TestHost(PixelSize screenSize = {1200, 720}) : screenSize_(screenSize) {}
    ~TestHost();

    /// Launches the application and waits for its first scene. The host keeps it to the end.
    bool launch(std::unique_ptr<Application> application);
    /// Runs a scene, or a new one that holds `node`, and waits until it takes input.
    template <class T>
    T& show(const Ref<T>& node) {
        showNode(node);
        return *node;
    }

    // Time. Requests in flight end before the next step, so that replies arrive at the same step in every run.

    void step(int count = 1);
    void wait(float seconds);
    /// Steps until `done`; false if it is still not so after that much game time.
    [[nodiscard]] bool waitUntil(const std::function<bool()>& done, float seconds = 10);
    /// Calls `observer` before every step from now on.
    void beforeEachStep(std::function<void()> observer) { observers_.push_back(std::move(observer)); }
    /// Calls `observer` after the engine's part of every step from now on, before the step is drawn.
    void afterEachStep(std::function<void()> observer) { followers_.push_back(std::move(observer)); }

    /// The shown node of that name that is drawn last, or null. "Window/Button_0" looks inside a named ancestor.
    Node* findShown(std::string_view path) const;
    /// The same, below `root` alone.
    static Node* findShownWithin(Node& root, std::string_view path);
    /// Where a finger goes to touch the node: the middle of as much of it as is in the window.
    static Vec2 middleOf(const Node& node);

    // Fingers. These three only queue their event for the next step, so that several can happen at once.

    void press(Vec2 point, int finger = 0);
    void move(Vec2 point, int finger = 0);
    void release(int finger = 0);

    // Whole gestures, each ending with the step that delivers its release.

    void tap(Vec2 point, int finger = 0) { hold(point, 0, finger); }
    void tap(const Node& node, int finger = 0) { tap(middleOf(node), finger); }
    void tap(std::string_view path, int finger = 0) { hold(path, 0, finger); }
    void hold(Vec2 point, float seconds, int finger = 0);
    void hold(std::string_view path, float seconds, int finger = 0);
    void drag(Vec2 from, Vec2 to, float seconds = 0.2f, int finger = 0);

    void pressKey(Key key);
    void type(std::string text);
    void enterBackground();
    void enterForeground();

    /// Draws the current state. Pictures are decoded as they are needed, and not ahead, unless `drawEveryStep` is on.
    FrameStats draw();
    Bitmap capture();
    /// Writes a PNG file, and the folders that lead to it.
    void screenshot(const std::string& path);
    /// Draws and preloads as a real window does.
    void drawEveryStep(bool on = true);
    FrameStats lastFrame() const { return lastFrame_; }

private:
    void showNode(const Ref<Node>& node);
    void waitForScene();
    Screen& screen();

    PixelSize screenSize_;
    std::unique_ptr<Screen> screen_;
    std::unique_ptr<Application> application_;
    std::vector<std::function<void()>> observers_;
    std::vector<std::function<void()>> followers_;
    std::map<int, Vec2> fingers_;
    bool drawsEveryStep_ = false;
    FrameStats lastFrame_;
};

}  // namespace velmora
