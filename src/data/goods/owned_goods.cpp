/*
 * Keeps four lists of goods in step with the save, whose entries they point to. load fills the
 * lists; after that grant and take sort goods by kind: stacks pass through addGoods or removeGoods
 * to change, equipment through addEquip and removeEquip. A stack change writes a clamped count
 * into the save entry, which the listed goods see at once. Heroes point to the pieces they wear,
 * so removal has to clear those pointers first.
 */
#include "data/goods/owned_goods.h"

#include <algorithm>
#include <tuple>

#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/equip_effect.h"
#include "data/progress/tutorial.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"

namespace velmora {
namespace {

constexpr int kTutorialBadges = 10;
// Everything from here on counts as a rod toward the missions, hats included.
constexpr int kFirstRodId = 11000;

int limitOf(const GoodsBase& goods) {
    return goods.stock;
}

// Potions and badges are bought in bulk, and none may be lost to a full stack.
int limitOf(const ItemBase& item) {
    constexpr std::array kUnlimited{kHpPotionId, kMpPotionId, kBadgeId, kTransformPotionId};
    return std::ranges::count(kUnlimited, item.id) > 0 ? kMaxAmount : item.stock;
}

template <class Owned>
Owned* findById(std::list<Owned>& list, int id) {
    const auto found = std::ranges::find(list, id, &Owned::getID);
    return found == list.end() ? nullptr : &*found;
}

template <class Owned>
int countIn(const std::list<Owned>& list, int id) {
    int count = 0;
    for (const Owned& goods : list) count = goods.getID() == id ? saturate(count + goods.getNum()) : count;
    return count;
}

template <class Owned>
const auto* recordFor(int id) {
    return catalogue<typename Owned::RecordType>().find(id);
}

template <class Owned>
void loadStacks(std::list<Owned>& list, std::deque<StackEntry>& entries, int leastCount) {
    for (StackEntry& entry : entries) {
        const auto* record = recordFor<Owned>(entry.id);
        // An entry skipped for its count stays in the save, and changeStack lists it when the
        // player gains some again.
        if (!record || entry.count < leastCount) continue;
        // A count above the limit is cut down in the save entry itself.
        entry.count = saturate(entry.count, limitOf(*record));
        list.emplace_back(*record, entry);
    }
}

template <class Owned>
void changeStack(std::list<Owned>& list, std::deque<StackEntry>& entries, int id, int delta) {
    const auto* record = recordFor<Owned>(id);
    // Leaves before entryFor, so that neither an unknown id nor an empty change touches the save's
    // entries.
    if (!record || delta == 0) return;
    StackEntry& entry = entryFor(entries, id);
    // Widened to 64 bits, the sum cannot overflow before it is clamped: 95 + 10 under a limit of
    // 99 gives 99.
    entry.count = saturate(1LL * entry.count + delta, limitOf(*record));
    if (!findById(list, id)) list.emplace_back(*record, entry);
}

}  // namespace

OwnedGoods& OwnedGoods::getInstance() {
    static OwnedGoods instance;
    return instance;
}

// Needs the lists empty, since it only appends.
void OwnedGoods::load() {
    SaveData& save = saveData();
    for (auto& entry : save.equipment) {
        if (const EquipBase* record = entry ? recordFor<Equip>(entry->id) : nullptr)
            equipment_.emplace_back(*record, *entry);
    }
    // Items are listed even at a count of 0, gems and fragments from 1.
    loadStacks(items_, save.items, 0);
    loadStacks(gems_, save.gems, 1);
    loadStacks(chips_, save.chips, 1);
}

Equip* OwnedGoods::findEquip(int id, int markId) {
    const auto found = std::ranges::find_if(
        equipment_, [&](const Equip& piece) { return piece.getID() == id && piece.getMarkID() == markId; });
    return found == equipment_.end() ? nullptr : &*found;
}

Item* OwnedGoods::findItem(int id) {
    return findById(items_, id);
}

Gem* OwnedGoods::findGem(int id) {
    return findById(gems_, id);
}

Chip* OwnedGoods::findChip(int id) {
    return findById(chips_, id);
}

int OwnedGoods::count(GoodsType type, int id) const {
    switch (type) {
        case GoodsType::Equip: return static_cast<int>(std::ranges::count(equipment_, id, &Equip::getID));
        // A stack's count includes socketed gems, so they are taken off: 5 gems with 2 in sockets
        // give 3.
        case GoodsType::Gem: return saturate(countIn(gems_, id) - saveData().socketed(id));
        case GoodsType::Item: return countIn(items_, id);
        case GoodsType::Chip: return countIn(chips_, id);
        default: return 0;
    }
}

void OwnedGoods::grant(const GoodsAmount& goods) {
    // Spans the loop, in which addEquip asks for a save with each piece.
    const SaveBatch batch;
    if (goods.type == GoodsType::Gold) {
        gameData().addGold(saturate(goods.count));
    } else if (goods.type == GoodsType::Equip) {
        for (int i = 0; i < goods.count; ++i) addEquip(goods.id);
    } else {
        addGoods(goods.type, goods.id, goods.count);
    }
}

void OwnedGoods::take(const GoodsAmount& goods) {
    if (goods.type != GoodsType::Equip) return removeGoods(goods.type, goods.id, goods.count);

    const SaveBatch batch;
    // What the heroes wear, and the growth paid for, go last.
    const auto order = [&](const Equip& piece) {
        // False sorts before true, so pieces of this id lead, then those in the bag, then low
        // levels, then low marks. With levels 3 and 0 in the bag and a worn piece at 0, taking two
        // removes both from the bag.
        return std::tuple(piece.getID() != goods.id, !piece.isInBag(), piece.getLv(), piece.getMarkID());
    };
    // Capped at the pieces owned, or the minimum would fall on a piece of another id.
    for (int left = std::min(goods.count, count(goods.type, goods.id)); left > 0; --left) {
        removeEquip(*std::ranges::min_element(equipment_, {}, order));
    }
}

void OwnedGoods::addGoods(GoodsType type, int id, int count) {
    if (count < 1) return;
    // At that step the type, id and count asked for are ignored, and the badges are set to 10 in
    // total, not raised by 10.
    tutorialAt(TutorialStep::TakeLotteryPrize) ? setBadges(kTutorialBadges) : change(type, id, count);
}

void OwnedGoods::removeGoods(GoodsType type, int id, int count) {
    if (type == GoodsType::Item && tutorialAt(TutorialStep::OpenSkills)) return setBadges(0);
    // For gems the cap leaves the socketed ones: removing 4 of 5 with 2 in sockets takes 3.
    change(type, id, -saturate(count, this->count(type, id)));
}

void OwnedGoods::setBadges(int count) {
    // Turns a target into a difference for change: from 4 badges to 10 is +6, from 12 it is -2.
    change(GoodsType::Item, kBadgeId, count - itemCount(kBadgeId));
}

void OwnedGoods::change(GoodsType type, int id, int delta) {
    SaveData& save = saveData();
    if (type == GoodsType::Gem) changeStack(gems_, save.gems, id, delta);
    if (type == GoodsType::Item) changeStack(items_, save.items, id, delta);
    if (type == GoodsType::Chip) changeStack(chips_, save.chips, id, delta);
    dataBase().upDataDB();
}

Equip* OwnedGoods::addEquip(int id, int level) {
    const EquipBase* record = recordFor<Equip>(id);
    if (!record) return nullptr;

    SaveData& save = saveData();
    // Has to run before the piece is added, which would make the count 1.
    if (count(GoodsType::Equip, id) == 0) {
        // Id 10999 counts as a sword, 11000 as a rod.
        int& kinds = id < kFirstRodId ? save.swords : save.rods;
        kinds = saturate(kinds + 1);
    }
    const RolledEffect rolled = rollEffect(*record);
    // The entry goes in first, because the listed piece keeps a pointer to it.
    auto& entry = save.equipment.emplace_back(EquipEntry{.id = id,
                                                         .markId = save.freshMark(id),
                                                         .level = saturate(level, kMaxEquipLevel),
                                                         .effectId = static_cast<int>(rolled.effect),
                                                         .effectValue = rolled.value});
    dataBase().upDataDB();
    return &equipment_.emplace_back(*record, *entry);
}

void OwnedGoods::removeEquip(const Equip& piece) {
    const SaveBatch batch;
    for (HeroId hero : kHeroIds) {
        Property& wearer = global().property(hero);
        for (EquipSlot slot : kEquipSlots) {
            // Compares addresses, so `piece` must be the object in the list and not a copy.
            if (wearer.getEquip(slot) != &piece) continue;
            wearer.updateEquip(slot, nullptr);
            wearer.updateHeroProperty();
        }
    }
    // Copied because `piece` refers into the list and dangles after remove_if.
    const int id = piece.getID();
    const int markId = piece.getMarkID();
    equipment_.remove_if([&](const Equip& each) { return &each == &piece; });
    for (auto& entry : saveData().equipment) {
        // Emptied in place instead of erased; load passes over such slots.
        if (entry && entry->id == id && entry->markId == markId) entry.reset();
    }
}

}  // namespace velmora
