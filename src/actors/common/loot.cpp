/*
 * Keeps the battle's tally of won goods and gold, and drops the pick-ups that show them. Banking
 * and forfeiting change the list of drops, while scattering and showing change only totals and
 * effects.
 */
#include "actors/common/loot.h"

#include <algorithm>

#include "battle/effects/pickup.h"
#include "battle/game_layer.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

constexpr int kDropSearchRowsUp = 5;

}  // namespace

std::optional<Drop> bankDrop(std::optional<Drop> roll) {
    if (roll) global().run.drops.push_back(*roll);
    return roll;
}

void forfeitDrop(const Drop& drop) {
    std::vector<Drop>& drops = global().run.drops;
    // One equal entry goes, so a second identical drop stays banked; without a match nothing
    // happens.
    if (const auto found = std::ranges::find(drops, drop); found != drops.end()) drops.erase(found);
}

Vec2 randomPointAcross(Vec2 feet, float bodyWidth) {
    const int reach = static_cast<int>(bodyWidth / 2);
    return {feet.x + static_cast<float>(getRandom(-reach, reach)), feet.y};
}

Vec2 getDropPosition(Vec2 feet, float bodyWidth) {
    const GameMap& map = playLayer().map();
    // The random point may lie past the map's edge, so its tile is clamped before the search for a
    // floor.
    const Tile tile = map.clamped(map.tileCoordForPosition(randomPointAcross(feet, bodyWidth)));
    return map.positionForTileCoord({tile.column, map.landingRow(tile, Footing::Any, kDropSearchRowsUp)});
}

void scatterGold(int gold, int coins, const DropSpots& spots) {
    // 0LL widens the sum, so it cannot overflow before saturate() limits it.
    global().run.goldGained = saturate(0LL + global().run.goldGained + gold);
    // 100 gold in 3 coins shows 33 each, while the total still gains all 100. Zero coins skip the
    // division.
    for (int coin = 0; coin < coins; ++coin) playLayer().effects().dropPickup(Pickup::coin(gold / coins), spots());
}

void showDrop(const Drop& drop, const DropSpots& spots, std::string_view unknownName) {
    logDebug("drop 0 = {}, 1 = {}, 2 = {}", indexOf(drop.entry.type), drop.entry.id, drop.entry.chance);
    if (drop.entry.type == GoodsType::Gold) return;
    ++global().run.boxesGained;
    const std::string name = drop.name();
    playLayer().effects().dropPickup(Pickup::item(name.empty() ? std::string(unknownName) : name), spots());
}

}  // namespace velmora
