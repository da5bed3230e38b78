#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

using TileProperties = std::map<std::string, std::string, std::less<>>;

/// One cell of a layer: a tile id, 0 for none, with the flips in its top bits.
struct TileCell {
    uint32_t bits = 0;

    int id() const { return static_cast<int>(bits & 0x0fff'ffff); }
    bool flipsX() const { return bits & 0x8000'0000; }
    bool flipsY() const { return bits & 0x4000'0000; }
    bool swapsAxes() const { return bits & 0x2000'0000; }
};

/// A picture cut into equal tiles. Lengths are in points, with y down as in the file.
struct Tileset {
    int firstId = 1;
    std::string image;
    int tileWidth = 0;
    int tileHeight = 0;
    int margin = 0;
    int spacing = 0;
    int offsetX = 0;
    int offsetY = 0;
};

struct TmxLayer {
    std::string name;
    bool visible = true;
    float opacity = 1;
    std::vector<TileCell> cells;  // Row by row, from the top left.
};

/// What a TMX file holds.
struct TmxMap {
    int columns = 0;
    int rows = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<Tileset> tilesets;  // By rising first id.
    std::vector<TmxLayer> layers;   // From the back.
    std::map<int, TileProperties> propertiesByTile;
};

/// Logs an error naming the file, and gives nothing, if the map is missing, malformed or of a kind not supported.
std::optional<TmxMap> loadTmx(std::string_view name);

}  // namespace velmora
