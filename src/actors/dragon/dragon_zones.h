#pragma once

#include <optional>
#include <vector>

#include "actors/dragon/dragon_part.h"

namespace velmora {

/// The sixths of the dragon's room: A, B and C above D, E and F.
enum class DragonZone { A, B, C, D, E, F };

/// Empty for a map point outside the room.
std::optional<DragonZone> dragonZoneAt(float x, float y);

/// The parts to try, in order, against a hero in the zone: the nearest, and its stand-ins once it has fallen.
std::vector<DragonPart> attackersFor(DragonZone zone, int attackLevel, const PerDragonPart<bool>& dead);

}  // namespace velmora
