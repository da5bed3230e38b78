/*
 * Lets random touches loose on the game from four kinds of save, while an autoplayer leads it
 * somewhere new between the bursts. For each start kMonkey runs one launch after another, each as
 * a Visit with its own seed, until the touches have used up their time and the autoplayer has
 * played a closing stage. The notes hold what must outlive a launch: seconds spent, launches,
 * places seen and whether the start is done. The final report names the entries of kPlaces that
 * were not reached.
 */
#include "autoplay/driver/monkey.h"

#include <algorithm>

#include "autoplay/driver/auditor.h"
#include "autoplay/driver/newcomer.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_scene.h"
#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/world_progress.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"
#include "data/ui/window.h"
#include "engine/core/clock.h"
#include "hosts/arena/local_arena.h"
#include "town/common/windows.h"

namespace velmora {
namespace {

constexpr std::int64_t kSomeDay = 1'800'000'000;
constexpr std::int64_t kSecondsPerDay = 24 * 60 * 60;
constexpr auto kScreens = std::to_array<PixelSize>({{1200, 720}, {1600, 720}, {960, 720}});

/// Everywhere that the monkey should get to: the classes of the scenes and windows, and the kinds of battle.
constexpr auto kPlaces = std::to_array<std::string_view>({"HomeCityScene",
                                                          "WorldMapScene",
                                                          "WorldMapChallengeScene",
                                                          "Loading",
                                                          "ExitDialog",
                                                          "HelpLayer",
                                                          "FailLayer",
                                                          "AddNewHero",
                                                          "MissionInfo",
                                                          "ModeEntry",
                                                          "SelectLevels",
                                                          "DifficultyMenu",
                                                          "WeaknessAlert",
                                                          "BattleReady",
                                                          "HeroPack",
                                                          "AttributesView",
                                                          "CardsView",
                                                          "SkillsView",
                                                          "EquipList",
                                                          "StrengthenWindow",
                                                          "Backpack",
                                                          "SellDialog",
                                                          "GoodsBlend",
                                                          "RecipeTree",
                                                          "LotteryAward",
                                                          "LotteryOne",
                                                          "LotteryTen",
                                                          "MoneyWindow",
                                                          "PurchaseDialog",
                                                          "PlotLayer",
                                                          "TeachingLayer",
                                                          "PauseLayer",
                                                          "GameFail",
                                                          "GameWinLayer",
                                                          "LevelUpPanel",
                                                          "CompetitiveLayer",
                                                          "NoticeLayer",
                                                          "stage",
                                                          "challenge",
                                                          "survival",
                                                          "mine",
                                                          "opening battle",
                                                          "buttons",
                                                          "pad"});
// Indexed by the battle type, so the order must follow BattleType. The names must also match their
// entries in kPlaces letter for letter, or the report would list a visited kind as missed.
constexpr std::array kBattleNames{"", "stage", "challenge", "survival", "mine", "opening battle"};

// The saves to start from.

template <class Record>
void grantSome(Monkey& monkey, GoodsType type, int percent, int most) {
    for (const Record& record : catalogue<Record>().records()) {
        if (monkey.chance(percent)) ownedGoods().grant({type, record.id, monkey.roll(1, most)});
    }
}

void fillBag(Monkey& monkey, int percent, int most) {
    const SaveBatch batch;
    // Equipment is held to two pieces of a kind whatever the caller asks for: the 999 of
    // prepareTycoon applies only to gems, items and chips.
    grantSome<EquipBase>(monkey, GoodsType::Equip, percent, 2);
    grantSome<GemBase>(monkey, GoodsType::Gem, percent, most);
    grantSome<ItemBase>(monkey, GoodsType::Item, percent, most);
    grantSome<ChipBase>(monkey, GoodsType::Chip, percent, most);
}

void prepareMidGame(Monkey& monkey) {
    const StageId reached{monkey.roll(3, kAreaCount), monkey.roll(1, kStagesPerArea)};
    Profile profile = Profile::recommendedFor(reached);
    profile.gold = 30'000;
    profile.diamonds = 3000;
    prepareSave(profile);
    // Wins the stages in order, with full stars, until the goal opens. If an area had 10 stages,
    // won = 12 would mean area 1 + 1 = 2 and stage 1 + 2 = 3.
    for (int won = 0; !world_progress::isOpen(reached); ++won) {
        global().stage = {1 + won / kStagesPerArea, 1 + won % kStagesPerArea};
        world_progress::recordVictory(kMaxStageStars);
    }
    fillBag(monkey, 40, 5);
}

void preparePauper(Monkey& monkey) {
    prepareSave({.level = 8, .potions = 0, .gold = 0, .diamonds = 60, .worldCleared = true, .buttons = false});
    fillBag(monkey, 20, 1);
}

void prepareTycoon(Monkey& monkey) {
    // One level short of the top leaves a level-up to reach, while gold and diamonds already stand
    // at kMaxAmount.
    prepareSave({.level = kMaxLevel - 1,
                 .stars = kMaxStarLevel,
                 .skillLevel = 20,
                 .power = kMaxAmount,
                 .gold = kMaxAmount,
                 .diamonds = kMaxAmount,
                 .worldCleared = true});
    fillBag(monkey, 90, 999);
}

struct Start {
    std::string_view name;
    /// None for a first launch.
    void (*prepare)(Monkey&);
    // Time for the monkey's touches alone, summed over the launches of this start. The
    // autoplayer's turns are not counted.
    int minutes;
};
constexpr auto kStarts = std::to_array<Start>({{"a first launch", nullptr, 18},
                                               {"the middle of the game", prepareMidGame, 16},
                                               {"an empty purse", preparePauper, 12},
                                               {"the end of the game", prepareTycoon, 14}});

/// One launch, in which the monkey and the autoplayer take turns. The autoplayer has to find its way out of wherever
/// the monkey has left the game, and leads it somewhere else.
class Visit {
public:
    Visit(Playthrough& play, Player& player, std::uint32_t seed)
        : play_(play), player_(player), monkey_(player, seed), seed_(seed) {}

    /// Until the monkey's time is up or it has quit.
    void play(int seconds) {
        std::optional<LocalArena> server;
        // The server's time is fixed here and stands still for the whole launch. The server is
        // made before launch() raises the count that day() reads, so its date and the local one
        // advance by the same number of days. About one launch in ten has no server.
        if (monkey_.chance(90)) server.emplace([now = kSomeDay + kSecondsPerDay * day()] { return now; }, seed_);
        launch();
        const Auditor auditor(player_);
        player_.beforeEachStep([this] { notePlaces(); });
        if (monkey_.chance(30) && !letLoose()) return;
        // The seconds in the notes include earlier launches. If the last one ended with the time
        // used up, this loop is skipped and the visit goes straight to its close.
        while (play_.notes()["seconds"].asInt() < seconds) {
            tutorialAt(TutorialStep::Finished) ? leadSomewhere() : leadThroughLesson();
            if (!letLoose()) return;
        }
        // After all the touches the game must still let the autoplayer play a stage. Only then is
        // done set; an early return leaves it false, and kMonkey launches again on the same save.
        finishTutorial(player_);
        startStage(player_, {});
        Bot(player_).playRun();
        play_.notes().set("done", true);
    }

private:
    // Integer division gives two launches to a day: counts 0 and 1 are day 0, 2 and 3 are day 1.
    // The count runs on from one start to the next.
    int day() const { return play_.notes()["launches"].asInt() / 2; }

    void launch() {
        setLocalTime(LocalTime{.year = 2024, .dayOfYear = localTime().dayOfYear + day(), .hour = monkey_.roll(0, 23)});
        // The clock wraps within the first minutes.
        if (monkey_.chance(30)) setClockMillis(static_cast<std::uint32_t>(-monkey_.roll(1, 120'000)));
        // The clocks are set first so that the game starts with them. The tally follows, as it may
        // move day() on.
        player_.launch();
        play_.tally("launches");
    }

    /// Says whether the game is to go on running.
    bool letLoose() {
        const float start = Player::seconds();
        // notePlaces looks only while this is set, so a place that the autoplayer merely passes
        // through does not count.
        loose_ = true;
        monkey_.rampage(static_cast<float>(monkey_.roll(3, Player::currentScene<GameScene>() ? 60 : 30)));
        loose_ = false;
        play_.tally("seconds", static_cast<int>(Player::seconds() - start));
        // Pictures are looked up only when they are drawn.
        if (monkey_.chance(25)) player_.draw();
        // Without a request to quit, about one turn in ten still ends the launch, so the next
        // begins from whatever the save holds at that point.
        if (director().quitRequested() || monkey_.chance(10)) return false;
        // What the last touches have set off takes a moment to show.
        player_.wait(1);
        return true;
    }

    void leadThroughLesson() {
        const int lateSteps = monkey_.chance(50) ? 0 : monkey_.roll(0, 5 * kStepsPerSecond);
        // The countdown begins only once the step has changed, since late is not touched before.
        // With late at 2, the looks after the change see 2, 1 and 0, and the third stops the
        // autoplayer in the middle of what it is doing.
        const auto hasMovedOn = [step = tutorialStep(), late = lateSteps]() mutable {
            return !tutorialAt(step) && late-- <= 0;
        };
        player_.interrupt(hasMovedOn, [this] { finishTutorial(player_); });
    }

    void leadSomewhere() {
        followGuide(player_);
        // 0 to 5 go to the town or the map, and on to a hero window if kHeroWindows has that
        // index. 6 and 7 open a stage panel, 8 and 9 press a menu button, and 10 to 13 lead into
        // battle.
        const int choice = monkey_.roll(0, 13);
        if (choice < 6) {
            monkey_.chance(50) ? reachTown(player_) : reachWorldMap(player_);
            if (choice < std::ssize(kHeroWindows)) openHeroWindow(player_, kHeroWindows[choice]);
        } else if (choice < 8) {
            openStagePanel(player_, anyOpenStage());
            if (choice == 7) prepareBattle(player_);
        } else if (choice < 10) {
            reachTown(player_);
            // Repeated entries raise the odds: buttons 1 and 5 each fill two of the eight places.
            pressButton(player_, fmt::format("SystemMenu/Button_{}", monkey_.pick(std::array{0, 1, 1, 2, 5, 5, 6, 8})));
        } else {
            leadIntoBattle();
        }
    }

    void leadIntoBattle() {
        const BattleType type = monkey_.pick(std::array{BattleType::Dungeon, BattleType::Dungeon, BattleType::BossRush,
                                                        BattleType::Mining, BattleType::Survival});
        if (type == BattleType::Dungeon) {
            startStage(player_, anyOpenStage());
        } else if (type == BattleType::Survival) {
            reachTown(player_);
            pressButton(player_, "SystemMenu/Button_1");
            pressButton(player_, "Arena/button_1");
            // There may be no server, or no action points.
            if (!player_.waitUntil(Player::currentScene<GameScene>, 5)) return;
        } else {
            prepareMode(player_, type, monkey_.pick(kDifficulties));
            startBattle(player_);
        }
        // The autoplayer fights for this many seconds before the monkey takes over. With 0 the
        // battle is the monkey's at once, while 600 leaves ten minutes for the run.
        const float handOver = Player::seconds() + static_cast<float>(monkey_.pick(std::array{0, 20, 50, 600}));
        player_.interrupt([handOver] { return Player::seconds() >= handOver; }, [this] { Bot(player_).fightRun(); });
    }

    StageId anyOpenStage() {
        // Picks from the whole catalogue until an open stage turns up, so at least one must be
        // open for the loop to end.
        for (;;) {
            const StageId stage = monkey_.pick(catalogue<WorldMapBase>().records()).id;
            if (world_progress::isOpen(stage)) return stage;
        }
    }

    void notePlaces() {
        constexpr int kStepsPerLook = 10;
        if (!loose_ || director().stepNumber() % kStepsPerLook != 0) return;
        Json& places = play_.notes().edit("places");
        Player::topmost([&](Node& node) {
            // A named node counts unless it is a Widget, a nameless one only if it is a Layer. The
            // class is noted, not the node's name.
            if (!node.name().empty() ? !dynamic_cast<Widget*>(&node) : dynamic_cast<Layer*>(&node) != nullptr) {
                places.set(Player::classOf(node), true);
            }
            // No node is accepted, so the search goes on through the others instead of stopping at
            // the first.
            return false;
        });
        if (!Player::currentScene<GameScene>()) return;
        places.set(kBattleNames[indexOf(global().battleType)], true);
        places.set(global().getKeyState() ? "buttons" : "pad", true);
    }

    Playthrough& play_;
    Player& player_;
    Monkey monkey_;
    std::uint32_t seed_;
    bool loose_ = false;
};

const Scenario kMonkey("monkey", [](Playthrough& play) {
    int minutes = 0;
    for (std::uint32_t number = 0; const Start& start : kStarts) {
        // The number rises even for a piece that is skipped, so a start gets the same seeds
        // whether or not the others run. Multiplying by the four starts keeps runs apart: seed 7
        // uses 28 to 31, seed 8 uses 32 to 35.
        std::mt19937 seeds(play.options().seed * kStarts.size() + number++);
        if (!play.takesNextPiece()) continue;
        play.eraseSave();
        if (start.prepare) {
            play.session([&, seed = seeds()](Player& player) {
                Monkey monkey(player, seed);
                start.prepare(monkey);
            });
        }
        // Gives each start its full time. Launches and places are not set back, so they add up
        // over the starts for the report.
        play.notes().set("seconds", 0);
        try {
            for (play.notes().set("done", false); !play.notes()["done"].asBool();) {
                const std::uint32_t seed = seeds();
                // The seed picks the screen as well as the touches: 7 % 3 = 1 gives 1600x720.
                play.session(kScreens[seed % kScreens.size()],
                             [&](Player& player) { Visit(play, player, seed).play(60 * start.minutes); });
            }
        } catch (const PlayFailure& failure) {
            // number has been raised by now, so the parts in the message count from 1.
            throw PlayFailure(
                fmt::format("from {} (part {}/{}): {}", start.name, number, kStarts.size(), failure.what()));
        }
        minutes += play.notes()["seconds"].asInt() / 60;
    }
    std::string missed;
    for (const std::string_view place : kPlaces) {
        if (!play.notes()["places"].has(place)) missed += fmt::format(" {}", place);
    }
    return fmt::format("{} minutes of random touches in {} launches; of {} places it missed:{}", minutes,
                       play.notes()["launches"].asInt(), kPlaces.size(), missed.empty() ? " none" : missed);
});

}  // namespace
}  // namespace velmora
