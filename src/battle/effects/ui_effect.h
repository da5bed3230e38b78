#pragma once

#include "battle/effects/armature_effect.h"

namespace velmora {

enum class UIEffectKind { BigStar, SmallStar, SuperAttack, SkillCutIn };

/// A highlight for windows and skills. `SuperAttack` glows until its owner removes it; the others play once.
class UIEffect : public ArmatureEffect {
public:
    explicit UIEffect(UIEffectKind kind);
};

enum class TouchMark { Release, SwipeCursor, PadKnob, Trail };

/// What is drawn under a finger. The cursor and the knob stay until their owner hides them; the others play once.
class SlidingEffect : public ArmatureEffect {
public:
    explicit SlidingEffect(TouchMark mark);
};

enum class ExitType;

/// The arrow over a hero who stands at the room's exit, or at the upper or lower end of a ladder.
class MoveButtonEffect : public ArmatureEffect {
public:
    explicit MoveButtonEffect(ExitType type);
};

}  // namespace velmora
