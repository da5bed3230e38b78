#pragma once

namespace velmora {

/// What a hero is doing. The number is also the index of the movement that it plays.
enum class HeroState {
    Stand,
    Move,
    Ladder,
    Climb,
    Jump,
    Plunge,
    Fall,
    Landing,
    Hit,
    Blast,
    Dead,
    Attack1,
    AttackRecovery1,
    Attack2,
    AttackRecovery2,
    Attack3,
    AttackRecovery3,
    Strike1,
    StrikeRecovery1,
    Strike2,
    StrikeRecovery2,
    Strike3,
    StrikeRecovery3,
    WindUp1,
    Skill1,
    WindUp2,
    Skill2,
    WindUp3,
    Skill3,
    WindUp4,
    Skill4,
    WindUp5,
    Skill5,
    WindUp6,
    Skill6,
};

}  // namespace velmora
