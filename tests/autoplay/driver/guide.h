#pragma once

#include "autoplay/driver/bot.h"

namespace velmora {

// Doing as the tutorial says, by touches alone.

/// Plays the battle that is starting, and leaves it. Given none, a Bot with its usual tactics does.
using PlayBattle = std::function<void()>;

/// The frontmost window that a button can close, or null.
Node* frontWindow();

/// Does the one thing that the game asks for now: turns a story's page, follows the hand, or plays the battle that it
/// has led into. Says whether there was one.
bool followCue(Player& player, const PlayBattle& playBattle = {});
/// Follows cues until the game has left the player alone for a few seconds, in the town or on the world map, and closes
/// whatever windows are left open.
void followGuide(Player& player, const PlayBattle& playBattle = {});

}  // namespace velmora
