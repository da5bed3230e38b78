#pragma once

#include <optional>
#include <string>

#include "data/catalogue/records.h"

namespace velmora {

/// A winning roll on a drop table.
struct Drop {
    int tableId = 0;
    DropEntry entry;

    /// One roll. Gives nothing when it loses, or when there is no such table.
    static std::optional<Drop> roll(int tableId);
    /// Rolls until it wins, as a chest does. Gives nothing for a table that cannot be won.
    static std::optional<Drop> rollUntilWon(int tableId);

    /// One piece of what was won, or all of the gold.
    GoodsAmount goods() const;
    /// Empty for gold.
    std::string name() const;

    bool operator==(const Drop&) const = default;
};

}  // namespace velmora
