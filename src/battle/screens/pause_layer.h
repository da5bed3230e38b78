#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The pause window.
class PauseLayer : public Layer {
public:
    PauseLayer();
};

}  // namespace velmora
