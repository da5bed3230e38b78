#pragma once

#include "engine/scene/node.h"

namespace velmora {

/// The light that streams behind the room during a transformation.
class HeroBunshinBackgroundLayer : public Layer {
public:
    HeroBunshinBackgroundLayer();

protected:
    void update(float dt) override;
};

/// The glow in front of the room during a transformation.
class HeroBunshinForegroundLayer : public Layer {
public:
    HeroBunshinForegroundLayer();
};

}  // namespace velmora
