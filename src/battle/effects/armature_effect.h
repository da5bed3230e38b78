#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/node.h"

namespace velmora {

class Armature;

/// A node round one armature, which plays one movement at the node's origin.
class ArmatureEffect : public Node {
protected:
    enum class Blend { Normal, Additive };

    ArmatureEffect(std::string_view armatureName, std::string_view movement, Blend blend = Blend::Additive);

    Armature& armature() const { return armature_; }
    /// Once the movement has run out, removes the effect and calls `then`.
    void removeWhenComplete(std::function<void()> then = {});

private:
    Armature& armature_;
};

/// Turns a node by a random whole number of degrees, so that repeated effects do not look stamped.
void turnAtRandom(Node& node);

}  // namespace velmora
