#pragma once

#include <string_view>

#include "inventory/rules/loadout.h"

namespace velmora {

// Making the heroes stronger, by touches alone. These know nothing of the tutorial's gates.

class Player;
class Property;

/// What a routine leaves unspent.
struct Reserve {
    int gold = 0;
    int diamonds = 0;
};

/// In the town or on the world map, with no window open: blends, wears the best, raises stars and skills, strengthens
/// and sells what is outgrown, for both heroes. The played hero comes first.
void growHeroes(Player& player, Reserve reserve = {});

/// Drags a list until the cell or row of `goods` is in view, and taps it.
void pickGoods(Player& player, std::string_view listPath, const Belonging& goods);

// With the hero panel open. Those that give a number say how many steps they bought.

void showHero(Player& player, HeroId hero);
void wearBestGear(Player& player);
void wearGoods(Player& player, Slot slot, const Belonging& goods);
int strengthenWorn(Player& player, Slot slot, int level = kMaxEquipLevel, Reserve reserve = {});
/// Spends the badges that are there.
int raiseStars(Player& player);
/// Opens the skills, and turns to the page of that one (from 0).
void turnToSkill(Player& player, int skill);
/// Spends skill points, each on the unlocked skill with the lowest level.
int raiseSkills(Player& player, Reserve reserve = {});

// With the bag or the fragment window open, whichever lists the goods.

/// Leaves the sell dialog open, with `count` chosen.
void offerForSale(Player& player, const Belonging& goods, int count);
void sellGoods(Player& player, const Belonging& goods, int count);
void openRecipe(Player& player, int chipId);
/// Blends every fragment whose ingredients are there.
int blendAll(Player& player, Reserve reserve = {});

}  // namespace velmora
