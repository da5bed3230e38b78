#pragma once

#include <optional>
#include <string>

#include "data/catalogue/records.h"

namespace velmora {

/// Which catalogue a dungeon comes from. Mining and the tutorial are in the campaign's, the arena in the boss rush's.
enum class RunKind { Campaign, BossRush };

/// The dungeon of a run: its record, and the dice that choose its maps and its treasure box.
class Dungeons {
public:
    static constexpr int kNoBox = -1;

    /// Gives nothing for a stage that has no record, or no rooms.
    static std::optional<Dungeons> create(RunKind kind, const StageId& id);

    const RunBase& record() const { return *record_; }
    int getMaxRoomCount() const { return static_cast<int>(record_->rooms.size()); }
    /// An index beyond the last room gives the last.
    const RoomBase& room(int index) const;
    /// One of the room's maps, at random.
    const std::string& getRoomMap(int index) const;

    /// Rolls a box kind, 0 to 3. A roll above every threshold repeats the last result, at first kNoBox.
    int rollBoxID();
    /// The drop table of a box or chest kind; 0 for kNoBox.
    int getDropID(int boxKind) const;

private:
    Dungeons(RunKind kind, const RunBase& record) : kind_(kind), record_(&record) {}

    RunKind kind_;
    const RunBase* record_;
    int boxID_ = kNoBox;
};

}  // namespace velmora
