#include "inventory/rules/recipe_path.h"

#include "data/catalogue/catalogue.h"
#include "data/goods/owned_goods.h"

namespace velmora {
namespace {

/// The last one in the list that makes `goods`; one that is used up yields to one that is not.
const ChipBase* findMaker(const GoodsAmount& goods) {
    const Chip* maker = nullptr;
    for (const Chip& chip : ownedGoods().chips()) {
        const ChipBase& record = chip.record();
        if (!hasRecipe(record) || record.makeToType != goods.type || record.makeToId != goods.id) continue;
        if (!maker || chip.getNum() > 0 || maker->getNum() < 1) maker = &chip;
    }
    return maker ? &maker->record() : nullptr;
}

}  // namespace

RecipePath::RecipePath(const ChipBase& root) : stops_{{{GoodsType::Chip, root.id, 1}, &root}} {}

void RecipePath::climbTo(int target) {
    if (target >= level()) return;
    stops_.resize(target + 1);
    view_ = usualView();
}

void RecipePath::descend(std::size_t ingredient) {
    const ChipBase* chip = shownRecipe();
    if (chip && ingredient < chip->recipe.size() && push(chip->recipe[ingredient])) view_ = usualView();
}

void RecipePath::descendToShortage() {
    const std::optional<GoodsAmount> shortage = shownRecipe() ? firstShortage(*shownRecipe()) : std::nullopt;
    if (shortage && push(*shortage)) view_ = View::SourcesAndOffer;
}

bool RecipePath::push(const GoodsAmount& ingredient) {
    if (level() + 1 == kLevelCount) return false;
    stops_.push_back({ingredient, findMaker(ingredient)});
    return true;
}

std::optional<Purchase> RecipePath::purchase() const {
    if (view_ != View::SourcesAndOffer) return std::nullopt;
    // Counted afresh, since the lottery may have brought some in the meantime.
    const ChipBase& chip = *recipeAt(level() - 1);
    const std::optional<GoodsAmount> shortage = firstShortage(chip);
    if (!shortage || shortage->id != goodsAt(level()).id) return std::nullopt;
    // A piece of equipment is sold at its own price; other goods at the price of the recipe that needs them.
    const GoodsBase* seller = shortage->type == GoodsType::Equip ? findGoods(shortage->type, shortage->id) : &chip;
    if (!seller) return std::nullopt;
    return Purchase{&chip, *shortage, {seller->buyType, saturate(1LL * seller->buy * shortage->count)}};
}

void RecipePath::finishPurchase() {
    climbTo(level() - 1);
    showRecipe();
}

}  // namespace velmora
