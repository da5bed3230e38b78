#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace velmora {

enum class BuffType { Plain, TransformFront, TransformBack, BossFury, CrimsonLotus };

/// An aura on a hero or a boss. All but the boss's end by themselves.
class Buff : public Node {
public:
    /// `onEnd` is called once, when the aura's time is up.
    static Buff& attach(Node& bearer, BuffType type, std::function<void()> onEnd = {});
    static bool isOn(const Node& bearer, BuffType type);

    Buff(BuffType type, std::function<void()> onEnd);

protected:
    void update(float dt) override;

private:
    BuffType type_;
    std::function<void()> onEnd_;
    int lifetime_;
    int start_;
};

}  // namespace velmora
