#pragma once

#include "town/common/slider.h"

namespace velmora {

class WorldMapScene;

/// The world map's back button.
class WorldMapCancel : public Layer {
public:
    explicit WorldMapCancel(WorldMapScene& map);

    void updateButton();
    void buttonOut();

private:
    Slider button_;
    bool away_ = true;
};

}  // namespace velmora
