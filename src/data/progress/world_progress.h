#pragma once

#include "data/types.h"

// Which stages of the world map are open and how well they were cleared. Whatever lies outside the map is closed.

namespace velmora::world_progress {

bool isOpen(const StageId& id);
/// Those of the latest victory, not the best.
int stars(const StageId& id);

/// Both change `Global::stage`, and save it as where the world map was left.
void setSceneID(int area);
void setDifficulty(Difficulty difficulty);

/// Records a victory in `Global::stage` and opens what follows. After an area's last stage, `Global::stage` moves on
/// to the stage that was opened.
void recordVictory(int stars);

}  // namespace velmora::world_progress
