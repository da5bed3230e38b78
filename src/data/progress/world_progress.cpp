/*
 * Keeps the player's place on the world map and carries a victory into the save. The setters
 * change `Global::stage` together with its saved counterpart, so the two agree, and then ask for a
 * write. A victory updates two stage entries and perhaps the position as well, all under one
 * SaveBatch.
 */
#include "data/progress/world_progress.h"

#include "data/global.h"
#include "data/save/data_base.h"
#include "data/save/save_batch.h"

namespace velmora::world_progress {
namespace {

/// Through the stages, then the areas, then the difficulties. What follows the very last stage is off the map.
StageId following(const StageId& id) {
    if (id.stage < kStagesPerArea) return {id.area, id.stage + 1, id.difficulty};
    if (id.area < kAreaCount) return {id.area + 1, 1, id.difficulty};
    return {1, 1, static_cast<Difficulty>(static_cast<int>(id.difficulty) + 1)};
}

}  // namespace

bool isOpen(const StageId& id) {
    const StageEntry* entry = saveData().stage(id);
    return entry && entry->open;
}

int stars(const StageId& id) {
    const StageEntry* entry = saveData().stage(id);
    return entry ? entry->stars : 0;
}

void setSceneID(int area) {
    global().stage.area = saveData().currentArea = area;
    dataBase().upDataDB();
}

void setDifficulty(Difficulty difficulty) {
    global().stage.difficulty = difficulty;
    saveData().currentDifficulty = static_cast<int>(difficulty);
    dataBase().upDataDB();
}

void recordVictory(int stars) {
    // A copy, because the setters below change `Global::stage`.
    const StageId won = global().stage;
    StageEntry* entry = saveData().stage(won);
    if (!entry) return;

    // Opened after the null check, so a stage off the map writes nothing. The setters' own saves
    // are held back, and the destructor writes once on either way out.
    const SaveBatch batch;
    *entry = {.open = true, .stars = saturate(stars, kMaxStageStars)};
    const StageId next = following(won);
    StageEntry* opened = saveData().stage(next);
    if (opened) opened->open = true;
    if (won.stage < kStagesPerArea) return;

    // Null after the last stage of the last difficulty, where the position stays as it is.
    if (opened) {
        global().stage.stage = next.stage;
        setSceneID(next.area);
        setDifficulty(next.difficulty);
    }
    global().stageType = global().stage.area;
}

}  // namespace velmora::world_progress
