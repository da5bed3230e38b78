/*
 * Wraps one armature in a node that can remove itself when its movement ends.
 */
#include "battle/effects/armature_effect.h"

#include "engine/core/random.h"
#include "engine/skeleton/armature.h"

namespace velmora {

ArmatureEffect::ArmatureEffect(std::string_view armatureName, std::string_view movement, Blend blend)
    : armature_(add(make<Armature>(armatureName, movement))) {
    armature_.setAdditive(blend == Blend::Additive);
}

void ArmatureEffect::removeWhenComplete(std::function<void()> then) {
    armature_.onComplete([this, then = std::move(then)](const std::string&) {
        // The effect has left its parent by the time `then` runs.
        removeFromParent();
        // The default argument is an empty function, and calling that would throw.
        if (then) then();
    });
}

void turnAtRandom(Node& node) {
    node.setRotation(static_cast<float>(getRandom(0, 360)));
}

}  // namespace velmora
