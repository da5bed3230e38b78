#pragma once

#include "data/types.h"

namespace velmora {

class Armature;

/// The "imageId" of a weapon and of a hat; -1 for none.
struct Outfit {
    int weapon = -1;
    int hat = -1;

    static Outfit wornBy(HeroId hero);

    bool operator==(const Outfit&) const = default;
};

/// Puts the outfit on the armature of that hero's body.
void dressHero(Armature& body, HeroId hero, Outfit outfit);

}  // namespace velmora
