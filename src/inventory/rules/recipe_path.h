#pragma once

#include <optional>
#include <vector>

#include "inventory/rules/blending.h"

namespace velmora {

/// The missing pieces of one ingredient: equipment at its own price, anything else at the price that the recipe's
/// fragment sets.
struct Purchase {
    const ChipBase* recipe = nullptr;
    GoodsAmount goods;
    Price price;
};

/// Where the player stands in a recipe tree: the way down from a fragment through ingredients, and whether the last
/// of them is seen by its recipe or by its sources.
class RecipePath {
public:
    static constexpr int kLevelCount = 4;

    /// Starts at the fragment's recipe.
    explicit RecipePath(const ChipBase& root);

    /// Whether moving to another level shows its recipe, where it has one, and not its sources.
    bool prefersRecipes = false;

    int level() const { return static_cast<int>(stops_.size()) - 1; }
    /// The fragment at level 0, and an ingredient below.
    const GoodsAmount& goodsAt(int level) const { return stops_.at(level).goods; }
    /// The fragment that makes the goods of that level; null unless the player has come by one.
    const ChipBase* recipeAt(int level) const { return stops_.at(level).recipe; }
    /// Null while the sources are shown.
    const ChipBase* shownRecipe() const { return view_ == View::Recipe ? recipeAt(level()) : nullptr; }

    void showRecipe() { view_ = View::Recipe; }
    void climbTo(int level);
    /// To an ingredient of the shown recipe. Nothing lies below the last level.
    void descend(std::size_t ingredient);
    /// To the sources of the first ingredient that is short, if one is, and puts it on offer.
    void descendToShortage();

    /// What is on offer here, as of now.
    std::optional<Purchase> purchase() const;
    /// Returns to the recipe that the purchase served.
    void finishPurchase();

private:
    enum class View { Recipe, Sources, SourcesAndOffer };

    struct Stop {
        GoodsAmount goods;
        const ChipBase* recipe;
    };

    bool push(const GoodsAmount& ingredient);
    View usualView() const { return prefersRecipes ? View::Recipe : View::Sources; }

    std::vector<Stop> stops_;
    View view_ = View::Recipe;
};

}  // namespace velmora
