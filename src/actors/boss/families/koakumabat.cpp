/*
 * Drives a boss that dashes through the hero, showers him with geysers and answers damage with a
 * rampage. Entering an attack state sets dash flags, which each tick turns into speed and which
 * last until the whole attack is over. Geyser volleys run on a timer of their own, so they
 * continue while the boss moves on to its next action. Damage noted at each retaliation adds up
 * until it is large enough, against the remaining HP, to provoke the rampage.
 */
#include <cstdint>

#include "actors/boss/ordinary_boss.h"
#include "actors/projectile/enemy_bullet.h"
#include "data/dice.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

using enum BossState;

constexpr Reach kSwoop{400};
constexpr Reach kDrill{500, 180};
constexpr Reach kFrenzy{1200, 720};

// What follows the rampage's Impact and the Attack5 that the base class plays after it.
constexpr std::array kAfterScreech{Attack2, Attack2, Attack3, Attack2, Attack2, Attack3, Attack5, Attack4};
constexpr BossAttack kRampage{.state = Impact, .chain = kAfterScreech};
// Damage of this percentage of its remaining HP sends it on a rampage.
constexpr float kProvocation = 10;

constexpr float kFastDash = 720;
constexpr float kSlowDash = 400;
constexpr float kOvershoot = 72;

struct Volley {
    float interval;
    IntRange shots;
};
constexpr Volley kShortVolley{0.5f, {3, 5}};
constexpr Volley kLongVolley{0.3f, {4, 8}};
constexpr std::string_view kVolleyTimer = "BossAttack_bullet_koakumabat";

AttackPlan koakumabatPlan() {
    // The plan's last level uses this both as opening and as its one rule, which names no reach,
    // so the hero's distance does not matter there.
    constexpr BossAttack kLastStand{.state = Attack3, .followUp = FollowUp::Retaliation};
    const AttackRule swoop{{kSwoop}, {{kAlways, {Attack1}}}};
    const AttackRule drill{{kDrill}, {{kAlways, {Attack2}}}};
    return {{
        {.rules = {swoop}},
        {.opening = {Attack2}, .rules = {{{kSwoop, kDrill}, {{30, {Attack1}}, {kAlways, {Attack2}}}}, drill, swoop}},
        {.opening = {Attack3},
         .rules = {{{kSwoop, kDrill, kFrenzy}, {{20, {Attack1}}, {80, {Attack2}}, {kAlways, {Attack3}}}},
                   {{kDrill, kFrenzy}, {{60, {Attack2}}, {kAlways, {Attack3}}}},
                   swoop,
                   {{kFrenzy}, {{kAlways, {Attack3}}}}}},
        {.opening = {.state = Attack3, .followUp = FollowUp::Attack4},
         .rules = {{{kDrill, kFrenzy}, {{20, {Attack4}}, {50, {Attack3}}, {kAlways, {Attack2}}}},
                   {{kFrenzy}, {{40, {Attack3}}, {kAlways, {Attack4}}}}}},
        {.opening = kLastStand, .rules = {{{}, {{kAlways, kLastStand}}}}},
    }};
}

/// Darts through the hero as it attacks; the top tier adds volleys of geysers and a long rampage.
class Koakumabat : public BossFamily {
public:
    using BossFamily::BossFamily;

    void boss1stUpdateState(BossState state) override {
        BossFamily::boss1stUpdateState(state);
        if (isSwooping()) dashFast_ = true;
        if (state == Attack2) dashSlow_ = true;
        if (state == Impact) impactCombo_ = true;
    }

    void BossAI_UpdateAttack(float dt) override {
        // The fast flag wins and outlasts its own state. In a rampage the first two Attack2 run at
        // 400, but those after the first Attack3 run at 720.
        if (dashFast_ || dashSlow_) boss_.motion().dash(dashFast_ ? kFastDash : kSlowDash);
        if (!isSwooping() && boss_.state() != Attack2) return;
        // Positive once the hero is behind: facing right with him 80 to the left gives 80, which
        // is past 72, so a swoop turns back. Attack2 runs straight on.
        const bool hasOvershot = -boss_.toHero().x * signOf(boss_.facing()) >= kOvershoot;
        boss_.motion().step(dt);
        if (isSwooping() && hasOvershot) boss_.faceHero();
    }

    void onAttackPlayed(BossState played) override {
        // Must come before the base call, which moves the attack on: the end of the attack clears
        // impactCombo_.
        if (played == Attack4) BossAttack_bullet_koakumabatAI(impactCombo_ ? kLongVolley : kShortVolley);
        BossFamily::onAttackPlayed(played);
    }

    BossAiState boss1stAttackOver() override {
        dashFast_ = dashSlow_ = impactCombo_ = false;
        return BossAiState::Standby;
    }

    void retaliate() override {
        damageTally_ += boss_.lastDamage();
        logDebug("BosshittempHp ==============--------------={}", damageTally_);
        // Measured against the HP left, so the same damage provokes more easily as the boss
        // weakens: a tally of 500 is enough at 5000 HP, but not at 6000.
        if (percentOf(static_cast<double>(damageTally_), boss_.property().getCurrentHp()) >= kProvocation) {
            damageTally_ = 0;
            boss_.ai().startAttack(kRampage);
        } else if (const auto attack = chooseAttack(retaliation_, {boss_.toHero()}, rollPercent)) {
            // A rampage drawn from this table leaves the tally as it is. With the hero beyond
            // kFrenzy, no attack starts.
            boss_.ai().startAttack(*attack);
        }
    }

    std::optional<BossState> reactionTo(BossState reaction) const override {
        // Adds Attack3 to the states that a hit can break; Attack2 and Attack4 still play on.
        return boss_.state() == Attack3 ? reaction : BossFamily::reactionTo(reaction);
    }

    void onMortalWound() override { boss_.stopTimer(kVolleyTimer); }

private:
    bool isSwooping() const { return boss_.state() == Attack1 || boss_.state() == Attack3; }

    void BossAttack_bullet_koakumabatAI(const Volley& volley) {
        boss_.every(kVolleyTimer, volley.interval, [this, volley](float) {
            boss_.fire(missile::kBatGeyser, boss_.position() + boss_.toHero(), boss_.facing());
            // The limit is rolled anew after each shot. For {3, 5} the first two shots never end
            // the volley, the third does so on a roll of 3, and the fifth is the last possible.
            if (++batVolleyCount_ < volley.shots.roll()) return;
            batVolleyCount_ = 0;
            boss_.stopTimer(kVolleyTimer);
        });
    }

    const LevelPlan retaliation_{.rules = {{{kFrenzy}, {{11, kRampage}, {51, {Attack4}}, {kAlways, {Attack3}}}}}};
    bool dashFast_ = false;
    bool dashSlow_ = false;
    bool impactCombo_ = false;
    int batVolleyCount_ = 0;
    std::int64_t damageTally_ = 0;
};

}  // namespace

const FamilyEntry kKoakumabatFamily = FamilyEntry::of<Koakumabat>(koakumabatPlan());

}  // namespace velmora
