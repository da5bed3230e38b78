/*
 * Plays the kinds of battle from the tutorial to survival, and compares what they pay with sums
 * worked out from the records and the save. The scenario at the end holds a list of pieces; each
 * starts from an erased save and opens one or two sessions, where a second session checks what the
 * first one left in the save. Inside a session the usual path is to prepare a save, enter the
 * battle, let a bot fight, watch the victory screen and leave it. Expected gold, experience and
 * goods have to be read before the victory screen pays out, or the reward would be counted twice.
 */
#include <map>

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "autoplay/driver/bot.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/room/survival_waves.h"
#include "battle/screens/game_fail.h"
#include "battle/screens/game_win_layer.h"
#include "battle/screens/level_up_panel.h"
#include "battle/screens/plot_layer.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/progress/world_progress.h"
#include "data/save/data_base.h"
#include "data/startup.h"
#include "town/home/home_city_scene.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

constexpr float kGlanceSeconds = 0.6f;

/// The number of pieces owned, of all four kinds.
int goodsOwned() {
    // An entry of equipment is one piece, while gems, chips and items lie in stacks and count by
    // their number: two swords and a stack of five gems make 7.
    int pieces = static_cast<int>(ownedGoods().equipment().size());
    for (const Gem& gem : ownedGoods().gems()) pieces += gem.getNum();
    for (const Chip& chip : ownedGoods().chips()) pieces += chip.getNum();
    for (const Item& item : ownedGoods().items()) pieces += item.getNum();
    return pieces;
}

// Adds the cost of the levels already left to the experience within the present one, so the sum
// keeps growing when a level-up resets the current figure. A hero at level 3 with 10 points has
// expToLeaveLevel(1) + expToLeaveLevel(2) + 10; at level 1 the loop adds nothing.
int lifetimeExp(HeroId id) {
    const Property& hero = global().property(id);
    int exp = hero.getCurrentExp();
    for (int level = 1; level < hero.getCurrentLevel(); ++level) exp += expToLeaveLevel(level);
    return exp;
}

/// Watches the victory screen, and turns the level-up pages, until it waits for the player. Gives its stars.
int watchVictory(Player& player, std::string_view name) {
    // The victory layer must already be up, since it is dereferenced before the first wait.
    // Callers come here after fightRun() has reported a win.
    const GameWinLayer& screen = *global().winLayer;
    player.wait(1);
    player.shot(fmt::format("{}_banner", name));
    // Each turn waits for one of two things: the chests are over, which ends the loop, or a
    // level-up panel is shown, which is shot and tapped away. The number of panels is not known
    // beforehand, so the page number only serves the file name.
    for (int page = 1;; ++page) {
        player.until(
            "the chests", [&] { return screen.isBoxOver() || Player::shown<LevelUpPanel>(); }, 60);
        player.wait(kGlanceSeconds);
        if (screen.isBoxOver()) break;
        player.shot(fmt::format("{}_level_up_{}", name, page));
        player.tap(windowSize().center());
    }
    player.shot(fmt::format("{}_chests", name));
    return screen.stars();
}

// The scene behind the button depends on the battle, so the caller names it: the world map after a
// stage, the home city after a mode.
template <class NextScene>
void leaveVictory(Player& player) {
    player.tap(global().winLayer->get("Button_0"));
    player.awaitScene<NextScene>("the way out of the victory screen");
}

void playTutorial(Player& player, bool buttons) {
    loadGame();
    // Set after loading, so that a control mode brought in by the load cannot replace the wanted
    // one.
    global().setKeyState(buttons);
    passTitle(player);
    player.awaitScene<GameScene>("the first battle");

    Bot bot(player);
    std::map<std::string, int> seen;
    // The condition below meets the same page many times while it stays open. The counter is 0
    // only at the first meeting, which takes the shot; later ones return at once. The size of the
    // map is therefore the number of different things seen.
    const auto note = [&](const std::string& what) {
        if (seen[what]++ > 0) return;
        player.wait(0.2f);
        player.shot(fmt::format("tutorial_{}_{}", buttons ? "buttons" : "pad", what));
    };
    // Only the arrival in the town ends the wait. The rest of the condition takes notes as a side
    // effect and lets the bot play on.
    bot.playUntil("the town", [&] {
        if (Player::currentScene<HomeCityScene>()) return true;
        if (Player::shown<PlotLayer>()) note(fmt::format("story{}", plotIndex()));
        for (const char* page : {"Panel_1", "Panel_2", "Panel_3"}) {
            if (player.findShown(page)) note(page);
        }
        // There is no HUD outside a battle, and then no lesson is awaited either.
        const auto lesson = global().hud ? global().hud->lessons().awaitedButton() : std::nullopt;
        if (lesson) note(fmt::format("lesson{}", static_cast<int>(*lesson)));
        return false;
    });
    // Three stories and three pages come in both modes, and five button lessons only with buttons:
    // 11 names against 6. The comparison is exact, so a lesson that turns up on the pad fails as
    // well as one that is missing.
    const std::size_t expected = buttons ? 3 + 3 + 5 : 3 + 3;
    player.expect(seen.size() == expected, "{} stories, pages and lessons were shown, not {}", seen.size(), expected);
}

void tutorialBattle(Playthrough& play, bool buttons) {
    play.session([&](Player& player) { playTutorial(player, buttons); });
    // This session neither erases nor prepares a save, so it sees just what the first one wrote
    // about the finished tutorial.
    play.session([](Player& player) {
        passTitle(player);
        player.wait(2);
        player.expect(isTeachingOneEnd() && Player::currentScene<HomeCityScene>(), "the first battle is played again");
    });
}

/// The first stage that may end in a hidden room.
StageId stageWithHiddenBoss() {
    // The result is dereferenced without a test for the end, so the catalogue must hold at least
    // one record with isHide set.
    return std::ranges::find(catalogue<DungeonsBase>().records(), true, &RunBase::isHide)->id;
}

/// Wins the stage once, checks what that pays, and says whether the hidden boss came.
bool winStage(Player& player, const StageId& stage, int& ladders) {
    enterBattle(player, {.stage = stage});
    Bot bot(player);
    // The boss is tested first, as there is none until his room is reached. The intro state is
    // awaited so that the shot below catches his card.
    bot.playUntil("a boss", [] { return global().boss && global().gameScene->processState() == ProcessState::Intro; });
    player.wait(1.5f);
    player.shot("stage_boss_card");
    bot.playUntil("a wounded boss",
                  [] { return global().boss->property().getCurrentHp() < global().boss->property().getMaxHp() / 2; });
    player.shot("stage_boss");
    player.expect(bot.fightRun(), "the stage was lost");
    ladders += bot.report().ladders;

    // A copy, taken before the victory screen: its room count is still needed after the battle
    // scene has been left.
    const Run run = global().run;
    const RunBase& record = run.dungeons->record();
    const Equip& weapon = *global().playedProperty().getEquip(EquipSlot::Weapon);
    // The weapon's bonus is a percentage and applies only if its effect is the one asked for. The
    // product is formed before the division and the rest is dropped: 250 with a bonus of 15 gives
    // 28750 / 100 = 287, without a bonus it stays 250.
    const auto withBonus = [&](int amount, EquipEffect effect) {
        return amount * (100 + (weapon.getEffectID() == effect ? weapon.getEffectValue() : 0)) / 100;
    };
    const int gold =
        gameData().getCurrentGold() + withBonus(record.rewardGold + run.goldGained, EquipEffect::ClearGold);
    const int exp = lifetimeExp(HeroId::Warrior) + withBonus(record.rewardExp, EquipEffect::ClearExp);
    // Each drop of the run counts as one piece. The chests' share is added later, because the
    // number of stars is known only once the screen has been watched.
    const int goods = goodsOwned() + static_cast<int>(run.drops.size());
    const int stars = watchVictory(player, "stage");
    player.expect(gameData().getCurrentGold() == gold, "{} gold, not {}", gameData().getCurrentGold(), gold);
    player.expect(lifetimeExp(HeroId::Warrior) == exp, "{} experience, not {}", lifetimeExp(HeroId::Warrior), exp);
    player.expect(goodsOwned() == goods + stars, "{} goods, not {} and one for each star", goodsOwned(), goods);
    leaveVictory<WorldMapScene>(player);
    player.expect(world_progress::stars(stage) == stars, "the stars were not recorded");
    // The hidden boss counts as met only if the bot has been in as many rooms as the run holds; a
    // run that ended sooner gives false.
    return bot.report().rooms == run.roomCount;
}

// A snapshot that can be compared as a whole. It goes into the play's notes, where the session
// after the relaunch finds it.
Json progress() {
    Json state = Json::object();
    state.set("gold", gameData().getCurrentGold());
    state.set("warriorExp", lifetimeExp(HeroId::Warrior));
    state.set("mageExp", lifetimeExp(HeroId::Mage));
    state.set("goods", goodsOwned());
    return state;
}

void campaignStage(Playthrough& play) {
    constexpr int kMostRuns = 60;
    play.session([&](Player& player) {
        loadGame();
        const StageId stage = stageWithHiddenBoss();
        prepareSave(Profile::recommendedFor(stage));
        // So that the first win shows the level-up panel.
        for (const HeroId id : kHeroIds) {
            Property& hero = global().property(id);
            // One point short of the next level, so even the smallest reward raises both heroes.
            hero.setCurrentExp(hero.getUpgradeExp() - 1);
        }
        bool metHiddenBoss = false;
        int ladders = 0;
        // Goes on until both have happened, in whichever run: a hidden boss met in run 2 stays
        // noted while the search for a ladder continues. The limit is tested before a run starts,
        // so 60 wins are allowed and a 61st attempt fails.
        for (int runs = 0; !metHiddenBoss || ladders == 0; ++runs) {
            player.expect(runs < kMostRuns, "no hidden boss or no ladder in {} runs", runs);
            metHiddenBoss |= winStage(player, stage, ladders);
            play.tally("runs");
        }
        play.notes().set("progress", progress());
    });
    play.session([&](Player& player) {
        player.launch();
        const StageId won = stageWithHiddenBoss();
        // The last stage of an area is followed by the first of the next one: after 2-3 comes 2-4,
        // or 3-1 if three were the number of stages per area.
        const StageId next = won.stage < kStagesPerArea ? StageId{won.area, won.stage + 1} : StageId{won.area + 1, 1};
        player.expect(progress() == play.notes()["progress"], "the relaunch has changed the rewards");
        // winStage() has compared only the warrior's experience with the reward; this equality
        // extends the check to the mage.
        player.expect(lifetimeExp(HeroId::Warrior) == lifetimeExp(HeroId::Mage), "the heroes have not shared alike");
        player.expect(world_progress::isOpen(next) && world_progress::stars(won) > 0, "the next stage is closed");
    });
}

void victoryAtLastLevel(Player& player) {
    prepareSave({.level = kMaxLevel, .diamonds = 200, .hero = HeroId::Mage, .buttons = false});
    enterBattle(player, {.stage = {3, 2}});
    player.expect(Bot(player).fightRun(), "the stage was lost");
    player.expect(watchVictory(player, "last_level") == kMaxStageStars, "an easy win has not earned three stars");

    player.await("box0_d/button_0");
    player.wait(kGlanceSeconds);
    player.shot("last_level_diamond_chest");
    // Counted after watchVictory() has returned, so the chests won by stars are already in and the
    // bought one must add exactly one piece. The purchase has to use up the 200 diamonds of the
    // prepared save.
    const int goods = goodsOwned();
    pressButton(player, "box0_d/button_0");
    player.until("the diamond chest", [] { return global().winLayer->isBoxOver(); });
    player.expect(gameData().getCurrentDiamond() == 0 && goodsOwned() == goods + 1, "the chest was not sold");
    leaveVictory<WorldMapScene>(player);
    player.expect(global().playedProperty().getCurrentLevel() == kMaxLevel, "the level has changed");
}

// Lets the hero fall three times on one save with one free revive and 60 diamonds. The first
// revive leaves 60, the second costs 20 and leaves 40, and the third must be refused with the 40
// untouched.
void defeat(Player& player) {
    prepareSave({.potions = 0, .diamonds = 60});
    saveData().freeRevives = 1;
    enterBattle(player, {.stage = {2, 4, Difficulty::Hell}});
    awaitFight(player);
    pressButton(player, "Button_0");
    player.wait(kGlanceSeconds);
    player.shot("pause");
    pressButton(player, "Button_2");
    player.wait(kGlanceSeconds);
    pressButton(player, "Button_1");
    player.shot("potion_dialog");
    pressButton(player, "Button_16");

    // Potions and transformation are withheld so that the bot does not put off the defeats this
    // piece is after.
    Bot bot(player, {.potions = false, .transformation = false});
    // Tells whether the revive worked: the fail screen must go within two seconds and the hero
    // must be alive again. A refusal shows as false once that time has run out.
    const auto fall = [&](std::string_view name) {
        bot.playUntil("a defeat", [] { return Player::shown<GameFail>() != nullptr; });
        player.wait(kGlanceSeconds);
        player.shot(name);
        player.tap(Player::shown<GameFail>()->get("Button_0"));
        return player.waitUntil([] { return !Player::shown<GameFail>(); }, 2) && !global().hero->isDead();
    };
    // The fall stands on the left of the condition because the diamonds may be read only after the
    // revive has been settled.
    player.expect(fall("revive_free") && gameData().getCurrentDiamond() == 60, "the free revive has failed");
    player.expect(fall("revive_paid") && gameData().getCurrentDiamond() == 40, "the paid revive has failed");
    player.expect(!fall("revive_too_dear") && gameData().getCurrentDiamond() == 40, "a revive was given on credit");
    player.await("DefeatWindow", 15);
}

void winMode(Player& player, BattleType mode, const std::string& name) {
    prepareSave({.level = 40, .power = 100'000, .worldCleared = true});
    passTitle(player);
    prepareMode(player, mode, Difficulty::Normal);
    startBattle(player);
    awaitFight(player);
    player.wait(2);
    player.shot(name);
    player.expect(Bot(player).fightRun(), "the {} run was lost", name);
    // Both sides are truth values, so the check works in both directions: a boss rush must have a
    // running clock, and mining must have none.
    player.expect((global().challengeSeconds > 0) == (mode == BattleType::BossRush), "the clock is wrong");

    const int goods = goodsOwned() + static_cast<int>(global().run.drops.size());
    const int stars = watchVictory(player, name);
    player.expect(stars > 0 && goodsOwned() == goods + stars, "{} goods, not {} and {}", goodsOwned(), goods, stars);
    leaveVictory<HomeCityScene>(player);
}

void survival(Player& player) {
    constexpr int kLastWave = 21;
    prepareSave({.level = kMaxLevel, .stars = kMaxStarLevel, .skillLevel = 20, .power = 1'000'000, .potions = 500});
    global().survival.countdown = SurvivalWaves::kWaveSeconds;
    enterBattle(player, {.type = BattleType::Survival});
    Bot bot(player);
    // A decided battle also ends the wait, so that an early fall is reported with its wave below
    // and does not use up the whole time limit of 21 waves.
    const auto isOver = [] { return global().survival.wave >= kLastWave || global().gameScene->isDecided(); };
    bot.playUntil("the last wave", isOver, kLastWave * SurvivalWaves::kWaveSeconds);
    player.wait(4);
    player.shot("survival");
    const Survival& arena = global().survival;
    player.expect(arena.wave >= kLastWave && arena.score > 0, "fallen in wave {}", arena.wave);
    player.expect(arena.liveTime > arena.wave && !playLayer().enemies().empty(), "the arena has stopped");
}

const Scenario kStages("stages", [](Playthrough& play) {
    // Wraps a script that needs just one session. The script is captured by copy, since the
    // returned function is called after this parameter is gone.
    const auto once = [&](std::function<void(Player&)> script) { return [&play, script] { play.session(script); }; };
    const std::function<void()> pieces[] = {
        [&] { tutorialBattle(play, true); },
        [&] { tutorialBattle(play, false); },
        [&] { campaignStage(play); },
        once(victoryAtLastLevel),
        once(defeat),
        once([](Player& player) { winMode(player, BattleType::Mining, "mining"); }),
        once([](Player& player) { winMode(player, BattleType::BossRush, "boss_rush"); }),
        once(survival),
    };
    for (const auto& piece : pieces) {
        if (!play.takesNextPiece()) continue;
        // Erased for each piece and not for each session: the tutorial and campaign pieces need
        // their second session to find the save of the first.
        play.eraseSave();
        piece();
        play.tally("pieces");
    }
    // The total is the length of the list, whether or not a piece was taken here: three pieces
    // taken read as 3 of 8.
    return fmt::format("{} of {} kinds of battle played; {} runs to meet a hidden boss", play.notes()["pieces"].asInt(),
                       std::size(pieces), play.notes()["runs"].asInt());
});

}  // namespace
}  // namespace velmora
