/*
 * Chooses the state a hit puts a monster in from the hit, the monster's type and what it is doing;
 * the order of the checks sets their priority.
 */
#include "actors/monster/enemy_state.h"

#include "engine/core/log.h"

namespace velmora {

std::optional<EnemyState> reactionToHit(HitType hit, EnemyType type, EnemyState current, bool lethal) {
    using enum EnemyState;
    if (type == EnemyType::Ore) return lethal ? Die : Normal;
    if (lethal || hit == HitType::Blast) return Blast;

    const bool airborne = current == HighBlast || current == Pursuit || current == FlyDown;
    if (hit == HitType::HighBlast) {
        // Relies on the enum's order: `Stand`, `Move` and `Attack` come first.
        const bool onTheWing = type == EnemyType::Flyer && current <= Attack;
        return airborne || onTheWing ? Pursuit : HighBlast;
    }
    if (current == Blast) {
        logDebug("不中断动作");
        return std::nullopt;
    }
    if (hit == HitType::Pursuit) return Pursuit;
    // A plain hit also gives `Stay` in the air, so that `Normal` is kept for the ground.
    return hit == HitType::Stay || airborne ? Stay : Normal;
}

}  // namespace velmora
