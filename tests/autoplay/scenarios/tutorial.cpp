/*
 * Plays the tutorial from an erased save to its end along several roads, which differ in how the
 * player quits, loses or does without a server. Each road hands a Sitting to playToTheEnd, which
 * relaunches until one launch runs through unbroken. What must outlast a launch, such as the steps
 * seen, the quits and the defeats, is kept in the playthrough's notes. The scenario empties the
 * notes before each road and counts the steps in them afterwards.
 */
#include "data/progress/tutorial.h"
#include "autoplay/driver/auditor.h"
#include "autoplay/driver/newcomer.h"
#include "autoplay/scenario.h"
#include "battle/game_scene.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/plot_layer.h"
#include "data/global.h"
#include "hosts/arena/local_arena.h"

namespace velmora {
namespace {

// The local server's clock stands still at this moment, so the date it sees does not depend on
// when the test runs.
constexpr std::int64_t kAWednesday = 1'799'827'200;
constexpr std::size_t kStepCount = indexOf(TutorialStep::Finished);

std::string stepName() {
    return fmt::format("{:02}", indexOf(tutorialStep()));
}

/// How a newcomer goes about one launch.
struct Sitting {
    bool hasServer = true;
    std::function<bool()> quits = [] { return false; };
    std::function<void(Player&)> playBattle = [](Player& player) { Bot(player).playRun(); };
};

/// Starts a new game, and launches it again and again until the tutorial is over.
void playToTheEnd(Playthrough& play, const Sitting& sitting) {
    // Erased once for each game and not for each launch, so a relaunch goes on from the progress
    // already saved.
    play.eraseSave();
    // Set to false first, since quitAtEachStep plays several games on the same notes and an old
    // true would end the next one at once.
    for (play.notes().set("finished", false); !play.notes()["finished"].asBool();) {
        play.session([&](Player& player) {
            std::optional<LocalArena> server;
            if (sitting.hasServer) server.emplace([] { return kAWednesday; }, play.options().seed);
            player.launch();
            const Auditor auditor(player);
            const auto watch = [&, seen = TutorialStep::None]() mutable {
                // The step is noted before the quit is considered, so a step that is quit the
                // moment it begins still counts as seen.
                if (std::exchange(seen, tutorialStep()) != tutorialStep())
                    play.notes().edit("steps").set(stepName(), true);
                return sitting.quits();
            };
            const auto follow = [&] { finishTutorial(player, [&] { sitting.playBattle(player); }); };
            play.notes().set("finished", !player.interrupt(watch, follow));
            play.tally("launches");
        });
    }
}

/// Quits `seconds` after the first arrival at each step, or when the next step comes, if that is sooner. A relaunch
/// resumes after the lessons that cannot be repeated, so it takes a few new games to get to every step.
void quitAtEachStep(Playthrough& play, float seconds) {
    constexpr int kMostGames = 4;
    std::optional<float> due;
    TutorialStep dueStep = TutorialStep::None;
    const auto quits = [&] {
        // One deadline is set for one new step. With 20 seconds, a step first seen at 100 is quit
        // at 120, or earlier if the step changes; with 0 the test below holds in this same call.
        if (!due && !play.notes()["quit"].has(stepName())) {
            play.notes().edit("quit").set(stepName(), true);
            due = Player::seconds() + seconds;
            dueStep = tutorialStep();
        }
        return due && (Player::seconds() >= *due || !tutorialAt(dueStep));
    };
    for (int games = 0; play.notes()["quit"].size() < kStepCount; ++games) {
        if (games == kMostGames) throw PlayFailure("there are steps at which the game was never quit");
        playToTheEnd(play, {.quits = quits});
    }
}

/// Fights up to the boss, stands before it until the hero falls, and declines the revive.
void loseBattle(Player& player) {
    constexpr float kLongestSeconds = 1800;
    Bot bot(player, {.transformation = false});
    // The hero may fall on the way, and then the loop below has nothing to wait for.
    bot.playUntil("the boss", [] { return global().boss || Player::shown<GameFail>(); });
    for (const float end = Player::seconds() + kLongestSeconds; !Player::shown<GameFail>(); player.wait(1)) {
        player.expect(Player::seconds() < end, "a hero who never strikes back does not fall");
        if (Player::shown<PlotLayer>()) player.tap(windowSize().center());
    }
    bot.leaveBattle();
}

/// Loses each of the first two stages twice before winning it, and may quit after each defeat.
void loseFirst(Playthrough& play, bool relaunches) {
    constexpr int kDefeatsPerStage = 2;
    bool hasLost = false;
    const auto playBattle = [&](Player& player) {
        player.awaitScene<GameScene>("the battle");
        const StageId stage = global().stage;
        const std::string defeats = fmt::format("defeats in 1-{}", stage.stage);
        // The count is read from the notes, so it holds over relaunches: with 0 or 1 defeats the
        // stage is lost, with 2 it is played to win.
        if (global().battleType != BattleType::Dungeon || stage.area > 1 || stage.stage > 2 ||
            play.notes()[defeats].asInt() == kDefeatsPerStage) {
            return void(Bot(player).playRun());
        }
        loseBattle(player);
        // The defeat is counted once its window has come, and hasLost is set after that, so the
        // quit it allows cannot come before the count.
        player.await("DefeatWindow");
        play.tally(defeats);
        hasLost = true;
    };
    playToTheEnd(play, {.quits = [&] { return relaunches && hasLost; }, .playBattle = playBattle});
    if (play.notes()["defeats in 1-2"].asInt() != kDefeatsPerStage) throw PlayFailure("stage 1-2 was never lost");
}

struct Road {
    std::string_view name;
    // A plain function pointer, so the entries below must be lambdas that capture nothing.
    void (*play)(Playthrough&);
};

constexpr auto kRoads = std::to_array<Road>({
    {"straight", [](Playthrough& play) { playToTheEnd(play, {}); }},
    {"with no server", [](Playthrough& play) { playToTheEnd(play, {.hasServer = false}); }},
    {"quitting as each step begins", [](Playthrough& play) { quitAtEachStep(play, 0); }},
    {"quitting in the middle of each step", [](Playthrough& play) { quitAtEachStep(play, 20); }},
    {"losing 1-1 and 1-2 first", [](Playthrough& play) { loseFirst(play, false); }},
    {"quitting after those defeats", [](Playthrough& play) { loseFirst(play, true); }},
});

const Scenario kTutorial("tutorial", [](Playthrough& play) {
    std::string summary = "reached the end";
    for (const Road& road : kRoads) {
        if (!play.takesNextPiece()) continue;
        play.notes() = Json::object();
        road.play(play);
        const std::size_t steps = play.notes()["steps"].size();
        if (steps < kStepCount) throw PlayFailure(fmt::format("{}: only {} steps came", road.name, steps));
        summary += fmt::format("; {} ({} steps, {} launches)", road.name, steps, play.notes()["launches"].asInt());
    }
    return summary;
});

}  // namespace
}  // namespace velmora
