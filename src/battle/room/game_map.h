#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/tilemap/tile_map.h"

namespace velmora {

/// A cell of the map; rows count from the top. It may lie outside.
struct Tile {
    int column = 0;
    int row = 0;

    bool operator==(const Tile&) const = default;
};

/// What a tile of the "block" layer can mean, in the order of `kTileLogicKinds`.
enum class TileKind {
    Ground,
    Platform,
    LadderUp1,
    LadderUp2,
    LadderUp3,
    LadderDown1,
    LadderDown2,
    LadderDown3,
    Box,
    Exit,
    Land,
    Air,
};

/// Which floors hold a body up. A leap that comes down on `Solid` passes through platforms and ladder tops,
/// and a flier through everything but `Ground`.
enum class Footing { Any, Solid, Ground };

/// The drawing order of what stands on a room's map.
namespace MapZ {
inline constexpr int kDecor = -1;
inline constexpr int kExit = 1;
inline constexpr int kBox = 8;
inline constexpr int kEnemy = 9;  // Bosses and flying enemy missiles too.
inline constexpr int kClone = 10;
inline constexpr int kHero = 11;
inline constexpr int kProjectile = 11;
inline constexpr int kPartner = 12;
inline constexpr int kPickup = 13;
inline constexpr int kBossDeath = 14;
}  // namespace MapZ

/// The ground of one room, or of the town: tiles, decor, and the logic that its hidden "block" layer carries.
class GameMap : public TileMap {
public:
    static constexpr int kDecorTag = 199;
    static constexpr int kFloorRow = 50;

    /// Also becomes `Global`'s map. Null, with the reason logged, when the file or its "block" layer is missing.
    static Ref<GameMap> createGameMap(std::string_view name);
    explicit GameMap(TmxMap map);

    Tile tileCoordForPosition(Vec2 point) const;
    /// The tile's top left corner.
    Vec2 positionForTileCoord(Tile tile) const;
    Tile clamped(Tile tile) const;
    /// Inside the map, and in neither its first column nor its first row.
    bool isInterior(Tile tile) const;

    /// Whether the "block" layer holds anything there.
    bool hasTile(Tile tile) const { return kindsAt(tile) != 0; }
    bool isStandable(Tile tile, Footing footing = Footing::Any) const;
    /// The first standable row from `tile` downwards, or else the last row.
    int floorRow(Tile tile, Footing footing = Footing::Any) const;
    /// Where a body that has reached `tile` lands: on the surface that it has sunk into, looked for up to `rowsUp`
    /// rows higher, or else on the floor below.
    int landingRow(Tile tile, Footing footing = Footing::Any, int rowsUp = 10) const;

    /// Column by column from the left, each from the top.
    std::vector<Tile> tilesOfKind(TileKind kind) const;
    /// The first of those.
    std::optional<Tile> getLogicPropertyPosition(TileKind kind) const;

private:
    using KindMask = std::uint16_t;

    KindMask kindsAt(Tile tile) const;

    std::vector<KindMask> kinds_;
};

}  // namespace velmora
