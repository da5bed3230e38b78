#pragma once

#include <fmt/core.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "support/test_host.h"

namespace velmora {

/// The game did not do what a script expected. The message says where it stood.
class PlayFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Somebody at the real game, with the real pack. Throws PlayFailure on a stall, a broken expectation or a logged
/// error.
class Player : public TestHost {
public:
    /// Pictures go to `shotFolder`; with none, none are drawn.
    explicit Player(PixelSize screenSize = {1200, 720}, std::string shotFolder = {});

    /// Launches the game on the save that is in the save folder, and stops at the opening.
    void launch();
    bool hasLaunched() const { return launched_; }

    /// Steps until `done`. `what` completes "waiting for ...".
    void until(std::string_view what, const std::function<bool()>& done, float seconds = 10);
    /// Waits until a node with that path is shown and its scene takes input.
    Node& await(std::string_view path, float seconds = 10);
    /// Waits for a scene of that class to take input.
    template <class T>
    T& awaitScene(std::string_view what, float seconds = 15) {
        until(
            what, [] { return currentScene<T>() && !director().isFading(); }, seconds);
        return *currentScene<T>();
    }
    template <class T>
    static T* currentScene() {
        return dynamic_cast<T*>(director().scene());
    }
    /// The shown node of that class that is drawn last, or null.
    template <class T>
    static T* shown() {
        return dynamic_cast<T*>(topmost([](Node& node) { return dynamic_cast<T*>(&node) != nullptr; }));
    }

    /// The shown node that matches and is drawn last, or null.
    static Node* topmost(const std::function<bool(Node&)>& matches);
    static std::string classOf(const Node& node);

    /// Runs `script`, but breaks it off between two steps as soon as `stop` holds. Says whether it did.
    bool interrupt(const std::function<bool()>& stop, const std::function<void()>& script);

    template <class... Args>
    void expect(bool holds, fmt::format_string<Args...> complaint, Args&&... args) {
        if (!holds) fail(fmt::format(complaint, std::forward<Args>(args)...));
    }
    [[noreturn]] void fail(std::string_view reason);
    /// Done before every step; a script calls it once more at its end.
    void expectNoErrors();

    /// Saves NAME.png, if pictures are wanted.
    void shot(std::string_view name);
    bool takesShots() const { return !shotFolder_.empty(); }
    /// Game time since the launch.
    static float seconds();

private:
    std::string shotFolder_;
    const std::function<bool()>* stop_ = nullptr;
    bool launched_ = false;
};

}  // namespace velmora
