#pragma once

#include <functional>
#include <string_view>

#include "data/types.h"
#include "data/ui/game_ui.h"

namespace velmora {

// Ways through the town and the world map, by touches alone. They know nothing of the tutorial's detours.

class Player;

/// Waits until a button is shown and has come to rest, taps it, and waits for its release animation.
void pressButton(Player& player, std::string_view path);

/// Launches the game if need be, and taps the title away. A new player goes on to the tutorial battle.
void passTitle(Player& player);
/// From the world map, the advice after a defeat or the way to either, to the town's menus.
void reachTown(Player& player);
/// From the town or the way to either, to the world map once its flags react.
void reachWorldMap(Player& player);

/// In the town or on the world map: one of `kHeroWindows`.
void openHeroWindow(Player& player, UiTag window);
/// Claims every finished mission, closes the window again, and says how many they were. `onPopup` sees each panel
/// that a claim opens before it is tapped away.
int claimMissions(Player& player, const std::function<void()>& onPopup = {});

/// From the town or the world map to the panel of a stage that is open.
void openStagePanel(Player& player, const StageId& stage);
/// From the stage panel, past any warning, to battle preparation.
void prepareBattle(Player& player);
/// From battle preparation of any kind to the first room.
void startBattle(Player& player);
/// All three in a row.
void startStage(Player& player, const StageId& stage);
/// From the town or the world map to the preparation of a boss rush or a mining run.
void prepareMode(Player& player, BattleType mode, Difficulty difficulty);

}  // namespace velmora
