/*
 * Moves a boss that charges in small steps, flops and spins repeatedly, and finishes with a leap
 * onto the hero. Entering a state sets up its movement, frame events advance the charge, and the
 * end of each movement picks the next one. The attack plan is built by a function because the
 * challenge bosses use it as well.
 */
#include <algorithm>
#include <cmath>

#include "actors/boss/ordinary_boss.h"
#include "data/dice.h"

namespace velmora {
namespace {

using enum BossState;

constexpr Reach kSceptre{180, 110};
constexpr Reach kCharge{200, 110};
constexpr Reach kLeap{400, 210};

// The repeats range is what repeats() draws on in onAttackPlayed to play the same movement again.
constexpr BossAttack kBellyFlops{.state = Attack4, .repeats = {5, 8}};
constexpr BossAttack kSporeSpin{.state = Impact, .repeats = {15, 15}};

constexpr float kLongestLunge = 200;
constexpr int kChargeSteps = 8;
constexpr float kFlopSeconds = 0.4f;
constexpr float kSpinSeconds = 0.2f;
constexpr int kBossStandRoll = 50;

/// Charges, leaps and bounces after the hero, and rages between its fiercest attacks.
class Mushroom : public BossFamily {
public:
    using BossFamily::BossFamily;

    void boss1stUpdateState(BossState state) override {
        BossFamily::boss1stUpdateState(state);
        // Read after the base call, which may have turned the boss. A hero 350 away gives 200, one
        // 90 away gives 90, so a lunge does not pass the spot where he stood.
        const float lunge = std::min(std::abs(boss_.toHero().x), kLongestLunge);
        if (state == Attack2) {
            // Each "attack2offsetx" event moves the boss by one such step: 25 for a full lunge of
            // 200, 15 for a hero 120 away.
            mushroomStep_ = lunge / kChargeSteps;
        } else if (state == Attack4 || state == Attack5) {
            boss_.run(act::moveBy(state == Attack4 ? kFlopSeconds : kSpinSeconds, {signOf(boss_.facing()) * lunge, 0}));
        } else if (state == Attack6) {
            // Not capped by kLongestLunge: this covers the whole horizontal distance.
            boss_.moveBy({boss_.toHero().x, 0});
        }
    }

    void onFrameEvent(std::string_view event) override {
        if (event != "attack2offsetx") return;
        const Vec2 next = boss_.position() + Vec2{signOf(boss_.facing()) * mushroomStep_, 0};
        // A step that would reach the map's side is dropped, and the charge plays on in place.
        if (boss_.motion().edgeAt(next) != MapEdge::Side) boss_.motion().glideTo(next);
    }

    void onAttackPlayed(BossState played) override {
        if (played == Attack3) {
            boss_.updateState(Attack6);
        } else if (played == Attack5) {
            // The spin runs Impact, Attack5 until the repeats are used up, then Attack3 and
            // Attack6, after which the base class continues or ends the attack.
            boss_.updateState(boss_.ai().repeats() ? Attack5 : Attack3);
        } else if (played == Attack4 && boss_.ai().repeats()) {
            boss_.updateState(Attack4);
        } else {
            BossFamily::onAttackPlayed(played);
        }
    }

    BossAiState boss1stAttackOver() override {
        using enum BossAiState;
        // Indexed by attack level, so it needs one entry per level. The local using enum hides
        // BossState::Fury, so Fury here is the AI state.
        constexpr std::array<BossAiState, kAttackLevels> kByLevel{Movement, Standby, Standby, Fury, Fury};
        return kByLevel[boss_.attackLevel()];
    }

    BossAiState afterStandby() const override {
        // Rolls below 50 send the boss walking; the others start an attack.
        return rollPercent() < kBossStandRoll ? BossAiState::Movement : BossAiState::Attack;
    }

private:
    float mushroomStep_ = 0;
};

}  // namespace

AttackPlan mushroomPlan(bool attacksFromAfar) {
    const AttackRule sceptre{{kSceptre}, {{kAlways, {Attack1}}}};
    const AttackRule charge{{kCharge}, {{kAlways, {Attack2}}}};
    AttackPlan plan{{
        {.rules = {sceptre}},
        {.opening = {Attack2}, .rules = {{{kSceptre, kCharge}, {{30, {Attack1}}, {kAlways, {Attack2}}}}, charge}},
        {.opening = {Attack3},
         .rules = {{{kSceptre, kCharge, kLeap}, {{20, {Attack1}}, {80, {Attack2}}, {kAlways, {Attack3}}}},
                   {{kCharge, kLeap}, {{75, {Attack2}}, {kAlways, {Attack3}}}},
                   {{kLeap}, {{kAlways, {Attack3}}}}}},
        {.opening = kBellyFlops, .rules = {{{kLeap}, {{80, {Attack3}}, {kAlways, kBellyFlops}}}}},
        {.opening = kSporeSpin, .rules = {{{kLeap}, {{40, {Attack3}}, {90, kBellyFlops}, {kAlways, kSporeSpin}}}}},
    }};
    // These two rules name no reach, so at the two highest levels the boss attacks from any
    // distance. Without them it has no rule for a hero beyond kLeap.
    if (attacksFromAfar) {
        plan[3].rules.push_back({{}, {{kAlways, kBellyFlops}}});
        plan[4].rules.push_back({{}, {{83, {Attack4}}, {kAlways, kSporeSpin}}});
    }
    return plan;
}

const FamilyEntry kMushroomFamily = FamilyEntry::of<Mushroom>(mushroomPlan(true));

}  // namespace velmora
