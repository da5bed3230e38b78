/*
 * Keeps the list of monsters and their nodes on the map in step: arrivals enter both together and
 * removals leave both. The tiles for new monsters are gathered once, at construction.
 */
#include "battle/room/spawner.h"

#include "actors/monster/enemy.h"
#include "battle/effects/effects_hub.h"
#include "engine/core/random.h"

namespace velmora {

Spawner::Spawner(GameMap& map, EffectsHub& effects)
    : map_(map),
      effects_(effects),
      landTiles_(map.tilesOfKind(TileKind::Land)),
      airTiles_(map.tilesOfKind(TileKind::Air)) {}

void Spawner::spawn(int kind, int level, Entrance entrance) {
    // Checked first, because a monster rolls its drop as soon as it is made.
    if (landTiles_.empty() && airTiles_.empty()) return;
    const Ref<Enemy> enemy = Enemy::createEnemy(kind, level);
    if (!enemy) return;

    // Flyers take air unless there is none, the others land unless there is none. As one list at
    // least has a tile, the chosen one is never empty and the remainder below never divides by
    // zero.
    const bool inAir = enemy->type() == EnemyType::Flyer ? !airTiles_.empty() : landTiles_.empty();
    const auto& tiles = inAir ? airTiles_ : landTiles_;
    add(enemy, map_.positionForTileCoord(tiles[randomBits() % tiles.size()]));
    if (entrance == Entrance::Puff) effects_.appendSpawnEffect(enemy->position());
}

Enemy* Spawner::spawnAt(int kind, int level, Vec2 position) {
    const Ref<Enemy> enemy = Enemy::createEnemy(kind, level);
    if (enemy) add(enemy, position);
    // The list now shares ownership, so the pointer stays good until the monster is removed.
    return enemy.get();
}

void Spawner::add(const Ref<Enemy>& enemy, Vec2 position) {
    map_.add(enemy, MapZ::kEnemy).setPosition(position);
    enemies_.push_back(enemy);
}

void Spawner::removeDead(const std::function<void(Enemy&)>& onRemoved) {
    std::erase_if(enemies_, [&](const Ref<Enemy>& enemy) {
        if (!enemy->getDead()) return false;
        // Runs in the middle of the erasure, so the callback must not add or remove monsters.
        onRemoved(*enemy);
        enemy->removeFromParent();
        return true;
    });
}

void Spawner::removeAll() {
    for (const auto& enemy : std::exchange(enemies_, {})) enemy->removeFromParent();
}

}  // namespace velmora
