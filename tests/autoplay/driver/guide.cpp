#include "autoplay/driver/guide.h"

#include "autoplay/driver/town_routines.h"
#include "battle/game_scene.h"
#include "battle/screens/plot_layer.h"
#include "data/progress/tutorial.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/ui/scroll_view.h"
#include "town/entry/loading.h"
#include "town/entry/world_map_challenge_scene.h"

namespace velmora {
namespace {

constexpr float kGlanceSeconds = 0.5f;
constexpr float kQuietSeconds = 4;
constexpr int kMostCuesAtOneStep = 40;

void followPointer(Player& player, const Node& target) {
    constexpr Vec2 kPageSwipe{-200, 0};
    const Vec2 spot = Player::middleOf(target);
    if (!Rect::of(windowSize()).contains(spot)) return;
    dynamic_cast<const PageView*>(&target) ? player.drag(spot, spot + kPageSwipe) : player.tap(spot);
}

/// The tutorial leads into these windows, and leaves it to the player to close them.
std::optional<std::string_view> wayOut(const Player& player) {
    for (const std::string_view path :
         {"Strengthen/Button_0", "Missions/button_0", "HeroPanel/Button_0", "Arena/BackBar/Button_0"}) {
        if (player.findShown(path)) return path;
    }
    return std::nullopt;
}

}  // namespace

bool followCue(Player& player, const PlayBattle& playBattle) {
    player.until("the next scene", [] { return !director().isFading(); });
    const auto* pointer = Player::shown<TutorialPointer>();
    if (Player::currentScene<GameScene>() || Player::currentScene<Loading>()) {
        playBattle ? playBattle() : void(Bot(player).playRun());
    } else if (Player::shown<PlotLayer>() || player.findShown("NewHero")) {
        player.tap(windowSize().center());
    } else if (pointer && pointer->target()) {
        followPointer(player, *pointer->target());
    } else if (Player::currentScene<WorldMapChallengeScene>()) {
        startBattle(player);
    } else if (player.findShown("DefeatWindow")) {
        reachTown(player);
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
            const auto close = wayOut(player);
            if (!close || Player::seconds() < lastCue + kQuietSeconds / 2) continue;
            pressButton(player, *close);
        }
        lastCue = Player::seconds();
        cues = std::exchange(step, tutorialStep()) == tutorialStep() ? cues + 1 : 0;
        player.expect(cues < kMostCuesAtOneStep, "stalled: following the tutorial leads nowhere");
    }
}

}  // namespace velmora
