/*
 * Builds the names of parts and movements from tables indexed by enum value, so each table must
 * keep the order of its enum.
 */
#include "actors/dragon/dragon_part.h"

#include <fmt/core.h>

namespace velmora {

std::string movementName(DragonPart part, DragonMove move) {
    constexpr std::array kMoves{"stand",   "die",     "reborn",  "attack1", "attack2", "attack3",
                                "attack4", "attack5", "attack6", "appear",  "dead"};
    // The number is the part's enum value: the middle head's `Reborn` gives "reborn_3_headm".
    return fmt::format("{}_{}_{}", kMoves[static_cast<std::size_t>(move)], static_cast<int>(part), shortName(part));
}

const char* shortName(DragonPart part) {
    constexpr PerDragonPart<const char*> kNames{{"headl", "headr", "body", "headm", "arml", "armr"}};
    return kNames[part];
}

const char* displayName(DragonPart part) {
    constexpr PerDragonPart<const char*> kNames{{"左头", "右头", "身体", "中头", "左爪", "右爪"}};
    return kNames[part];
}

}  // namespace velmora
