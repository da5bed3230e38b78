/*
 * Feeds a room its monsters from its own copy of the groups, keeping budget_ equal to the total
 * still to come.
 */
#include "battle/room/encounter.h"

#include "battle/room/spawner.h"
#include "engine/core/random.h"

namespace velmora {

GroupEncounter::GroupEncounter(Spawner& spawner, const RoomBase& room)
    : spawner_(spawner), maxOnField_(room.maxEnemyCount) {
    // With a limit of 0 or less the groups stay empty and the budget 0, so neither loop reaches
    // its division by the number of groups.
    if (maxOnField_ > 0) groups_ = room.enemies;
    for (const EnemyGroup& group : groups_) budget_ += std::max(group.count, 0);

    // Goes round the groups in turn: on an empty field with a limit of 3, counts of 3 and 1 give
    // first, second, first, and leave one for topUp().
    for (std::size_t turn = 0; hasRoom(); ++turn) {
        EnemyGroup& group = groups_[turn % groups_.size()];
        if (group.count < 1) continue;
        --group.count;
        --budget_;
        spawner_.spawn(group.id, group.level, Spawner::Entrance::Unseen);
    }
}

void GroupEncounter::topUp() {
    while (hasRoom()) {
        EnemyGroup& group = groups_[randomBits() % groups_.size()];
        // A used-up group is drawn again. A positive budget means that some group still has a
        // monster to give.
        if (group.count < 1) continue;
        --group.count;
        --budget_;
        spawner_.spawn(group.id, group.level, Spawner::Entrance::Puff);
    }
}

bool GroupEncounter::hasRoom() const {
    return budget_ > 0 && spawner_.count() < maxOnField_;
}

}  // namespace velmora
