/*
 * Names the states of a hero and packs sets of them into a 64-bit mask, so that the move tables
 * can be compile-time constants and a lookup is one bit test. The order of the enumerators
 * matters, as animation indices and the wind-up arithmetic rest on it.
 */
#pragma once

#include <cstdint>
#include <initializer_list>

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
    // From here on each wind-up is directly followed by its skill, as the factor 2 in windUpOf and
    // skillOf requires.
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

/// A set of those states.
class HeroStates {
public:
    constexpr HeroStates(std::initializer_list<HeroState> states = {}) {
        for (const HeroState state : states) bits_ |= bit(state);
    }

    constexpr bool contains(HeroState state) const { return bits_ & bit(state); }
    constexpr HeroStates operator|(HeroStates more) const {
        more.bits_ |= bits_;
        return more;
    }

private:
    // The highest state, Skill6, is number 34, so 64 bits are enough.
    static constexpr std::uint64_t bit(HeroState state) { return std::uint64_t{1} << static_cast<int>(state); }

    std::uint64_t bits_ = 0;
};

inline constexpr HeroStates kWindUps{HeroState::WindUp1, HeroState::WindUp2, HeroState::WindUp3,
                                     HeroState::WindUp4, HeroState::WindUp5, HeroState::WindUp6};

/// `skill` counts from 0.
constexpr HeroState windUpOf(int skill) {
    // WindUp1 is 23, so skill 2 gives 27, which is WindUp3.
    return static_cast<HeroState>(static_cast<int>(HeroState::WindUp1) + 2 * skill);
}
constexpr int skillOf(HeroState windUp) {
    return (static_cast<int>(windUp) - static_cast<int>(HeroState::WindUp1)) / 2;
}

}  // namespace velmora
