#pragma once

#include <optional>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/bitmap.h"

namespace velmora {

/// Some areas of a page copied into a texture that holds only them. Each takes with it the texels round it that
/// filtering reads, so that it is drawn as it would be from the whole page.
struct Gathering {
    /// Texels of the page decoded whole, and where they go on the smaller texture.
    struct Block {
        int x = 0, y = 0, width = 0, height = 0;
        int toX = 0, toY = 0;
    };
    PixelSize size;
    std::vector<Block> blocks;
    /// For each area, in the order given, the block that holds it.
    std::vector<std::size_t> blockOf;
};

/// Gathers `areas`, in the pixels of a page of `page` pixels that is decoded to `texels`. None where that would keep
/// more than fifteen sixteenths of the texels, or where filtering reaches past the page's edge from an area.
std::optional<Gathering> gather(const std::vector<Rect>& areas, PixelSize page, PixelSize texels);

}  // namespace velmora
