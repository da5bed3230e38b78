/*
 * Reads from the screen what the game is asking for, and answers with touches. followCue() takes
 * the first case that fits, from windows in the way through battles and screens that await a tap
 * to the pointer and two fixed detours, and reports false when none does. followGuide() repeats
 * it, closes windows that linger, and stops after a quiet spell. Both take for a window just what
 * wayOutOf() knows.
 */
#include "autoplay/driver/guide.h"

#include <algorithm>

#include "autoplay/driver/town_routines.h"
#include "battle/game_scene.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/game_win_layer.h"
#include "battle/screens/tap_window.h"
#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/ui/scroll_view.h"
#include "town/common/tutorial_gates.h"
#include "town/entry/loading.h"
#include "town/entry/world_map_challenge_scene.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

constexpr float kGlanceSeconds = 0.5f;
constexpr float kQuietSeconds = 4;
constexpr int kMostCuesAtOneStep = 100;

/// A window, and the buttons that lead out of it: the first that is shown.
struct WayOut {
    std::string_view window;
    std::array<std::string_view, 2> buttons;
};

constexpr auto kWaysOut = std::to_array<WayOut>({
    {"Arena", {"BackBar/Button_0"}},  {"Bag", {"Button_5"}},          {"DefeatWindow", {"Button_6"}},
    {"DifficultyMenu", {"Button_0"}}, {"EquipList", {"Button_0"}},    {"ExitDialog", {"cancel"}},
    {"Fragments", {"Button_4"}},      {"GoldExchange", {"Button_0"}}, {"Help", {"close"}},
    {"HeroMenu", {"Button_1"}},       {"HeroPanel", {"Button_0"}},    {"ItemShelf", {"Button_2"}},
    {"Lottery", {"Button_0"}},        {"LotteryOne", {"Button_1"}},   {"LotteryTen", {"Button_3", "Button_0"}},
    {"MessageBox", {"button_0"}},     {"Missions", {"button_0"}},     {"ModeEntry", {"button_0", "BackBar/Button_0"}},
    {"NameDialog", {"close"}},        {"Notices", {"close"}},         {"Pause", {"Button_2"}},
    {"Purchase", {"Button_16"}},      {"RecipeTree", {"Button_0"}},   {"Sell", {"Button_0"}},
    {"Strengthen", {"Button_0"}},     {"WeaknessAlert", {"exit"}},
});

const WayOut* wayOutOf(Node& node) {
    // Without its Button_1 this menu offers no way out, so it is not taken for a window: it
    // neither covers the pointer nor gets closed.
    if (node.name() == "HeroMenu" && !node.get("Button_1").isVisible()) return nullptr;
    const auto found = std::ranges::find(kWaysOut, node.name(), &WayOut::window);
    return found == kWaysOut.end() ? nullptr : &*found;
}

// Expects a window that wayOutOf() knows, such as frontWindow() returns. When none of its buttons
// is shown, nothing is tapped.
void closeWindow(Player& player, Node& window) {
    // Two fingers can open two windows of a kind: the buttons of the one beneath do nothing.
    for (const std::string_view button : wayOutOf(window)->buttons) {
        if (const Node* shown = Player::findShownWithin(window, button)) return player.tap(*shown);
    }
}

bool isWithin(const Node& node, const Node& ancestor) {
    for (const Node* each = &node; each; each = each->parent()) {
        if (each == &ancestor) return true;
    }
    return false;
}

/// Null also while a window covers the hand, or while a box that the hand is not part of lies over what it points at.
const Node* pointedAt() {
    // The search stops at a pointer or a window, whichever is on top. If it is a window, the cast
    // gives null and the hand counts as covered.
    const auto* pointer = dynamic_cast<TutorialPointer*>(
        Player::topmost([](Node& node) { return dynamic_cast<TutorialPointer*>(&node) || wayOutOf(node); }));
    const Node* target = pointer ? pointer->target() : nullptr;
    if (!target) return nullptr;
    const Node* above = Player::topmost([target](Node& node) { return &node == target || wayOutOf(node); });
    return above && (isWithin(*target, *above) || isWithin(*pointer, *above)) ? target : nullptr;
}

void followPointer(Player& player) {
    constexpr Vec2 kPageSwipe{-200, 0};
    player.wait(kGlanceSeconds);
    // Looked up after the wait and not before it, since the hand may have moved on or gone in the
    // meantime.
    const Node* target = pointedAt();
    if (!target) return;
    const Vec2 spot = Player::middleOf(*target);
    if (!Rect::of(windowSize()).contains(spot)) return;
    player.shot(fmt::format("step_{:02}_{}", indexOf(tutorialStep()), target->name()));
    dynamic_cast<const PageView*>(target) ? player.drag(spot, spot + kPageSwipe) : player.tap(spot);
}

bool awaitsAnyTap(const Player& player) {
    return Player::shown<TapWindow>() || player.findShown("NewHero") ||
           (global().townScene && global().townScene->awaitsFirstTap());
}

}  // namespace

Node* frontWindow() {
    return Player::topmost(wayOutOf);
}

bool followCue(Player& player, const PlayBattle& playBattle) {
    player.until("the next scene", [] { return !director().isFading(); });
    const bool inBattle = Player::currentScene<GameScene>() || Player::currentScene<Loading>();
    Node* window = frontWindow();
    const auto isInFront = [window](std::string_view name) { return window && window->name() == name; };
    // The last screens of a battle lie over whatever the battle had open.
    const bool decided = Player::shown<GameWinLayer>() || Player::shown<GameFail>();
    // The order of the cases matters. These two dialogs are closed wherever they come up, other
    // windows only in a battle that is still undecided. Once it is decided, whoever plays the
    // battle deals with its last screens.
    if (isInFront("ExitDialog") || isInFront("DefeatWindow") || (window && inBattle && !decided)) {
        closeWindow(player, *window);
    } else if (inBattle) {
        playBattle ? playBattle() : void(Bot(player).playRun());
    } else if (awaitsAnyTap(player)) {
        player.tap(windowSize().center());
    } else if (pointedAt()) {
        followPointer(player);
    } else if (!window && tutorialFlag() && player.findShown("SystemMenu/Button_3")) {
        // The lesson goes on at a flag of the world map, and the town leaves the player to find the way there.
        pressButton(player, "SystemMenu/Button_3");
    } else if (Player::currentScene<WorldMapChallengeScene>() && isInFront("ItemShelf")) {
        // Here the shelf is answered with its Button_1; left to followGuide(), it would be closed
        // through Button_2.
        player.tap("ItemShelf/Button_1");
    } else {
        return false;
    }
    player.wait(kGlanceSeconds);
    return true;
}

void followGuide(Player& player, const PlayBattle& playBattle) {
    TutorialStep step = tutorialStep();
    int cues = 0;
    for (float lastCue = Player::seconds(); Player::seconds() < lastCue + kQuietSeconds; player.wait(kGlanceSeconds)) {
        if (!followCue(player, playBattle)) {
            Node* window = frontWindow();
            // A window is left alone for the first 2 of the 4 quiet seconds, so that a late cue
            // can still make use of it. Closing it counts as a cue and starts the 4 seconds anew.
            if (!window || Player::seconds() < lastCue + kQuietSeconds / 2) continue;
            closeWindow(player, *window);
        }
        lastCue = Player::seconds();
        // Counts the cues in a row that leave the tutorial step as it was. A new step sets the
        // count back to 0, and the hundredth cue without one fails the run.
        cues = std::exchange(step, tutorialStep()) == tutorialStep() ? cues + 1 : 0;
        player.expect(cues < kMostCuesAtOneStep, "stalled: following the tutorial leads nowhere");
    }
}

}  // namespace velmora
