#pragma once

#include <string_view>
#include <vector>

namespace velmora {

/// What the room about to be built can bring into its fight once that has begun, beyond what it holds when built: the
/// monsters that come in later and what they throw, the boss's minions, and the banners and windows that interrupt it.
struct RoomCast {
    std::vector<std::string_view> armatures;
    std::vector<std::string_view> layouts;
};

RoomCast castOfTheRoom();

}  // namespace velmora
