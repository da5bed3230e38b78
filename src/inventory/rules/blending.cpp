/*
 * Tests which fragments can be blended, and blends them. The test covers the recipe, the
 * ingredients and the fragment itself, and blend repeats it before any payment. Sorting the owned
 * list uses the same test.
 */
#include "inventory/rules/blending.h"

#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"
#include "data/services.h"

namespace velmora {

bool hasRecipe(const ChipBase& chip) {
    return chip.isMake && !chip.recipe.empty() && chip.recipe.size() <= kMaxIngredients;
}

std::optional<GoodsAmount> firstShortage(const ChipBase& chip) {
    for (const GoodsAmount& need : chip.recipe) {
        const int owned = ownedGoods().count(need.type, need.id);
        if (owned < need.count) return GoodsAmount{need.type, need.id, need.count - owned};
    }
    return std::nullopt;
}

bool getIsBlend(const ChipBase& chip) {
    return hasRecipe(chip) && !firstShortage(chip) && ownedGoods().count(GoodsType::Chip, chip.id) > 0;
}

bool blend(const ChipBase& chip) {
    const SaveBatch batch;
    // Ownership is tested before pay, since gold spent here is not returned; past this line
    // nothing refuses.
    if (!getIsBlend(chip) || !pay(blendPrice(chip), "suipian")) return false;

    bool isOwnIngredient = false;
    for (const GoodsAmount& need : chip.recipe) {
        ownedGoods().take(need);
        if (need.type != GoodsType::Equip) analytics().use("suipian", need.count, 0);
        isOwnIngredient |= need.type == GoodsType::Chip && need.id == chip.id;
    }
    // A recipe that lists the fragment has already taken it: one asking for 2 costs 2, not 3.
    if (!isOwnIngredient) ownedGoods().removeGoods(GoodsType::Chip, chip.id, 1);
    analytics().use("suipian", 1, 0);
    ownedGoods().grant(productOf(chip));
    return true;
}

void sortBlendableFirst() {
    // Not list::sort, which takes the list apart while the test still counts in it.
    std::list<Chip>& chips = ownedGoods().chips();
    std::vector<const Chip*> blendable;
    for (const Chip& chip : chips) {
        if (getIsBlend(chip.record())) blendable.push_back(&chip);
    }
    // Runs backwards because each move goes to the very front: for A and C, C moves first and then
    // A, which leaves A before C.
    for (auto chip = blendable.rbegin(); chip != blendable.rend(); ++chip) moveToFront(chips, **chip);
}

}  // namespace velmora
