#pragma once

#include "battle/effects/armature_effect.h"
#include "data/types.h"

namespace velmora {

enum class EffectKind {
    SwordSpark,
    CriticalSwordSpark,
    MagicSpark,
    CriticalMagicSpark,
    Ring,
    DeathPuff,
    SpawnPuff,
    HorizontalLines,
    VerticalLines,
    CentralLines,
    TransformGlow,
};

/// Which way speed lines tilt, seen in the direction that the hero faces.
enum class LineSlant { Level = 0, Rising = 1, Falling = 2 };

/// A spark, ring, puff or sheet of speed lines. All but the transformation's glow remove themselves.
class Effect : public ArmatureEffect {
public:
    explicit Effect(EffectKind kind);

    void setSlant(LineSlant slant, Facing facing);
};

}  // namespace velmora
