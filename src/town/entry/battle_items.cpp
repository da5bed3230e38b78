#include "town/entry/battle_items.h"

#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"

namespace velmora {

int ownedCount(BattleItem item) {
    return ownedGoods().itemCount(itemIdOf(item));
}

void chooseOwnedItems() {
    for (BattleItem item : kBattleItems) global().chosenItems[item] = ownedCount(item) > 0;
}

int deductItem() {
    const SaveBatch batch;
    int used = 0;
    for (BattleItem item : kBattleItems) {
        global().activeItems[item] = global().chosenItems[item] && ownedCount(item) > 0;
        if (!global().activeItems[item]) continue;
        ownedGoods().removeGoods(GoodsType::Item, itemIdOf(item), 1);
        ++used;
    }
    return used;
}

}  // namespace velmora
