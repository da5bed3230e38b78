#include "engine/tilemap/tile_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gfx/painter.h"

namespace velmora {
namespace {

Size extentOf(const TmxMap& map) {
    return {static_cast<float>(map.columns * map.tileWidth), static_cast<float>(map.rows * map.tileHeight)};
}

int tilesAlong(float length, int tileLength, const Tileset& tileset) {
    return (static_cast<int>(length) - tileset.margin + tileset.spacing) / (tileLength + tileset.spacing);
}

/// Mirrors a tile that lies round the origin as its cell says.
Transform flipsOf(TileCell cell) {
    // The file swaps the axes with y down, which is a mirror in the other diagonal with y up.
    const Transform swap = cell.swapsAxes() ? Transform{{0, -1}, {-1, 0}} : Transform{};
    return Transform{{cell.flipsX() ? -1.0f : 1.0f, 0}, {0, cell.flipsY() ? -1.0f : 1.0f}} * swap;
}

}  // namespace

TileLayer::TileLayer(std::shared_ptr<const TmxMap> map, const TmxLayer& layer) : map_(std::move(map)), layer_(&layer) {
    setName(layer.name);
    setVisible(layer.visible);
    setOpacity(static_cast<int>(std::lround(layer.opacity * kOpaque)));
    Node::setSize(extentOf(*map_));
    for (const Tileset& tileset : map_->tilesets) {
        const Image image = Image::named(tileset.image);
        image.preload();
        sheets_.push_back({&tileset, image, tilesAlong(image.size().width, tileset.tileWidth, tileset),
                           tilesAlong(image.size().height, tileset.tileHeight, tileset)});
        const int excess =
            std::max(tileset.tileWidth, tileset.tileHeight) - std::min(map_->tileWidth, map_->tileHeight);
        overhang_ = std::max<float>(overhang_, excess + std::abs(tileset.offsetX) + std::abs(tileset.offsetY));
    }
}

int TileLayer::tileAt(int column, int row) const {
    if (column < 0 || column >= map_->columns || row < 0 || row >= map_->rows) return 0;
    return layer_->cells[row * map_->columns + column].id();
}

void TileLayer::draw(Painter& painter, const Brush& brush) {
    const Rect sight = brush.transform.inverse().bounds(painter.visibleArea());
    const auto cellAt = [](float points, int tileLength, int count) {
        return static_cast<int>(std::clamp<float>(points / tileLength, 0, count - 1));
    };
    const int firstColumn = cellAt(sight.x - overhang_, map_->tileWidth, map_->columns);
    const int lastColumn = cellAt(sight.right() + overhang_, map_->tileWidth, map_->columns);
    const int firstRow = cellAt(size().height - sight.top() - overhang_, map_->tileHeight, map_->rows);
    const int lastRow = cellAt(size().height - sight.y + overhang_, map_->tileHeight, map_->rows);
    for (int row = firstRow; row <= lastRow; ++row) {
        const float bottom = size().height - (row + 1) * map_->tileHeight;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const TileCell cell = layer_->cells[row * map_->columns + column];
            if (cell.id() != 0) drawTile(painter, brush, cell, {static_cast<float>(column * map_->tileWidth), bottom});
        }
    }
}

void TileLayer::drawTile(Painter& painter, const Brush& brush, TileCell cell, Vec2 bottomLeft) const {
    const auto sheet = std::find_if(sheets_.rbegin(), sheets_.rend(),
                                    [cell](const Sheet& each) { return each.tileset->firstId <= cell.id(); });
    if (sheet == sheets_.rend()) return;
    const Tileset& set = *sheet->tileset;
    const int index = cell.id() - set.firstId;
    if (sheet->columns <= 0 || index / sheet->columns >= sheet->rows) return;

    const Size tile{static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight)};
    const Rect source{set.margin + index % sheet->columns * (tile.width + set.spacing),
                      set.margin + index / sheet->columns * (tile.height + set.spacing), tile.width, tile.height};
    bottomLeft += {static_cast<float>(set.offsetX), static_cast<float>(-set.offsetY)};
    if (cell.bits == static_cast<uint32_t>(cell.id())) {
        return painter.draw(sheet->image, source, Rect::of(tile).moved(bottomLeft), brush);
    }
    Transform flips = flipsOf(cell);
    flips.origin = bottomLeft + (cell.swapsAxes() ? Size{tile.height, tile.width} : tile).center();
    painter.draw(sheet->image, source, Rect::around({}, tile), {brush.transform * flips, brush.tint, brush.blend});
}

TileMap::TileMap(TmxMap map) : map_(std::make_shared<const TmxMap>(std::move(map))) {
    Node::setSize(extentOf(*map_));
    int z = 0;
    for (const TmxLayer& layer : map_->layers) add(make<TileLayer>(map_, layer), z++);
}

TileLayer* TileMap::layer(std::string_view name) const {
    for (const Ref<Node>& child : children()) {
        if (child->name() != name) continue;
        if (auto* layer = dynamic_cast<TileLayer*>(child.get())) return layer;
    }
    return nullptr;
}

}  // namespace velmora
