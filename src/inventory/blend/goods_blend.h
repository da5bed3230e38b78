#pragma once

#include "inventory/common/goods_browser.h"

namespace velmora {

/// The fragment window: materials, fragments and blueprints, to sell or to blend by their recipes.
class GoodsBlend : public GoodsBrowser {
public:
    GoodsBlend();

protected:
    std::vector<Belonging> listTab(int tab) override;
    Ref<Widget> makeDetails(const Belonging& goods) override;
    std::string_view highlightImage(const Belonging& goods) const override;
    void decorate(Node& cell, const Belonging& goods) override;

private:
    void openTree(const ChipBase& chip);
    void treeClosed(bool blended, bool prefersRecipes);

    /// Whoever has just blended is likely to go on, so the next trees show recipes before sources.
    bool blendDone_ = false;
};

}  // namespace velmora
