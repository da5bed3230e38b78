#pragma once

#include <optional>

#include "data/goods/drop.h"
#include "data/types.h"

namespace velmora {

// What a won battle pays and opens. All of it concerns the run that `Global` holds.

/// `heroStars` is the played hero's own rating, by the damage taken.
int starsForClear(int heroStars);

struct Spoils {
    int gold = 0;
    int exp = 0;

    bool operator==(const Spoils&) const = default;
};

/// The dungeon's reward and the gold picked up, with the bonuses of the weapon and of the pre-battle items.
Spoils spoilsOfRun();

/// The reward chests, from the cheapest. Those before `Diamond` open free for a clear with enough stars.
enum class ChestKind { Wood, Silver, Gold, Diamond };

inline constexpr std::array kChestKinds{ChestKind::Wood, ChestKind::Silver, ChestKind::Gold, ChestKind::Diamond};

/// In diamonds.
int chestPrice(ChestKind kind, int stars);

/// Pays for a chest and grants what it holds, in one save. `openedBefore` counts the chests of this victory. Gives
/// nothing and charges nothing when the diamonds fall short or the chest's table cannot be won.
std::optional<Drop> openChest(ChestKind kind, int stars, int openedBefore);

enum class Destination { Town, WorldMap };

/// Records the stage's stars, opens the next one, and moves on a tutorial that waited for this clear.
Destination concludeVictory(int stars);

}  // namespace velmora
