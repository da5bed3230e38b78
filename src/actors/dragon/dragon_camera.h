#pragma once

#include <optional>

#include "actors/dragon/dragon_part.h"
#include "engine/core/geometry.h"

namespace velmora {

class DragonAi;

/// The camera's tours of the dragon: its entrance, a new head and a revive. They count the dragon's ticks.
class DragonCamera {
public:
    void showHead(DragonPart head);
    void showRevive() { isResurgenceCamera_ = true; }
    void tick(Vec2 dragonPosition, const DragonAi& ai);

    /// Where the camera should look, measured from the dragon; nothing between tours.
    std::optional<Vec2> offset() const { return offset_; }
    bool isHeadAppearing() const;

private:
    void updateBossLoongResurgence(Vec2 dragonPosition, const DragonAi& ai);
    void updateBossLoonghead();
    void updateSceneScrollByBossLoonginto(Vec2 dragonPosition);

    std::optional<Vec2> offset_;
    int entranceTicks_ = 0;
    PerDragonPart<int> headTicksLeft_;
    bool isResurgenceCamera_ = false;
    std::size_t resurgenceStep_ = 0;
    int resurgenceTicks_ = 0;
};

}  // namespace velmora
