/*
 * Drives the engine step by step for a test. Waits, gestures and scene changes all come down to
 * step, which runs the registered callbacks around the director's own step. Nodes are looked up by
 * path and turned into a point in the window, where touches are then sent to the director's input.
 * The screen is opened on first use, so a test that draws nothing needs none.
 */
#include "support/test_host.h"

#include <cmath>
#include <filesystem>
#include <stdexcept>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/net/http.h"

namespace velmora {
namespace {

int stepsIn(float seconds) {
    return static_cast<int>(std::lround(seconds * kStepsPerSecond));
}

// Searches children from last to first, and before the node itself, so what is drawn on top wins.
// With "Window/Button_0", a visible Window uses up its part of the path and its subtree is
// searched for "Button_0" at any depth; other nodes pass the whole path down. A hidden node hides
// its whole subtree.
Node* findTopmost(Node& node, std::string_view path) {
    if (!node.isVisible()) return nullptr;
    const size_t slash = path.find('/');
    const bool matches = node.name() == path.substr(0, slash);
    if (matches && slash != path.npos) path.remove_prefix(slash + 1);
    for (auto child = node.children().rbegin(); child != node.children().rend(); ++child) {
        if (Node* found = findTopmost(**child, path)) return found;
    }
    return matches && slash == path.npos ? &node : nullptr;
}

}  // namespace

TestHost::~TestHost() {
    http::shutDown();
    director().shutDown();
    application_.reset();
    releaseDeadObjects();
}

bool TestHost::launch(std::unique_ptr<Application> application) {
    application_ = std::move(application);
    if (!application_->launch(screenSize_.asSize())) return false;
    waitForScene();
    return true;
}

void TestHost::showNode(const Ref<Node>& node) {
    Ref<Scene> scene = dynamic_cast<Scene*>(node.get());
    if (!scene) {
        scene = make<Scene>();
        scene->add(node);
    }
    director().replaceScene(scene);
    waitForScene();
}

void TestHost::waitForScene() {
    if (!waitUntil([] { return !director().isFading(); })) logError("The scene never arrived");
}

void TestHost::step(int count) {
    for (int i = 0; i < count; ++i) {
        for (const auto& observer : observers_) observer();
        http::finishTransfers();
        director().step();
        for (const auto& follower : followers_) follower();
        if (drawsEveryStep_) {
            draw();
            screen().present();
        }
    }
}

void TestHost::wait(float seconds) {
    step(stepsIn(seconds));
}

bool TestHost::waitUntil(const std::function<bool()>& done, float seconds) {
    // `done` is asked before the first step and again after the last, so 0 seconds still checks it
    // once.
    for (int left = stepsIn(seconds); !done(); --left) {
        if (left <= 0) return false;
        step();
    }
    return true;
}

Node* TestHost::findShown(std::string_view path) const {
    return director().scene() ? findTopmost(*director().scene(), path) : nullptr;
}

Node* TestHost::findShownWithin(Node& root, std::string_view path) {
    return findTopmost(root, path);
}

Vec2 TestHost::middleOf(const Node& node) {
    // A node that spans 100 to 300 in a window 200 wide is touched at 150. One wholly outside
    // keeps its own center, which press then logs as out of reach.
    const Rect inWindow = node.worldBox().intersection(Rect::of(windowSize()));
    return inWindow.empty() ? node.worldBox().center() : inWindow.center();
}

void TestHost::press(Vec2 point, int finger) {
    if (!Rect::of(windowSize()).contains(point)) logError("No finger can reach ({}, {})", point.x, point.y);
    // The point is remembered because release takes none and lifts the finger where it last was.
    director().input().touch(TouchPhase::Began, finger, fingers_[finger] = point);
}

void TestHost::move(Vec2 point, int finger) {
    director().input().touch(TouchPhase::Moved, finger, fingers_[finger] = point);
}

void TestHost::release(int finger) {
    director().input().touch(TouchPhase::Ended, finger, fingers_[finger]);
}

void TestHost::hold(Vec2 point, float seconds, int finger) {
    press(point, finger);
    // At least one step, so that even a tap's press is delivered before its release is queued.
    step(std::max(1, stepsIn(seconds)));
    release(finger);
    step();
}

void TestHost::hold(std::string_view path, float seconds, int finger) {
    const Node* node = findShown(path);
    if (!node) return logError("There is no \"{}\" to touch", path);
    hold(middleOf(*node), seconds, finger);
}

void TestHost::drag(Vec2 from, Vec2 to, float seconds, int finger) {
    press(from, finger);
    step();
    const int moves = std::max(1, stepsIn(seconds));
    for (int i = 1; i <= moves; ++i) {
        // From 0 to 100 in four moves goes through 25, 50, 75 and 100, so the finger arrives at
        // `to` before it is lifted.
        move(from + (to - from) * i / moves, finger);
        step();
    }
    release(finger);
    step();
}

void TestHost::pressKey(Key key) {
    director().input().keyReleased(key);
    step();
}

void TestHost::type(std::string text) {
    director().input().typed(std::move(text));
    step();
}

void TestHost::enterBackground() {
    director().input().cancelTouches();
    if (application_) application_->enterBackground();
}

void TestHost::enterForeground() {
    if (application_) application_->enterForeground();
}

FrameStats TestHost::draw() {
    return lastFrame_ = screen().draw(windowSize(), [](Painter& painter) { director().draw(painter); });
}

Bitmap TestHost::capture() {
    draw();
    return screen().capture();
}

void TestHost::screenshot(const std::string& path) {
    // Made absolute because a bare file name has no parent folder to create.
    std::filesystem::create_directories(std::filesystem::absolute(path).parent_path());
    capture().savePng(path);
}

void TestHost::drawEveryStep(bool on) {
    drawsEveryStep_ = on;
    screen().setPreloading(on);
}

Screen& TestHost::screen() {
    if (!screen_) {
        screen_ = Screen::open(Screen::Mode::Offscreen, screenSize_);
        if (!screen_) throw std::runtime_error("cannot draw");
    }
    return *screen_;
}

}  // namespace velmora
