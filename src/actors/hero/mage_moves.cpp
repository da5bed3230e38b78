/*
 * Supplies the mage's move table and the spells that go with it. Entering a state conjures its
 * listed bullets and prepares height, position or bolt count; frame events of the animation then
 * cast the rest and lift her step by step. Taps arrive in attack, which picks a move by the
 * control mode, chaining_ and the state. The button mode strings strikes together, while the pad
 * mode holds a looping channel until the next tap.
 */
#include "actors/hero/mage_moves.h"

#include <algorithm>

#include "actors/projectile/bullet.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

using enum HeroState;

constexpr Stances kReady{{Stand, Move, Landing, AttackRecovery1, StrikeRecovery1, StrikeRecovery3},
                         {Jump, Fall, StrikeRecovery1, StrikeRecovery2}};
// The empty air set leaves the third and fifth skills no airborne state to start from.
constexpr Stances kGrounded{kReady.ground, {}};
constexpr HeroStates kLightning{Attack1, AttackRecovery1, Attack2};

constexpr auto kSequels = std::to_array<Sequel>({
    {Attack1, Attack2},
    {Skill2, Fall},
    {WindUp3, Skill3},
    {Skill3, Stand},
    {WindUp6, Skill6},
    {Skill6, Stand},
});

// Strike1 and most skills are in none of the air sets, so nothing pulls at her meanwhile: halted
// on entering Strike1, she hangs still until StrikeRecovery1, which is in the falling set.
constexpr MoveTable kTable{
    .gait = {.walkSpeed = 190,
             .plungeGravity = kGravity,
             .falling = {Stand, Move, Jump, Fall, Hit, Dead, StrikeRecovery1, StrikeRecovery2},
             .sinking = {},
             .sliding = {},
             .leaping = {},
             .spinning = {},
             .landing = kLightning | HeroStates{Plunge, Fall, Hit, Blast, Dead, AttackRecovery2}},
    .open = kLightning | kReady.ground | kReady.air,
    .padPress = {{Stand, Move, Landing, AttackRecovery1}, {Jump, Fall}},
    .padDragLeft = {kReady.ground, kReady.air | HeroStates{AttackRecovery1}},
    .padDragRight = {kReady.ground, {Jump, Fall}},
    .tap = {kReady.ground | HeroStates{Attack2}, kReady.air},
    .sideSwipe = kReady,
    .verticalSwipe = kReady,
    .dash = {Strike1, 10, kForwardLines},
    .rise = {Strike2, 10, kRisingLines},
    .slam = {Strike3, 15, kFallingLines},
    .plunge = {Plunge, 0, kFallingLines},
    .skills = {{{kReady, kForwardLines},
                {kReady, kRisingLines},
                {kGrounded, kFallingLines},
                {kReady, kCentralLines},
                {kGrounded, kFallingLines},
                {kReady, kForwardLines}}},
    .sequels = kSequels,
};
// The same state and cost as the table's rise, with different speed lines.
constexpr Strike kButtonRise{kTable.rise.state, kTable.rise.cost, kFallingLines};

/// What appears as a state begins: carried by the mage, or left where she is.
struct Conjuring {
    HeroState state;
    BulletKind kind;
    bool carried;
};
// Every row that matches a state fires, so Skill1 brings both a muzzle that moves with her and a
// fireball left to itself.
constexpr auto kConjurings = std::to_array<Conjuring>({
    {Attack1, BulletKind::ChannelStart, true},
    {Attack2, BulletKind::Channel, true},
    {AttackRecovery1, BulletKind::ChannelEnd, true},
    {Strike1, BulletKind::Departure, false},
    {StrikeRecovery1, BulletKind::Arrival, false},
    {Strike3, BulletKind::FrostBurst, true},
    {Skill1, BulletKind::FireballMuzzle, true},
    {Skill1, BulletKind::Fireball, false},
    {Skill3, BulletKind::FountainBasin, false},
    {Skill4, BulletKind::NovaSwell, true},
    {Skill4, BulletKind::NovaBlast, true},
    {WindUp6, BulletKind::StarGateOpening, false},
    {Skill6, BulletKind::StarGate, false},
});
constexpr std::array kBolts{BulletKind::Bolt1, BulletKind::Bolt2, BulletKind::Bolt3};

// Heights of the successive lifts, picked by the number in the event's name. Both event families
// share them; a full run raises her by 146.
constexpr auto kRiseSteps = std::to_array<float>({8, 14, 64, 26, 20, 14});
constexpr std::array<NumberedEvents, 2> kRiseEvents{
    {{"strike2offsety", kRiseSteps.size()}, {"impact2offsety", kRiseSteps.size()}}};

constexpr std::string_view kAimBone = "hit1";
constexpr float kTeleportDistance = 400;
constexpr float kLandingShimmerDelay = 0.1f;

}  // namespace

MageMoves::MageMoves(Hero& hero) : MoveSet(hero, kTable) {}

void MageMoves::onEnter(HeroState state, HeroState) {
    // Hidden only during Strike1, so whichever state comes next shows her again.
    hero_.setVisible(state != Strike1);
    // Runs before the conjuring below, or entering Attack2 would remove the channel it has just
    // been given.
    if (state != AttackRecovery2) discard(BulletKind::Channel);
    for (const Conjuring& conjuring : kConjurings) {
        if (conjuring.state == state) conjuring.carried ? carry(conjuring.kind) : cast(conjuring.kind);
    }

    switch (state) {
        case Attack1:
            hero_.motion().halt();
            boltsCast_ = 0;
            break;
        // The departure effect has been cast above, at the old position. Moving her any earlier
        // would put it at the destination.
        case Strike1: teleport(); break;
        case Strike2:
        case Skill2:
            // Noted before the frame events lift her, so that geysers and thunder start from the
            // height she left.
            baseY_ = hero_.y();
            hero_.motion().takeOff();
            break;
        // In the button mode this lets a tap in StrikeRecovery3 go on to lightning instead of
        // trying the rise again.
        case Strike3: chaining_ |= global().getKeyState() && hero_.role() == HeroRole::Player; break;
        default: break;
    }
}

void MageMoves::teleport() {
    hero_.motion().teleportForward(kTeleportDistance);
    logDebug("Hide hx = {:f}, hy = {:f}", hero_.x(), hero_.y());
}

void MageMoves::play(HeroState state) {
    // The channel has its own animation: with buttons it plays once and completes, with the pad it
    // loops until a tap ends it.
    if (state != Attack2) return MoveSet::play(state);
    hero_.armature().play(kButtonModeAttack2, global().getKeyState() ? Looping::Never : Looping::Always);
}

void MageMoves::onLoop() {
    // No button stops a channel, so one that was begun with the pad ends by itself after a switch of controls.
    if (hero_.state() == Attack2 && global().getKeyState()) complete();
}

// The state given is the one that has ended; by now she has already moved on to Stand. Entering
// StrikeRecovery1 is what casts the arrival effect.
void MageMoves::onComplete(HeroState state) {
    if (state != Landing) return;
    // Whatever she has begun since, the arrival shows; only a death stands, for the arrival would raise her.
    hero_.after("shimmer", kLandingShimmerDelay, [this] {
        if (!hero_.isDead()) hero_.updateState(StrikeRecovery1);
    });
}

void MageMoves::onFrameEvent(std::string_view event) {
    if (event == "at_bullet_h2_jumpd") {
        cast(BulletKind::Arrival);
    } else if (event == "at_bullet_h2_attack2") {
        // Cycles through the three bolts in order; Attack1 resets the count, so each channel
        // begins with Bolt1.
        cast(kBolts[boltsCast_++ % kBolts.size()], aimPoint());
    } else if (event == "at_bullet_h2_strike2") {
        // The x is drawn anew for each geyser, which scatters them along the stretch.
        for (int count = getRandom(2, 3); count > 0; --count) cast(BulletKind::Geyser, {aimSpot(), baseY_});
    } else if (event == "at_bullet_h2_impact2") {
        cast(BulletKind::Thunder, {aimSpot(), baseY_});
    } else if (event == "at_bullet_h2_impact3") {
        // Drawn once and shared, so that the comet and the spout have the same x.
        const Vec2 spot{aimSpot(), hero_.y()};
        cast(BulletKind::FountainSpout, spot);
        cast(BulletKind::Comet, spot);
    } else if (event == "at_bullet_h2_impact5") {
        cast(BulletKind::IceThorn, {aimPoint().x, hero_.y()});
    }
    for (const NumberedEvents& events : kRiseEvents) {
        if (const auto step = events.match(event)) hero_.motion().stepUp(kRiseSteps[*step]);
    }
}

void MageMoves::cast(BulletKind kind, Vec2 at) const {
    Bullet::createBullet(hero_, kind, at);
}

// The bone box is measured along her facing: with box.x at 60 and the mage at 500, the point is
// 560 facing right and 440 facing left.
Vec2 MageMoves::aimPoint() const {
    const Rect box = hero_.armature().boneBox(kAimBone);
    return hero_.position() + Vec2{signOf(hero_.facing()) * box.x, box.y};
}

float MageMoves::aimSpot() const {
    const int along = getRandom(0, static_cast<int>(hero_.armature().boneBox(kAimBone).width));
    return aimPoint().x + signOf(hero_.facing()) * static_cast<float>(along);
}

// Outside a chain, an airborne tap plunges, and land turns the plunge into Strike3. On the ground,
// the pad starts lightning at once, while buttons try the rise first and fall back on lightning if
// it is refused.
void MageMoves::attack() {
    const HeroState state = hero_.state();
    const bool buttons = global().getKeyState();
    if (!chaining_ && !hero_.isOnGround()) {
        hero_.updateState(Plunge);
        show(kFallingLines);
    } else if (!chaining_) {
        if (!buttons || !tryStrike(kButtonRise)) startLightning();
    } else if (!buttons) {
        // Entering AttackRecovery1 discards the channel and conjures its ending. Pad taps in other
        // chained states do nothing.
        if (state == Attack2) hero_.updateState(AttackRecovery1);
    } else if (state == StrikeRecovery3 || (state == StrikeRecovery2 && !tryStrike(kTable.slam))) {
        // A chained tap after the rise tries the slam, and lightning follows only if that is
        // refused; after the slam it is lightning directly.
        startLightning();
    }
}

void MageMoves::startLightning() {
    logDebug("开始 雷电攻击！！！！！！！");
    hero_.updateState(Attack1);
}

}  // namespace velmora
