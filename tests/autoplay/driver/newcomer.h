#pragma once

#include "autoplay/driver/guide.h"

namespace velmora {

/// Plays from wherever the game stands to the end of the tutorial, as somebody new to it would: does what the hand
/// says, and when left alone spends the earnings and takes on the newest stage. Fails where such a player would be
/// lost.
void finishTutorial(Player& player, const PlayBattle& playBattle = {});

}  // namespace velmora
