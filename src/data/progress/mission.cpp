/*
 * Decides whether a mission is done and words its progress. tallyOf picks the counter and the
 * target for the mission's type, and both methods read that pair, so the text and the verdict
 * agree. Clearing a stage has no tally and is judged by the stage itself.
 */
#include "data/progress/mission.h"

#include <fmt/core.h>

#include "data/game_data.h"
#include "data/global.h"
#include "data/progress/world_progress.h"
#include "data/save/data_base.h"

namespace velmora {
namespace {

struct Tally {
    int reached = 0;
    int target = 0;
};

std::optional<Tally> tallyOf(const MissionBase& mission) {
    const SaveData& save = saveData();
    switch (mission.missionType) {
        case MissionType::StagesCleared: return Tally{save.stagesCleared, mission.passNum};
        case MissionType::DiamondsSpent: return Tally{gameData().diamondsSpent(), mission.consumeDiamond};
        case MissionType::Daily: return Tally{save.diamondsRecharged, mission.rechargeDiamond};
        case MissionType::Swords: return Tally{save.swords, mission.sword};
        case MissionType::Rods: return Tally{save.rods, mission.rod};
        case MissionType::StarLevel:
            // Follows the hero shown in the panel, so the result can change with that choice.
            return Tally{save.heroes[indexOf(global().panelHero)].starLevel, mission.missionNeed};
        case MissionType::StarsEarned: return Tally{save.starsEarned, mission.star};
        // Types without a counter show no progress, and apart from ClearStage they are never
        // finished.
        default: return std::nullopt;
    }
}

}  // namespace

bool Mission::getMissionFinish() const {
    if (record_->missionType == MissionType::ClearStage) {
        return world_progress::isOpen(record_->targetStage) && world_progress::stars(record_->targetStage) > 0;
    }
    const auto tally = tallyOf(*record_);
    return tally && tally->reached >= tally->target;
}

std::string Mission::getMissionNoFinishValue() const {
    const auto tally = tallyOf(*record_);
    // The reached number is not capped, so 7 of 5 reads "7/5".
    return tally ? fmt::format("{}/{}", tally->reached, tally->target) : "";
}

}  // namespace velmora
