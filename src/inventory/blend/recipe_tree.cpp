/*
 * Shows one level of a RecipePath at a time, as a recipe with its ingredients or as the sources of
 * a single kind of goods. Buttons change path_, and refresh then redraws everything from path_ and
 * the goods owned; a timer does the same twice a second. A successful blend closes the window, and
 * onClose reports the outcome to whoever opened it. A failed one leads down to what is missing.
 */
#include "inventory/blend/recipe_tree.h"

#include <fmt/format.h>

#include "data/catalogue/catalogue.h"
#include "data/goods/owned_goods.h"
#include "data/names.h"
#include "data/progress/world_progress.h"
#include "data/ui/fade_tips.h"
#include "data/ui/goods_icon.h"
#include "data/ui/purchase_dialog.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "town/common/windows.h"
#include "town/world/world_map_scene.h"

namespace velmora {
namespace {

struct IngredientSlot {
    std::string_view button, frame, count, name;
};

/// Middle, left and right. A recipe of two leaves the middle one out.
constexpr std::array<IngredientSlot, kMaxIngredients> kIngredientSlots{{
    {"subButton_4", "subimage_8", "subLabel_0", "ingredient_0"},
    {"subButton_5", "subimage_10", "subLabel_1", "ingredient_1"},
    {"subButton_6", "subimage_12", "subLabel_2", "ingredient_2"},
}};

// Taken from the record's own array, so that the rows and the sources always match in number. The
// layout must have widgets for as many.
constexpr std::size_t kSourceCount = std::tuple_size_v<decltype(GoodsBase::dungeonArray)>;
constexpr std::size_t kFirstCrumb = 4;
// The subButton numbers are shared: the levels of the path count from 0, the ingredients have 4 to
// 6, and the sources follow from 7.
constexpr std::size_t kFirstSourceButton = 7;
constexpr std::size_t kFirstDifficultyMarker = 14;
constexpr std::size_t kMarkersPerSource = 4;
constexpr std::string_view kBuy = "button_1";
constexpr Color kShort{255, 95, 95};

// The first slot a recipe fills. One of two ingredients starts at slot 1 and so uses left and
// right; others start in the middle.
std::size_t firstSlotOf(const ChipBase& chip) {
    return chip.recipe.size() == 2 ? 1 : 0;
}

bool isLottery(const StageId& source) {
    return source.area == GoodsBase::kLotteryArea;
}

// Text for a source, or empty if it is not on the map or its area is out of range; showSource then
// shows no difficulty either. Areas count from 1, so area 2, stage 5 takes kAreaNames[1] and adds
// "-5".
std::string describe(const StageId& source) {
    if (isLottery(source)) return "请抽奖获得";
    if (!catalogue<WorldMapBase>().find(source) || source.area < 1 || source.area > kAreaCount) return "";
    return fmt::format("{}-{}", kAreaNames[source.area - 1], source.stage);
}

}  // namespace

RecipeTree::RecipeTree(RecipePath path, ClosedCallback onClosed)
    : Window("u21_1.json", kDialog), path_(std::move(path)), onClosed_(std::move(onClosed)) {
    setName("RecipeTree");
    bind("Button_0", [this] { close(); });
    bind("button_0", [this] { pressBlend(); });
    bind(kBuy, [this] { offerPurchase(); });
    for (int level = 0; level < RecipePath::kLevelCount; ++level) {
        bindMove(numbered("subButton", level), [this, level] { path_.climbTo(level); });
    }
    for (std::size_t slot = 0; slot < kIngredientSlots.size(); ++slot) {
        bindMove(kIngredientSlots[slot].button, [this, slot] {
            // Undoes the shift that showRecipe applies: in a recipe of two, slot 1 stands for
            // ingredient 0 and slot 2 for ingredient 1.
            if (const ChipBase* chip = path_.shownRecipe()) path_.descend(slot - firstSlotOf(*chip));
        });
    }
    for (std::size_t row = 0; row < kSourceCount; ++row) {
        bind(numbered("subButton", kFirstSourceButton + row), [this, row] { goToSource(row); }, {.animated = false});
    }
    get("rays").run(act::forever(act::rotateBy(1, 12)));
    refresh();
    // The lottery opens on top, and may bring what is missing.
    every("keep up", 0.5f, [this](float) { refresh(); });
}

// The move changes only path_, so the redraw has to follow it; otherwise the window would show the
// old level until the timer runs.
void RecipeTree::bindMove(std::string_view name, std::function<void()> move) {
    const auto moveAndShow = [this, move = std::move(move)] {
        move();
        refresh();
    };
    bind(name, moveAndShow, {.animated = false});
}

// Relies on nothing drawn before, so it can run at any time. Exactly one of the two panels is
// visible afterwards.
void RecipeTree::refresh() {
    const ChipBase* chip = path_.shownRecipe();
    show("panel_0", chip != nullptr);
    show("panel_1", chip == nullptr);
    showBreadcrumb();
    chip ? showRecipe(*chip) : showSources();
}

void RecipeTree::showBreadcrumb() {
    for (int level = 0; level < RecipePath::kLevelCount; ++level) {
        show(numbered("image", kFirstCrumb + level), level <= path_.level());
        show(numbered("here", level), level == path_.level());
        // Only levels already passed can be touched, so these buttons lead back and never ahead.
        get<Widget>(numbered("subButton", level)).setTouchable(level < path_.level());
        // The path has no goods beyond its current level, so nothing further may be asked of it.
        if (level > path_.level()) continue;

        // Levels above the current one were left through their recipe and show its product. At
        // level 2 with sources open, levels 0 and 1 show products and level 2 shows the goods
        // themselves.
        const bool byRecipe = level < path_.level() || path_.shownRecipe();
        const GoodsAmount goods = byRecipe ? productOf(*path_.recipeAt(level)) : path_.goodsAt(level);
        showGoods(get<ImageView>(numbered("subimage", 2 * level)), goods.type, goods.id);
    }
}

void RecipeTree::showRecipe(const ChipBase& chip) {
    setText("subTextField_0", chip.name);
    showAmount(get<Label>("atlasLabel_0"), blendPrice(chip));
    showGoods(get<ImageView>("subImage_0"), chip.makeToType, chip.makeToId);
    // The picture of the product appears only while the player owns at least one of the chip
    // itself.
    show("subImage_0", ownedGoods().count(GoodsType::Chip, chip.id) > 0);
    show("shortHint", firstShortage(chip).has_value());

    // A recipe of two hides image_10, a recipe of one hides image_11, and a recipe of three shows
    // both.
    show("image_10", chip.recipe.size() != 2);
    show("image_11", chip.recipe.size() != 1);
    std::size_t place = firstSlotOf(chip);
    for (const GoodsAmount& need : chip.recipe) {
        // `at` throws if a recipe has more ingredients than there are slots left.
        const IngredientSlot& slot = kIngredientSlots.at(place++);
        const int owned = ownedGoods().count(need.type, need.id);
        showGoods(get<ImageView>(slot.frame), need.type, need.id);
        setText(slot.name, getGoodsName(need.type, need.id));
        // With 3 owned of 5 needed this reads "3/5", in the colour for a shortage.
        setText(slot.count, fmt::format("{}/{}", owned, need.count));
        get(slot.count).setColor(owned < need.count ? kShort : kWhite);
    }
}

void RecipeTree::showSources() {
    const GoodsAmount& goods = path_.goodsAt(path_.level());
    // May be null for goods without a record. The name is then empty and the source buttons are
    // hidden, which goToSource relies on.
    const GoodsBase* record = findGoods(goods.type, goods.id);
    showGoods(get<ImageView>("frame"), goods.type, goods.id);
    setText("subTextField_1", record ? record->name : "");
    setNumber("owned", ownedGoods().count(goods.type, goods.id));
    for (std::size_t row = 0; row < kSourceCount; ++row) {
        show(numbered("subButton", kFirstSourceButton + row), record != nullptr);
        if (record) showSource(row, record->dungeonArray[row]);
    }
    const std::optional<Purchase> purchase = path_.purchase();
    // The count is what is still missing, not what the recipe needs in total.
    setText("note", purchase ? fmt::format("还差{}个", purchase->goods.count) : "点选即可前往");
    show(kBuy, purchase.has_value());
}

void RecipeTree::showSource(std::size_t row, const StageId& source) {
    const std::string text = describe(source);
    setText(numbered("sublabel", 2 * row), text);
    for (Difficulty difficulty : kDifficulties) {
        // Each row has a block of four markers: row 1 with difficulty index 2 gives 14 + 4 + 2 =
        // 20.
        const std::size_t marker = kFirstDifficultyMarker + kMarkersPerSource * row + indexOf(difficulty);
        show(numbered("subimage", marker), !text.empty() && difficulty == source.difficulty);
    }
    // The lottery is no stage, so it counts as open without a look at the world progress.
    const bool open = isLottery(source) || world_progress::isOpen(source);
    show(numbered("lottery", row), isLottery(source));
    show(numbered("open", row), open);
    show(numbered("closed", row), !open);
}

void RecipeTree::pressBlend() {
    // Only a recipe can be blended; the sources of an ingredient offer none.
    if (!path_.shownRecipe()) return;
    // Fetched before the preference is cleared, since the preference has a say in whether the path
    // shows a recipe or sources.
    const ChipBase& chip = *path_.shownRecipe();
    path_.prefersRecipes = false;
    // Returns only when gold is short and the exchange has opened. A shortage of another currency
    // passes on to `blend`.
    if (offerExchangeIfShort(blendPrice(chip))) return;
    // Stored before closing, because onClose passes it to the callback.
    blended_ = blend(chip);
    if (blended_) return close();

    // If no ingredient is short, the chip itself is named as what is lacking.
    if (!firstShortage(chip)) showTip(*this, fmt::format("还缺少{}", chip.name));
    path_.descendToShortage();
    refresh();
}

void RecipeTree::offerPurchase() {
    const std::optional<Purchase> purchase = path_.purchase();
    // The goods may have changed since the button was last shown, so the offer is worked out again
    // and can be gone.
    if (!purchase) return;
    // Copied because the handlers below run after `purchase` has gone out of scope.
    const GoodsAmount goods = purchase->goods;
    const Price price = purchase->price;
    const auto deliver = [this, goods, price] {
        ownedGoods().grant(goods);
        reportPayment(price, "suipian", goods.count);
        path_.finishPurchase();
        // Comes last, to draw both the granted goods and the place where finishPurchase has left
        // the path.
        refresh();
    };
    const std::string_view currency = price.currency == Currency::Gold ? "金币" : "钻石";
    const bool isEquipment = goods.type == GoodsType::Equip;
    const std::string_view pieces = isEquipment ? "件装备" : "个碎片";
    // Equipment shows its own icon; other goods take that of the recipe, which must then be set.
    // For 200 gold and 3 fragments the question reads "是否使用200金币购买3个碎片".
    PurchaseDialog::open(*this,
                         {.icon = isEquipment ? findGoods(goods.type, goods.id)->iconId : purchase->recipe->iconId,
                          .title = isEquipment ? "购买装备" : "购买碎片",
                          .question = fmt::format("是否使用{}{}购买{}{}", price.amount, currency, goods.count, pieces),
                          .price = price.amount,
                          .currency = price.currency,
                          .click = ClickSound::Never,
                          .deliver = deliver,
                          .onShortage = [price] { offerExchangeIfShort(price); }});
}

void RecipeTree::goToSource(std::size_t row) {
    const GoodsAmount& goods = path_.goodsAt(path_.level());
    const StageId source = findGoods(goods.type, goods.id)->dungeonArray[row];
    // The window opens over the tree, which stays where it is, while travelTo below is kept for
    // open stages.
    if (isLottery(source)) return openWindow(UiTag::Lottery);
    if (!world_progress::isOpen(source)) return showTip(gameUI(), "关卡未开启");
    WorldMapScene::travelTo(source);
}

}  // namespace velmora
