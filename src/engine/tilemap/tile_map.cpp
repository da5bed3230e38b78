/*
 * Draws the layers of a tile map, each as a node that finds the cells in sight and joins
 * neighbouring tiles into larger pieces. `draw` turns the visible area into a range of cells,
 * `blocksIn` groups them, and `drawBlock` maps each group to its picture. The map counts rows from
 * the top while the nodes have y up, so heights are converted on the way. All layers share one
 * constant map and point into it, and their hold on it keeps those pointers valid.
 */
#include "engine/tilemap/tile_map.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/gfx/painter.h"

namespace velmora {
namespace {

/// Marks a tile whose every pixel is opaque.
constexpr std::string_view kSolidProperty = "opaque";

Size extentOf(const TmxMap& map) {
    return {static_cast<float>(map.columns * map.tileWidth), static_cast<float>(map.rows * map.tileHeight)};
}

// The last tile has no gap after it, so one spacing is added before dividing: a length of 53 with
// margin 1, spacing 2 and tiles of 16 gives 54 / 18 = 3.
int tilesAlong(float length, int tileLength, const Tileset& tileset) {
    return (static_cast<int>(length) - tileset.margin + tileset.spacing) / (tileLength + tileset.spacing);
}

/// Mirrors a tile that lies round the origin as its cell says.
Transform flipsOf(TileCell cell) {
    // The file swaps the axes with y down, which is a mirror in the other diagonal with y up.
    const Transform swap = cell.swapsAxes() ? Transform{{0, -1}, {-1, 0}} : Transform{};
    // The swap applies first, then the flips. Swapping and flipping x sends right to down and up
    // to right, which is a quarter turn clockwise.
    return Transform{{cell.flipsX() ? -1.0f : 1.0f, 0}, {0, cell.flipsY() ? -1.0f : 1.0f}} * swap;
}

}  // namespace

// `layer` must be an element of `map`, since only its address is kept.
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
        // Swapped axes can turn the longer side either way, so it is set against the shorter side
        // of a cell. Tiles of 32 by 48 on cells of 32 by 32 give 16; tiles of 64 by 32 on cells of
        // the same size give 32, so they are not joined.
        const int excess =
            std::max(tileset.tileWidth, tileset.tileHeight) - std::min(map_->tileWidth, map_->tileHeight);
        overhang_ = std::max<float>(overhang_, excess + std::abs(tileset.offsetX) + std::abs(tileset.offsetY));
    }
    // The presence of the property counts, whatever its value. The list reaches only to the
    // highest marked id, and `isSolid` takes ids beyond it as not solid.
    for (const auto& [id, properties] : map_->propertiesByTile) {
        if (!properties.contains(kSolidProperty)) continue;
        if (id >= static_cast<int>(solid_.size())) solid_.resize(id + 1);
        solid_[id] = true;
    }
}

void TileLayer::eachOwnPicture(const PictureVisitor& visit) const {
    for (const Sheet& sheet : sheets_) visit(sheet.image);
}

int TileLayer::tileAt(int column, int row) const {
    // Cells lie row after row in one list, so a column outside the map would otherwise read from a
    // neighbouring row.
    if (column < 0 || column >= map_->columns || row < 0 || row >= map_->rows) return 0;
    return layer_->cells[row * map_->columns + column].id();
}

void TileLayer::draw(Painter& painter, const Brush& brush) {
    // The visible area is brought into the layer's own coordinates, where cells have their plain
    // size.
    const Rect sight = brush.transform.inverse().bounds(painter.visibleArea());
    const auto cellAt = [](float points, int tileLength, int count) {
        // Clamped before the conversion, so a distant view cannot overflow the integer. A layer
        // wholly out of sight still yields the cells at its edge.
        return static_cast<int>(std::clamp<float>(points / tileLength, 0, count - 1));
    };
    const int firstColumn = cellAt(sight.x - overhang_, map_->tileWidth, map_->columns);
    const int lastColumn = cellAt(sight.right() + overhang_, map_->tileWidth, map_->columns);
    // The top of the view gives the first row: with a height of 320 and tiles of 32, a view from y
    // 100 to 300 covers rows 0 to 6, before the overhang widens it.
    const int firstRow = cellAt(size().height - sight.top() - overhang_, map_->tileHeight, map_->rows);
    const int lastRow = cellAt(size().height - sight.y + overhang_, map_->tileHeight, map_->rows);
    for (const Block& block : blocksIn(firstColumn, lastColumn, firstRow, lastRow)) drawBlock(painter, brush, block);
}

bool TileLayer::isSolid(TileCell cell) const {
    return cell.id() < static_cast<int>(solid_.size()) && solid_[cell.id()];
}

// Searches from the back for the last tileset that begins at or before the id, which needs them in
// rising order: with first ids 1 and 101, tile 57 belongs to the first and 101 to the second.
const TileLayer::Sheet* TileLayer::sheetOf(TileCell cell) const {
    const auto sheet = std::find_if(sheets_.rbegin(), sheets_.rend(),
                                    [cell](const Sheet& each) { return each.tileset->firstId <= cell.id(); });
    return sheet == sheets_.rend() ? nullptr : &*sheet;
}

bool TileLayer::continues(TileCell cell, TileCell next, int step) const {
    // Equal bits and id mean that the cell has no flip flags; a turned tile cannot be part of a
    // larger piece of the picture.
    const auto isPlain = [](TileCell each) { return each.id() != 0 && each.bits == static_cast<uint32_t>(each.id()); };
    if (!isPlain(cell) || !isPlain(next) || next.id() != cell.id() + step) return false;
    // Spacing would put the gaps between tiles into the joined piece, and a block is drawn with
    // one blend, so its tiles must agree on being solid.
    const Sheet* sheet = sheetOf(cell);
    if (!sheet || sheet != sheetOf(next) || sheet->tileset->spacing != 0 || isSolid(cell) != isSolid(next))
        return false;
    // A step across must not wrap round to the next row of the picture.
    const int index = cell.id() - sheet->tileset->firstId;
    // With 8 columns, index 7 ends a row, and 7 + 1 < 8 fails.
    return step != 1 || index % sheet->columns + 1 < sheet->columns;
}

// Tiles that reach beyond their cells overlap, and must be drawn one by one in the order of the map.
std::vector<TileLayer::Block> TileLayer::blocksIn(int firstColumn, int lastColumn, int firstRow, int lastRow) const {
    const bool joins = overhang_ == 0;
    std::vector<Block> blocks;
    // Indices, because adding to `blocks` may move its elements.
    std::vector<std::size_t> above;  // The blocks that reach down to the row before.
    for (int row = firstRow; row <= lastRow; ++row) {
        const auto cellAt = [&](int column) { return layer_->cells[row * map_->columns + column]; };
        std::vector<std::size_t> reaching;
        for (int column = firstColumn; column <= lastColumn; ++column) {
            const TileCell cell = cellAt(column);
            if (cell.id() == 0) continue;
            int width = 1;
            while (joins && column + width <= lastColumn &&
                   continues(cellAt(column + width - 1), cellAt(column + width), 1)) {
                ++width;
            }
            const Sheet* sheet = sheetOf(cell);
            // A run grows the block above it if it has the same column and width and continues the
            // picture. Its first cell is enough to check, as the run itself is already continuous.
            // With 8 columns, 1 2 above 9 10 becomes one block of 2 by 2, since 9 = 1 + 1 * 8.
            const auto grows = std::ranges::find_if(above, [&](std::size_t each) {
                const Block& block = blocks[each];
                return joins && sheet && block.column == column && block.across == width &&
                       continues(block.cell, cell, block.down * sheet->columns);
            });
            if (grows != above.end()) {
                ++blocks[*grows].down;
                reaching.push_back(*grows);
            } else {
                blocks.push_back({column, row, cell, width, 1});
                reaching.push_back(blocks.size() - 1);
            }
            // Skips the cells of the run; the loop adds the last one.
            column += width - 1;
        }
        above = std::move(reaching);
    }
    // Blocks side by side may be drawn in any order: those that hide what lies behind go first, in one call.
    if (joins) std::ranges::stable_partition(blocks, [this](const Block& block) { return isSolid(block.cell); });
    return blocks;
}

void TileLayer::drawBlock(Painter& painter, const Brush& brush, const Block& block) const {
    const Sheet* sheet = sheetOf(block.cell);
    if (!sheet) return;
    const Tileset& set = *sheet->tileset;
    const int index = block.cell.id() - set.firstId;
    // The first test guards the division for a picture too small to hold a tile; the second skips
    // ids beyond its last row.
    if (sheet->columns <= 0 || index / sheet->columns >= sheet->rows) return;

    const TileCell cell = block.cell;
    // Solid tiles need no blending with what lies behind, but any blend other than the normal one
    // is kept.
    const Brush look{brush.transform, brush.tint,
                     isSolid(cell) && brush.blend == Blend::Normal ? Blend::Opaque : brush.blend};
    const Size tile{static_cast<float>(set.tileWidth), static_cast<float>(set.tileHeight)};
    const Size extent{tile.width * block.across, tile.height * block.down};
    // With margin 1, spacing 2, tiles of 16 and 3 columns, index 4 is in column 1 and row 1, so
    // its piece begins at 1 + 18 = 19 both ways.
    const Rect source{set.margin + index % sheet->columns * (tile.width + set.spacing),
                      set.margin + index / sheet->columns * (tile.height + set.spacing), extent.width, extent.height};
    // The lower edge of the block's last row. Tiles larger than their cell therefore reach up and
    // to the right, and the offset changes sign because the file has y down.
    Vec2 bottomLeft{static_cast<float>(block.column * map_->tileWidth),
                    size().height - static_cast<float>((block.row + block.down) * map_->tileHeight)};
    bottomLeft += {static_cast<float>(set.offsetX), static_cast<float>(-set.offsetY)};
    if (cell.bits == static_cast<uint32_t>(cell.id())) {
        return painter.draw(sheet->image, source, Rect::of(extent).moved(bottomLeft), look);
    }
    // Only single tiles get here, since joined ones have no flags. The tile is mirrored round its
    // centre and then moved: one of 16 by 32 with swapped axes covers 32 by 16, so its centre lies
    // at (16, 8) from the corner.
    Transform flips = flipsOf(cell);
    flips.origin = bottomLeft + (cell.swapsAxes() ? Size{tile.height, tile.width} : tile).center();
    painter.draw(sheet->image, source, Rect::around({}, tile), {look.transform * flips, look.tint, look.blend});
}

TileMap::TileMap(TmxMap map) : map_(std::make_shared<const TmxMap>(std::move(map))) {
    Node::setSize(extentOf(*map_));
    int z = 0;
    // Goes through the layers of the shared map, not of the argument, which has been moved from.
    for (const TmxLayer& layer : map_->layers) add(make<TileLayer>(map_, layer), z++);
}

// Other children may bear the same name, so those that are not tile layers are passed over; of
// several matching layers the first child wins.
TileLayer* TileMap::layer(std::string_view name) const {
    for (const Ref<Node>& child : children()) {
        if (child->name() != name) continue;
        if (auto* layer = dynamic_cast<TileLayer*>(child.get())) return layer;
    }
    return nullptr;
}

}  // namespace velmora
