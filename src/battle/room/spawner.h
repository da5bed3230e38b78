#pragma once

#include <functional>
#include <vector>

#include "battle/room/game_map.h"

namespace velmora {

class EffectsHub;
class Enemy;

/// The monsters, ores, rats and minions on the field, and the tiles on which new ones appear.
class Spawner {
public:
    enum class Entrance { Unseen, Puff };

    Spawner(GameMap& map, EffectsHub& effects);

    /// In the order of their arrival. The dead stay until `removeDead`.
    const std::vector<Ref<Enemy>>& enemies() const { return enemies_; }
    int count() const { return static_cast<int>(enemies_.size()); }
    const std::vector<Tile>& landTiles() const { return landTiles_; }

    /// On a random tile of the monster's kind, or else of the other kind; with no tile at all it is skipped.
    void spawn(int kind, int level, Entrance entrance);
    /// Null for a kind that does not exist.
    Enemy* spawnAt(int kind, int level, Vec2 position);
    void removeDead(const std::function<void(Enemy&)>& onRemoved);
    void removeAll();

private:
    void add(const Ref<Enemy>& enemy, Vec2 position);

    GameMap& map_;
    EffectsHub& effects_;
    std::vector<Tile> landTiles_;
    std::vector<Tile> airTiles_;
    std::vector<Ref<Enemy>> enemies_;
};

}  // namespace velmora
