#pragma once

#include <functional>

#include "data/ui/window.h"
#include "inventory/rules/recipe_path.h"

namespace velmora {

/// Shows what a fragment blends into and from what, where each ingredient is found, and sells those that are missing.
class RecipeTree : public Window {
public:
    using ClosedCallback = std::function<void(bool blended, bool prefersRecipes)>;

    RecipeTree(RecipePath path, ClosedCallback onClosed);

    const RecipePath& path() const { return path_; }

protected:
    void onClose() override { onClosed_(blended_, path_.prefersRecipes); }

private:
    /// Binds a button that moves along the path.
    void bindMove(std::string_view name, std::function<void()> move);
    void refresh();
    void showBreadcrumb();
    void showRecipe(const ChipBase& chip);
    void showSources();
    void showSource(std::size_t row, const StageId& source);

    void pressBlend();
    void offerPurchase();
    void goToSource(std::size_t row);

    RecipePath path_;
    ClosedCallback onClosed_;
    bool blended_ = false;
};

}  // namespace velmora
