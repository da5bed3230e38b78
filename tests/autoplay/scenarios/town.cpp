/*
 * Uses the windows of the town and the world map by pressing their buttons, and shoots them at
 * three screen sizes. For each size one save passes through four sessions: the town tour writes
 * it, the world tour checks that it outlasted the exit, and two mode tours start battles from it.
 * A fifth session begins with an erased save and follows a new player after a defeat. The order of
 * the first two sessions is fixed, because the second compares its gold with the amount the first
 * one noted.
 */
#include "autoplay/driver/player.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/driver/town_routines.h"
#include "autoplay/scenario.h"
#include "battle/game_scene.h"
#include "battle/screens/plot_layer.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/ui/tutorial_pointer.h"
#include "engine/core/clock.h"
#include "town/entry/loading.h"
#include "town/home/home_city_scene.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

// Three shapes of window, 5:3, 20:9 and 4:3, so that the layout is seen both wider and narrower
// than the first.
constexpr std::array<PixelSize, 3> kScreens{{{1200, 720}, {1200, 540}, {960, 720}}};
constexpr StageId kStage{2, 4, Difficulty::Hard};
constexpr Profile kVeteran{.level = 3, .gold = 5000, .diamonds = 2000, .worldCleared = true};

// Waits, then shoots into a folder named after the window size, which keeps the same view at
// different sizes apart. Callers pass 0 where they have already waited, or where the view may soon
// be gone.
void look(Player& player, std::string_view name, float afterSeconds = 0.8f) {
    player.wait(afterSeconds);
    player.shot(fmt::format("{}x{}/{}", windowSize().width, windowSize().height, name));
}

void pressAll(Player& player, std::initializer_list<std::string_view> paths) {
    for (std::string_view path : paths) pressButton(player, path);
}

void arrive(Player& player) {
    passTitle(player);
    reachTown(player);
    player.wait(2);
}

void expectBattle(Player& player, BattleType type) {
    player.awaitScene<GameScene>("the battle");
    player.expect(global().battleType == type, "battle type {} has started", static_cast<int>(global().battleType));
}

void readHelp(Player& player) {
    pressButton(player, "SystemMenu/Button_8");
    look(player, "help");
    pressButton(player, "Help/help");
    look(player, "help_text");
    pressAll(player, {"Help/BackBar/Button_0", "Help/about", "Help/close"});
}

void exchangeGold(Player& player) {
    // Read before the window opens; the check below wants exactly 5000 more, so the veteran's 5000
    // become 10000.
    const int gold = gameData().getCurrentGold();
    pressAll(player, {"CurrencyBar/Button_1", "GoldExchange/Button_2"});
    look(player, "exchange", 0);
    pressButton(player, "GoldExchange/Button_0");
    player.until("the exchange to close", [&] { return !player.findShown("GoldExchange"); });
    player.expect(gameData().getCurrentGold() == gold + 5000, "the exchange has not paid");
}

// Claims the first mission with a double tap, then leaves the rest to claimMissions(). Gives the
// number claimed, with the double tap counted as one.
int claimByDoubleTapAndThenAll(Player& player) {
    // The follower has to be looked up first, because a claim moves the current mission on. Had
    // both taps counted, the current mission would be one step past this id.
    const int next = gameData().currentMission(MissionType::ClearStage)->record().nextMission;
    openHeroWindow(player, UiTag::Missions);
    look(player, "missions");
    player.tap("chain_0/subbutton_0");
    // No wait stands between the taps, so the second comes before the window has had time to
    // settle.
    player.tap("chain_0/subbutton_0");
    player.wait(1);
    player.expect(gameData().currentMission(MissionType::ClearStage)->record().missionId == next,
                  "a double tap has not claimed exactly one mission");
    while (gameUI().isOpen(UiTag::Popup)) player.hold(windowSize().center(), 0.5f);
    pressButton(player, "HeroMenu/Button_0");
    look(player, "hero_menu");
    pressAll(player, {"HeroMenu/Button_1", "Missions/button_0"});
    bool levelledUp = false;
    const int claimed = claimMissions(player, [&] {
        // The exchange gives false the first time and true from then on: only the first level-up
        // is shot, and the flag also proves that one came.
        if (std::exchange(levelledUp, true)) return;
        look(player, "level_up");
        player.tap(windowSize().center());
        look(player, "level_up_mage");
    });
    player.expect(levelledUp, "no mission has raised a level");
    return 1 + claimed;
}

// Opens the exit dialog twice, so that cancelling is tried before confirming ends the game.
void quit(Player& player) {
    player.pressKey(Key::Back);
    look(player, "exit");
    pressButton(player, "ExitDialog/cancel");
    player.pressKey(Key::Back);
    pressButton(player, "ExitDialog/confirm");
    player.expect(director().quitRequested(), "confirming does not end the game");
}

void tourTown(Playthrough& play, Player& player) {
    prepareSave(kVeteran);
    player.launch();
    look(player, "title", 3.5f);
    arrive(player);
    look(player, "town", 0);
    readHelp(player);
    exchangeGold(player);
    play.tally("missions", claimByDoubleTapAndThenAll(player));
    pressButton(player, "SystemMenu/Button_7");
    quit(player);
    // Noted at the very end, after the exchange and the missions have changed the gold.
    play.notes().set("gold", gameData().getCurrentGold());
}

void tourWorld(Playthrough& play, Player& player) {
    // Keeps the year and day and moves only to 21 hours. It is set before the arrival, so that the
    // town is already entered at night.
    setLocalTime(LocalTime{.year = localTime().year, .dayOfYear = localTime().dayOfYear, .hour = 21});
    arrive(player);
    look(player, "town_night", 0);
    player.expect(gameData().getCurrentGold() == play.notes()["gold"].asInt() && !global().getSoundState(),
                  "the save has not outlasted the exit");
    pressButton(player, "SystemMenu/Button_3");
    player.awaitScene<WorldMapScene>("the world map");
    look(player, "world", 0.5f);

    for (int area = 1; area <= kAreaCount; ++area) {
        // The last stage of each area can be opened because the veteran's save has the world
        // cleared.
        openStagePanel(player, {area, kStagesPerArea});
        look(player, fmt::format("stage_panel_{}", area));
        reachWorldMap(player);
        look(player, fmt::format("area_{}", area));
    }
    reachTown(player);
    openStagePanel(player, {kStage.area, kStage.stage});
    pressAll(player, {"StagePanel/Button_0", "DifficultyMenu/Button_3"});
    look(player, "difficulties");
    pressAll(player, {"DifficultyMenu/Button_0", "StagePanel/Button_1"});
    look(player, "alert");
    pressButton(player, "WeaknessAlert/exit");
    prepareBattle(player);
    pressButton(player, "ItemShelf/Button_2");
    prepareBattle(player);
    pressAll(player, {"StagePanel/Button_2", "ItemShelf/button_2"});
    look(player, "purchase");
    pressButton(player, "ItemShelf/Button_3");
    look(player, "preparation");
    pressButton(player, "ItemShelf/Button_1");
    player.awaitScene<Loading>("the loading scene");
    // Shot without a wait, since the loading scene gives way to the battle by itself.
    look(player, "loading", 0);
    expectBattle(player, BattleType::Dungeon);
    // Ties the choices made over several windows to the battle that started: stage 2-4 at Hard,
    // the mage, and the attack item. A press that went astray on the way shows up here.
    player.expect(
        global().stage == kStage && global().playedHero == HeroId::Mage && global().activeItems[BattleItem::Attack],
        "the battle is not the one that was prepared");
}

void tourMode(Player& player, BattleType mode) {
    const bool mining = mode == BattleType::Mining;
    const std::string name = mining ? "mining" : "challenge";
    arrive(player);
    pressButton(player, mining ? "SystemMenu/Button_2" : "SystemMenu/Button_0");
    look(player, name);
    pressButton(player, "ModeEntry/Button_4");
    look(player, name + "_rules");
    pressAll(player, {"ModeEntry/button_0", "ModeEntry/BackBar/Button_0"});
    // The mode is prepared twice, first at Normal and then at Hard, and the battle is started from
    // the second preparation.
    prepareMode(player, mode, Difficulty::Normal);
    pressButton(player, "ItemShelf/Button_2");
    prepareMode(player, mode, Difficulty::Hard);
    pressButton(player, "ItemShelf/Button_3");
    look(player, name + "_preparation");
    startBattle(player);
    expectBattle(player, mode);
}

/// A player who has lost the second stage, and so meets the mage under the advice after a defeat.
void tourAfterDefeat(Player& player) {
    prepareSave({.tutorial = TutorialStep::MeetMage});
    player.launch();
    // The town is shown directly in its state after a defeat, so no battle has to be lost first.
    player.show(make<HomeCityScene>(TownMode::AfterDefeat));
    const int potions = ownedGoods().itemCount(kHpPotionId);
    look(player, "defeat");
    pressButton(player, "DefeatWindow/buyhp2");
    player.expect(ownedGoods().itemCount(kHpPotionId) == potions + 1, "no potion was bought");
    reachTown(player);

    // The story does not start at once, so its first page is awaited; without that the loop below
    // could find none and end too early.
    player.until("the story", [] { return Player::shown<PlotLayer>() != nullptr; });
    while (Player::shown<PlotLayer>()) player.hold(windowSize().center(), 0.5f);
    player.await("NewHero/stand");
    look(player, "new_hero");
    player.tap(windowSize().center());
    look(player, "pointer");
    player.expect(Player::shown<TutorialPointer>() != nullptr, "nothing points to the adventure");
    startStage(player, {1, 1});
}

const Scenario kTown("town", [](Playthrough& play) {
    for (PixelSize screen : kScreens) {
        if (!play.takesNextPiece()) continue;
        play.eraseSave();
        play.session(screen, [&](Player& player) { tourTown(play, player); });
        play.session(screen, [&](Player& player) { tourWorld(play, player); });
        for (BattleType mode : {BattleType::BossRush, BattleType::Mining})
            play.session(screen, [&](Player& player) { tourMode(player, mode); });
        // The defeat tour needs a player at the start of the game, not the veteran of the sessions
        // before.
        play.eraseSave();
        play.session(screen, tourAfterDefeat);
        play.tally("screens");
    }
    return fmt::format("used every window of the town at {} screen sizes and claimed {} missions",
                       play.notes()["screens"].asInt(), play.notes()["missions"].asInt());
});

}  // namespace

}  // namespace velmora
