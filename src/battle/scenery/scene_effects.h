#pragma once

#include "battle/scenery/pacer.h"
#include "engine/scene/node.h"

namespace velmora {

/// The fog, dust or fireflies that drift through an area's rooms in any weather, and scroll with the map.
class SceneEffects {
public:
    /// Once a step, with the room's map.
    void updateSceneEffect(Node& map);
    /// Those that the current area sends.
    void eachPicture(const PictureVisitor& visit) const;

private:
    Pacer pacer_;
};

}  // namespace velmora
