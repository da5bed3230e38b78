#pragma once

#include "autoplay/driver/bot.h"

namespace velmora {

// Doing as the tutorial says, by touches alone.

/// Does the one thing that the game asks for now: turns a story's page, follows the hand, or plays the battle that it
/// has led into. Says whether there was one.
bool followCue(Player& player, Tactics tactics = {});
/// Follows cues until the game has left the player alone for a few seconds, in the town or on the world map.
void followGuide(Player& player, Tactics tactics = {});

}  // namespace velmora
