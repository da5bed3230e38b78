#pragma once

#include <string>
#include <string_view>

namespace velmora {

/// A room map whose only layer is "block", with the tile ids of every room of the pack: 1 ground, 2 platform, 10 exit
/// and 11 a ground spawn. `cells` is its CSV, row by row from the top.
std::string blockRoom(int columns, int rows, std::string_view cells, int tileSide = 16);

}  // namespace velmora
