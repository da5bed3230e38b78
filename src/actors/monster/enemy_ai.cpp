/*
 * Chooses and carries out a monster's actions from tick to tick, whether it wanders, chases or
 * mines. A tick first reconsiders the mode by the gap to the hero, then moves or dashes as the
 * enemy's state demands. When a movement ends, onActionPlayed repeats it or passes on to the next
 * decision. Both paths share playsLeft_, errand_ and moveSpeed_, which are set as an action starts
 * and read on later ticks. Arriving or being blocked can end an action early.
 */
#include "actors/monster/enemy_ai.h"

#include <algorithm>
#include <cmath>

#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_motion.h"
#include "data/global.h"
#include "engine/core/log.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

constexpr float kEnragedFactor = 3;
constexpr float kBlastedBatFactor = 2;
constexpr float kFlightCeiling = 480;
// A flier that is level with the hero's feet would scrape the floor.
constexpr float kLevelClimb = 10;

}  // namespace

EnemyAi::EnemyAi(Enemy& enemy, EnemyMotion& motion)
    : enemy_(enemy),
      motion_(motion),
      kind_(enemyKind(enemy.kind())),
      aiMode_(kind_.temper.start),
      moveSpeed_(kind_.speed) {}

void EnemyAi::begin() {
    if (aiMode_ == AiMode::Wander) {
        case1WaitInit();
    } else {
        startAction(EnemyState::Stand);
    }
}

void EnemyAi::update(float dt) {
    if (kind_.gait == EnemyGait::Fixed) return;
    // Without health it makes no new decisions about its mode, but a dash already under way still
    // moves below.
    if (!enemy_.property().isDead()) updateMode(dt);

    switch (enemy_.state()) {
        case EnemyState::Move:
            // A mining rat has already taken its step in walkTowards, so moving here too would
            // double its speed.
            if (aiMode_ != AiMode::Mining) move(dt);
            break;
        case EnemyState::Attack:
            if (kind_.dash) dash(dt);
            break;
        // A bat that was thrown about comes back at this speed.
        case EnemyState::Blast:
            // A move that starts later resets moveSpeed_, but attack() does not, so a dash
            // straight after the landing still flies at this speed. With a speed of 50 that is
            // 100, or 300 when enraged.
            if (kind_.gait == EnemyGait::Bat) moveSpeed_ = cruiseSpeed() * kBlastedBatFactor;
            break;
        case EnemyState::HighBlast:
        case EnemyState::Pursuit:
            if (kind_.gait == EnemyGait::Bat) moveSpeed_ = cruiseSpeed();
            break;
        default: break;
    }
}

void EnemyAi::onActionPlayed() {
    const EnemyState state = enemy_.state();
    const bool wandering = aiMode_ == AiMode::Wander;
    if (state == EnemyState::Attack) {
        // playsAgain comes last in this chain because it uses up a play, which fixed and mining
        // monsters do not count.
        onAttackPlayed();
    } else if (kind_.gait == EnemyGait::Fixed || aiMode_ == AiMode::Mining || playsAgain()) {
        enemy_.updateState(state);
    } else if (state == EnemyState::Stand) {
        wandering ? case1WaitOver() : case2WaitOver();
    } else {
        wandering ? case1MoveOver() : case2MoveOver();
    }
}

void EnemyAi::provoke() {
    chaseTimer_ = 0;
    // A mining rat keeps to its work when hit; the others turn on the hero even if he is out of
    // their sight.
    if (aiMode_ != AiMode::Mining) aiMode_ = AiMode::Chase;
    if (kind_.flies()) enraged_ = true;
}

bool EnemyAi::rollAtMost(int threshold) {
    return getRandom(0, 100) <= threshold;
}

Vec2 EnemyAi::gapToHero() const {
    const Hero* hero = global().hero.get();
    // Without a hero the gap is zero, as if he stood on the same spot: the monster faces right,
    // and an approach counts as arrived.
    return hero ? hero->position() - enemy_.position() : Vec2{};
}

void EnemyAi::faceHero() {
    enemy_.updateDirection(gapToHero().x < 0 ? Facing::Left : Facing::Right);
}

void EnemyAi::turnAround() {
    enemy_.updateDirection(opposite(enemy_.facing()));
}

void EnemyAi::startAction(EnemyState state, int plays) {
    playsLeft_ = plays;
    enemy_.updateState(state);
}

bool EnemyAi::playsAgain() {
    const bool approaching = aiMode_ == AiMode::Chase && errand_.chasing && enemy_.state() == EnemyState::Move;
    // The count drops even while approaching. An approach outlasts its plays until arriveIfNear
    // clears the errand, and if the chase is given up, the used-up count ends it after the current
    // play.
    return --playsLeft_ > 0 || approaching;
}

float EnemyAi::cruiseSpeed() const {
    return kind_.gait == EnemyGait::Bat && enraged_ ? kind_.speed * kEnragedFactor : kind_.speed;
}

void EnemyAi::updateMode(float dt) {
    if (aiMode_ == AiMode::Mining) return Mining(dt);

    const Vec2 gap = gapToHero();
    const bool bat = kind_.gait == EnemyGait::Bat;
    if (aiMode_ == AiMode::Chase) {
        // Being knocked back or starting a dash attack sets this timer back to zero, which
        // prolongs the chase.
        chaseTimer_ += dt;
        if (kind_.temper.givesUp(gap, chaseTimer_)) {
            logDebug("{}回到了游荡状态", kind_.species);
            aiMode_ = AiMode::Wander;
            chaseTimer_ = 0;
            enraged_ = false;
        } else if (bat && kind_.attackReach.covers(gap)) {
            logDebug("{}只要在攻击范围内就攻击", kind_.species);
            enraged_ = true;
        }
    } else if (kind_.temper.notices(gap)) {
        aiMode_ = AiMode::Chase;
        // All but bats and mining rats let the current play run out first.
        playsLeft_ = 1;
        if (bat) case2AttackInit();
        if (enemy_.type() == EnemyType::MiningRat) case2WaitOver();
    }
}

void EnemyAi::move(float dt) {
    // A walker looks for the hero after its step; fliers and runners do before it.
    const bool looksFirst = kind_.flies() || kind_.run;
    if (looksFirst) arriveIfNear();
    if (!step(dt)) onBlocked();
    if (!looksFirst) arriveIfNear();
}

void EnemyAi::arriveIfNear() {
    const Vec2 gap = gapToHero();
    if (errand_.running) {
        // The product is how far the hero lies behind. Running right with him at a gap of -120
        // gives 120, which ends a run whose overshoot was rolled as 100.
        if (-signOf(enemy_.facing()) * gap.x > errand_.stopRange.x) runLocationOver();
    } else if (errand_.chasing) {
        if (kind_.flies()) aimAtHero();
        const bool level = !kind_.flies() || std::abs(gap.y) <= errand_.stopRange.y;
        if (level && std::abs(gap.x) <= errand_.stopRange.x) {
            errand_.chasing = false;
            case2MoveOver();
        }
    }
}

void EnemyAi::aimAtHero() {
    const Vec2 gap{std::trunc(gapToHero().x), std::trunc(gapToHero().y)};
    // The climb is the vertical share of the speed: a gap of (30, -10) at speed 80 gives -10 * 80
    // / 40 = -20. The level case also avoids dividing zero by zero when the flier is right on the
    // hero.
    flySpeedY_ = gap.y == 0 ? kLevelClimb : gap.y * moveSpeed_ / (std::abs(gap.x) + std::abs(gap.y));
    faceHero();
}

bool EnemyAi::step(float dt) {
    if (!kind_.flies()) return motion_.walk(moveSpeed_, dt);
    // Above the ceiling a climb is mirrored into a descent, while a flier that is already sinking
    // is left as it is.
    if (enemy_.y() >= kFlightCeiling && flySpeedY_ > 0) flySpeedY_ = -flySpeedY_;
    return motion_.fly(moveSpeed_, std::clamp(flySpeedY_, -moveSpeed_, moveSpeed_), dt);
}

void EnemyAi::onBlocked() {
    if (kind_.flies()) {
        // case1MoveOver reads this flag and answers with a turn and a reversed climb, even during
        // a chase. If the errand is still an approach, the next tick aims at the hero again.
        flipY_ = true;
        case1MoveOver();
    } else if (aiMode_ == AiMode::Wander || enemy_.type() == EnemyType::MiningRat) {
        turnAround();
    } else if (errand_.running) {
        errand_.running = false;
        kind_.run->tireless ? runLocationOver() : case2WaitInit();
    } else if (errand_.chasing) {
        // A hero who got past it, by a teleport say, would leave it treading against the edge for good.
        faceHero();
    }
}

void EnemyAi::dash(float dt) {
    const Dash& dash = *kind_.dash;
    if (kind_.gait == EnemyGait::Bat) {
        enraged_ = true;
        if (!step(dt)) {
            // Without this, a bat that has reached the floor would dive into it again on every tick, pinned there
            // and harmless for as long as the hero stays within its reach.
            flySpeedY_ = -flySpeedY_;
            return case2MoveOver();
        }
    } else if (!motion_.walk(dash.speed, dt) && dash.rebounds) {
        // Returning here keeps the turnBack check below from undoing the turn in the same tick.
        return turnAround();
    }
    // A turnBack of zero switches this off. Otherwise the monster wheels round once the hero is
    // farther behind than that distance.
    if (dash.turnBack > 0 && -signOf(enemy_.facing()) * gapToHero().x > dash.turnBack) turnAround();
}

}  // namespace velmora
