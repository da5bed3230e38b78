#pragma once

#include <optional>

#include "data/catalogue/records.h"
#include "inventory/rules/prices.h"

namespace velmora {

inline constexpr std::size_t kMaxIngredients = 3;

bool hasRecipe(const ChipBase& chip);
/// The first ingredient of which too few are owned; its `count` is how many are missing.
std::optional<GoodsAmount> firstShortage(const ChipBase& chip);
/// Whether the ingredients and a piece of the fragment itself are owned. Gold is not counted.
bool getIsBlend(const ChipBase& chip);

inline Price blendPrice(const ChipBase& chip) {
    return {Currency::Gold, chip.sell};
}
inline GoodsAmount productOf(const ChipBase& chip) {
    return {chip.makeToType, chip.makeToId, 1};
}

/// Trades the ingredients, the fragment and the price for the product, or changes nothing.
bool blend(const ChipBase& chip);

/// Brings the fragments that can be blended to the head of the list, and keeps the order otherwise.
void sortBlendableFirst();

}  // namespace velmora
