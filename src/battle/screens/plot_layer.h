#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// One story dialogue.
class PlotLayer : public Layer {
public:
    explicit PlotLayer(int plot);

    void showLayer();
};

}  // namespace velmora
