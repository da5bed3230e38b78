/*
 * Turns the hidden "block" layer of a tile map into one bit mask per cell and answers questions
 * about floors and landings from it. The constructor reads the tiles' properties once, and the
 * queries then use the masks alone. Rows count from the top but positions from the bottom, a flip
 * that the two conversion methods keep to themselves. createGameMap() is the way in that checks
 * the file, adds the decor and publishes the map in global().
 */
#include "battle/room/game_map.h"

#include <algorithm>

#include "data/global.h"
#include "data/names.h"
#include "engine/core/log.h"
#include "engine/ui/layout.h"

namespace velmora {
namespace {

constexpr std::string_view kBlockLayer = "block";
constexpr std::string_view kTownPrefix = "map00";

constexpr unsigned bit(TileKind kind) {
    return 1u << indexOf(kind);
}

/// Set for every tile that is there at all, whatever it means.
constexpr unsigned kPresent = 1u << kTileLogicKinds.size();
constexpr unsigned kSolid = bit(TileKind::Ground) | bit(TileKind::LadderDown1) | bit(TileKind::LadderDown2) |
                            bit(TileKind::LadderDown3) | bit(TileKind::Box) | bit(TileKind::Exit) | bit(TileKind::Land);
constexpr unsigned kStandable =
    kSolid | bit(TileKind::Platform) | bit(TileKind::LadderUp1) | bit(TileKind::LadderUp2) | bit(TileKind::LadderUp3);
// Indexed by Footing, so the order must stay that of the enum: Any, Solid, Ground.
constexpr std::array kMaskByFooting{kStandable, kSolid, bit(TileKind::Ground)};

unsigned maskOf(const TileProperties& properties) {
    unsigned mask = 0;
    for (std::size_t kind = 0; kind < kTileLogicKinds.size(); ++kind) {
        // The presence of the property counts, not its value.
        if (properties.contains(kTileLogicKinds[kind])) mask |= 1u << kind;
    }
    return mask;
}

std::string sceneFileOf(std::string_view mapName) {
    // What follows the prefix is ignored: each such map gets map0001.json by day and map0002.json
    // by night.
    if (mapName.starts_with(kTownPrefix)) return fmt::format("{}{:02}.json", kTownPrefix, global().night ? 2 : 1);
    return fmt::format("{}.json", mapName);
}

}  // namespace

Ref<GameMap> GameMap::createGameMap(std::string_view name) {
    auto tmx = loadTmx(fmt::format("{}.tmx", name));
    if (!tmx) return nullptr;
    const auto map = make<GameMap>(std::move(*tmx));
    if (!map->layer(kBlockLayer)) {
        logError("{}.tmx has no \"{}\" layer", name, kBlockLayer);
        return nullptr;
    }
    // Missing decor is no failure. The map is published after the checks, so a failed load leaves
    // the former one in global().
    if (const auto decor = loadSceneFile(sceneFileOf(name))) map->add(decor, MapZ::kDecor, kDecorTag);
    global().map = map;
    return map;
}

GameMap::GameMap(TmxMap map) : TileMap(std::move(map)), kinds_(static_cast<std::size_t>(columns() * rows())) {
    TileLayer* const block = layer(kBlockLayer);
    if (!block) return;
    block->setVisible(false);

    std::map<int, unsigned> masks;
    for (const auto& [id, properties] : tileProperties()) masks[id] = maskOf(properties);
    for (int row = 0; row < rows(); ++row) {
        for (int column = 0; column < columns(); ++column) {
            // Id 0 is an empty cell. A tile without properties gets kPresent alone, so hasTile()
            // is true for it and isStandable() false.
            if (const int id = block->tileAt(column, row)) kinds_[row * columns() + column] = kPresent | masks[id];
        }
    }
}

Tile GameMap::tileCoordForPosition(Vec2 point) const {
    // On a map 600 high with tiles of 10, a y of 95 gives (600 - 95) / 10 = 50.5, which is cut to
    // row 50.
    return {static_cast<int>(point.x / tileSize().width),
            static_cast<int>((size().height - point.y) / tileSize().height)};
}

Vec2 GameMap::positionForTileCoord(Tile tile) const {
    return {static_cast<float>(tile.column) * tileSize().width,
            static_cast<float>(rows() - tile.row) * tileSize().height};
}

Tile GameMap::clamped(Tile tile) const {
    return {std::clamp(tile.column, 0, columns() - 1), std::clamp(tile.row, 0, rows() - 1)};
}

bool GameMap::isInterior(Tile tile) const {
    return tile.column > 0 && tile.row > 0 && tile == clamped(tile);
}

GameMap::KindMask GameMap::kindsAt(Tile tile) const {
    // A tile outside has no kinds, so it is neither present nor standable, and the index stays in
    // range.
    return tile == clamped(tile) ? kinds_[tile.row * columns() + tile.column] : 0;
}

bool GameMap::isStandable(Tile tile, Footing footing) const {
    return kindsAt(tile) & kMaskByFooting[indexOf(footing)];
}

int GameMap::floorRow(Tile tile, Footing footing) const {
    tile = clamped(tile);
    while (tile.row < rows() - 1 && !isStandable(tile, footing)) ++tile.row;
    // The last row comes back even if nothing there is standable, so the result alone does not
    // prove a floor.
    return tile.row;
}

int GameMap::landingRow(Tile tile, Footing footing, int rowsUp) const {
    constexpr int kHighestSurface = 2;
    tile = clamped(tile);
    // A standable tile right above means that the body has sunk in. The scan then runs downwards
    // and takes the first surface: with ground from row 10 down and the body in row 12, it starts
    // at row 2 and stops at 10. With nothing standable above, the body is still in the air or just
    // touching, and the floor is looked for from its own row.
    if (isStandable({tile.column, std::max(tile.row - 1, 0)}, footing)) {
        for (int row = std::max(tile.row - rowsUp, kHighestSurface); row <= tile.row; ++row) {
            if (isStandable({tile.column, row}, footing)) return row;
        }
    }
    return floorRow(tile, footing);
}

std::vector<Tile> GameMap::tilesOfKind(TileKind kind) const {
    std::vector<Tile> tiles;
    for (int column = 0; column < columns(); ++column) {
        for (int row = 0; row < rows(); ++row) {
            if (kinds_[row * columns() + column] & bit(kind)) tiles.push_back({column, row});
        }
    }
    return tiles;
}

std::optional<Tile> GameMap::getLogicPropertyPosition(TileKind kind) const {
    // Columns go before rows: a tile in column 3, row 40 wins over one in column 4, row 2.
    const auto tiles = tilesOfKind(kind);
    return tiles.empty() ? std::nullopt : std::optional(tiles.front());
}

}  // namespace velmora
