#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace velmora {

/// Rows of pictures that slide with the camera, each at its own pace.
class ParallaxLayer : public Layer {
protected:
    /// Where a plane rests while the view offset is 0, and the share of that offset by which it moves.
    struct Placement {
        float height = 0;  ///< In map points, from the window's bottom edge or else its top.
        Vec2 follow;
        bool fromTop = false;
    };

    ParallaxLayer();

    /// Each plane goes in front of those added before.
    Node& addPlane(const Ref<Node>& picture, const Placement& placement);
    /// A plane of `picture` repeated as far as the camera can travel.
    Node& addRow(const Ref<Node>& picture, const Placement& placement, float overlap = 0);
    void update(float dt) override;

private:
    struct Plane {
        Node& node;
        Vec2 rest;
        Vec2 follow;
    };

    std::vector<Plane> planes_;
};

/// The sky and the three planes behind the room, in the look of the current area. Needs the room's map to exist.
class BackgroundLayer : public ParallaxLayer {
public:
    BackgroundLayer();
};

/// The one or two planes in front of the room. Needs the room's map to exist.
class ForegroundLayer : public ParallaxLayer {
public:
    ForegroundLayer();
};

}  // namespace velmora
