#include "engine/tilemap/tile_map.h"

#include <fmt/core.h>

#include "engine/core/files.h"
#include "engine/gfx/page.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/pictures.h"
#include "support/process.h"
#include "support/test_host.h"

namespace velmora {
namespace {

const std::string kExamples = "/usr/share/doc/tiled/examples/";
constexpr auto kTileset = R"(<tileset firstgid="1" tilewidth="16" tileheight="16"><image source="tiles.png"/>
    <tile id="4"><properties><property name="ground" value="1"/></properties></tile></tileset>)";

std::string tmx(int columns, int rows, std::string_view content, int tileSide = 16) {
    return fmt::format(
        R"(<map orientation="orthogonal" width="{0}" height="{1}" tilewidth="{2}" tileheight="{2}">{3}</map>)", columns,
        rows, tileSide, content);
}

std::string layer(int columns, int rows, std::string_view cells, std::string_view format = R"(encoding="csv")") {
    return fmt::format(R"(<layer name="base" width="{}" height="{}"><data {}>{}</data></layer>)", columns, rows, format,
                       cells);
}

/// Nine tiles, of which the middle one, id 5, is white and the others are red.
void writeTiles() {
    Bitmap tiles({48, 48}, {{255, 0, 0}});
    for (int y = 16; y < 32; ++y) {
        for (int x = 16; x < 32; ++x) tiles.at(x, y) = {kWhite};
    }
    writePicture("tiles.png", tiles);
}

Bitmap pictureBy(const std::string& command) {
    const std::string path = scratchFolder() + "picture.png";
    const Process::Result result = Process(command + " " + path).wait();
    EXPECT_EQ(result.status, 0) << result.output;
    return Bitmap::decode(readFile(path).value()).value();
}

TEST(TileMap, TheViewerDrawsWhatTheReferenceRasteriserDraws) {
    std::string everyFlip;
    for (uint32_t flips = 0; flips < 8; ++flips) everyFlip += fmt::format("{}{}", flips ? "," : "", flips << 29 | 46);
    const std::string tileset = fmt::format(R"(<tileset firstgid="1" source="{}desert.tsx"/>)", kExamples);
    const std::string flipped = writeScratchFile("flipped.tmx", tmx(4, 2, tileset + layer(4, 2, everyFlip), 32));

    for (const std::string& map : {kExamples + "desert.tmx", kExamples + "perspective_walls.tmx", flipped}) {
        const Bitmap ours = pictureBy(fmt::format("{}velmora-view {} --background 000000 --out", programFolder(), map));
        const Bitmap reference = pictureBy("env QT_QPA_PLATFORM=offscreen tmxrasterizer " + map);
        ASSERT_EQ(ours.size, reference.size) << map;
        int worst = 0;
        for (size_t i = 0; i < ours.pixels.size(); ++i) {
            const Tint pixel = reference.pixels[i];
            const Color overBlack = (pixel * Tint{{pixel.alpha, pixel.alpha, pixel.alpha}}).color;
            worst = std::max(worst, colorDistance(ours.pixels[i].color, overBlack));
        }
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
    for (const auto& [column, row] : {std::pair{-1, 0}, {2, 0}, {0, -1}, {0, 1}})
        EXPECT_EQ(base.tileAt(column, row), 0);
    EXPECT_EQ(map->tileProperties(), (std::map<int, TileProperties>{{5, {{"ground", "1"}}}}));
    EXPECT_EQ(map->layer("ladder"), nullptr);
}

TEST(TileMap, DrawsOnlyTheTilesInSightWithNoSeamsAtAnyZoom) {
    writeTiles();
    std::string cells = "5";
    for (int i = 1; i < 200 * 60; ++i) cells += ",5";
    writeAsset("room.tmx", tmx(200, 60, kTileset + layer(200, 60, cells)));
    TestHost host;
    TileMap& map = host.show(make<TileMap>(loadTmx("room.tmx").value()));
    map.setPosition({-333.3f, -20.7f});
    for (const float zoom : {0.6f, 0.85f, 1.0f, 1.37f}) {
        map.setScale(zoom);
        EXPECT_EQ(countPixels(host.capture(), kWhite), 1200 * 720) << zoom;
        EXPECT_EQ(host.lastFrame().drawCalls, 1);
        EXPECT_LE(host.lastFrame().quads, (50 / zoom + 2) * (30 / zoom + 2));
    }
}

TEST(TileMap, HasNoSeamsEitherWhenItsSheetIsDecodedSmallerThanThePackHasIt) {
    // The sheet carries two pixels a point, and the screen needs 1.6: it is decoded at four fifths of its size.
    Bitmap tiles({96, 96}, {{255, 0, 0}});
    for (int y = 32; y < 64; ++y) {
        for (int x = 32; x < 64; ++x) tiles.at(x, y) = {kWhite};
    }
    writePicture("sheet.png", tiles);
    writeAsset(
        "atlas.json",
        R"({"pages": [{"file": "sheet.png", "images": {"tiles.png": {"rect": [0, 0, 96, 96], "density": 2}}}]})");
    std::string cells = "5";
    for (int i = 1; i < 100 * 60; ++i) cells += ",5";
    writeAsset("room.tmx", tmx(100, 60, kTileset + layer(100, 60, cells)));
    TestHost host;
    TileMap& map = host.show(make<TileMap>(loadTmx("room.tmx").value()));
    map.setPosition({-333.3f, -20.7f});
    for (const float zoom : {0.85f, 1.0f, 1.37f}) {
        map.setScale(zoom);
        EXPECT_EQ(countPixels(host.capture(), kWhite), 1200 * 720) << zoom;
    }
    EXPECT_LT(pageStats().residentBytes, 96 * 96 * 4);
}

TEST(TileMap, AMalformedMapIsAnErrorThatNamesIt) {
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
        EXPECT_FALSE(loadTmx("bad.tmx")) << text;
        EXPECT_TRUE(loggedError("bad.tmx")) << text;
    }
}

TEST(Viewer, FailsOnAMalformedFileAndNamesIt) {
    for (const std::string name : {"bad.json", "bad.ExportJson", "bad.tmx", "bad.png"}) {
        const std::string path = writeScratchFile(name, R"({"bones": [7], "type": "pane)");
        const auto result = Process(fmt::format("{}velmora-view {} --out {}.png", programFolder(), path, path)).wait();
        EXPECT_EQ(result.status, 1) << result.output;
        EXPECT_NE(result.output.find(name), std::string::npos) << result.output;
    }
}

}  // namespace
}  // namespace velmora
