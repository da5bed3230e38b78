/*
 * Reads which weapon and hat a hero wears and puts their images on the armature's skins; a
 * negative id gives an empty image name.
 */
#include "data/ui/outfit.h"

#include "data/global.h"
#include "data/names.h"
#include "engine/skeleton/armature.h"

namespace velmora {

Outfit Outfit::wornBy(HeroId hero) {
    const Property& property = global().property(hero);
    return {property.getCurrentWeaponImageID(), property.getCurrentHatImageID()};
}

void dressHero(Armature& body, HeroId hero, Outfit outfit) {
    const std::string weapon = outfit.weapon < 0 ? "" : weaponImage(hero, outfit.weapon);
    body.setSkin("0", outfit.hat < 0 ? "" : hatImage(outfit.hat));
    body.setSkin("0_1", outfit.hat < 0 ? "" : hatOverlayImage(outfit.hat));
    body.setSkin("1", weapon);
    body.setSkin("2", weapon);
    // The warrior's weapon image goes on one skin more than the mage's.
    if (hero == HeroId::Warrior) body.setSkin("3", weapon);
}

}  // namespace velmora
