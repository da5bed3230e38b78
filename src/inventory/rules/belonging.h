#pragma once

#include <string>

#include "data/goods/goods.h"
#include "data/types.h"

namespace velmora {

/// Names one piece of equipment or one stack. It stays good however the lists are reordered, and once the goods are
/// gone.
struct Belonging {
    static constexpr int kNoMark = -1;

    GoodsType type = GoodsType::Equip;
    int id = 0;
    int markId = kNoMark;

    static Belonging of(const Equip& piece) { return {GoodsType::Equip, piece.getID(), piece.getMarkID()}; }
    static Belonging of(const Gem& gem) { return {GoodsType::Gem, gem.getID()}; }
    static Belonging of(const Item& item) { return {GoodsType::Item, item.getID()}; }
    static Belonging of(const Chip& chip) { return {GoodsType::Chip, chip.getID()}; }

    const GoodsBase& record() const;
    /// Both are null for other kinds of goods.
    Equip* piece() const;
    Gem* gem() const;
    /// How many lie in the bag: neither worn nor socketed.
    int spare() const;
    /// The hero level that wearing it takes.
    int useLevel() const;
    /// The name of its cell or row in a list.
    std::string widgetName() const;

    bool operator==(const Belonging&) const = default;
};

/// Trades `count` of the spare ones for gold. Refuses a count that is not there.
bool sell(const Belonging& goods, int count);

}  // namespace velmora
