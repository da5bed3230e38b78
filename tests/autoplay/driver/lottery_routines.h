#pragma once

#include "inventory/lottery/lottery_rules.h"

namespace velmora {

class Player;

/// From the town's menus, until the lottery takes touches.
void openLottery(Player& player);
/// Buys one draw in the open lottery, with a double tap, watches every prize and closes the results.
void drawLottery(Player& player, DrawKind kind);
/// Watches a reveal of ten to its end, closing the panel of each rare prize, and says how many those were.
int watchTenPrizes(Player& player);
void closeLottery(Player& player);

}  // namespace velmora
