#include "engine/gfx/gathering.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace velmora {
namespace {

// A smaller texture that would still keep more than this share of the page is not worth the copying.
constexpr std::int64_t kWorthNumerator = 15;
constexpr std::int64_t kWorthDenominator = 16;
// Filtering a point reads the texels within half a texel of it; this much more allows for rounding.
constexpr double kFilterReach = 0.5 + 1e-2;
// How many widths are tried, from that of the widest block to that of the page.
constexpr int kWidths = 16;

using Block = Gathering::Block;

bool holds(const Block& outer, const Block& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

std::int64_t areaOf(PixelSize size) {
    return std::int64_t{size.width} * size.height;
}

/// The texels that drawing any part of an area from `from` to `to` can read, from the first to the last.
std::pair<int, int> reach(double from, double to, double texelsPerPixel) {
    return {static_cast<int>(std::floor(from * texelsPerPixel - kFilterReach)),
            static_cast<int>(std::floor(to * texelsPerPixel + kFilterReach))};
}

/// Lays each block, in `order`, as low as it fits on the skyline of those before it, which is no wider than `width`;
/// gives the size that they take.
PixelSize lay(std::vector<Block>& blocks, const std::vector<std::size_t>& order, int width) {
    struct Step {
        int x = 0, y = 0, width = 0;
    };
    std::vector<Step> skyline{{0, 0, width}};
    PixelSize size;
    for (const std::size_t i : order) {
        Block& block = blocks[i];
        std::size_t lowest = 0;
        int lowestY = std::numeric_limits<int>::max();
        for (std::size_t first = 0; first < skyline.size() && skyline[first].x + block.width <= width; ++first) {
            int y = 0;
            for (std::size_t under = first; under < skyline.size() && skyline[under].x < skyline[first].x + block.width;
                 ++under)
                y = std::max(y, skyline[under].y);
            if (y < lowestY) {
                lowestY = y;
                lowest = first;
            }
        }
        const int left = skyline[lowest].x, right = left + block.width, top = lowestY + block.height;
        block.toX = left;
        block.toY = lowestY;
        std::vector<Step> next;
        for (const Step& step : skyline) {
            if (step.x < left) next.push_back({step.x, step.y, std::min(step.width, left - step.x)});
        }
        next.push_back({left, top, block.width});
        for (const Step& step : skyline) {
            if (const int end = step.x + step.width; end > right) {
                const int from = std::max(step.x, right);
                next.push_back({from, step.y, end - from});
            }
        }
        skyline.clear();
        for (const Step& step : next) {
            if (!skyline.empty() && skyline.back().y == step.y) {
                skyline.back().width += step.width;
            } else {
                skyline.push_back(step);
            }
        }
        size.width = std::max(size.width, right);
        size.height = std::max(size.height, top);
    }
    return size;
}

}  // namespace

std::optional<Gathering> gather(const std::vector<Rect>& areas, PixelSize page, PixelSize texels) {
    if (areas.empty() || page.width <= 0 || page.height <= 0) return std::nullopt;
    const double acrossScale = static_cast<double>(texels.width) / page.width;
    const double downScale = static_cast<double>(texels.height) / page.height;
    std::vector<Block> wanted;
    wanted.reserve(areas.size());
    for (const Rect& area : areas) {
        const auto [left, right] = reach(area.x, area.right(), acrossScale);
        const auto [top, bottom] = reach(area.y, area.top(), downScale);
        if (left < 0 || top < 0 || right >= texels.width || bottom >= texels.height) return std::nullopt;
        wanted.push_back({.x = left, .y = top, .width = right - left + 1, .height = bottom - top + 1});
    }

    // The largest first, so that an area that lies within another's block shares it.
    std::vector<std::size_t> bySize(wanted.size());
    std::iota(bySize.begin(), bySize.end(), 0);
    std::ranges::stable_sort(bySize, std::greater(), [&](std::size_t i) {
        return areaOf({wanted[i].width, wanted[i].height});
    });
    Gathering gathering;
    gathering.blockOf.resize(wanted.size());
    for (const std::size_t i : bySize) {
        const auto home =
            std::ranges::find_if(gathering.blocks, [&](const Block& block) { return holds(block, wanted[i]); });
        gathering.blockOf[i] = home - gathering.blocks.begin();
        if (home == gathering.blocks.end()) gathering.blocks.push_back(wanted[i]);
    }

    // The tallest blocks first, at the width that leaves the least room unused, and no taller than the page, so that
    // a texture that can hold the page can hold them.
    std::vector<std::size_t> byHeight(gathering.blocks.size());
    std::iota(byHeight.begin(), byHeight.end(), 0);
    std::ranges::stable_sort(byHeight, std::greater(), [&](std::size_t i) { return gathering.blocks[i].height; });
    const int widest = std::ranges::max(gathering.blocks, {}, &Block::width).width;
    std::optional<int> bestWidth;
    std::int64_t bestArea = areaOf(texels) * kWorthNumerator / kWorthDenominator + 1;
    for (int step = 0; step <= kWidths; ++step) {
        const int width = widest + (texels.width - widest) * step / kWidths;
        const PixelSize size = lay(gathering.blocks, byHeight, width);
        if (size.height <= texels.height && areaOf(size) < bestArea) {
            bestArea = areaOf(size);
            bestWidth = width;
        }
    }
    if (!bestWidth) return std::nullopt;
    gathering.size = lay(gathering.blocks, byHeight, *bestWidth);
    return gathering;
}

}  // namespace velmora
