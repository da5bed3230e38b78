#include "town/entry/item_shelf.h"

#include <fmt/format.h>

#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/services.h"
#include "data/ui/purchase_dialog.h"
#include "engine/scene/director.h"
#include "engine/scene/sprite.h"
#include "town/common/screen_parts.h"
#include "town/entry/battle_items.h"
#include "town/entry/stage_preview.h"

namespace velmora {
namespace {

constexpr int kItemPrice = 50;
constexpr std::array<std::string_view, kBattleItemCount> kItemNames{"攻击", "防御", "生命", "法力", "经验", "金币"};

}  // namespace

ItemShelf::ItemShelf(std::string_view layoutFile, std::string_view title)
    : Window(layoutFile, {.placement = Placement::BottomLeft}) {
    setName("ItemShelf");
    ImageView& wall = add(make<ImageView>("shelf_wall.png"), -1);
    wall.setAnchor(kAnchorBottomLeft);
    wall.setSize({windowSize().width, height()});
    wall.setTouchable(true);
    wall.add(makeScreenFrame(height()));
    centreAcross(layout(), (height() - layout().size().height * global().uiScale) / 2);
    setText("label_6", title);

    chooseOwnedItems();
    for (BattleItem item : kBattleItems) {
        bind(fmt::format("button_{}", 2 + indexOf(item)), [this, item] { useItem(item); });
        showItem(item);
    }
    bind(kStart, [this] {
        decided_ = true;
        start();
    });
    bind(kBack, [this] {
        decided_ = true;
        goBack();
    });
}

float ItemShelf::height() {
    return windowSize().height - StagePreview::kHeight * global().uiScale;
}

void ItemShelf::useItem(BattleItem item) {
    if (ownedCount(item) == 0) return offer(item);
    global().chosenItems[item] = !global().chosenItems[item];
    showItem(item);
}

void ItemShelf::offer(BattleItem item) {
    const auto deliver = [this, item] {
        ownedGoods().addGoods(GoodsType::Item, itemIdOf(item), 1);
        analytics().buy("zhanqiandaoju", 1, kItemPrice);
        global().chosenItems[item] = true;
        showItem(item);
    };
    PurchaseDialog::open(*this,
                         {.icon = fmt::format("it{}.png", itemIdOf(item)),
                          .title = "购买道具",
                          .question = fmt::format("是否使用{}钻石购买1个{}道具", kItemPrice, kItemNames[indexOf(item)]),
                          .price = kItemPrice,
                          .deliver = deliver});
}

void ItemShelf::showItem(BattleItem item) {
    show(fmt::format("subImage_{}", 8 + 3 * indexOf(item)), global().chosenItems[item]);
    Label& count = get<Label>(fmt::format("subAtlasLabel_{}", indexOf(item)));
    count.setNumber(ownedCount(item));
    count.setVisible(ownedCount(item) > 0);
}

}  // namespace velmora
