#pragma once

#include "actors/common/knock_steps.h"
#include "data/types.h"

namespace velmora {

/// What a monster's body is doing, and so which movement it plays.
enum class EnemyState { Stand, Move, Attack, Normal, Stay, Blast, HighBlast, Pursuit, FlyDown, Landing, Die };

/// The state that a hit throws a living monster into, super armour aside. Nothing leaves its action running.
std::optional<EnemyState> reactionToHit(HitType hit, EnemyType type, EnemyState current, bool lethal);

}  // namespace velmora
