#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "battle/room/encounter.h"
#include "battle/room/game_map.h"
#include "battle/room/minions.h"
#include "battle/room/spawner.h"

namespace velmora {

class Boss;
class Box;
class Exit;
class Hero;
enum class ExitType;

/// The record of the room being played, or of the one `ahead` of it. Null past the last, and in the modes whose one
/// room does not come from a record: the arena and the mine.
const RoomBase* currentRoom(int ahead = 0);
bool isBossRoom();
/// The boss that the room being played brings, if any: a boss room's first, or the run's hidden one.
std::optional<BossSpawn> bossOfTheRoom();

/// Everything that stands on the map: heroes, monsters, the boss, the treasure box, the exit and the ladders.
class Room {
public:
    /// The room's timers run on `layer`.
    Room(Node& layer, GameMap& map, EffectsHub& effects);

    Hero& hero() const { return *hero_; }
    Hero* partner() const { return partner_.get(); }
    Boss* boss() const { return boss_.get(); }
    Exit* exit() const { return exit_.get(); }
    const std::vector<Ref<Box>>& boxes() const { return boxes_; }
    const Spawner& spawner() const { return spawner_; }
    Spawner& spawner() { return spawner_; }
    Encounter& encounter() const { return *encounter_; }

    int ladderCount() const;
    /// Null where the map has no such end.
    Exit* ladder(ExitType end, int number) const;

    /// Once a step, in every phase.
    void update();
    /// Takes the dead off the field. True, once, when that has cleared the room.
    bool removeEnemyLogic();

private:
    void placeHeroes();
    void placeBoss();
    void placeBox();
    void placeExits();
    bool removeBeatenBoss();

    GameMap& map_;
    Spawner spawner_;
    Minions minions_;
    std::unique_ptr<Encounter> encounter_;
    Ref<Hero> hero_;
    Ref<Hero> partner_;
    Ref<Boss> boss_;
    Ref<Exit> exit_;
    std::vector<Ref<Box>> boxes_;
    std::vector<Ref<Exit>> ladderTops_;
    std::vector<Ref<Exit>> ladderFeet_;
    bool cleared_ = false;
};

}  // namespace velmora
