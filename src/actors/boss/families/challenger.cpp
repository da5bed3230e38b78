/*
 * Runs the attacks of challenge bosses, whose profile trait picks a lunge, a dash, a bomb or
 * nothing extra. States Impact to Attack6 are all shown as the one movement Attack, so that is
 * what its end reports and onAttackPlayed cannot tell them apart. With a bomb, the chain waits
 * until the bomb's own animation completes; otherwise it goes on at once.
 */
#include <algorithm>
#include <cmath>

#include "actors/boss/ordinary_boss.h"
#include "actors/common/bone_box.h"
#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

struct Lunge {
    float distance;
    float seconds;
};
// Indexed by stepAt, which gives 0 to 4: an unhurt boss lunges up to 200 in 1.5 seconds, one past
// all four bounds up to 300 in 0.5.
constexpr std::array<Lunge, 5> kLungeBySpeedBand{{{200, 1.5f}, {220, 1.2f}, {240, 1.0f}, {260, 0.8f}, {300, 0.5f}}};

constexpr float kDashFactor = 1.2f;
constexpr Reach kDashStart{400};
constexpr int kBombTag = 100000;

/// A monster grown into a boss. It has one movement for all its attacks, and walks past the hero after each.
class Challenger : public BossFamily {
public:
    using BossFamily::BossFamily;

    BossState shownAs(BossState state) const override {
        return state >= BossState::Impact && state <= BossState::Attack6 ? BossState::Attack : state;
    }

    void boss1stUpdateState(BossState state) override {
        BossFamily::boss1stUpdateState(state);
        if (!isAttack(state)) return;
        if (has(ChallengerTrait::Lunge)) lunge();
        if (has(ChallengerTrait::Dash)) logDebug("蝙蝠冲刺攻击--------------");
    }

    void BossAI_UpdateAttack(float dt) override {
        if (!has(ChallengerTrait::Dash) || !isAttack(boss_.state())) return;
        boss_.motion().dash(boss_.motion().speed() * kDashFactor);
        // A blow changes the AI state even when armour lets the attack play on, and that ends this
        // extra movement.
        if (boss_.ai().state() == BossAiState::Attack) boss_.motion().step(dt);
    }

    void onAttackPlayed(BossState) override {
        if (has(ChallengerTrait::Bomb)) {
            createBossTX();
        } else {
            boss_.ai().continueAttack();
        }
    }

    BossAiState boss1stAttackOver() override { return BossAiState::Movement; }

    bool hasWalkedTo(float targetX) const override {
        return has(ChallengerTrait::Dash) ? kDashStart.covers(boss_.toHero()) : BossFamily::hasWalkedTo(targetX);
    }

    // The bomb's completion callback would otherwise continue the attack chain of a collapsing
    // boss.
    void onMortalWound() override { removeBossTX(); }

private:
    bool has(ChallengerTrait trait) const { return boss_.profile().trait == trait; }

    void lunge() {
        const auto [distance, seconds] = kLungeBySpeedBand[stepAt(boss_.profile().speedBands, boss_.hpPercent())];
        const Vec2 toHero{boss_.toHero().x, 0};
        // The lunge stops at the hero if he is nearer than the band's distance: in band 0, a hero
        // 150 away gives 150 and one 350 away gives 200.
        const Vec2 ahead{signOf(boss_.facing()) * std::min(std::abs(toHero.x), distance), 0};
        // When that lunge would end at the map's side, the boss covers the hero's whole horizontal
        // distance instead.
        if (boss_.motion().edgeAt(boss_.position() + ahead) != MapEdge::Side) {
            boss_.run(act::moveBy(seconds, ahead));
        } else if (global().hero && global().hero->facing() == boss_.facing()) {
            boss_.moveBy(toHero);
        } else {
            boss_.run(act::moveBy(seconds, toHero));
        }
    }

    /// The body keeps its last pose while the bomb goes off, and takes hits as it would in the air.
    void createBossTX() {
        removeBossTX();
        boss_.holdState(BossState::Pursuit);
        Armature& bomb = boss_.figure().add(make<Armature>(Enemy::kMissileArmature, "bullet"), 0, kBombTag);
        bomb.setAdditive(true);
        turnArmature(bomb, boss_.facing());
        boss_.pauseWithBoss(bomb);
        bomb.onFrameEvent([this, &bomb](const std::string& event) { boss_.strikeWith(bomb, event, 1); });
        bomb.onComplete([this](const std::string&) {
            removeBossTX();
            boss_.ai().continueAttack();
        });
    }

    void removeBossTX() { boss_.figure().removeChild(kBombTag); }
};

}  // namespace

// Calling the function rather than copying kMushroomFamily.plan keeps this global independent of
// the unspecified initialization order across source files.
const FamilyEntry kChallengerFamily = FamilyEntry::of<Challenger>(mushroomPlan(false));

}  // namespace velmora
