#pragma once

#include <optional>

#include "battle/room/encounter.h"
#include "battle/room/spawner.h"
#include "data/types.h"

namespace velmora {

/// The grade of an ore, 0 to 2, for a roll from 0 to 99.
int getOreType(Difficulty difficulty, int roll);

/// The ores of a mining room, each with a rat beside it.
class MiningField : public Encounter {
public:
    MiningField(Spawner& spawner, const GameMap& map, Difficulty difficulty);
};

/// The first living ore that a rat at `point` can gnaw at, or null.
Enemy* getAttackOre(const Spawner& spawner, Vec2 point);
/// The way to the nearest living ore on the level of `point`, if there is one.
std::optional<Facing> getMiningMoveDirection(const Spawner& spawner, Vec2 point);

}  // namespace velmora
