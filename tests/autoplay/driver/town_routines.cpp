/*
 * Steers the game through town, world map and battle preparation by tapping widgets found by their
 * paths. Nearly every routine goes through pressButton, which holds back the tap until fades and
 * movements are over. The larger routines first bring the player to a known scene, then tap, and
 * then await the widget or scene that proves the tap worked. The chosen area, stage and difficulty
 * are read back from global().
 */
#include "autoplay/driver/town_routines.h"

#include <algorithm>

#include "autoplay/driver/player.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "data/progress/world_progress.h"
#include "data/ui/common_use_action.h"
#include "town/common/windows.h"
#include "town/home/home_city_scene.h"
#include "town/missions/mission_rules.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

// A button also moves when a panel above it does, so this climbs to the root and wants no running
// actions on the way. The null parent of the root ends the climb.
bool isAtRest(const Node* node) {
    return !node || (!node->hasActions() && isAtRest(node->parent()));
}

/// Says whether it is the world map.
bool awaitTownOrMap(Player& player) {
    player.until(
        "the town or the world map",
        [] {
            // During a fade the current scene may be about to give way, so neither scene counts
            // until the fade is over.
            return !director().isFading() &&
                   (Player::currentScene<HomeCityScene>() || Player::currentScene<WorldMapScene>());
        },
        15);
    return Player::currentScene<WorldMapScene>() != nullptr;
}

void awaitFlags(Player& player) {
    const WorldMapScene& map = player.awaitScene<WorldMapScene>("the world map");
    // A flag can be on screen before the map takes touches, so both are awaited.
    player.until("the flags", [&] { return map.getTouchEvent() && player.findShown("flag_1"); });
    player.wait(0.3f);
}

// Moves one area per tap: from area 1 to area 3 it taps Button_4 twice, and back again Button_3
// twice. The area must differ after each tap, or else the loop would tap forever.
void turnToArea(Player& player, int area) {
    while (global().stage.area != area) {
        const int from = global().stage.area;
        pressButton(player, from < area ? "AreaBar/Button_4" : "AreaBar/Button_3");
        player.expect(global().stage.area != from, "the world map does not turn from area {} towards {}", from, area);
        awaitFlags(player);
    }
}

}  // namespace

void pressButton(Player& player, std::string_view path) {
    // The button is looked up anew at every check, because the widget under that path may be
    // replaced while waiting.
    player.until(fmt::format("{} to come to rest", path), [&] {
        const Node* button = player.findShown(path);
        return button && isAtRest(button) && !director().isFading() && !gameUI().isOpen(UiTag::Fade);
    });
    player.tap(path);
    // The extra tenth of a second lets the release animation end before the caller looks for its
    // effect.
    player.wait(kButtonActionSeconds + 0.1f);
}

void passTitle(Player& player) {
    if (!player.hasLaunched()) player.launch();
    // townScene is null until the title exists, so it is tested before it is asked anything.
    player.until("the title", [] { return global().townScene && global().townScene->awaitsFirstTap(); });
    player.tap(windowSize().center());
}

void reachTown(Player& player) {
    if (awaitTownOrMap(player)) {
        // With the stage panel open, the first tap on the back button closes the panel and the
        // second leaves the map.
        if (player.findShown("StagePanel")) pressButton(player, "BackBar/Button_0");
        pressButton(player, "BackBar/Button_0");
        player.awaitScene<HomeCityScene>("the town");
    }
    // The advice after a defeat lies over the town and has to go before the menu is awaited.
    if (player.findShown("DefeatWindow")) pressButton(player, "DefeatWindow/Button_6");
    player.await("SystemMenu");
}

void reachWorldMap(Player& player) {
    if (!awaitTownOrMap(player)) {
        reachTown(player);
        pressButton(player, "SystemMenu/Button_3");
    }
    if (player.findShown("StagePanel")) pressButton(player, "BackBar/Button_0");
    awaitFlags(player);
}

void openHeroWindow(Player& player, UiTag window) {
    // The stage panel hides the hero menu.
    if (player.findShown("StagePanel")) pressButton(player, "BackBar/Button_0");
    pressButton(player, "HeroMenu/Button_0");
    // The entries follow the order of kHeroWindows and start at 2: the first window is Button_2,
    // the third is Button_4.
    pressButton(player, fmt::format("HeroMenu/Button_{}",
                                    2 + (std::ranges::find(kHeroWindows, window) - kHeroWindows.begin())));
    player.expect(gameUI().isOpen(window), "the hero menu does not open window {}", static_cast<int>(window));
}

int claimMissions(Player& player, const std::function<void()>& onPopup) {
    openHeroWindow(player, UiTag::Missions);
    int claimed = 0;
    // Looks only at the front of the list, which is fetched again after each claim, and stops at
    // the first mission that is unfinished.
    for (auto missions = listedMissions(); !missions.empty() && missions.front()->getMissionFinish();
         missions = listedMissions()) {
        pressButton(player, fmt::format("chain_{}/subbutton_0", indexOf(missions.front()->record().missionType)));
        // A claimed mission must leave the list. If it stayed in front, the loop would claim it
        // without end.
        player.expect(std::ranges::count(listedMissions(), missions.front()) == 0,
                      "a finished mission cannot be claimed");
        ++claimed;
        if (onPopup && gameUI().isOpen(UiTag::Popup)) onPopup();
        while (gameUI().isOpen(UiTag::Popup)) player.hold(windowSize().center(), 0.5f);
    }
    pressButton(player, "Missions/button_0");
    return claimed;
}

void openStagePanel(Player& player, const StageId& stage) {
    // Checked before any tap, so that a closed stage is reported as such and not as a flag that
    // does nothing.
    player.expect(world_progress::isOpen(stage), "stage {}-{} is not open", stage.area, stage.stage);
    reachWorldMap(player);
    if (global().stage.difficulty != stage.difficulty) {
        // A difficulty opens in the first area first.
        turnToArea(player, 1);
        // The difficulty buttons follow the area buttons, so the difficulty with index 0 is
        // Button_5.
        pressButton(player, fmt::format("AreaBar/Button_{}", 5 + indexOf(stage.difficulty)));
    }
    // Turning comes after the choice of difficulty, which was made from area 1.
    turnToArea(player, stage.area);
    pressButton(player, fmt::format("flag_{}", stage.stage));
    player.await("StagePanel");
    player.expect(global().stage == stage, "the flag of stage {}-{} leads elsewhere", stage.area, stage.stage);
}

void prepareBattle(Player& player) {
    pressButton(player, "StagePanel/Button_1");
    if (player.findShown("WeaknessAlert")) pressButton(player, "WeaknessAlert/continue");
    player.await("ItemShelf");
}

void startBattle(Player& player) {
    pressButton(player, "ItemShelf/Button_1");
    player.awaitScene<GameScene>("the battle");
}

void startStage(Player& player, const StageId& stage) {
    openStagePanel(player, stage);
    prepareBattle(player);
    startBattle(player);
}

void prepareMode(Player& player, BattleType mode, Difficulty difficulty) {
    reachTown(player);
    pressButton(player, mode == BattleType::Mining ? "SystemMenu/Button_2" : "SystemMenu/Button_0");
    if (player.findShown("ModeEntry/button_0")) pressButton(player, "ModeEntry/button_0");
    pressButton(player, fmt::format("ModeEntry/Button_{}", static_cast<int>(difficulty)));
    pressButton(player, "ModeEntry/start");
    player.await("ItemShelf");
}

}  // namespace velmora
