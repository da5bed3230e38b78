/*
 * Turns a TMX map and the tilesets it refers to into a TmxMap. readMap takes the map's size first,
 * then the tilesets, then the layers, since readLayer checks each layer against the columns and
 * rows. Bad input is reported by throwing through refuse; loadTmx catches that in one place, so a
 * half-read map is dropped as the stack unwinds. XML nodes and the views from readText point into
 * a pugi document that has to outlive them.
 */
#include "engine/tilemap/tmx.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>
#include <stdexcept>

#include "engine/core/files.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// Bounds columns and rows too, so a layer has at most 4096 * 4096 = 16777216 cells, or 64 MiB of
// ids to unpack.
constexpr int kMaxLength = 4096;
constexpr int kMaxTileId = 1 << 24;
constexpr std::string_view kBlanks = " \t\r\n";

template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> format, Args&&... args) {
    throw std::runtime_error(fmt::format(format, std::forward<Args>(args)...));
}

// pugixml reads a missing attribute, even of a missing node, as 0. So a range from 1 makes an
// attribute required, while one that includes 0, as for `margin` or `tileoffset`, makes it
// optional.
int readInt(pugi::xml_node node, const char* attribute, int least, int most) {
    const int value = node.attribute(attribute).as_int();
    if (value < least || value > most) refuse("<{}> needs \"{}\" from {} to {}", node.name(), attribute, least, most);
    return value;
}

std::string_view readText(pugi::xml_node node, const char* attribute) {
    return node.attribute(attribute).as_string();
}

/// The name of a file that `referrer` mentions.
std::string besides(std::string_view referrer, std::string_view name) {
    if (name.starts_with('/')) return std::string(name);
    // Without a slash rfind gives npos, and adding 1 wraps to 0, so the prefix is empty. With one,
    // "maps/a.tmx" and "b.tsx" give "maps/b.tsx".
    return fmt::format("{}{}", referrer.substr(0, referrer.rfind('/') + 1), name);
}

pugi::xml_node openXml(pugi::xml_document& document, std::string_view name, const char* rootName) {
    const auto result = document.load_file(assetPath(name).c_str());
    if (!result) refuse("{} ({}, byte {})", result.description(), assetPath(name), result.offset);
    const pugi::xml_node root = document.child(rootName);
    if (!root) refuse("{} holds no <{}>", name, rootName);
    return root;
}

std::string decodeBase64(std::string_view text) {
    constexpr std::string_view kDigits = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t pending = 0;
    int pendingBits = 0;
    for (const char letter : text) {
        if (letter == '=' || kBlanks.find(letter) != kBlanks.npos) continue;
        const size_t digit = kDigits.find(letter);
        if (digit == kDigits.npos) refuse("a layer is not valid base64");
        pending = pending << 6 | digit;
        pendingBits += 6;
        // The shift uses the count already lowered by 8, and the cast drops bits written before.
        // In "AQID" the digits 0 and 16 make 12 bits, and 16 >> 4 is byte 1; digit 8 then gives
        // 1032 >> 2, whose low byte is 2.
        if (pendingBits >= 8) bytes += static_cast<char>(pending >> (pendingBits -= 8));
    }
    return bytes;
}

// `size` is a ceiling: data that unpacks to more makes uncompress fail. Data that unpacks to less
// leaves the true length in `length`, and the shorter result is caught by the cell count check in
// readLayer.
std::string inflateTo(size_t size, const std::string& packed) {
    std::string bytes(size, '\0');
    uLongf length = size;
    const int result = uncompress(reinterpret_cast<Bytef*>(bytes.data()), &length,
                                  reinterpret_cast<const Bytef*>(packed.data()), packed.size());
    if (result != Z_OK) refuse("a layer cannot be unpacked: {}", zError(result));
    bytes.resize(length);
    return bytes;
}

std::vector<TileCell> cellsFromBytes(std::string_view bytes) {
    std::vector<TileCell> cells(bytes.size() / 4);
    for (size_t i = 0; i < cells.size() * 4; ++i) {
        // Ids are little-endian whatever the machine: 01 00 00 80 becomes 0x80000001, tile 1
        // flipped in x. The cast to uint8_t keeps bytes from 0x80 up from being sign-extended.
        cells[i / 4].bits |= uint32_t{static_cast<uint8_t>(bytes[i])} << (i % 4 * 8);
    }
    return cells;
}

std::vector<TileCell> cellsFromCsv(std::string_view text) {
    std::vector<TileCell> cells;
    for (size_t at = 0; (at = text.find_first_not_of(", \t\r\n", at)) != text.npos;) {
        // Parses straight into the new cell as unsigned, so flip bits fit: 2147483649 is tile 1
        // flipped in x. A sign or a value over 32 bits is an error.
        const auto read = std::from_chars(&text[at], text.data() + text.size(), cells.emplace_back().bits);
        if (read.ec != std::errc()) refuse("a layer is not valid CSV");
        at = read.ptr - text.data();
    }
    return cells;
}

std::vector<TileCell> readCells(pugi::xml_node data, size_t count) {
    const std::string_view encoding = readText(data, "encoding");
    const std::string_view compression = readText(data, "compression");
    if (encoding == "csv") return cellsFromCsv(data.child_value());
    if (encoding != "base64") refuse("the encoding \"{}\" is not supported", encoding);
    const std::string bytes = decodeBase64(data.child_value());
    if (compression.empty()) return cellsFromBytes(bytes);
    if (compression != "zlib") refuse("the compression \"{}\" is not supported", compression);
    return cellsFromBytes(inflateTo(count * sizeof(uint32_t), bytes));
}

TmxLayer readLayer(pugi::xml_node node, const TmxMap& map) {
    const size_t count = static_cast<size_t>(map.columns) * map.rows;
    // In this order of min and max a NaN opacity ends as 0; std::clamp would let it through.
    TmxLayer layer{.name = std::string(readText(node, "name")),
                   .visible = node.attribute("visible").as_bool(true),
                   .opacity = std::max(0.0f, std::min(node.attribute("opacity").as_float(1), 1.0f)),
                   .cells = readCells(node.child("data"), count)};
    if (layer.cells.size() != count) refuse("layer \"{}\" has {} tiles, not {}", layer.name, layer.cells.size(), count);
    return layer;
}

void addTileset(TmxMap& map, pugi::xml_node node, std::string file) {
    // Read before `node` moves on to the external file, because the first id belongs to the map's
    // own element.
    const int firstId = readInt(node, "firstgid", 1, kMaxTileId);
    // Declared outside the branch, as `node` may point into it until the function ends. `file`
    // changes along with `node`, so the image is looked up beside the tileset file and not beside
    // the map.
    pugi::xml_document external;
    if (node.attribute("source")) {
        file = besides(file, readText(node, "source"));
        node = openXml(external, file, "tileset");
    }
    const std::string_view image = readText(node.child("image"), "source");
    if (image.empty()) refuse("a tileset has no image");
    map.tilesets.push_back({.firstId = firstId,
                            .image = besides(file, image),
                            .tileWidth = readInt(node, "tilewidth", 1, kMaxLength),
                            .tileHeight = readInt(node, "tileheight", 1, kMaxLength),
                            .margin = readInt(node, "margin", 0, kMaxLength),
                            .spacing = readInt(node, "spacing", 0, kMaxLength),
                            .offsetX = readInt(node.child("tileoffset"), "x", -kMaxLength, kMaxLength),
                            .offsetY = readInt(node.child("tileoffset"), "y", -kMaxLength, kMaxLength)});
    for (const pugi::xml_node tile : node.children("tile")) {
        for (const pugi::xml_node property : tile.child("properties").children("property")) {
            // Keyed like TileCell::id(): first id 101 and local id 4 give 105. A tile without
            // properties gets no entry, and the first of two properties with one name is kept.
            map.propertiesByTile[firstId + readInt(tile, "id", 0, kMaxTileId)].emplace(readText(property, "name"),
                                                                                       readText(property, "value"));
        }
    }
}

TmxMap readMap(std::string_view name) {
    pugi::xml_document document;
    const pugi::xml_node root = openXml(document, name, "map");
    if (readText(root, "orientation") != "orthogonal") refuse("only orthogonal maps are supported");
    TmxMap map{.columns = readInt(root, "width", 1, kMaxLength),
               .rows = readInt(root, "height", 1, kMaxLength),
               .tileWidth = readInt(root, "tilewidth", 1, kMaxLength),
               .tileHeight = readInt(root, "tileheight", 1, kMaxLength)};
    for (const pugi::xml_node tileset : root.children("tileset")) addTileset(map, tileset, std::string(name));
    // Once sorted, the tileset of an id is the last one whose firstId does not exceed it.
    std::ranges::sort(map.tilesets, {}, &Tileset::firstId);
    for (const pugi::xml_node layer : root.children("layer")) map.layers.push_back(readLayer(layer, map));
    return map;
}

}  // namespace

std::optional<TmxMap> loadTmx(std::string_view name) {
    try {
        return readMap(name);
    } catch (const std::runtime_error& fault) {
        logError("{}: {}", name, fault.what());
        return std::nullopt;
    }
}

}  // namespace velmora
