/*
 * Looks up a numbered hit event in four families of steps and turns the step found to the actor's
 * facing.
 */
#include "actors/common/knock_steps.h"

#include <array>
#include <utility>

#include "data/names.h"

namespace velmora {

std::optional<Vec2> KnockSteps::offsetFor(std::string_view frameEvent, Facing facing) const {
    const std::array<std::pair<std::string_view, std::span<const Vec2>>, 4> families{{
        {"normaloffsetxy", normal},
        {"blastoffsetxy", blast},
        {"highblastoffsetxy", highblast},
        {"pursuitoffsetxy", pursuit},
    }};
    for (const auto& [stem, steps] : families) {
        if (const auto number = NumberedEvents{stem, static_cast<int>(steps.size())}.match(frameEvent)) {
            const Vec2 step = steps[static_cast<std::size_t>(*number)];
            // Facing right, a step of {10, 4} moves the actor by {-10, 4}: backwards, with the
            // height unchanged.
            return Vec2{-signOf(facing) * step.x, step.y};
        }
    }
    return std::nullopt;
}

}  // namespace velmora
