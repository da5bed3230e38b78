#pragma once

#include <vector>

#include "battle/room/spawner.h"

namespace velmora {

class Boss;

/// Brings in the monsters that the stronger golems and wasp queens call for.
class Minions {
public:
    /// A summons is a timer of `layer`.
    Minions(Node& layer, Spawner& spawner, const GameMap& map) : layer_(layer), spawner_(spawner), map_(map) {}

    /// The kinds of monster that a boss of `bossId` can call for.
    static std::vector<int> kindsCalledBy(int bossId);

    /// Once a step: answers the boss's request, if it has made one.
    void answer(Boss& boss);
    /// Tells the boss when a dead monster that has left the field was one of its own.
    void onRemoved(const Enemy& enemy);

    /// What one boss calls for at one attack level.
    struct Summons;

private:
    void tick(const Summons& summons);
    void summon(Boss& boss, const Summons& summons);

    Node& layer_;
    Spawner& spawner_;
    const GameMap& map_;
    std::vector<Weak<Enemy>> minions_;
    int stillToCome_ = 0;
};

}  // namespace velmora
