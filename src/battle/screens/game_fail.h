#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The revive screen.
class GameFail : public Layer {
public:
    GameFail();
};

}  // namespace velmora
