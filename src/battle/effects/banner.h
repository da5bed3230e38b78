#pragma once

#include "battle/effects/armature_effect.h"

namespace velmora {

enum class BannerKind {
    GameStart,
    GameClear,
    BossAppear,
    HiddenBossAppear,  ///< In the hidden boss's own room.
    EnemyWave,
    HiddenBossOmen,  ///< In the room before it.
};

/// An announcement across the middle of the window. When it has played it removes itself and calls `onFinished`.
class Banner : public ArmatureEffect {
public:
    explicit Banner(BannerKind kind, std::function<void()> onFinished = {});
};

/// The blast in which a boss dies. When it has played it removes itself and calls `onFinished`.
class BossDieEffect : public ArmatureEffect {
public:
    explicit BossDieEffect(std::function<void()> onFinished);
};

}  // namespace velmora
