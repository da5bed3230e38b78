#pragma once

#include <optional>
#include <vector>

#include "inventory/rules/belonging.h"

namespace velmora {

class Property;

/// A hero's three pieces of equipment and three gems.
enum class Slot { Weapon, Hat, Accessory, FirstGem, SecondGem, ThirdGem };

inline constexpr std::array kSlots{Slot::Weapon,   Slot::Hat,       Slot::Accessory,
                                   Slot::FirstGem, Slot::SecondGem, Slot::ThirdGem};

constexpr bool holdsGem(Slot slot) {
    return slot >= Slot::FirstGem;
}

std::optional<Belonging> wornIn(const Property& hero, Slot slot);
/// What is worn there, and then all in the bag that fits. The worn goods also move to the head of their own list.
std::vector<Belonging> choicesFor(const Property& hero, Slot slot);

/// Swaps spare goods into the slot and recomputes the hero. The caller minds the use level.
bool wear(Property& hero, Slot slot, const Belonging& goods);

/// Fills every slot with what rates highest for this hero. Gems go in whatever their use level.
void wearBest(Property& hero);

}  // namespace velmora
