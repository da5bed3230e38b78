/*
 * Turns the test host into a player that fails loudly. A hook before each step checks for logged
 * errors and for the stop condition of interrupt, so scripts are watched wherever they let the
 * game step. The waiting calls and expect end in fail, which adds the whereabouts and a picture to
 * the message and throws PlayFailure.
 */
#include "autoplay/driver/player.h"

#include <cxxabi.h>
#include <unistd.h>

#include <filesystem>
#include <ranges>

#include "actors/hero/hero.h"
#include "app/game_application.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/services.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// Thrown by the step hook and caught in interrupt. It has no base class, so a script that catches
// std::exception does not swallow it.
struct Interruption {};

std::string whereabouts() {
    if (!director().scene()) return "before the first scene";
    std::string place = fmt::format("in {} at {:.1f} s, tutorial step {}", Player::classOf(*director().scene()),
                                    Player::seconds(), indexOf(tutorialStep()));
    const auto* battle = Player::currentScene<GameScene>();
    if (!battle) return place;

    const Global& g = global();
    const Hero& hero = battle->playLayer().room().hero();
    return fmt::format("{}, {} room {} ({}), phase {}, {} enemies left, hero {} in state {} at ({:.0f}, {:.0f})", place,
                       Analytics::levelName(g.stage), g.run.roomIndex, g.run.roomMap, indexOf(battle->processState()),
                       battle->playLayer().enemies().size(), indexOf(hero.heroId()), indexOf(hero.state()), hero.x(),
                       hero.y());
}

// Children are searched from last to first and before their parent, since what is drawn later lies
// on top. An invisible node rules out its whole subtree.
Node* topmostIn(Node& node, const std::function<bool(Node&)>& matches) {
    if (!node.isVisible()) return nullptr;
    for (const Ref<Node>& child : std::views::reverse(node.children())) {
        if (Node* found = topmostIn(*child, matches)) return found;
    }
    return matches(node) ? &node : nullptr;
}

}  // namespace

Player::Player(PixelSize screenSize, std::string shotFolder)
    : TestHost(screenSize), shotFolder_(std::move(shotFolder)) {
    settings().syncSaves = false;
    // Errors come first, so a step that both logs one and meets the stop condition fails instead
    // of passing as an interruption.
    beforeEachStep([this] {
        expectNoErrors();
        if (stop_ && (*stop_)()) throw Interruption{};
    });
}

void Player::launch() {
    launched_ = TestHost::launch(std::make_unique<GameApplication>());
    expectNoErrors();
}

void Player::until(std::string_view what, const std::function<bool()>& done, float seconds) {
    expect(waitUntil(done, seconds), "stalled for {} s waiting for {}", seconds, what);
}

Node& Player::await(std::string_view path, float seconds) {
    until(
        path, [&] { return !director().isFading() && findShown(path); }, seconds);
    // No step is made since the wait ended, so the node found there is still shown.
    return *findShown(path);
}

bool Player::interrupt(const std::function<bool()>& stop, const std::function<void()>& script) {
    bool interrupted = false;
    // Points at the caller's function, which need only live as long as this call. There is room
    // for one condition at a time.
    stop_ = &stop;
    try {
        script();
    } catch (const Interruption&) {
        interrupted = true;
        // The script may have been broken off with a finger down, which would otherwise stay
        // pressed for whatever runs next.
        director().input().cancelTouches();
    }
    stop_ = nullptr;
    return interrupted;
}

void Player::fail(std::string_view reason) {
    std::string message = fmt::format("{}; {}", reason, whereabouts());
    if (director().scene()) {
        // A failure is pictured even when no shots are wanted, then in the temporary folder. The
        // process id keeps runs side by side from overwriting each other's picture.
        const std::string folder = takesShots() ? shotFolder_ : std::filesystem::temp_directory_path().string();
        const std::string picture = fmt::format("{}/velmora-failure-{}.png", folder, getpid());
        screenshot(picture);
        message += "; see " + picture;
    }
    throw PlayFailure(message);
}

void Player::expectNoErrors() {
    if (loggedErrorCount() == 0) return;
    const auto errors = takeLoggedErrors();
    if (!errors.empty()) fail("logged an error: " + errors.front());
}

void Player::shot(std::string_view name) {
    if (takesShots()) screenshot(fmt::format("{}/{}.png", shotFolder_, name));
}

// Counted in steps, so it does not depend on how fast the machine runs them.
float Player::seconds() {
    return static_cast<float>(director().stepNumber()) * kStepSeconds;
}

std::string Player::classOf(const Node& node) {
    // __cxa_demangle allocates the name with malloc, so it must go back through free.
    const std::unique_ptr<char, decltype(&std::free)> name(
        abi::__cxa_demangle(typeid(node).name(), nullptr, nullptr, nullptr), &std::free);
    const std::string qualified = name.get();
    // Cuts "velmora::GameScene" to "GameScene". Without a colon, rfind gives npos, and adding 1
    // wraps to 0, which keeps the whole name.
    return qualified.substr(qualified.rfind(':') + 1);
}

Node* Player::topmost(const std::function<bool(Node&)>& matches) {
    return director().scene() ? topmostIn(*director().scene(), matches) : nullptr;
}

}  // namespace velmora
