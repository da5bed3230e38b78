/*
 * Builds a room of four by six cells from text, swaps it in as a map asset, and checks how tiles
 * are found, where things land and where monsters appear. The spawner test also changes one cell
 * of that room to give it a spawn tile.
 */
#include "battle/room/game_map.h"

#include <gtest/gtest.h>

#include "actors/monster/enemy.h"
#include "battle/camera.h"
#include "battle/effects/effects_hub.h"
#include "battle/room/encounter.h"
#include "battle/room/spawner.h"
#include "data/startup.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/rooms.h"

namespace velmora {
namespace {

constexpr std::string_view kSmallRoomCells = R"(
0,0,0,0,
0,0,0,10,
0,0,0,0,
0,2,0,0,
0,10,0,0,
1,1,0,1
)";
const std::string kSmallRoom = blockRoom(4, 6, kSmallRoomCells);

TEST(GameMap, FindsItsLogicByColumnsAndLetsWhatHasNoFloorLandOnTheLastRow) {
    replaceAsset("map0909.tmx", kSmallRoom);
    const Ref<GameMap> map = GameMap::createGameMap("map0909");
    ASSERT_TRUE(map);
    // The scene file is missing, which is reported and leaves the room without decor.
    EXPECT_TRUE(loggedError("map0909.json"));

    // Rows count down from the top while y counts up, so the top row lies at 6 * 16 = 96.
    EXPECT_EQ(map->positionForTileCoord({0, 0}), (Vec2{0, 96}));
    EXPECT_EQ(map->tileCoordForPosition({16 * 3 + 1, 95}), (Tile{3, 0}));
    // Column 1 is searched before column 3, so the 10 in row 4 is found ahead of the one in row 1.
    EXPECT_EQ(map->getLogicPropertyPosition(TileKind::Exit), (Tile{1, 4}));
    EXPECT_FALSE(map->getLogicPropertyPosition(TileKind::Box));

    EXPECT_EQ(map->landingRow({0, 1}), 5);
    EXPECT_EQ(map->landingRow({1, 2}), 3);
    // Below row 2, column 1 holds 2, 10 and 1. The default footing stops at the 2 in row 3, while
    // Solid passes it and stops in row 4.
    EXPECT_EQ(map->landingRow({1, 2}, Footing::Solid), 4);
    EXPECT_EQ(map->landingRow({2, 0}), 5) << "a column without a floor";
    EXPECT_EQ(map->landingRow({2, -20}), 5) << "above the map";
}

TEST(Spawner, AMonsterWithoutTilesOfItsKindTakesTheOtherKindOrElseIsSkippedAndSpent) {
    constexpr int kFlier = 0;
    constexpr int kWalker = 1;
    loadGame();
    std::string landOnlyCells(kSmallRoomCells);
    // Turns the first cell of row 4 into 11, the tile at which both monsters are expected below.
    landOnlyCells.replace(landOnlyCells.find("0,10,0,0,\n1"), 1, "11");
    const std::string landOnly = blockRoom(4, 6, landOnlyCells);
    const std::pair<std::string_view, int> rooms[] = {{kSmallRoom, 0}, {landOnly, 1}};
    for (const auto& [tmx, spawned] : rooms) {
        replaceAsset("map0909.tmx", tmx);
        const Ref<GameMap> map = GameMap::createGameMap("map0909");
        ASSERT_TRUE(map);
        ASSERT_TRUE(loggedError("map0909.json"));
        const Camera camera({800, 480}, map->size(), 1);
        EffectsHub effects(*make<Node>(), *map, camera);
        Spawner spawner(*map, effects);
        const RoomBase room{.maxEnemyCount = 3, .enemies = {{kFlier, 1, 1}, {kWalker, 1, 1}}};
        GroupEncounter encounter(spawner, room);
        encounter.topUp();

        // The room without a spawn tile gets no monsters, yet they must leave the budget, or the
        // encounter would wait for what cannot come.
        EXPECT_TRUE(encounter.onFieldEmpty()) << "the budget is spent";
        ASSERT_EQ(spawner.count(), 2 * spawned);
        for (const Ref<Enemy>& enemy : spawner.enemies()) {
            EXPECT_EQ(enemy->position(), map->positionForTileCoord({0, 4}));
        }
    }
}

}  // namespace
}  // namespace velmora
