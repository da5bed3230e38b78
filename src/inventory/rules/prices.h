#pragma once

#include <string_view>

#include "data/types.h"

namespace velmora {

class Equip;
class Skill;

/// An amount of gold or of diamonds.
struct Price {
    Currency currency = Currency::Gold;
    int amount = 0;

    bool operator==(const Price&) const = default;
};

/// What leaving strengthening level `level` costs a piece with that use level and sell value.
Price strengthenPrice(int useLevel, int level, int sell);
Price strengthenPrice(const Equip& piece);

/// What leaving `level` costs a skill with that multiplier, beside one skill point.
Price skillPrice(int level, int multiplier);
Price skillPrice(const Skill& skill);

bool canAfford(const Price& price);
/// Tells the analytics that `price` was paid for `count` of `item`.
void reportPayment(const Price& price, std::string_view item, int count = 1);
/// Takes the price and reports it, if the balance covers it.
[[nodiscard]] bool pay(const Price& price, std::string_view item);

}  // namespace velmora
