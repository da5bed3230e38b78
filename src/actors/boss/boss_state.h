#pragma once

#include <string_view>

#include "data/names.h"

namespace velmora {

/// What an ordinary boss's body is doing, and so which movement it plays.
enum class BossState {
    Stand,
    Move,
    Normal,
    Stay,
    Blast,
    Highblast,
    Pursuit,
    Flydown,
    Landing,
    Die,
    Fury,
    Impact,
    Attack1,
    Attack2,
    Attack3,
    Attack4,
    Attack5,
    Attack6,
    Attack,
    Bullet,
};

/// What an ordinary boss intends.
enum class BossAiState { Pathfind, Standby, Movement, Attack, Blow, Death, Fury };

constexpr std::string_view movementName(BossState state) {
    return kBossAnimationNames[static_cast<std::size_t>(state)];
}

constexpr bool isAttack(BossState state) {
    return state >= BossState::Impact;
}

constexpr bool isAirborne(BossState state) {
    return state >= BossState::Blast && state <= BossState::Flydown;
}

/// The share of the boss's attack value that a blow carries in this state.
constexpr float actionFactor(BossState state) {
    switch (state) {
        case BossState::Attack1: return 0.6f;
        case BossState::Attack6: return 1.5f;
        case BossState::Attack: return 0.5f;
        default: return 1.0f;
    }
}

}  // namespace velmora
