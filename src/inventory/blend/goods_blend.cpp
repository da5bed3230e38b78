/*
 * Lists the player's chips and opens the recipe tree of the selected one. openTree hands a
 * RecipePath to the tree, and treeClosed receives the outcome when it closes. blendDone_ carries
 * the preference for recipes from one tree to the next.
 */
#include "inventory/blend/goods_blend.h"

#include "data/catalogue/catalogue.h"
#include "data/goods/owned_goods.h"
#include "data/services.h"
#include "data/ui/fade_tips.h"
#include "inventory/blend/recipe_tree.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"

namespace velmora {
namespace {

constexpr int kAllTab = 0;
constexpr int kMaterialCategory = 0;
constexpr Vec2 kBlendableCorner{53, 53};

// The id must be in the catalogue, as the result of the search is dereferenced unchecked. The
// button handler in makeDetails keeps this reference.
const ChipBase& chipOf(const Belonging& goods) {
    return *catalogue<ChipBase>().find(goods.id);
}

}  // namespace

GoodsBlend::GoodsBlend() : GoodsBrowser("u19_1.json", kMainWindow) {
    setName("Fragments");
    bind("Button_4", [this] { close(); });
    showTab(kAllTab);
}

std::vector<Belonging> GoodsBlend::listTab(int tab) {
    sortBlendableFirst();
    std::vector<Belonging> listed;
    for (const Chip& chip : ownedGoods().chips()) {
        // Categories count from 0 but follow the tab for everything, so tab 1 lists category 0,
        // the materials.
        if (tab == kAllTab || chip.record().category == tab - 1) listed.push_back(Belonging::of(chip));
    }
    return listed;
}

Ref<Widget> GoodsBlend::makeDetails(const Belonging& goods) {
    const ChipBase& chip = chipOf(goods);
    Ref<Widget> sheet = placeLayout("u20_1.json");
    showDetails(*sheet, goods, goods.spare());
    // Image_1 shows exactly when Button_1 cannot be touched, which is when the chip has no recipe.
    sheet->get("Image_1").setVisible(!hasRecipe(chip));

    const ButtonOptions silent{.click = ClickSound::Never};
    bind(
        sheet->get<Widget>("Button_0"), [this, goods] { openSellDialog(UiTag::FragmentSell, goods); }, silent);
    bind(
        sheet->get<Widget>("Button_1"), [this, &chip] { openTree(chip); }, silent)
        .setTouchable(hasRecipe(chip));
    return sheet;
}

std::string_view GoodsBlend::highlightImage(const Belonging& goods) const {
    return chipOf(goods).category == kMaterialCategory ? GoodsBrowser::highlightImage(goods) : "u0288.png";
}

void GoodsBlend::decorate(Node& cell, const Belonging& goods) {
    if (getIsBlend(chipOf(goods))) cell.add(make<ImageView>("u0289.png"), 1).setPosition(kBlendableCorner);
}

void GoodsBlend::openTree(const ChipBase& chip) {
    hostBridge().showAD();
    RecipePath path(chip);
    path.prefersRecipes = blendDone_;
    const auto onClosed = whileAlive(*this, std::bind_front(&GoodsBlend::treeClosed, this));
    openDialog(*this, UiTag::RecipeTree, make<RecipeTree>(path, onClosed));
}

void GoodsBlend::treeClosed(bool blended, bool prefersRecipes) {
    // A successful blend arrives as (true, false), because pressBlend clears the preference
    // beforehand; `blended` sets it again.
    blendDone_ = blended || prefersRecipes;
    // Purchases may have changed the counts even without a blend. This keeps the selection and
    // scroll position, while showTab below drops both.
    if (!blended) return refresh();
    showTip(*this, "合成成功！");
    showTab(currentTab());
}

}  // namespace velmora
