#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The victory screen.
class GameWinLayer : public Layer {
public:
    GameWinLayer();
};

}  // namespace velmora
