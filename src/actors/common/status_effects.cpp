/*
 * Runs timed effects on an actor, one slot for each type, by rules from a table. The actor starts
 * an effect and then calls update() regularly, which ends expired effects, moves the shared tint
 * and returns the visuals and damage now due. Taking the HP off is left to the actor.
 */
#include "actors/common/status_effects.h"

#include <algorithm>

#include "data/types.h"

namespace velmora {
namespace {

struct DebuffRule {
    std::uint32_t duration;
    std::uint32_t durationPerLevel;
    std::uint32_t visualInterval;  // 0 shows one visual for the whole time.
    int hpDivisor;                 // Each second takes this share of the current HP; 0 takes nothing.
    int leastDamage;
    std::optional<Hue> hue;
};

// The rows stand in the order of DebuffType's values, which index them.
constexpr std::array<DebuffRule, 4> kRuleByType{{
    {5000, 0, 0, 0, 0, std::nullopt},
    {10000, 0, 500, 20, 0, Hue::Red},
    {15000, 0, 1000, 0, 0, Hue::Blue},
    {30000, 400, 500, 100, 1, Hue::Red},
}};
constexpr std::uint32_t kDamageInterval = 1000;
constexpr int kTintStep = 3;

/// Whether `interval` has passed since `last`, which then becomes `now`.
bool lapses(std::uint32_t& last, std::uint32_t now, std::uint32_t interval) {
    // Unsigned subtraction stays right even when the millisecond clock wraps past zero.
    if (now - last < interval) return false;
    last = now;
    return true;
}

}  // namespace

std::uint32_t debuffDuration(DebuffType type, int skillLevel) {
    const DebuffRule& rule = kRuleByType[indexOf(type)];
    // A skill burn of level 3 lasts 30000 + 400 * 2 = 30800 ms; levels below 1 count as 1.
    return rule.duration + rule.durationPerLevel * static_cast<std::uint32_t>(std::max(0, skillLevel - 1));
}

void StatusEffects::start(DebuffType type, std::uint32_t now, int skillLevel) {
    // Starting a running effect again replaces it, and its next damage falls due a full interval
    // later.
    effects_[indexOf(type)] = Running{type, debuffDuration(type, skillLevel), now, now, now};
    if (const auto hue = kRuleByType[indexOf(type)].hue) tint_ = TintPulse(*hue);
}

StatusEffects::Due StatusEffects::update(std::uint32_t now, int hp) {
    Due due;
    for (std::optional<Running>& effect : effects_) {
        if (effect && now - effect->start > effect->duration) effect.reset();
        if (!effect) continue;

        const DebuffRule& rule = kRuleByType[indexOf(effect->type)];
        if (rule.hue) tint_.swing(kTintStep);
        if (rule.visualInterval > 0 && lapses(effect->lastVisual, now, rule.visualInterval)) {
            due.visuals.push_back(effect->type);
        }
        if (rule.hpDivisor > 0 && lapses(effect->lastDamage, now, kDamageInterval)) {
            due.burnDamage.push_back(std::max(rule.leastDamage, hp / rule.hpDivisor));
            // Later effects work from what is left: at 1000 HP a burn takes 50, then a skill burn
            // takes 950 / 100 = 9.
            hp -= due.burnDamage.back();
        }
    }
    return due;
}

std::optional<Color> StatusEffects::color() const {
    const auto tints = [](const auto& effect) { return effect && kRuleByType[indexOf(effect->type)].hue; };
    return std::ranges::any_of(effects_, tints) ? std::optional(tint_.color()) : std::nullopt;
}

}  // namespace velmora
