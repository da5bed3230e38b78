#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "actors/common/tint.h"

namespace velmora {

/// `SkillBurn` is the slower, longer burn of the warrior's sixth skill.
enum class DebuffType { Stun = 0, Burn = 1, Freeze = 2, SkillBurn = 3 };

/// How long an effect lasts, in milliseconds. Only the skill burn grows with `skillLevel`.
std::uint32_t debuffDuration(DebuffType type, int skillLevel = 1);

/// The timers and the tint of the status effects on one hero or monster.
class StatusEffects {
public:
    /// What has fallen due, for the actor to show and to suffer.
    struct Due {
        std::vector<DebuffType> visuals;
        std::vector<int> burnDamage;
    };

    /// The actor shows the first visual itself.
    void start(DebuffType type, std::uint32_t now, int skillLevel = 1);
    /// Moves the tint on by one step. `hp` is the actor's current HP.
    Due update(std::uint32_t now, int hp);
    void clear() { effects_ = {}; }

    bool has(DebuffType type) const { return effects_[static_cast<std::size_t>(type)].has_value(); }
    /// Whether an effect is running that hit and pick-up flashes must not paint over.
    bool masksFlash() const { return has(DebuffType::Stun) || has(DebuffType::Burn) || has(DebuffType::Freeze); }
    /// The tint of a running burn or freeze, or nothing.
    std::optional<Color> color() const;

private:
    struct Running {
        DebuffType type;
        std::uint32_t duration;
        std::uint32_t start;
        std::uint32_t lastVisual;
        std::uint32_t lastDamage;
    };

    std::array<std::optional<Running>, 4> effects_;
    TintPulse tint_;
};

}  // namespace velmora
