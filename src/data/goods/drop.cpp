/*
 * Draws from a catalogue drop table with one roll against its entries in order, and turns the
 * winning entry into goods.
 */
#include "data/goods/drop.h"

#include <algorithm>

#include "data/catalogue/catalogue.h"
#include "data/dice.h"

namespace velmora {

std::optional<Drop> Drop::roll(int tableId) {
    const DropBase* table = catalogue<DropBase>().find(tableId);
    if (!table) return std::nullopt;
    const int roll = rollPermille();
    // The first chance above the roll wins, so chances act as running totals: with 300 and 500, a
    // roll of 400 passes the first and wins the second.
    for (const DropEntry& entry : table->dropArray) {
        if (roll < entry.chance) return Drop{tableId, entry};
    }
    return std::nullopt;
}

std::optional<Drop> Drop::rollUntilWon(int tableId) {
    const DropBase* table = catalogue<DropBase>().find(tableId);
    const auto winnable = [](const DropEntry& entry) { return entry.chance > 0; };
    // Without one chance above 0 the loop below would never end.
    if (!table || std::ranges::none_of(table->dropArray, winnable)) return std::nullopt;
    while (true) {
        if (const auto drop = roll(tableId)) return drop;
    }
}

GoodsAmount Drop::goods() const {
    // A gold entry carries its amount in `id`.
    return entry.type == GoodsType::Gold ? GoodsAmount{entry.type, 0, entry.id} : GoodsAmount{entry.type, entry.id, 1};
}

std::string Drop::name() const {
    return getGoodsName(entry.type, entry.id);
}

}  // namespace velmora
