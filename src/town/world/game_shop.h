#pragma once

#include <optional>

#include "data/types.h"
#include "data/ui/window.h"
#include "town/common/slider.h"

namespace velmora {

class WorldMapScene;

/// The world map's bottom bar: the area's name between two arrows, and a tab for each difficulty.
class GameShop : public Window {
public:
    explicit GameShop(WorldMapScene& map);

    void updateButton();
    void buttonOut();

protected:
    bool admits(const Widget& button) override;
    void update(float dt) override;

private:
    void setDiff(Difficulty difficulty);

    WorldMapScene& map_;
    Slider controls_;
    std::optional<Difficulty> marked_;
};

/// Says what it takes to open hard or hell.
std::string_view lockedDifficultyTip(Difficulty difficulty);

}  // namespace velmora
