#pragma once

#include <array>

#include "data/types.h"

namespace velmora {

inline constexpr std::array kBattleItems{BattleItem::Attack, BattleItem::Defence,    BattleItem::Life,
                                         BattleItem::Mana,   BattleItem::Experience, BattleItem::Gold};

int ownedCount(BattleItem item);

/// Chooses every pre-battle item that the player owns, and no other.
void chooseOwnedItems();

/// Uses up one of each chosen item and puts exactly those into effect. Returns how many they are.
int deductItem();

}  // namespace velmora
