#pragma once

#include <string>

#include "data/catalogue/records.h"

namespace velmora {

struct RolledEffect {
    EquipEffect effect = EquipEffect::None;
    int value = 0;
};

/// The special effect of a new piece.
RolledEffect rollEffect(const EquipBase& equip);
/// Empty for an effect that has no record.
std::string describeEffect(const RolledEffect& rolled);

}  // namespace velmora
