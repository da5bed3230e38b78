/*
 * Fills a fixed map template with the size, the tile side and the cells.
 */
#include "support/rooms.h"

#include <fmt/core.h>

namespace velmora {

// Cell values are one above the tile ids in the template, because firstgid is 1: tile id 9, the
// exit, is written as 10. `cells` needs columns * rows values. With a side of 16 the image is 624
// by 224.
std::string blockRoom(int columns, int rows, std::string_view cells, int tileSide) {
    // The plains' sheet has 39 columns and 14 rows of tiles.
    return fmt::format(R"(<?xml version="1.0" encoding="UTF-8"?>
<map version="1.0" orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">
 <tileset firstgid="1" name="t" tilewidth="{2}" tileheight="{2}" tilecount="546" columns="39">
  <image source="plains_tiles.png" width="{3}" height="{4}"/>
  <tile id="0"><properties><property name="ground" value="1"/></properties></tile>
  <tile id="1"><properties><property name="platform" value="1"/></properties></tile>
  <tile id="9"><properties><property name="mapexit" value="1"/></properties></tile>
  <tile id="10"><properties><property name="mapland" value="1"/></properties></tile>
 </tileset>
 <layer name="block" width="{0}" height="{1}"><data encoding="csv">{5}</data></layer>
</map>)",
                       columns, rows, tileSide, 39 * tileSide, 14 * tileSide, cells);
}

}  // namespace velmora
