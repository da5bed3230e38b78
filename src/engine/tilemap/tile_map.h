#pragma once

#include <memory>
#include <string_view>

#include "engine/gfx/image.h"
#include "engine/scene/node.h"
#include "engine/tilemap/tmx.h"

namespace velmora {

/// One layer of a tile map. It draws only the tiles in sight, each block of tiles that lie side by side in the map as
/// in their picture as one piece, and answers also while it is hidden.
class TileLayer : public Node {
public:
    TileLayer(std::shared_ptr<const TmxMap> map, const TmxLayer& layer);

    /// Rows count from the top. An empty cell, and everything outside the map, is 0.
    int tileAt(int column, int row) const;

protected:
    void draw(Painter& painter, const Brush& brush) override;
    void eachOwnPicture(const PictureVisitor& visit) const override;
    Ref<Node> copy() const override { return new TileLayer(*this); }

private:
    /// A tileset with its picture.
    struct Sheet {
        const Tileset* tileset;
        Image image;
        int columns;
        int rows;
    };

    /// Cells from `column` and `row` (from the top), `across` and `down` of them, of which the first holds `cell`.
    struct Block {
        int column, row;
        TileCell cell;
        int across = 1, down = 1;
    };

    bool isSolid(TileCell cell) const;
    const Sheet* sheetOf(TileCell cell) const;
    /// Whether the tile that follows `cell` in its picture is the one at `step` cells further in it.
    bool continues(TileCell cell, TileCell next, int step) const;
    std::vector<Block> blocksIn(int firstColumn, int lastColumn, int firstRow, int lastRow) const;
    void drawBlock(Painter& painter, const Brush& brush, const Block& block) const;

    std::shared_ptr<const TmxMap> map_;
    const TmxLayer* layer_;
    std::vector<Sheet> sheets_;
    float overhang_ = 0;       // How far a tile may reach beyond its cell.
    std::vector<bool> solid_;  // By tile id: whether it hides what lies behind it.
};

/// A TMX map with its origin at the bottom left. Its layers are its children, with z counting from 0 at the back.
class TileMap : public Node {
public:
    /// Takes what `loadTmx` gave.
    explicit TileMap(TmxMap map);

    int columns() const { return map_->columns; }
    int rows() const { return map_->rows; }
    Size tileSize() const { return {static_cast<float>(map_->tileWidth), static_cast<float>(map_->tileHeight)}; }

    /// Null if there is no such layer.
    TileLayer* layer(std::string_view name) const;
    /// By tile id; only tiles that have any are listed.
    const std::map<int, TileProperties>& tileProperties() const { return map_->propertiesByTile; }

protected:
    Ref<Node> copy() const override { return new TileMap(*this); }

private:
    std::shared_ptr<const TmxMap> map_;
};

}  // namespace velmora
