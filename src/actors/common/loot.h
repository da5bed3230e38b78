#pragma once

#include <functional>
#include <optional>

#include "data/goods/drop.h"
#include "engine/core/geometry.h"

// Goods are won when they are rolled, and granted by the victory screen. The pick-ups in the room only show them.

namespace velmora {

/// Gives a fresh point on the map for each pick-up.
using DropSpots = std::function<Vec2()>;

/// Adds a roll that was won to the drops of this battle, and hands it on.
std::optional<Drop> bankDrop(std::optional<Drop> roll);
/// Takes a banked drop out of the battle's drops again.
void forfeitDrop(const Drop& drop);

/// A random point across a body that stands at `feet`.
Vec2 randomPointAcross(Vec2 feet, float bodyWidth);
/// The floor beneath such a point.
Vec2 getDropPosition(Vec2 feet, float bodyWidth);

/// Adds `gold` to the battle's total and shows it as that many equal coins.
void scatterGold(int gold, int coins, const DropSpots& spots);
/// Counts the drop and shows its named pick-up; a drop of gold shows nothing. `unknownName` is for goods without one.
void showDrop(const Drop& drop, const DropSpots& spots, std::string_view unknownName = "红色药水");

}  // namespace velmora
