/*
 * Resolves the named goods afresh on each call, keeping no pointer, so that a sale rests on what
 * is owned at that moment.
 */
#include "inventory/rules/belonging.h"

#include <fmt/format.h>

#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"

namespace velmora {

const GoodsBase& Belonging::record() const {
    // The type and id must be in the catalogue, since the result is dereferenced directly.
    return *findGoods(type, id);
}

Equip* Belonging::piece() const {
    return type == GoodsType::Equip ? ownedGoods().findEquip(id, markId) : nullptr;
}

Gem* Belonging::gem() const {
    return type == GoodsType::Gem ? ownedGoods().findGem(id) : nullptr;
}

int Belonging::spare() const {
    if (type != GoodsType::Equip) return ownedGoods().count(type, id);
    // A worn piece counts as 0, which is also what makes sell refuse it.
    return piece() && piece()->isInBag() ? piece()->getNum() : 0;
}

int Belonging::useLevel() const {
    if (piece()) return piece()->record().useLevel;
    return gem() ? gem()->record().useLevel : 0;
}

std::string Belonging::widgetName() const {
    return markId == kNoMark ? fmt::format("goods_{}", id) : fmt::format("goods_{}_{}", id, markId);
}

bool sell(const Belonging& goods, int count) {
    if (count < 1 || count > goods.spare()) return false;
    const SaveBatch batch;
    // Widened to 64 bits before multiplying, so that a large stack cannot overflow an int.
    gameData().addGold(1LL * goods.record().sell * count);
    if (const Equip* piece = goods.piece()) {
        ownedGoods().removeEquip(*piece);
    } else {
        ownedGoods().removeGoods(goods.type, goods.id, count);
    }
    return true;
}

}  // namespace velmora
