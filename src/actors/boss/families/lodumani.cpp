/*
 * Plans and carries out the attacks of a boss that hammers from a distance, requests minions and
 * marches behind a whirlwind. The march begins with Impact: when its movement ends, the base class
 * switches to Attack5, the whirlwind is attached to the figure, and each tick of Attack5 steps the
 * boss forward.
 */
#include "actors/boss/ordinary_boss.h"
#include "actors/projectile/enemy_bullet.h"

namespace velmora {
namespace {

using enum BossState;

constexpr Reach kHammer{140, 80};
constexpr Reach kFist{500, 210};
constexpr Reach kSpikes{900, 350};
constexpr Reach kStorm{1200, 720};
constexpr int kWhirlwindZ = 2;

AttackPlan lodumaniPlan() {
    const AttackRule hammer{{kHammer}, {{kAlways, {Attack1}}}};
    const AttackRule fist{{kFist}, {{kAlways, {Attack2}}}};
    return {{
        {.rules = {hammer}},
        {.opening = {Attack2}, .rules = {{{kHammer, kFist}, {{30, {Attack2}}, {kAlways, {Attack1}}}}, fist}},
        summoning(2, {{{kHammer, kFist}, {{75, {Attack2}}, {kAlways, {Attack1}}}}, fist}),
        summoning(3, {{{kHammer, kFist, kSpikes}, {{20, {Attack4}}, {50, {Attack1}}, {kAlways, {Attack2}}}},
                      {{kFist, kSpikes}, {{40, {Attack2}}, {kAlways, {Attack4}}}},
                      {{kSpikes}, {{kAlways, {Attack4}}}}}),
        summoning(4, {{{kFist, kSpikes, kStorm}, {{10, {Impact}}, {50, {Attack4}}, {kAlways, {Attack2}}}},
                      {{kSpikes, kStorm}, {{30, {Impact}}, {kAlways, {Attack4}}}},
                      {{kStorm}, {{kAlways, {Impact}}}}}),
    }};
}

/// Strikes from afar, calls minions and marches behind a whirlwind. On the ground any hit can stagger it.
class Lodumani : public BossFamily {
public:
    using BossFamily::BossFamily;

    void BossAI_UpdateAttack(float dt) override {
        if (boss_.state() == Attack5) boss_.motion().step(dt);
    }

    void onFrameEvent(std::string_view event) override {
        // The animation decides the moment; this merely raises a flag on the summons object.
        if (event == "at_bullet_eb02_attack3") boss_.summons().summonRequest = true;
    }

    void onAttackPlayed(BossState played) override {
        // Goes first because entering Attack5 turns the boss to the hero, and the whirlwind below
        // takes its direction from that new facing.
        BossFamily::onAttackPlayed(played);
        if (played != Impact) return;
        // If no bullet is created, the march goes ahead without a whirlwind.
        if (const auto whirlwind = EnemyBullet::createEnemyBullet(boss_, missile::kWhirlwindRising, boss_.facing())) {
            boss_.figure().add(whirlwind, kWhirlwindZ).setBinding(true);
        }
    }

    std::optional<BossState> reactionTo(BossState reaction) const override {
        const auto usual = BossFamily::reactionTo(reaction);
        // On the ground, a Normal hit while standing becomes Stay, and Blast remains Blast. During
        // Attack2 the base gives no reaction, so even a Blast hit becomes Stay and breaks the
        // attack. In the air the base answer holds.
        const bool staysDown = boss_.motion().isOnGround() && !(usual && isAirborne(*usual));
        return staysDown ? Stay : usual;
    }
};

}  // namespace

const FamilyEntry kLodumaniFamily = FamilyEntry::of<Lodumani>(lodumaniPlan());

}  // namespace velmora
