#pragma once

#include "data/types.h"
#include "engine/scene/node.h"

namespace velmora {

/// The last screen before a boss rush or a mining run.
class WorldMapChallengeScene : public Scene {
public:
    /// Prepares the run; only a boss rush has an area. Null when the catalogues have no such run.
    static Ref<WorldMapChallengeScene> createScene(BattleType mode, int area, Difficulty difficulty);

    explicit WorldMapChallengeScene(BattleType mode);
};

}  // namespace velmora
