#pragma once

#include "actors/common/status_effects.h"
#include "engine/scene/node.h"

namespace velmora {

/// The stars, a flame or the frost on a stunned, burning or frozen actor. It removes itself.
class Debuff : public Node {
public:
    /// Placed for an actor with a body of that size, whose child it is to become.
    static Ref<Debuff> createDebuff(DebuffType type, Size body);

    explicit Debuff(DebuffType type);
};

}  // namespace velmora
