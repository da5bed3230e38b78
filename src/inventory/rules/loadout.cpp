/*
 * Lists, swaps and chooses what a hero wears. A Slot is first turned into an EquipSlot or a socket
 * index, and the hero is then given a pointer to the owned goods. The use level is tested only
 * where wearBest picks equipment; the other paths let goods of any level through.
 */
#include "inventory/rules/loadout.h"

#include "data/attributes/property.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_batch.h"

namespace velmora {
namespace {

EquipSlot equipSlotOf(Slot slot) {
    // Relies on EquipSlot keeping the same order as the first three values of Slot.
    return static_cast<EquipSlot>(slot);
}

int socketOf(Slot slot) {
    return static_cast<int>(slot) - static_cast<int>(Slot::FirstGem);
}

bool fits(const Equip& piece, const Property& hero, EquipSlot slot) {
    return piece.record().type == equipTypeFor(hero.id(), slot) && piece.isInBag() && piece.getNum() > 0;
}

template <class Owned, class Fits>
std::vector<Belonging> listChoices(std::list<Owned>& owned, const Owned* worn, Fits isSpareAndFits) {
    // Reorders the player's own list, and so puts the worn goods first among the choices.
    if (worn) moveToFront(owned, *worn);
    std::vector<Belonging> choices;
    for (const Owned& goods : owned) {
        // The worn goods are matched by address, because a worn piece is not in the bag and would
        // fail the test.
        if (&goods == worn || isSpareAndFits(goods)) choices.push_back(Belonging::of(goods));
    }
    return choices;
}

/// Among equals the worn piece stays, and then the first in the list wins.
Equip* bestPiece(const Property& hero, EquipSlot slot) {
    Equip* best = hero.getEquip(slot);
    for (Equip& piece : ownedGoods().equipment()) {
        if (!fits(piece, hero, slot) || hero.getCurrentLevel() < piece.record().useLevel) continue;
        // With nothing worn the bar is 0, so a piece rated 0 leaves the slot empty.
        if (piece.getCapacity(hero.id()) > (best ? best->getCapacity(hero.id()) : 0)) best = &piece;
    }
    return best;
}

const Gem* bestSpareGem(HeroId hero) {
    const Gem* best = nullptr;
    for (const Gem& gem : ownedGoods().gems()) {
        if (gem.spare() > 0 && (!best || gem.getCapacity(hero) > best->getCapacity(hero))) best = &gem;
    }
    return best;
}

}  // namespace

std::optional<Belonging> wornIn(const Property& hero, Slot slot) {
    const auto name = [](const auto* goods) { return goods ? std::optional(Belonging::of(*goods)) : std::nullopt; };
    return holdsGem(slot) ? name(hero.getGem(socketOf(slot))) : name(hero.getEquip(equipSlotOf(slot)));
}

std::vector<Belonging> choicesFor(const Property& hero, Slot slot) {
    if (holdsGem(slot)) {
        const auto isSpare = [](const Gem& gem) { return gem.spare() > 0; };
        return listChoices(ownedGoods().gems(), hero.getGem(socketOf(slot)), isSpare);
    }
    const auto fitsHere = [&](const Equip& piece) { return fits(piece, hero, equipSlotOf(slot)); };
    return listChoices(ownedGoods().equipment(), hero.getEquip(equipSlotOf(slot)), fitsHere);
}

bool wear(Property& hero, Slot slot, const Belonging& goods) {
    // The goods must be of the slot's kind: equipment offered to a gem slot has a null gem(),
    // which the hero would be given.
    if (goods.spare() < 1) return false;
    holdsGem(slot) ? hero.updateGem(socketOf(slot), goods.gem()) : hero.updateEquip(equipSlotOf(slot), goods.piece());
    hero.updateHeroProperty();
    return true;
}

void wearBest(Property& hero) {
    const SaveBatch batch;
    for (EquipSlot slot : kEquipSlots) hero.updateEquip(slot, bestPiece(hero, slot));
    // Empties every socket first so that socketed gems compete again; otherwise a socket holding a
    // gem rated 30 could receive a spare one rated 10. Filling then picks afresh for each socket,
    // and passes null once no gem is spare.
    for (int socket = 0; socket < kGemSlotCount; ++socket) hero.updateGem(socket, nullptr);
    for (int socket = 0; socket < kGemSlotCount; ++socket) hero.updateGem(socket, bestSpareGem(hero.id()));
    hero.updateHeroProperty();
}

}  // namespace velmora
