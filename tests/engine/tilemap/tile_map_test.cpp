/*
 * Tests the way from a TMX file to pixels: loading, tile lookup, drawing and the errors for bad
 * input. Small helpers assemble map text and a sheet of nine tiles, and most tests then load the
 * map, show it in a TestHost and count white pixels and quads. Two tests run the viewer program
 * instead, one of them to compare its picture with that of Tiled's own rasteriser.
 */
#include "engine/tilemap/tile_map.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/gfx/page.h"
#include "engine/scene/sprite.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/test_host.h"

namespace velmora {
namespace {

// The example maps that come with an installed Tiled; the comparison test reads them from here.
const std::string kExamples = "/usr/share/doc/tiled/examples/";
// Tile ids inside a set start at 0, so with firstgid 1 the tile with id 4 is number 5 in a map.
constexpr auto kTileset = R"(<tileset firstgid="1" tilewidth="16" tileheight="16"><image source="tiles.png"/>
    <tile id="4"><properties><property name="ground" value="1"/></properties></tile></tileset>)";

// Content goes in as it is, without escaping or checks, so callers can also build broken maps.
std::string tmx(int columns, int rows, std::string_view content, int tileSide = 16) {
    return fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">{3}</map>)", columns,
        rows, tileSide, content);
}

// The size is stated apart from the cells, which lets a test claim more cells than it supplies.
std::string layer(int columns, int rows, std::string_view cells, std::string_view format = R"(encoding="csv")") {
    return fmt::format(R"(<layer name="base" width="{}" height="{}"><data {}>{}</data></layer>)", columns, rows, format,
                       cells);
}

/// Nine tiles, of which the middle one, id 5, is white and the others are red. Above a density of 1, the sheet is a
/// picture of the index.
void writeTiles(int density = 1) {
    const int tile = 16 * density;
    Bitmap tiles({3 * tile, 3 * tile}, {{255, 0, 0}});
    for (int y = tile; y < 2 * tile; ++y) {
        for (int x = tile; x < 2 * tile; ++x) tiles.at(x, y) = {kWhite};
    }
    // At density 1 the picture is written as a loose file. Otherwise it gets another name, and the
    // index maps tiles.png to it, so maps name the same image either way.
    if (density == 1) return writePicture("tiles.png", tiles);
    writePicture("sheet.png", tiles);
    writeAsset("atlas.json", fmt::format(R"({{"pages": [{{"file": "sheet.png", "images": {{"tiles.png": )"
                                         R"({{"rect": [0, 0, {0}, {0}], "density": {1}}}}}}}]}})",
                                         3 * tile, density));
}

/// A room 60 tiles high filled with tile 5, shown off the whole points.
TileMap& showFloor(TestHost& host, int columns) {
    std::string cells = "5";
    // Starts at 1 because the first cell is already there, which also avoids a comma at the end.
    for (int i = 1; i < columns * 60; ++i) cells += ",5";
    writeAsset("room.tmx", tmx(columns, 60, kTileset + layer(columns, 60, cells)));
    TileMap& map = host.show(make<TileMap>(loadTmx("room.tmx").value()));
    // The fractions make tile edges fall between pixels, where a seam would show.
    map.setPosition({-333.3f, -20.7f});
    return map;
}

// Runs a command that writes a picture and returns what it wrote. The path is added as the last
// argument, so the command must end where its output file belongs. Each call uses the same file,
// which is decoded before the next one can replace it.
Bitmap pictureBy(const std::string& command) {
    const std::string path = scratchFolder() + "picture.png";
    const Process::Result result = Process(command + " " + path).wait();
    EXPECT_EQ(result.status, 0) << result.output;
    return Bitmap::decode(readFile(path).value()).value();
}

TEST(TileMap, TheViewerDrawsWhatTheReferenceRasteriserDraws) {
    std::string everyFlip;
    // TMX keeps the flip flags in the top three bits of a cell. Shifting 0 to 7 up by 29 gives
    // each combination once, all on tile 46, which fills the 4 by 2 layer.
    for (uint32_t flips = 0; flips < 8; ++flips) everyFlip += fmt::format("{}{}", flips ? "," : "", flips << 29 | 46);
    const std::string tileset = fmt::format(R"(<tileset firstgid="1" source="{}desert.tsx"/>)", kExamples);
    const std::string flipped = writeScratchFile("flipped.tmx", tmx(4, 2, tileset + layer(4, 2, everyFlip), 32));

    for (const std::string& map : {kExamples + "desert.tmx", kExamples + "perspective_walls.tmx", flipped}) {
        const Bitmap ours = pictureBy(fmt::format("{}velmora-view {} --background 000000 --out", programFolder(), map));
        const Bitmap reference = pictureBy("env QT_QPA_PLATFORM=offscreen tmxrasterizer " + map);
        // Stops on unequal sizes, because the loop below uses one index for both pictures.
        ASSERT_EQ(ours.size, reference.size) << map;
        int worst = 0;
        for (size_t i = 0; i < ours.pixels.size(); ++i) {
            const Tint pixel = reference.pixels[i];
            // The reference may be transparent where ours has a black background, so its colour is
            // multiplied by its alpha to lay it over black as well.
            const Color overBlack = (pixel * Tint{{pixel.alpha, pixel.alpha, pixel.alpha}}).color;
            worst = std::max(worst, colorDistance(ours.pixels[i].color, overBlack));
        }
        // Leaves room for rounding, but a misplaced or wrongly flipped tile would go far beyond
        // it.
        EXPECT_LE(worst, 2) << map;
    }
}

TEST(TileMap, AHiddenLayerAnswersAndOutsideIsTileZero) {
    writeTiles();
    writeAsset("room.tmx", tmx(2, 1, kTileset + layer(2, 1, "AQAAAAUAAIA=", R"(encoding="base64")")));
    const auto map = make<TileMap>(loadTmx("room.tmx").value());
    TileLayer& base = *map->layer("base");
    base.setVisible(false);
    EXPECT_EQ(base.tileAt(1, 0), 5);
    // One step beyond each of the four sides of the 2 by 1 layer.
    for (const auto& [column, row] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(base.tileAt(column, row), 0);
    // The key is the number used in the map, 5, and not the id 4 from the tileset.
    EXPECT_EQ(map->tileProperties(), (std::map<int, TileProperties>{{5, {{"ground", "1"}}}}));
    EXPECT_EQ(map->layer("ladder"), nullptr);
}

TEST(TileMap, DrawsOnlyTheTilesInSightWithNoSeamsAtAnyZoom) {
    writeTiles();
    TestHost host;
    TileMap& map = showFloor(host, 200);
    for (const float zoom : {0.6f, 0.85f, 1.0f, 1.37f}) {
        map.setScale(zoom);
        // The floor covers the whole frame at each of these zooms, so a single pixel that is not
        // white is a seam.
        EXPECT_EQ(countPixels(host.capture(), kWhite), 1200 * 720) << zoom;
        EXPECT_EQ(host.lastFrame().drawCalls, 1);
        // At zoom 1 this allows 52 by 32, or 1664 quads, out of 12000 tiles. The 2 leaves room for
        // tiles cut by the edges.
        EXPECT_LE(host.lastFrame().quads, (50 / zoom + 2) * (30 / zoom + 2));
    }
}

TEST(TileMap, TilesThatLieSideBySideInTheMapAsInTheirSheetDrawAsOnePiece) {
    struct Case {
        int columns, rows;
        std::string cells;
        int pieces;
        int whiteTiles;
    };
    // The sheet has rows 1 to 3, 4 to 6 and 7 to 9. The block 1,2 over 4,5 lies the same way there
    // and is one piece, while 5,6 sits one column further right and needs its own. A flipped tile,
    // an empty cell or a repeated tile also ends a piece.
    const Case cases[] = {
        {3, 1, "1,2,3", 1, 0},       {2, 1, "3,4", 2, 0},  // 4 starts the next row of the sheet.
        {2, 2, "1,2,4,5", 1, 1},     {2, 2, "1,2,5,6", 2, 1},
        {3, 2, "4,5,6,7,8,9", 1, 1}, {2, 1, fmt::format("1,{}", 2 | 0x8000'0000u), 2, 0},
        {3, 1, "5,5,5", 3, 3},       {3, 1, "1,0,3", 2, 0},
    };
    writeTiles();
    for (const Case& each : cases) {
        writeAsset("room.tmx", tmx(each.columns, each.rows, kTileset + layer(each.columns, each.rows, each.cells)));
        // At this size a point is one pixel, so each white tile covers 16 by 16 of them.
        TestHost host{{800, 480}};
        host.show(make<TileMap>(loadTmx("room.tmx").value()));
        const Bitmap frame = host.capture();
        EXPECT_EQ(host.lastFrame().quads, each.pieces) << each.cells;
        EXPECT_EQ(countPixels(frame, kWhite), each.whiteTiles * 16 * 16) << each.cells;
    }
}

TEST(TileMap, OpaqueTilesHideWhatLiesBehindThem) {
    writeTiles();
    const auto tileset = R"(<tileset firstgid="1" tilewidth="16" tileheight="16"><image source="tiles.png"/>
        <tile id="4"><properties><property name="opaque" value="1"/></properties></tile></tileset>)";
    writeAsset("room.tmx", tmx(1, 1, tileset + layer(1, 1, "5")));
    TestHost host{{800, 480}};
    Scene& scene = host.show(make<Scene>());
    // Lies from 3 to 13 on both axes, wholly within the tile that is drawn over it.
    scene.add(make<ColorLayer>(kBlack, kOpaque, Size{10, 10})).setPosition({3, 3});
    scene.add(make<TileMap>(loadTmx("room.tmx").value()));
    EXPECT_EQ(countPixels(host.capture(), kWhite), 16 * 16);
    // White pixels alone would not tell, as the tile covers the square anyway. The single quad
    // shows that the square was not drawn at all.
    EXPECT_EQ(host.lastFrame().quads, 1);
}

TEST(TileMap, HasNoSeamsEitherWhenItsSheetIsDecodedSmallerThanThePackHasIt) {
    // The sheet carries two pixels a point, and the screen needs 1.6: it is decoded at four fifths of its size.
    writeTiles(2);
    TestHost host;
    TileMap& map = showFloor(host, 100);
    for (const float zoom : {0.85f, 1.0f, 1.37f}) {
        map.setScale(zoom);
        EXPECT_EQ(countPixels(host.capture(), kWhite), 1200 * 720) << zoom;
    }
    // The full sheet is 3 tiles of 32 pixels a side at 4 bytes a pixel; staying below that shows
    // that a smaller version is held.
    EXPECT_LT(pageStats().residentBytes, 96 * 96 * 4);
}

TEST(TileMap, AMalformedMapIsAnErrorThatNamesIt) {
    // Covers text that is no map, an unsupported orientation, sizes of zero, a cell count too
    // large for 32 bits, an absent tileset, too few cells and cells that cannot be read.
    const std::string cases[] = {
        "",
        "<map",
        R"(<map orientation="isometric" width="1" height="1" tilewidth="16" tileheight="16"/>)",
        tmx(0, 1, ""),
        tmx(2'000'000'000, 2'000'000'000, ""),
        tmx(1, 1, R"(<tileset firstgid="1" source="absent.tsx"/>)"),
        tmx(1, 1, R"(<tileset firstgid="1" tilewidth="0" tileheight="0"><image source="tiles.png"/></tileset>)"),
        tmx(2, 1, layer(2, 1, "1")),
        tmx(2, 1, layer(2, 1, "1,x")),
        tmx(1, 1, layer(1, 1, "!!!!", R"(encoding="base64")")),
        tmx(1, 1, layer(1, 1, "AQAAAA==", R"(encoding="base64" compression="zlib")")),
    };
    for (const std::string& text : cases) {
        writeAsset("bad.tmx", text);
        // A bad map gives an empty result and a logged error that names the file.
        EXPECT_FALSE(loadTmx("bad.tmx")) << text;
        EXPECT_TRUE(loggedError("bad.tmx")) << text;
    }
}

TEST(Viewer, FailsOnAMalformedFileAndNamesIt) {
    for (const std::string name : {"bad.json", "bad.ExportJson", "bad.tmx", "bad.png"}) {
        // The JSON breaks off inside a string, and the text is neither XML nor a picture, so it is
        // malformed under all four extensions.
        const std::string path = writeScratchFile(name, R"({"bones": [7], "type": "pane)");
        const auto result = Process(fmt::format("{}velmora-view {} --out {}.png", programFolder(), path, path)).wait();
        // Exactly 1 is an orderly failure; a crash would end with another status.
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(name), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace velmora
