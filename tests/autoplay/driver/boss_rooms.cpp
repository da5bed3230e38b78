/*
 * Finds a boss by walking through the rooms of the campaign and then of the boss rush, and pairs
 * the room with heroes recommended for a stage of about the boss's level.
 */
#include "autoplay/driver/boss_rooms.h"

#include <cstdlib>

#include "data/catalogue/catalogue.h"
#include "data/startup.h"

namespace velmora {
namespace {

Profile matchFor(int level) {
    const auto distance = [level](const WorldMapBase& stage) { return std::abs(stage.level - level); };
    // The stage with the smallest level difference wins, and the first of equals: for level 12, a
    // stage of level 10 listed before one of level 14.
    return Profile::recommendedFor(std::ranges::min(catalogue<WorldMapBase>().records(), {}, distance).id);
}

template <class Record>
std::optional<BossRoom> search(BattleType type, int bossId) {
    for (const Record& run : catalogue<Record>().records()) {
        if (run.id.area == kTutorialArea) continue;
        for (int index = 0; index < std::ssize(run.rooms); ++index) {
            const RoomBase& room = run.rooms[index];
            if (room.type != RoomType::Boss && room.type != RoomType::HiddenBoss) continue;
            // A hidden boss is stored with the run and not with its room. An ordinary boss room is
            // known by its first boss alone.
            const BossSpawn& spawn = room.type == RoomType::Boss ? room.bosses.front() : run.rareBoss;
            if (spawn.id == bossId) return BossRoom{{type, run.id, index}, matchFor(spawn.level)};
        }
    }
    return std::nullopt;
}

}  // namespace

BossRoom findBossRoom(int bossId) {
    loadGame();
    if (auto room = search<DungeonsBase>(BattleType::Dungeon, bossId)) return *room;
    if (auto room = search<ChallengeDungeonsBase>(BattleType::BossRush, bossId)) return *room;
    throw PlayFailure(fmt::format("no room holds boss {}", bossId));
}

}  // namespace velmora
