/*
 * Looks up a run's record in the catalogue its kind calls for, and draws maps and box kinds from
 * it. create has to reject a record without rooms, since room clamps to the last index and would
 * have none to give.
 */
#include "data/progress/dungeons.h"

#include "data/catalogue/catalogue.h"
#include "data/dice.h"

namespace velmora {

std::optional<Dungeons> Dungeons::create(RunKind kind, const StageId& id) {
    const RunBase* record = catalogue<DungeonsBase>().find(id);
    if (kind == RunKind::BossRush) record = catalogue<ChallengeDungeonsBase>().find(id);
    if (!record || record->rooms.empty()) return std::nullopt;
    return Dungeons(kind, *record);
}

const RoomBase& Dungeons::room(int index) const {
    return record_->rooms[saturate(index, getMaxRoomCount() - 1)];
}

const std::string& Dungeons::getRoomMap(int index) const {
    const auto& maps = room(index).maps;
    // Needs at least one map in the room.
    return maps[getRandom(0, static_cast<int>(maps.size()) - 1)];
}

int Dungeons::rollBoxID() {
    const int roll = rollPercent();
    for (int place = 0; place < RunBase::kBoxKindCount; ++place) {
        // The first threshold above the roll wins. With 50, 80, 95 and 100, a roll of 60 stops at
        // place 1: box 1 in the campaign, 4 - 1 - 1 = 2 in the boss rush.
        if (roll >= record_->isBoxProbability[place]) continue;
        // The boss rush lists its thresholds from the last kind to the first.
        boxID_ = kind_ == RunKind::BossRush ? RunBase::kBoxKindCount - 1 - place : place;
        break;
    }
    return boxID_;
}

int Dungeons::getDropID(int boxKind) const {
    return boxKind >= 0 && boxKind < RunBase::kBoxKindCount ? record_->dropID[boxKind] : 0;
}

}  // namespace velmora
