#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The window that explains the controls.
class TeachingLayer : public Layer {
public:
    TeachingLayer();
};

}  // namespace velmora
