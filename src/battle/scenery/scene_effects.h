#pragma once

#include "battle/scenery/pacer.h"

namespace velmora {

class Node;

/// The fog, dust or fireflies that drift through an area's rooms in any weather, and scroll with the map.
class SceneEffects {
public:
    /// Once a step, with the room's map.
    void updateSceneEffect(Node& map);

private:
    Pacer pacer_;
};

}  // namespace velmora
