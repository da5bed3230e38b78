/*
 * Fills the goods browser with the player's equipment, items and gems. The base class calls
 * listTab whenever it rebuilds the grid and makeDetails whenever something is selected. The sheets
 * all start in makeSheet, which fills in the details and binds selling; equipment and items then
 * add their own button.
 */
#include "inventory/bag/backpack.h"

#include "data/goods/owned_goods.h"
#include "inventory/common/dialogs.h"
#include "inventory/common/goods_sheet.h"
#include "inventory/common/strengthen_window.h"

namespace velmora {
namespace {

// listTab casts the tab number to this, so the order must match the tab buttons: tab 2 lists the
// items.
enum class BagTab { All, Equipment, Items, Gems };

}  // namespace

Backpack::Backpack() : GoodsBrowser("u09_1.json", kMainWindow) {
    setName("Bag");
    layout().add(loadLayout("u09_2.json"));
    bind("Button_5", [this] { close(); }, {.afterAnimation = true});
    // This has to wait for the derived constructor: in that of GoodsBrowser, listTab would still
    // be pure virtual.
    showTab(0);
}

std::vector<Belonging> Backpack::listTab(int tab) {
    std::vector<Belonging> listed;
    const auto list = [&, shown = static_cast<BagTab>(tab)](BagTab own, const auto& owned) {
        // Under All, none of the three calls below returns here, so equipment comes first, then
        // items, then gems.
        if (shown != own && shown != BagTab::All) return;
        for (const auto& goods : owned) listed.push_back(Belonging::of(goods));
    };
    list(BagTab::Equipment, ownedGoods().equipment());
    list(BagTab::Items, ownedGoods().items());
    list(BagTab::Gems, ownedGoods().gems());
    return listed;
}

Ref<Widget> Backpack::makeDetails(const Belonging& goods) {
    if (const Gem* gem = goods.gem()) return makeSheet("u16_1.json", goods, gem->getNum());
    return goods.piece() ? makeEquipDetails(goods) : makeItemDetails(goods);
}

Ref<Widget> Backpack::makeSheet(std::string_view layoutFile, const Belonging& goods, int count) {
    Ref<Widget> sheet = placeLayout(layoutFile);
    showDetails(*sheet, goods, count);
    // The handler keeps its own copy of the goods, as the reference may not last until the click.
    bind(sheet->get<Widget>("Button_0"), [this, goods] { openSellDialog(UiTag::BagSell, goods); });
    return sheet;
}

Ref<Widget> Backpack::makeEquipDetails(const Belonging& piece) {
    Ref<Widget> sheet = makeSheet("u10_1.json", piece, piece.spare());
    showUseLevel(*sheet, "需求主角等级:", piece.useLevel());
    bind(sheet->get<Widget>("Button_1"),
         [this, piece] { openDialog(*this, UiTag::BagStrengthen, make<StrengthenWindow>(piece, refresher())); });
    return sheet;
}

Ref<Widget> Backpack::makeItemDetails(const Belonging& item) {
    Ref<Widget> sheet = makeSheet("u11_1.json", item, item.spare());
    // Items are used in and before a battle; from the bag, even a usable one only clicks.
    const bool usable = ownedGoods().findItem(item.id)->record().isUse;
    bind(sheet->get<Widget>("Button_1"), {}).setTouchable(usable);
    sheet->get("Image_1").setVisible(!usable);
    return sheet;
}

}  // namespace velmora
