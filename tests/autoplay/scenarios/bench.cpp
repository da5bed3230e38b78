/*
 * Measures time, memory and drawing in four separate pieces: the first frame, a survival fight, a
 * boss fight and a long series of rooms. Each piece runs in its own session with a new save, and
 * returns its text through the playthrough's notes. The two fights share measureFight, where a
 * Meter hooks into the player's steps while a Bot plays. The other two take their times and memory
 * figures directly.
 */
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <fstream>
#include <iterator>
#include <numeric>

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "autoplay/driver/boss_rooms.h"
#include "autoplay/driver/bot.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/room/survival_waves.h"
#include "data/global.h"
#include "engine/gfx/page.h"
#include "town/entry/loading.h"

// Measures the heaviest fights and a long session, and prints what it finds. It fails only when the game does.

namespace velmora {
namespace {

using Clock = std::chrono::steady_clock;

// In seconds of game time, which pass faster or slower than real ones, depending on how fast the
// steps are computed.
constexpr float kSurvivalSeconds = 150;
constexpr float kLongestDragonSeconds = 240;
constexpr int kDragon = 12;
constexpr int kFewRooms = 20;
constexpr int kManyRooms = 200;
/// Rooms 20 and 200 are then the same map, so that what they leave behind can be compared.
constexpr int kRoomCycle = 30;
constexpr int kCrowd = 10;

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Counts the processor time of all threads of the process, so it can exceed the time that has
// passed on the wall clock.
double cpuMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return now.tv_sec * 1e3 + now.tv_nsec / 1e6;
}

double residentMebibytes() {
    long pages = 0;
    // The first figure in statm is the total size and the second the resident part. Both are read
    // into the same variable, so the second remains.
    std::ifstream("/proc/self/statm") >> pages >> pages;
    // With pages of 4096 bytes, 25,600 pages make 100 MiB.
    return static_cast<double>(pages) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1 << 20);
}

/// The most that the process has held at once, as the system counts it.
double peakMebibytes() {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
        // The line gives kibibytes after some padding, so reading starts at the first digit:
        // 204800 kB becomes 200 MiB.
        if (line.starts_with("VmHWM:")) return std::stod(line.substr(line.find_first_of("0123456789"))) / 1024;
    }
    // Reached only when the system offers no such line.
    return 0;
}

double pictureMebibytes() {
    return static_cast<double>(pageStats().residentBytes) / (1 << 20);
}

/// Figures, of which it gives the mean, a percentile and the largest.
class Series {
public:
    void add(double value) { values_.push_back(value); }
    bool empty() const { return values_.empty(); }
    std::size_t size() const { return values_.size(); }
    double mean() const { return empty() ? 0 : std::reduce(values_.begin(), values_.end()) / size(); }
    double percentile(double share) const {
        if (empty()) return 0;
        // Sorts a copy, which leaves the recorded figures in their order.
        std::vector<double> sorted = values_;
        std::ranges::sort(sorted);
        // Takes the nearest rank, without interpolation: for a share of 0.99 and 150 samples,
        // 148.5 is rounded up to rank 149, which is sorted[148].
        const auto rank = static_cast<std::size_t>(std::ceil(share * sorted.size()));
        // The clamp keeps a share of 0 at the smallest value, and rounding from going past the
        // largest.
        return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
    }
    double largest() const { return empty() ? 0 : std::ranges::max(values_); }

private:
    std::vector<double> values_;
};

std::string describe(const Series& series, std::string_view unit) {
    return fmt::format("mean {:.3f} {}, 99th percentile {:.3f} {}, largest {:.3f} {} ({} samples)", series.mean(), unit,
                       series.percentile(0.99), unit, series.largest(), unit, series.size());
}

int clonesOnTheMap() {
    int clones = 0;
    for (const Ref<Node>& node : playLayer().map().children()) {
        const auto* hero = dynamic_cast<const Hero*>(node.get());
        // Adds 1 for a clone and 0 for anything else; a node that is no hero stops at the null
        // test.
        clones += hero && hero->role() == HeroRole::Clone;
    }
    return clones;
}

/// Times the engine's part of every step, which leaves out drawing, and counts what each drawn frame cost.
class Meter {
public:
    // Both callbacks hold a pointer to this meter and stay with the player, so the player must
    // take no step once the meter is gone.
    explicit Meter(Player& player) : player_(player) {
        player.beforeEachStep([this] {
            // Before a step, the last frame is the one drawn for the step before. Steps without
            // drawing have no draw calls and would pull down the mean.
            if (measuring_ && player_.lastFrame().drawCalls > 0) drawCalls_.add(player_.lastFrame().drawCalls);
            start_ = Clock::now();
        });
        player.afterEachStep([this] {
            // A step can lead out of the battle, and the play layer is asked for only while a
            // battle scene is current.
            if (!measuring_ || !Player::currentScene<GameScene>()) return;
            // Read first, so that the counting below is not part of the measured time.
            const double milliseconds = millisecondsSince(start_);
            steps_.add(milliseconds);
            const auto foes = static_cast<int>(playLayer().enemies().size());
            mostFoes_ = std::max(mostFoes_, foes);
            // The clones come last because finding them walks the whole map, which is needed only
            // when there are enough foes and a partner.
            const bool crowded = foes >= kCrowd && global().partner && clonesOnTheMap() > 0;
            if (crowded) crowdedSteps_.add(milliseconds);
        });
    }

    // Until stop is called, `decodes_` holds the count at the start and not a difference.
    void start() {
        measuring_ = true;
        decodes_ = pageStats().decodes;
        wall_ = Clock::now();
        cpu_ = cpuMilliseconds();
        firstStep_ = director().stepNumber();
    }

    // Turns the readings of start into differences, so the two are called once each and in that
    // order.
    void stop() {
        measuring_ = false;
        decodes_ = pageStats().decodes - decodes_;
        frames_ = static_cast<int>(director().stepNumber() - firstStep_);
        wallMilliseconds_ = millisecondsSince(wall_);
        cpuMilliseconds_ = cpuMilliseconds() - cpu_;
    }

    std::string report() const {
        // Call it after stop. 3000 frames in 10,000 ms give 300 frames a second. Unlike the step
        // times, this figure includes drawing. The memory figures are read now, and not at the
        // time of stop.
        return fmt::format(
            "  a step without drawing: {}\n"
            "  with ten foes, the partner and clones on the field: {}\n"
            "  draw calls a frame: mean {:.1f}, largest {:.0f}; pictures decoded in the fight: {}\n"
            "  most foes at once: {}\n"
            "  drawn, as fast as it goes: {:.0f} frames a second, {:.2f} ms of CPU time a frame\n"
            "  {:.0f} MiB resident at the end, of which pictures {:.0f} MiB; at the most {:.0f} MiB\n",
            describe(steps_, "ms"), describe(crowdedSteps_, "ms"), drawCalls_.mean(), drawCalls_.largest(), decodes_,
            mostFoes_, frames_ / wallMilliseconds_ * 1e3, cpuMilliseconds_ / frames_, residentMebibytes(),
            pictureMebibytes(), peakMebibytes());
    }

private:
    Player& player_;
    bool measuring_ = false;
    Clock::time_point start_;
    Series steps_;
    Series crowdedSteps_;
    Series drawCalls_;
    int mostFoes_ = 0;
    int decodes_ = 0;
    int frames_ = 1;
    std::uint64_t firstStep_ = 0;
    Clock::time_point wall_;
    double wallMilliseconds_ = 1;
    double cpu_ = 0;
    double cpuMilliseconds_ = 0;
};

/// As the world map does: through the loading scene, which preloads what the battle shows.
void enterThroughLoading(Player& player, const Battle& battle) {
    if (!player.hasLaunched()) player.launch();
    // Survival has no run kind of its own and uses that of the boss rush.
    const bool isRush = battle.type == BattleType::BossRush || battle.type == BattleType::Survival;
    player.expect(global().prepareRun(isRush ? RunKind::BossRush : RunKind::Campaign, battle.stage),
                  "there is no such run");
    // Set after prepareRun, which sets up the run that these lines change. The map comes from the
    // run's own dungeons; `battle.map` is not used here.
    global().run.roomIndex = battle.room;
    global().run.roomMap = global().run.dungeons->getRoomMap(battle.room);
    Loading::enter(battle.type);
    player.awaitScene<GameScene>("the battle to load");
    awaitFight(player);
}

/// Plays one fight, drawing every frame as a window does.
std::string measureFight(Player& player, const Battle& battle, const std::function<bool()>& isOver, float seconds) {
    player.drawEveryStep();
    // Hooked in before the room is entered, but it records nothing until start, so loading and
    // walking in are left out.
    Meter meter(player);
    enterThroughLoading(player, battle);
    Bot bot(player, {.potions = true, .revives = 3});
    meter.start();
    const float end = Player::seconds() + seconds;
    // The condition itself ends the fight when the time is up. The bot's own limit lies a second
    // later, so a long fight still gives a report.
    bot.playUntil(
        "the end of the fight", [&] { return isOver() || Player::seconds() > end; }, seconds + 1);
    meter.stop();
    return meter.report();
}

std::string survival(Player& player) {
    prepareSave({.level = kMaxLevel, .stars = kMaxStarLevel, .skillLevel = 20, .power = 150'000, .potions = 500});
    // Gives the first wave its full time; set before the battle scene is built.
    global().survival.countdown = SurvivalWaves::kWaveSeconds;
    const auto isOver = [] { return global().gameScene->isDecided(); };
    std::string report = measureFight(player, {.type = BattleType::Survival}, isOver, kSurvivalSeconds);
    return fmt::format("Survival, {} s of game time, reaching wave {}:\n{}", kSurvivalSeconds, global().survival.wave,
                       report);
}

std::string dragon(Player& player) {
    BossRoom room = findBossRoom(kDragon);
    // Replaces only the number of potions in the profile that was found for this boss, so that the
    // fight does not end early for want of them.
    room.heroes.potions = 99;
    prepareSave(room.heroes);
    // Taken before the room is entered, so the printed time also covers loading and walking in,
    // unlike the meter's figures.
    const float start = Player::seconds();
    // Ends with the boss gone, the hero dead or the battle decided. Only the first of these is
    // reported as slain, by the test of global().boss below.
    const auto isOver = [] { return !global().boss || global().hero->isDead() || global().gameScene->isDecided(); };
    std::string report = measureFight(player, room.battle, isOver, kLongestDragonSeconds);
    return fmt::format("The dragon ({}), {:.0f} s of game time, {}:\n{}", kDragon, Player::seconds() - start,
                       global().boss ? "not yet slain" : "slain", report);
}

std::vector<Battle> roomCycle() {
    std::vector<std::string> maps = roomMapsOfThePack();
    // The minimum matters when the pack has fewer maps, as resize would otherwise fill up the list
    // with empty names.
    maps.resize(std::min<std::size_t>(maps.size(), kRoomCycle));
    std::vector<Battle> battles;
    std::ranges::transform(maps, std::back_inserter(battles), battleIn);
    return battles;
}

/// Builds room after room, as a long session does, and compares what is left after the 20th and the 200th.
std::string manyRooms(Player& player) {
    prepareSave({.level = 30, .tutorial = TutorialStep::PickThirdStage});
    player.launch();
    const std::vector<Battle> cycle = roomCycle();
    Series builds;
    std::string report;
    for (int room = 1; room <= kManyRooms; ++room) {
        // With 30 maps, room 20 has index 19 and room 200 has 199 % 30, which is 19 again.
        const Battle& battle = cycle[(room - 1) % cycle.size()];
        Global& g = global();
        // Each room gets a run of its own, so nothing in the run's state adds up from one room to
        // the next.
        player.expect(g.prepareRun(RunKind::Campaign, battle.stage), "there is no such run");
        g.run.roomIndex = 0;
        g.run.roomMap = battle.map;
        const Clock::time_point start = Clock::now();
        // The switch of scenes is timed together with the step that follows it, while walking in
        // comes after the measurement.
        director().replaceScene(GameScene::createScene(battle.type));
        player.step();
        builds.add(millisecondsSince(start));
        awaitFight(player);
        player.wait(1);
        // One frame a room is enough to bring its pictures in, and far quicker than drawing them all.
        player.draw();
        // Memory that keeps growing shows as a difference between these two lines, since both are
        // taken on the same map and at the same moment of a room.
        if (room == kFewRooms || room == kManyRooms) {
            report += fmt::format("  after {} rooms: {:.1f} MiB resident, {} live objects, {:.1f} MiB of pictures\n",
                                  room, residentMebibytes(), liveObjectCount(), pictureMebibytes());
        }
    }
    return fmt::format("{} rooms, cycling through {} maps:\n  building a room: {}\n{}  at the most {:.1f} MiB\n",
                       kManyRooms, cycle.size(), describe(builds, "ms"), report, peakMebibytes());
}

/// From the launch of a new game to its first frame, which shows the title.
std::string firstFrame(Player& player) {
    const Clock::time_point start = Clock::now();
    const double cpu = cpuMilliseconds();
    player.launch();
    player.draw();
    // The decode count is a total for the process, which is new for this piece and has launched
    // the game just once.
    return fmt::format(
        "The first frame: {:.0f} ms from the launch ({:.0f} ms of CPU time), {} pictures decoded, "
        "{:.1f} MiB resident, at the most {:.1f} MiB\n",
        millisecondsSince(start), cpuMilliseconds() - cpu, pageStats().decodes, residentMebibytes(), peakMebibytes());
}

const Scenario kBench("bench", [](Playthrough& play) {
    std::string report;
    for (const auto& piece : {firstFrame, survival, dragon, manyRooms}) {
        // Asked exactly once per piece, also for those skipped, since each call moves the count
        // on. With --part 2/4 only the second piece, survival, is played.
        if (!play.takesNextPiece()) continue;
        // Gives each piece an empty save and the same starting seed, whichever pieces this run
        // takes.
        play.eraseSave();
        // The piece runs in the child process, so its text has to travel in the notes; a captured
        // variable would keep its old value here.
        play.session([&](Player& player) { play.notes().set("report", piece(player)); });
        report += play.notes()["report"].asString();
    }
    // Printed after the last session, so the figures of all pieces stand together ahead of the
    // summary.
    fmt::print("{}", report);
    return fmt::format("measured at {}x{}", play.options().size.width, play.options().size.height);
});

}  // namespace
}  // namespace velmora
