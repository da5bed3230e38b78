/*
 * Runs the part of a hero's state machine that all move sets share. Entering a state applies the
 * common effects on motion, chain and combo, then the subclass's own, and last plays the
 * animation. When the animation completes, the armature calls back and complete looks up the next
 * state, which leads to another entry. States without a sequel last until motion, input or a hit
 * changes them.
 */
#include "actors/hero/move_set.h"

#include <algorithm>

#include "actors/hero/partner_ai.h"
#include "actors/projectile/bullet.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

using enum HeroState;

// States missing here, such as Attack1, Skill2 and WindUp3, move on only if the hero's own table
// says how.
constexpr auto kSharedSequels = std::to_array<Sequel>({
    {Landing, Stand},
    {Hit, Stand},
    {Blast, Stand},
    {AttackRecovery1, Stand},
    {Attack2, AttackRecovery2},
    {AttackRecovery2, Stand},
    {Strike1, StrikeRecovery1},
    {StrikeRecovery1, Stand},
    {Strike2, StrikeRecovery2},
    {StrikeRecovery2, Fall},
    {Strike3, StrikeRecovery3},
    {StrikeRecovery3, Stand},
    {WindUp1, Skill1},
    {Skill1, Stand},
    {WindUp2, Skill2},
    {WindUp4, Skill4},
    {Skill4, Stand},
    {WindUp5, Skill5},
    {Skill5, Stand},
});

// Strike recoveries are not among these, which lets a chain carry on through them.
constexpr HeroStates kChainBreakers{Stand, Move, Landing, Climb, Jump, Fall};
constexpr HeroStates kComboBreakers{Hit, Blast, Dead};

constexpr int kHitBoxTags = 1000;
constexpr int kHitBoxZ = 3;
constexpr int kBackdropZ = -2;

// The hero's own sequels are searched first and so override the shared ones.
std::optional<HeroState> sequelOf(HeroState state, std::span<const Sequel> own) {
    for (const auto sequels : {own, std::span<const Sequel>(kSharedSequels)}) {
        if (const auto found = std::ranges::find(sequels, state, &Sequel::after); found != sequels.end()) {
            return found->next;
        }
    }
    return std::nullopt;
}

int tagOf(BulletKind kind) {
    return kHitBoxTags + static_cast<int>(kind);
}

}  // namespace

// The callbacks hold this, so the object must stay at its address for as long as the armature can
// call them.
MoveSet::MoveSet(Hero& hero, const MoveTable& table) : hero_(hero), table_(table) {
    hero.armature().onMovement([this](MovementEvent event, const std::string&) {
        if (event == MovementEvent::Complete) complete();
        if (event == MovementEvent::LoopComplete) onLoop();
    });
    hero.armature().onFrameEvent([this](const std::string& event) { onFrameEvent(event); });
}

// The order counts: a subclass's onEnter finds the shared effects already applied and can build on
// them or undo them.
void MoveSet::enter(HeroState state, HeroState previous) {
    enterShared(state, previous);
    onEnter(state, previous);
    play(state);
    // The monsters wait out a wind-up, however it ends.
    if (kWindUps.contains(previous) && hero_.role() != HeroRole::Clone) playLayer().resumeEnemyLogic();
}

void MoveSet::enterShared(HeroState state, HeroState previous) {
    HeroMotion& motion = hero_.motion();
    if (kChainBreakers.contains(state)) chaining_ = false;
    if (kComboBreakers.contains(state)) playLayer().effects().appendComboDigitalEffectEnd();
    if (kWindUps.contains(state)) motion.halt();

    switch (state) {
        case Stand:
        case Move:
        case Landing: motion.standOnGround(); break;
        case Climb:
        case Strike2: motion.takeOff(); break;
        case Jump: motion.jump(); break;
        // Without this, a plunge begun during a jump would still carry its upward speed.
        case Plunge: motion.stopRising(); break;
        // Walking off a ledge uses up the first jump. After any other state the count stays, so a
        // fall that follows one jump still allows the second.
        case Fall: previous == Move ? motion.takeOff() : motion.leaveGround(); break;
        case Attack1: chaining_ = true; break;
        case Strike1: motion.halt(); break;
        case Dead:
            // The walk does not look for Dead, so a pad still held would go on moving the body.
            motion.setMoving(false);
            if (hero_.ai()) hero_.ai()->setAiState(PartnerAi::State::Dead);
            break;
        default: break;
    }
}

void MoveSet::play(HeroState state) {
    hero_.armature().play(kHeroAnimationNames[indexOf(state)]);
}

void MoveSet::complete() {
    // Kept because updateState below changes the hero's state, while onComplete needs the one that
    // ended.
    const HeroState state = hero_.state();
    if (state == Dead && hero_.role() == HeroRole::Player) global().gameScene->gameFail();
    if (const auto next = sequelOf(state, table_.sequels)) {
        // Entering Stand puts the hero on the ground, so a move that ends in mid-air, such as the
        // recovery after an airborne Strike1, must go to Fall instead.
        hero_.updateState(next == Stand && !hero_.isOnGround() ? Fall : *next);
    }
    onComplete(state);
}

void MoveSet::show(SpeedLines lines) const {
    playLayer().effects().appendSpeedLines(lines.kind, lines.slant, hero_.facing());
}

// The hit box becomes a child of the hero and takes over the pause. Front and backdrop share one
// tag, which is why discard loops until no child has it.
void MoveSet::carry(BulletKind kind) {
    const auto attach = [&](Bullet::Plane plane, int z) {
        hero_.add(make<Bullet>(hero_, kind, plane), z, tagOf(kind)).setPause(hero_.isPaused());
    };
    attach(Bullet::Plane::Front, kHitBoxZ);
    if (profileOf(kind).hasBackdrop) attach(Bullet::Plane::Back, kBackdropZ);
}

void MoveSet::discard(BulletKind kind) {
    while (Node* hitBox = hero_.child(tagOf(kind))) hitBox->removeFromParent();
}

}  // namespace velmora
