/*
 * Plays the game from the first stage to the last as a simulated player, then plays it badly on
 * purpose to show that weak or idle heroes do not win. One sitting covers one difficulty in one
 * session: it wins the stages in order and fits in the side modes as they fall due. Battles pass
 * through playBattle, and record writes each first win into the notes. The loops of a sitting wait
 * for those notes, so a run that is not recorded there is played again. The save and the notes
 * outlive a sitting, while its counters do not.
 */
#include <fmt/format.h>

#include "autoplay/driver/bot.h"
#include "autoplay/driver/guide.h"
#include "autoplay/driver/inventory_routines.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_scene.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "town/missions/mission_rules.h"

namespace velmora {
namespace {

// Losses and repeated wins both count, and a new win sets the count back to zero. The fourth in a
// row fails the scenario, which keeps the loops that wait for a win from running on without end.
constexpr int kMostExtraRuns = 3;
constexpr float kVictoryShowSeconds = 2;
constexpr float kShortestStageSeconds = 60;
constexpr float kLongestStageSeconds = 240;
/// In each difficulty an area has its stages and a challenge, and there is one mine.
constexpr int kRunsOfTheGame = kDifficulties.size() * (kAreaCount * (kStagesPerArea + 1) + 1);
/// Enough for a pack of each potion and a revive.
constexpr Reserve kReserve{.diamonds = 300};
constexpr Tactics kTactics{.buysPotions = true, .revives = 1};

/// How somebody likes to play.
struct Style {
    HeroId hero = HeroId::Warrior;
    bool buttons = true;

    std::string name() const {
        return fmt::format("the {} with the {}", hero == HeroId::Warrior ? "warrior" : "mage",
                           buttons ? "buttons" : "pad");
    }
};

// The result is the key of a win in the notes, so two runs that count separately must never share
// a name. Stage 3 of area 2 on hard gives "2-3 hard". A mine leaves out area and stage, and a
// challenge leaves out the stage.
std::string nameOf(BattleType type, const StageId& id) {
    constexpr std::array kDifficultyNames{"normal", "hard", "hell"};
    const std::string_view difficulty = kDifficultyNames[indexOf(id.difficulty)];
    if (type == BattleType::Mining) return fmt::format("mine {}", difficulty);
    if (type == BattleType::BossRush) return fmt::format("challenge {} {}", id.area, difficulty);
    return fmt::format("{}-{} {}", id.area, id.stage, difficulty);
}

/// One sitting of somebody who plays the whole game in its order: one difficulty, with its mine and its challenges.
class Sitting {
public:
    Sitting(Playthrough& play, Player& player, Style style, Difficulty difficulty, bool printsTable)
        : play_(play), player_(player), style_(style), difficulty_(difficulty), printsTable_(printsTable) {
        if (difficulty == Difficulty::Normal) return;
        // Beyond the first difficulty, the last stage of the one before serves as training ground
        // until a stage of this one is won. On normal there is none yet, so the first stage is
        // tried however weak the hero is.
        lastWon_ = {kAreaCount, kStagesPerArea, kDifficulties[indexOf(difficulty) - 1]};
    }

    void play() {
        passTitle(player_);
        followTutorial();
        for (int area = 1; area <= kAreaCount; ++area) {
            for (int stage = 1; stage <= kStagesPerArea; ++stage) {
                winStage({area, stage, difficulty_});
                playSideModesThatAreDue();
            }
        }
        player_.expect(tutorialAt(TutorialStep::Finished), "the tutorial has not ended");
    }

private:
    bool hasWon(BattleType type, const StageId& id) const { return play_.notes()["won"].has(nameOf(type, id)); }

    // The guide is handed playBattle for the battles it leads into. Those wins are recorded too,
    // so a stage may already be won when winStage comes to it.
    void followTutorial() {
        followGuide(player_, [this] { playBattle(); });
    }

    // Missions are claimed before the heroes grow, so that their rewards can be spent in the same
    // visit. The list may be empty, and front() must not be called then.
    void spendEarnings() {
        const auto missions = listedMissions();
        if (!missions.empty() && missions.front()->getMissionFinish()) claimMissions(player_);
        growHeroes(player_, kReserve);
    }

    // Trains on the last stage won while the hero is below the advised level or power, and once
    // after each defeat. A lost try sets `lost`, the training run clears it, and a hero who is
    // strong enough then tries again. Training counts as extra runs, so try, training, try and
    // training, with both tries lost, already exceed the limit of three.
    void winStage(const StageId& id) {
        const WorldMapBase& advice = *catalogue<WorldMapBase>().find(id);
        for (bool lost = false; !hasWon(BattleType::Dungeon, id);) {
            spendEarnings();
            const Property& hero = global().property(style_.hero);
            const bool isWeak = hero.getCurrentLevel() < advice.level || hero.getCapacity() < advice.capacity;
            const bool trains = (isWeak || lost) && lastWon_;
            runStage(trains ? *lastWon_ : id);
            // This is set before the outcome is looked at. It does not matter after a win, because
            // the loop then ends without reading it.
            lost = !trains;
        }
        lastWon_ = id;
    }

    void runStage(const StageId& id) {
        openStagePanel(player_, id);
        prepareBattle(player_);
        start("StagePanel/Button_2");
    }

    // Must follow winStage, which sets lastWon_; it is dereferenced here without a check. The mine
    // falls due with the first stage won in the second area, and is then repeated until it is won.
    void playSideModesThatAreDue() {
        const StageId mine{kMiningArea, 1, difficulty_};
        while (lastWon_->area > 1 && !hasWon(BattleType::Mining, mine)) runMode(BattleType::Mining);

        // One challenge after every other stage, once the stages have caught up with its bosses.
        if (lastWon_->stage % 2 == 0) return;
        // The value of the difficulty doubles as the stage number under which a challenge is
        // looked up in the catalogue.
        const int number = static_cast<int>(difficulty_);
        for (int area = 1; area <= kAreaCount && tutorialAt(TutorialStep::Finished); ++area) {
            const StageId id{area, number, difficulty_};
            const int level = catalogue<ChallengeDungeonsBase>().find(id)->rareBoss.level;
            // If the last stage won advises level 10, a challenge whose rare boss has level 12 is
            // passed over, but the later areas are still looked at. The first one that fits is
            // played until it is won, and ends the search.
            if (hasWon(BattleType::BossRush, id) || level > catalogue<WorldMapBase>().find(*lastWon_)->level) continue;
            while (!hasWon(BattleType::BossRush, id)) runMode(BattleType::BossRush, area);
            return;
        }
    }

    void runMode(BattleType mode, int area = kMiningArea) {
        spendEarnings();
        // The game draws a challenge's area, so it may take a few visits.
        for (prepareMode(player_, mode, difficulty_); global().stage.area != area;) {
            pressButton(player_, "ItemShelf/Button_2");
            prepareMode(player_, mode, difficulty_);
        }
        start("ItemShelf/Button_3");
    }

    // The switch is named by the caller because the stage panel and the item shelf each have their
    // own. It must be pressed before the battle starts. The guide is followed again afterwards, in
    // case the battle has brought on its next step.
    void start(std::string_view heroSwitch) {
        if (global().playedHero != style_.hero && hasPartner()) pressButton(player_, heroSwitch);
        startBattle(player_);
        playBattle();
        followTutorial();
    }

    void playBattle() {
        player_.awaitScene<GameScene>("the battle");
        const BattleType type = global().battleType;
        // Type, stage, level and power are read before the fight, so the record tells with what
        // strength the run was begun, not what it earned.
        const StageId id = global().stage;
        const int level = global().playedProperty().getCurrentLevel();
        const int power = global().playedProperty().getCapacity();

        Bot bot(player_, kTactics);
        if (global().getKeyState() != style_.buttons && hasPartner()) bot.switchControls();
        bot.fightRun();
        player_.wait(kVictoryShowSeconds);
        player_.shot(nameOf(type, id));
        bot.leaveBattle();
        // Tutorial and survival battles are left out. nameOf would give them the name of a stage,
        // and the notes would then hold a win that never took place.
        if (type != BattleType::Tutorial && type != BattleType::Survival) record(type, id, level, power, bot.report());
    }

    // Deaths and extra runs add up from one new win to the next, so a row of the table shows what
    // that win cost, with the defeats and training before it.
    void record(BattleType type, const StageId& id, int level, int power, const RunReport& run) {
        const std::string name = nameOf(type, id);
        deaths_ += run.deaths;
        play_.tally("deaths", run.deaths);
        play_.tally("seconds", static_cast<int>(run.seconds));
        if (!run.won || hasWon(type, id)) {
            play_.tally("extra runs");
            return player_.expect(++extraRuns_ <= kMostExtraRuns, "more than {} extra runs in a row", kMostExtraRuns);
        }

        const WorldMapBase* advice = type == BattleType::Dungeon ? catalogue<WorldMapBase>().find(id) : nullptr;
        // A hero of level 12 on a stage that advises 10 is shown as "12/10". Mines and challenges
        // have no advice here and show the bare value; they are not held to the time limits
        // either.
        const auto beside = [&](int value, int WorldMapBase::*advised) {
            return advice ? fmt::format("{}/{}", value, advice->*advised) : std::to_string(value);
        };
        if (printsTable_) {
            fmt::print("{:<20}{:>7}{:>11}{:>7.0f}{:>5}{:>6}{:>8}{:>7}{:>9}{:>10}\n", name,
                       beside(level, &WorldMapBase::level), beside(power, &WorldMapBase::capacity), run.seconds,
                       run.hpPotions, run.mpPotions, deaths_, extraRuns_, gameData().getCurrentGold(),
                       gameData().getCurrentDiamond());
        }
        play_.notes().edit("won").set(name, true);
        deaths_ = extraRuns_ = 0;
        const bool isWellPaced = run.seconds >= kShortestStageSeconds && run.seconds <= kLongestStageSeconds;
        player_.expect(isWellPaced || !advice, "{} took {:.0f} s", name, run.seconds);
    }

    Playthrough& play_;
    Player& player_;
    Style style_;
    Difficulty difficulty_;
    bool printsTable_;
    std::optional<StageId> lastWon_;
    int deaths_ = 0;
    int extraRuns_ = 0;
};

/// Gives the final save.
std::string playCampaign(Playthrough& play, Style style, bool printsTable) {
    // Notes and save are cleared together. With the old notes, the second campaign would find
    // every run already won and play none. After this the save carries over from one difficulty to
    // the next.
    play.eraseSave();
    play.notes() = Json::object();
    for (const Difficulty difficulty : kDifficulties) {
        play.session([&](Player& player) { Sitting(play, player, style, difficulty, printsTable).play(); });
    }
    if (play.notes()["won"].size() != kRunsOfTheGame) throw PlayFailure("not every run of the game has been won");
    return play.savedText();
}

// Plays the same campaign twice and compares the saves, so anything in the game that does not
// follow from the seed shows up as a difference. With seed 4, the hero of index 0 gets the pad and
// the one of index 1 the buttons.
std::string winCampaign(Playthrough& play, HeroId hero) {
    // From one seed to the next, the heroes swap control modes.
    const Style style{hero, (play.options().seed + indexOf(hero)) % 2 == 1};
    fmt::print("{}; level and power are own/recommended.\n", style.name());
    fmt::print("run                   level      power time/s  red  blue  deaths  extra     gold  diamonds\n");
    const std::string save = playCampaign(play, style, true);
    if (playCampaign(play, style, false) != save) throw PlayFailure("the same seed has given another save");

    // The second campaign has reset the notes, so these totals cover that one alone, not both.
    const Json& notes = play.notes();
    return fmt::format("{} won {} runs in {} min of battle ({} extra runs, {} deaths), twice to the same save",
                       style.name(), notes["won"].size(), notes["seconds"].asInt() / 60, notes["extra runs"].asInt(),
                       notes["deaths"].asInt());
}

void expectDefeat(Playthrough& play, Player& player, const StageId& id, Profile profile) {
    profile.hero = kHeroIds[id.stage % kHeroIds.size()];
    prepareSave(profile);
    enterBattle(player, {.stage = id});
    player.expect(!Bot(player).fightRun(), "heroes far below the recommendation have won");
    play.tally("defeats");
}

// No input is given once the battle has begun. A battle still undecided after the longest stage
// time passes as not won; one that has ended must show no victory layer.
void expectNoVictoryByStandingStill(Playthrough& play, Player& player, const StageId& id) {
    prepareSave(Profile::recommendedFor(id));
    const Weak<GameScene> scene = &enterBattle(player, {.stage = id});
    const bool hasEnded = player.waitUntil([&] { return scene->isDecided(); }, kLongestStageSeconds);
    player.expect(!hasEnded || !global().winLayer, "a hero who stood still has won");
    play.tally("idle runs");
}

std::string playBadly(Playthrough& play) {
    constexpr int kStagesBehind = 10;
    std::vector<StageId> order;
    for (const Difficulty difficulty : kDifficulties) {
        for (int area = 1; area <= kAreaCount; ++area) {
            for (int stage = 1; stage <= kStagesPerArea; ++stage) order.push_back({area, stage, difficulty});
        }
    }
    for (std::size_t i = 0; i < order.size(); ++i) {
        play.eraseSave();
        play.session([&](Player& player) { expectNoVictoryByStandingStill(play, player, order[i]); });
        // The stages stand in playing order across all difficulties, so "behind" may reach back
        // into an easier one. The stage at index 12 is fought by heroes fit for the one at index
        // 2. The first ten have no such predecessor and are only stood still in.
        if (i < kStagesBehind) continue;
        play.eraseSave();
        play.session([&](Player& player) {
            expectDefeat(play, player, order[i], Profile::recommendedFor(order[i - kStagesBehind]));
        });
    }
    return fmt::format("{} stages were lost by heroes {} stages behind, and none of {} was won by standing still",
                       play.notes()["defeats"].asInt(), kStagesBehind, play.notes()["idle runs"].asInt());
}

// Pieces are asked for in a fixed order, one for each hero and then the bad play. The summary
// joins only those that this run has taken.
const Scenario kCampaign("campaign", [](Playthrough& play) {
    std::vector<std::string> summaries;
    for (const HeroId hero : kHeroIds) {
        if (play.takesNextPiece()) summaries.push_back(winCampaign(play, hero));
    }
    if (play.takesNextPiece()) summaries.push_back(playBadly(play));
    return fmt::format("{}", fmt::join(summaries, "; "));
});

}  // namespace
}  // namespace velmora
