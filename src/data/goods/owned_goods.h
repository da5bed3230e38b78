#pragma once

#include <list>

#include "data/goods/goods.h"
#include "data/types.h"

namespace velmora {

/// The player's equipment, items, gems and fragments. Every change is saved at once.
///
/// Goods stay where they are in memory until removed, and only equipment is ever removed: a stack that runs out stays
/// in its list with a count of 0. The lists start in the save's order; windows may reorder them, which is not saved.
class OwnedGoods {
public:
    static OwnedGoods& getInstance();

    /// Builds the lists from the opened save. Entries that have no record stay in the save, unseen.
    void load();

    std::list<Equip>& equipment() { return equipment_; }
    std::list<Item>& items() { return items_; }
    std::list<Gem>& gems() { return gems_; }
    std::list<Chip>& chips() { return chips_; }

    Equip* findEquip(int id, int markId);
    Item* findItem(int id);
    Gem* findGem(int id);
    Chip* findChip(int id);

    /// How many could be sold or blended: pieces of equipment, worn or not, and of gems only the spare ones.
    int count(GoodsType type, int id) const;
    int itemCount(int id) const { return count(GoodsType::Item, id); }

    /// Gives goods of any kind. For gold, `count` is the amount.
    void grant(const GoodsAmount& goods);
    /// Takes goods of any of the four kinds. Of equipment it takes the pieces in the bag first, the least strengthened
    /// of them first, and the worn ones only when no other is left.
    void take(const GoodsAmount& goods);

    /// Adds gems, items or fragments, up to their stock. During the tutorial's lottery prize it gives the badges
    /// instead.
    void addGoods(GoodsType type, int id, int count);
    /// Takes no more than `count()` allows. During the tutorial's star-up, taking an item takes all badges instead.
    void removeGoods(GoodsType type, int id, int count);

    /// A new piece in the bag, with its effect rolled; null if the id has no record.
    Equip* addEquip(int id, int level = 0);
    /// Destroys the piece. A hero who wore it is recomputed without it.
    void removeEquip(const Equip& piece);

private:
    OwnedGoods() = default;

    void change(GoodsType type, int id, int delta);
    void setBadges(int count);

    std::list<Equip> equipment_;
    std::list<Item> items_;
    std::list<Gem> gems_;
    std::list<Chip> chips_;
};

inline OwnedGoods& ownedGoods() {
    return OwnedGoods::getInstance();
}

/// Puts `goods` at the head of the list that holds it.
template <class T>
void moveToFront(std::list<T>& list, const T& goods) {
    for (auto it = list.begin(); it != list.end(); ++it) {
        if (&*it == &goods) return list.splice(list.begin(), list, it);
    }
}

}  // namespace velmora
