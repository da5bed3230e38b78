#pragma once

#include <vector>

#include "data/catalogue/records.h"

namespace velmora {

class Spawner;

/// The rule by which a room fills with monsters. The first ones are placed on construction.
class Encounter {
public:
    virtual ~Encounter() = default;

    /// Once a step.
    virtual void topUp() {}
    virtual void onKill() {}
    /// Called each step of the fight while the field is empty, before the top-up. Tells whether that clears the room.
    virtual bool onFieldEmpty() { return true; }
};

/// A dungeon room's monster groups, which come in a few at a time until they are used up. A field emptied at once
/// clears the room even with some still to come: the top-up is too late to fill it.
class GroupEncounter : public Encounter {
public:
    GroupEncounter(Spawner& spawner, const RoomBase& room);

    void topUp() override;

private:
    bool hasRoom() const;

    Spawner& spawner_;
    std::vector<EnemyGroup> groups_;
    int maxOnField_;
    int budget_ = 0;
};

}  // namespace velmora
