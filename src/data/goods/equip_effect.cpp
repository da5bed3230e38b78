/*
 * Rolls the special effect of an equipment record and words it for display. rollEffect settles
 * which effect applies, draws a number within the limits of its WeaponEffectBase record and has
 * valueOf scale it. describeEffect goes through the same findRecord, so the text belongs to the
 * record whose limits gave the value.
 */
#include "data/goods/equip_effect.h"

#include "data/catalogue/catalogue.h"
#include "data/catalogue/placeholder.h"
#include "data/dice.h"

namespace velmora {
namespace {

/// What one point of the roll is worth for the effects from MaxMp to ClearExp.
constexpr std::array kValuePerPoint{10, 1, 1, 1, 1, 1, 1, 1, 1, 1, 50, 10, 20};
static_assert(kValuePerPoint.size() == indexOf(EquipEffect::ClearExp) - indexOf(EquipEffect::MaxMp) + 1);

int valueOf(EquipEffect effect, int roll, int useLevel) {
    if (effect < EquipEffect::Pow || effect > EquipEffect::ClearExp) return 0;
    // Integer division drops fractions: level 25 with a roll of 3 gives 12 + 7 = 19.
    if (effect <= EquipEffect::Luk) return useLevel / 2 + useLevel * roll / 10;
    // Here the roll only widens the range: at level 45 a roll of 2 gives 3 times a number between
    // 100 and 400.
    if (effect == EquipEffect::MaxHp) return (useLevel / 20 + 1) * getRandom(100, 100 * roll * roll);
    return roll * kValuePerPoint[indexOf(effect) - indexOf(EquipEffect::MaxMp)];
}

/// The first of the effect's records that has a place for the value, or else the last.
const WeaponEffectBase* findRecord(EquipEffect effect) {
    const WeaponEffectBase* found = nullptr;
    for (const WeaponEffectBase& record : catalogue<WeaponEffectBase>().records()) {
        if (record.effect != effect) continue;
        found = &record;
        if (record.disc.find('#') != std::string::npos) break;
    }
    return found;
}

}  // namespace

RolledEffect rollEffect(const EquipBase& equip) {
    if (equip.effect <= EquipEffect::None) return {};
    RolledEffect rolled{equip.effect};
    // For such a record minValue and maxValue bound the effect's number, not its strength.
    if (equip.effect == EquipEffect::Rolled)
        rolled.effect = static_cast<EquipEffect>(getRandom(equip.minValue, equip.maxValue));
    // An effect without a record keeps its number, with a value of 0.
    if (const WeaponEffectBase* record = findRecord(rolled.effect)) {
        rolled.value = valueOf(rolled.effect, getRandom(record->valueMin, record->valueMax), equip.useLevel);
    }
    return rolled;
}

std::string describeEffect(const RolledEffect& rolled) {
    const WeaponEffectBase* record = rolled.effect == EquipEffect::None ? nullptr : findRecord(rolled.effect);
    return record ? fillPlaceholder(record->disc, '#', rolled.value) : "";
}

}  // namespace velmora
