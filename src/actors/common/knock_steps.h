#pragma once

#include <optional>
#include <span>
#include <string_view>

#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

/// How a hero's attack moves what it hits, in the order of the frame events "at1_hit1" to "at1_hit5".
/// The numbers are the monster states of the same names.
enum class HitType { Normal = 3, Stay = 4, Blast = 5, HighBlast = 6, Pursuit = 7 };

/// The displacements that the numbered frame events of the hit animations stand for; x is away from the facing.
struct KnockSteps {
    std::span<const Vec2> normal;
    std::span<const Vec2> blast;
    std::span<const Vec2> highblast;
    std::span<const Vec2> pursuit;

    /// The displacement on the map for an event such as "blastoffsetxy3"; nothing for an event without a step.
    std::optional<Vec2> offsetFor(std::string_view frameEvent, Facing facing) const;
};

}  // namespace velmora
