#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// Leaves a trail of sparkles wherever a finger goes, and lets every touch through.
class SlidingLayer : public Layer {
public:
    SlidingLayer();

private:
    void mark(Vec2 position);

    int lastMarkTime_ = 0;
};

}  // namespace velmora
