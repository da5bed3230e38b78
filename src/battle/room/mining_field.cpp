/*
 * Fills a mining room with ores and a rat for each, and answers searches for ore around a point.
 * The constructor does its placing through the spawner, so ores and rats live in the spawner's
 * list. The two searches walk that same list later and keep no state of their own.
 */
#include "battle/room/mining_field.h"

#include <array>
#include <cmath>

#include "actors/monster/enemy.h"
#include "actors/monster/enemy_kind.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

/// Rolls from `finerFrom` up give the next grade.
struct Mine {
    int grade;
    int finerFrom;
    int ratKind;
};

constexpr std::array<Mine, kDifficulties.size()> kMines{{{0, 80, 30}, {0, 50, 31}, {1, 81, 32}}};
constexpr int kOreCount = 6;
constexpr int kLevel = 1;
constexpr Vec2 kRatOffset{100, 0};
constexpr Vec2 kGnawingReach{120, 30};

bool isOreOnLevel(const Enemy& enemy, Vec2 point) {
    return enemy.type() == EnemyType::Ore && !enemy.getDead() && std::abs(enemy.y() - point.y) <= kGnawingReach.y;
}

}  // namespace

int getOreType(Difficulty difficulty, int roll) {
    const Mine& mine = kMines[indexOf(difficulty)];
    // The comparison adds 0 or 1: in the last row of the table a roll of 80 gives grade 1 and a
    // roll of 81 gives grade 2.
    return mine.grade + (roll >= mine.finerFrom);
}

MiningField::MiningField(Spawner& spawner, const GameMap& map, Difficulty difficulty) {
    // A copy, so that used tiles can be struck out and no two ores share one. With fewer than six
    // land tiles there are fewer ores.
    std::vector<Tile> free = spawner.landTiles();
    for (int placed = 0; placed < kOreCount && !free.empty(); ++placed) {
        const int grade = getOreType(difficulty, getRandom(0, 99));
        const auto tile = free.begin() + getRandom(0, static_cast<int>(free.size()) - 1);
        // Read before the erase, which invalidates the iterator.
        const Vec2 position = map.positionForTileCoord(*tile);
        free.erase(tile);
        spawner.spawnAt(kFirstOreKind + grade, kLevel, position);
        spawner.spawnAt(kMines[indexOf(difficulty)].ratKind, kLevel, position + kRatOffset);
    }
}

Enemy* getAttackOre(const Spawner& spawner, Vec2 point) {
    for (const auto& enemy : spawner.enemies()) {
        if (isOreOnLevel(*enemy, point) && std::abs(enemy->x() - point.x) <= kGnawingReach.x) return enemy.get();
    }
    return nullptr;
}

std::optional<Facing> getMiningMoveDirection(const Spawner& spawner, Vec2 point) {
    std::optional<Facing> way;
    float nearest = 0;
    for (const auto& enemy : spawner.enemies()) {
        const float distance = std::abs(enemy->x() - point.x);
        if (!isOreOnLevel(*enemy, point) || (way && distance >= nearest)) continue;
        // Only the whole part is kept, so after an ore at 50.7 one at 50.2 does not take over.
        nearest = std::trunc(distance);
        way = point.x < enemy->x() ? Facing::Right : Facing::Left;
    }
    return way;
}

}  // namespace velmora
