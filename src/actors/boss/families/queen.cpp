/*
 * Runs a boss that fires stings, requests minions and, at the highest levels, dashes across the
 * room. Attack states and frame events start the shots, while the dash lives in a separate object
 * created on Attack4. That object is driven on every tick whatever state the boss is in, so it can
 * outlast the movement that began it. When it reports its end, or the boss is mortally wounded, it
 * is closed and the boss is put back in the room if need be.
 */
#include <algorithm>

#include "actors/boss/ordinary_boss.h"
#include "actors/projectile/enemy_bullet.h"
#include "battle/room/game_map.h"
#include "data/global.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

using enum BossState;

constexpr Reach kSting{400, 280};
constexpr Reach kLance{500, 350};
constexpr Reach kVolley{700, 450};
constexpr Reach kSonic{1200, 720};

constexpr std::array kShortChain{Attack1};
constexpr std::array kLongChain{Attack1, Attack2, Attack1};
constexpr BossAttack kShortCombo{.state = Attack2, .chain = kShortChain};
// Plays Attack2, Attack1, Attack2, Attack1: the chain lists what comes after the first state.
constexpr BossAttack kLongCombo{.state = Attack2, .chain = kLongChain};

constexpr Vec2 kTail{50, 40};
constexpr std::array kFanAngles{15.0f, 30.0f, -15.0f, -30.0f, 0.0f};

AttackPlan queenPlan() {
    const AttackRule longCombo{{kVolley}, {{kAlways, kLongCombo}}};
    return {{
        {.rules = {{{kSting}, {{kAlways, {Attack1}}}}}},
        {.opening = kShortCombo,
         .rules = {{{kSting, kLance}, {{30, {Attack1}}, {kAlways, kShortCombo}}},
                   {{kLance}, {{kAlways, kShortCombo}}}}},
        summoning(2, {{{kVolley, kLance}, {{60, kShortCombo}, {kAlways, kLongCombo}}}, longCombo}),
        summoning(3, {{{kVolley, kLance, kSonic}, {{20, {Attack4}}, {50, kShortCombo}, {kAlways, kLongCombo}}},
                      {{kVolley, kSonic}, {{40, kLongCombo}, {kAlways, {Attack4}}}},
                      {{kSonic}, {{kAlways, {Attack4}}}}}),
        summoning(4, {{{kVolley, kSonic}, {{10, {Impact}}, {50, {Attack4}}, {kAlways, kLongCombo}}},
                      {{kSonic}, {{kAlways, {Impact}}}}}),
    }};
}

/// The queen streaking from wall to wall: the first pass level, the later ones diving in from above the hero.
class SonicDash {
public:
    // The floor height is taken once, when the dash starts, and limits each later dive.
    explicit SonicDash(OrdinaryBoss& boss) : boss_(boss), floor_(boss.motion().floorHeight()) {}

    /// False once the dash is over.
    bool BossSonicAttackAI(float dt) {
        const IntRange passes = boss_.state() == Attack5 ? kStingingPasses : kPasses;
        const int sonicCount = passes.roll();
        // The index counts timer firings, not crossings. As the limit is rolled on every tick, the
        // low rolls decide: with {2, 3}, an index of 3 ends the dash on the first roll of 2.
        if (sonicIndex_ > sonicCount) return false;
        fly(dt);
        boss_.every(kTimer, static_cast<float>(sonicCount), [this](float) { ++sonicIndex_; });
        return true;
    }

    /// Brings her back into the room if she is outside it or under the hero.
    void end() {
        // The timer's callback holds a pointer to this object, which endSonicDash destroys right
        // after this call.
        boss_.stopTimer(kTimer);
        const Size map = global().map->size();
        if (boss_.toHero().y <= 0 && Rect::of(map).contains(boss_.position())) return;
        // Facing left she is put 100 from the right wall, facing right 100 from the left one, so
        // the room lies ahead of her.
        boss_.setPosition({boss_.facing() == Facing::Left ? map.width - kReturnInset : kReturnInset, heroY()});
    }

private:
    static constexpr std::string_view kTimer = "BossSonicAttackindex";
    static constexpr IntRange kPasses{2, 3};
    static constexpr IntRange kStingingPasses{3, 5};
    static constexpr IntRange kSonicSpeed{1000, 1200};
    static constexpr IntRange kSonicHeight{150, 200};
    static constexpr float kSonicFall = 200;
    static constexpr float kSonicEdgeLimit = 1;
    static constexpr float kReturnInset = 100;

    // The hero's own height, or hers when there is no hero, since toHero is then zero.
    float heroY() const { return boss_.y() + boss_.toHero().y; }

    void fly(float dt) {
        const float heading = signOf(boss_.facing());
        const auto speed = static_cast<float>(kSonicSpeed.roll());
        Vec2 next = boss_.position() + Vec2{heading * speed, diving_ ? -kSonicFall : 0} * dt;
        next.y = std::max(next.y, floor_);
        boss_.motion().glideTo(next);

        const float mapWidth = global().map->size().width;
        // Counts just the wall she flies towards. In a room 2000 wide, she re-enters at x = 0
        // heading right, which gives -1000, so the wall behind her adds no edge time.
        const bool pastTheMiddle = (next.x - mapWidth / 2) * heading > 0;
        if (pastTheMiddle && boss_.motion().edgeAt(next) == MapEdge::Side) sonicEdgeTime_ += dt;
        // She spends a second in total at the far side before the next pass begins.
        if (sonicEdgeTime_ < kSonicEdgeLimit) return;

        sonicEdgeTime_ = 0;
        diving_ = true;
        const auto height = static_cast<float>(kSonicHeight.roll());
        // She re-enters at the wall she has just reached, 150 to 200 above the hero, then turns
        // round. From here on she falls 200 per second until the floor stops her.
        boss_.setPosition({heading < 0 ? 0 : mapWidth, heroY() + height});
        boss_.updateDirection(opposite(boss_.facing()));
    }

    OrdinaryBoss& boss_;
    float floor_;
    int sonicIndex_ = 0;
    float sonicEdgeTime_ = 0;
    bool diving_ = false;
};

/// Rains stings between lance thrusts and calls minions; the top tier adds the sonic dash and the fan of stings.
class Queen : public BossFamily {
public:
    using BossFamily::BossFamily;

    void boss1stUpdateState(BossState state) override {
        if (state != Attack4) {
            BossFamily::boss1stUpdateState(state);
        } else if (!sonic_) {
            // Created only if no dash is running, so another Attack4 does not reset the passes
            // already counted. This state also skips the turn to the hero.
            sonic_.emplace(boss_);
        }
    }

    void BossAI_UpdateAttack(float dt) override {
        if (!sonic_ || sonic_->BossSonicAttackAI(dt)) return;
        endSonicDash();
        logDebug("寻路-----------------------------------");
        // This tick's AI update comes after this hook, so it already sees Pathfind.
        boss_.ai().updateAIState(BossAiState::Pathfind);
    }

    void onFrameEvent(std::string_view event) override {
        if (event == "at_bullet_eb03_attack1") {
            boss_.fire(missile::kStingRain, boss_.position() + boss_.toHero(), boss_.facing());
        } else if (event == "at_bullet_eb03_attack3") {
            boss_.summons().summonRequest = true;
        } else if (event == "at_bullet_eb03_attack5") {
            tailstingAttack();
        }
    }

    // Only the dash's own movement carries her through blows; once it has played out, a blow staggers her mid-flight.
    bool isUnstoppable() const override { return sonic_ && boss_.state() == Attack4; }
    // Holds for the whole dash, in any state: she has to stay at the side long enough for the next
    // pass to start.
    bool passesTheSides() const override { return sonic_.has_value(); }
    void onMortalWound() override { endSonicDash(); }

private:
    void tailstingAttack() {
        // The horizontal offset is mirrored with the facing, so the stings leave from the same
        // point of her body either way.
        const Vec2 origin = boss_.position() + Vec2{signOf(boss_.facing()) * kTail.x, kTail.y};
        for (float angle : kFanAngles) boss_.fire(missile::kSting, origin, boss_.facing(), angle);
    }

    void endSonicDash() {
        // Also reached with no dash running, from onMortalWound, and then does nothing.
        if (sonic_) sonic_->end();
        sonic_.reset();
    }

    std::optional<SonicDash> sonic_;
};

}  // namespace

const FamilyEntry kQueenFamily = FamilyEntry::of<Queen>(queenPlan());

}  // namespace velmora
