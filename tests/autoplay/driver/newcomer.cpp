#include "autoplay/driver/newcomer.h"

#include "autoplay/driver/inventory_routines.h"
#include "autoplay/driver/town_routines.h"
#include "data/progress/world_progress.h"
#include "town/common/tutorial_gates.h"
#include "town/home/home_city_scene.h"

namespace velmora {
namespace {

using enum TutorialStep;

constexpr int kMostRunsAtOneStep = 12;
/// Enough for a pack of each potion.
constexpr Reserve kReserve{.diamonds = 240};

/// Whether the tutorial waits for a victory, and so has nothing to point at.
bool awaitsVictory() {
    return tutorialAt(
               {ClearThirdStage, ClearFourthStage, ClearDesertFirstStage, ClearDesertSecondStage, ClearDesert}) ||
           (tutorialAt({PickSecondStage, ReturnToSecondStage, PickThirdStage}) && !tutorialFlag());
}

StageId newestStage() {
    StageId newest;
    for (int area = 1; area <= kAreaCount; ++area) {
        for (int stage = 1; stage <= kStagesPerArea; ++stage) {
            if (world_progress::isOpen({area, stage})) newest = {area, stage};
        }
    }
    return newest;
}

void playOnAlone(Player& player) {
    // The arena and the challenge are the lessons that may be left half-way; each goes on when its window is opened
    // again.
    if (tutorialAt({StartArena, CloseChallengeRules, StartChallenge})) {
        reachTown(player);
        return pressButton(player, tutorialAt(StartArena) ? "SystemMenu/Button_1" : "SystemMenu/Button_0");
    }
    // The town's lessons point at nothing from the world map, or past the stage panel.
    if (!awaitsVictory() && !Player::currentScene<HomeCityScene>()) return reachTown(player);
    player.expect(awaitsVictory(), "nothing shows the way on");
    if (hasPartner()) growHeroes(player, kReserve);
    startStage(player, newestStage());
}

}  // namespace

void finishTutorial(Player& player, const PlayBattle& playBattle) {
    TutorialStep step = tutorialStep();
    for (int runs = 0; followGuide(player, playBattle), !tutorialAt(Finished); playOnAlone(player)) {
        runs = std::exchange(step, tutorialStep()) == tutorialStep() ? runs + 1 : 0;
        player.expect(runs < kMostRunsAtOneStep, "the tutorial does not go on after {} runs", runs);
    }
}

}  // namespace velmora
