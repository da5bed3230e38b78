/*
 * Moves a hero over the room's tile map, one time step at a time. Walking shifts the position
 * directly, while flight and knockback go through velocity_, which is limited and pulled according
 * to the Gait set that holds the hero's state. The code both reads that state and changes it:
 * losing the floor leads to Fall, touching one to Landing or Strike3. Entering a state in turn
 * calls back into standOnGround, takeOff, jump and the like, which keeps onGround_, jumpCount_ and
 * velocity_ in step with it.
 */
#include "actors/hero/hero_motion.h"

#include <algorithm>
#include <array>

#include "actors/hero/hero.h"
#include "actors/hero/hero_vitals.h"
#include "actors/hero/move_set.h"
#include "battle/game_layer.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

using enum HeroState;

// takeOff counts as the first of these, so a hero who walks off a ledge has one jump left;
// standOnGround gives both back.
constexpr int kJumpLimit = 2;
constexpr float kJumpSpeed = 540;
constexpr float kFallSpeed = 1200;
constexpr float kPlungeSpeed = 1800;
constexpr float kSinkSpeed = 120;
// Applied for a single step, as a shift of position, while kKnockAwaySpeed becomes a velocity that
// lasts over many steps.
constexpr float kStaggerSpeed = 1800;
constexpr float kKnockAwaySpeed = 720;
// Indexed by bunshinId: entry 0 serves a hero who is no clone, entries 1 to 4 the clones, which
// therefore leap on different arcs.
constexpr std::array<Vec2, 5> kLeapByClone{{{300, 750}, {400, 760}, {500, 650}, {650, 720}, {800, 630}}};
/// A floor fewer rows than this below the feet catches the hero, so a jump starts by clearing that many.
constexpr int kLandingRows = 3;
constexpr HeroStates kOnFoot{Stand, Move, Landing};

const GameMap& map() {
    return *global().map;
}

}  // namespace

/// The limits of the velocity in the air, and what pulls at it.
struct HeroMotion::Flight {
    float sideways;
    float down;
    float up;
    float gravity = kGravity;
};

const Gait& HeroMotion::gait() const {
    return hero_.moves().table().gait;
}

// Freezing and spinning halve the speed once between them, not twice: 190 becomes 95 with either
// or both. The result also limits the sideways speed of a fall or plunge.
float HeroMotion::walkSpeed() const {
    const bool slowed = hero_.vitals().isFrozen() || gait().spinning.contains(hero_.state());
    return slowed ? gait().walkSpeed / 2 : gait().walkSpeed;
}

bool HeroMotion::hasJumpLeft() const {
    return jumpCount_ < kJumpLimit;
}

// Walking comes first, so that the ledge test sees the new position and a hero who loses the floor
// starts to fly in the same step.
void HeroMotion::update(float dt) {
    // A carried partner's own step would start a fall on top of the warp's descent, and end under the floor.
    if (moving_ && !carried_ && !hero_.vitals().isStunned()) walk(dt);
    if (kOnFoot.contains(hero_.state()) && !carried_) fallOffLedge();
    if (!onGround_) {
        fly(dt);
    } else if (gait().sliding.contains(hero_.state())) {
        slideTo(hero_.position() + velocity_ * dt);
    }
}

void HeroMotion::walk(float dt) {
    if (hero_.state() == Stand) hero_.updateState(Move);
    if (gait().spinning.contains(hero_.state())) return stepForward(walkSpeed() * dt);

    const Vec2 target = hero_.position() + Vec2{signOf(hero_.facing()) * walkSpeed() * dt, 0};
    if (edgeAt(target) == MapEdge::Side) return;
    // If the state is Move, entering Fall from it uses up the first jump. The step is taken all
    // the same, which carries the hero past the ledge.
    if (isPastLedge(target)) hero_.updateState(Fall);
    hero_.setPosition(target);
}

// Catches a hero who lost the floor other than by walking, such as one whose slide over a gap has
// ended in Stand.
void HeroMotion::fallOffLedge() {
    const Tile tile = map().tileCoordForPosition(hero_.position());
    if (map().isInterior(tile) && !map().isStandable(tile)) hero_.updateState(Fall);
}

// The first match wins, so Plunge keeps its own limits whatever sets a gait lists it in.
std::optional<HeroMotion::Flight> HeroMotion::flight() const {
    const HeroState state = hero_.state();
    const Vec2 leap = kLeapByClone[hero_.bunshinId()];
    if (state == Plunge) return Flight{walkSpeed(), kPlungeSpeed, 0, gait().plungeGravity};
    if (gait().falling.contains(state)) return Flight{walkSpeed(), kFallSpeed, kJumpSpeed};
    if (gait().sinking.contains(state)) return Flight{0, kSinkSpeed, 0, -kSinkSpeed};
    if (gait().sliding.contains(state)) return Flight{kKnockAwaySpeed, kFallSpeed, kJumpSpeed};
    if (gait().leaping.contains(state)) return Flight{leap.x, kFallSpeed, leap.y};
    return std::nullopt;
}

void HeroMotion::fly(float dt) {
    if (const auto limits = flight()) {
        velocity_.x = std::clamp(velocity_.x, -limits->sideways, limits->sideways);
        // The clamp comes before the pull, so the speed can pass its limit by one step's pull: in
        // steps of 0.1 s a sinking hero goes -12, -24 and on to -120, then holds at -132.
        velocity_.y = std::clamp(velocity_.y, -limits->down, limits->up) + limits->gravity * dt;
    }
    const HeroState state = hero_.state();
    // Done before the landing test: the mage's Jump is not in her landing set, so a floor can stop
    // her only once Fall has begun. Dead is excepted, or a falling body would come back to life.
    if (velocity_.y <= 0 && gait().falling.contains(state) && state != Fall && state != Dead) hero_.updateState(Fall);

    const Vec2 target = hero_.position() + velocity_ * dt;
    const auto floor = landingPoint(target);
    slideTo(floor.value_or(target));
    if (floor) land();
}

std::optional<Vec2> HeroMotion::landingPoint(Vec2 target) const {
    if (!gait().landing.contains(hero_.state())) return std::nullopt;
    const Tile tile = map().clamped(map().tileCoordForPosition(target));
    const int row = map().landingRow(tile, gait().leaping.contains(hero_.state()) ? Footing::Solid : Footing::Any);
    // With the feet in row 10, a floor in row 12 catches the hero and one in row 13 does not yet.
    if (tile.row + kLandingRows <= row) return std::nullopt;
    return map().positionForTileCoord({tile.column, row});
}

// The ground is set first because entering Strike3 does not do it. Other landing states, such as
// Dead or the mage's Attack1, carry on with only their movement stopped.
void HeroMotion::land() {
    standOnGround();
    const HeroState state = hero_.state();
    if (state == Plunge) {
        hero_.updateState(Strike3);
    } else if (state == Fall || state == Hit || state == Blast || gait().leaping.contains(state)) {
        hero_.updateState(Landing);
    }
}

void HeroMotion::standOnGround() {
    onGround_ = true;
    jumpCount_ = 0;
    halt();
}

void HeroMotion::takeOff() {
    leaveGround();
    jumpCount_ = 1;
}

// Sets the upward speed rather than adding to it, so a second jump made while falling rises as
// fast as the first. It does not test the jump limit itself.
void HeroMotion::jump() {
    stepUp(kLandingRows * map().tileSize().height);
    leaveGround();
    velocity_.y = kJumpSpeed;
    if (++jumpCount_ > 1) playLayer().effects().appendJumpEffect(hero_.position());
}

// Unlike jump, this adds to the velocity and leaves jumpCount_ alone.
void HeroMotion::leap() {
    stepUp(kLandingRows * map().tileSize().height);
    leaveGround();
    const Vec2 leap = kLeapByClone[hero_.bunshinId()];
    velocity_ += {signOf(hero_.facing()) * leap.x, leap.y};
}

// The distance is negative, so the hero moves away from where he faces; the facing has to be set
// before the call.
void HeroMotion::stagger() {
    stepForward(-kStaggerSpeed * kStepSeconds);
}

void HeroMotion::knockAway() {
    velocity_.x -= signOf(hero_.facing()) * kKnockAwaySpeed;
}

// All or nothing: a step that would cross a side or a ledge is dropped, not shortened.
void HeroMotion::stepForward(float distance) {
    const Vec2 target = hero_.position() + Vec2{signOf(hero_.facing()) * distance, 0};
    if (edgeAt(target) != MapEdge::Side && !isPastLedge(target)) hero_.setPosition(target);
}

void HeroMotion::stepUp(float distance) {
    placeInside(hero_.position() + Vec2{0, distance});
}

void HeroMotion::teleportForward(float distance) {
    placeInside(hero_.position() + Vec2{signOf(hero_.facing()) * distance, 0});
}

Size HeroMotion::bodySize() const {
    return hero_.getBlockCollision({}).size();
}

MapEdge HeroMotion::edgeAt(Vec2 point) const {
    return edgeCrossed(map().size(), bodySize(), point);
}

bool HeroMotion::isPastLedge(Vec2 point) const {
    return onGround_ && !map().hasTile(map().tileCoordForPosition(point));
}

void HeroMotion::slideTo(Vec2 target) {
    const MapEdge edge = edgeAt(target);
    // Whatever has brought the head above the map's top, the way down is open.
    const bool descends = edge == MapEdge::Top && target.y < hero_.y();
    hero_.setPosition(descends ? target : slideAlong(edge, hero_.position(), target));
}

// In a room 1000 wide, a body 80 wide is kept between x = 40 and 960. The top leaves room for the
// whole body, and y has no lower limit.
void HeroMotion::placeInside(Vec2 target) {
    const Size room = map().size();
    const Size body = bodySize();
    hero_.setPosition({std::clamp(target.x, body.width / 2, room.width - body.width / 2),
                       std::min(target.y, room.height - body.height)});
}

}  // namespace velmora
