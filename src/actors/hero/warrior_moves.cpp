/*
 * Gives the warrior his table of moves and the effects that go with his states. `onEnter` sends
 * out a state's hit box after a short delay and puts old ones away, `onFrameEvent` moves him in
 * step with named frame events, and `onComplete` releases what a finished state leaves behind.
 * Taps reach `attack`, which starts the sword chain or hands over to `continueChain`. Shadow
 * clones are heroes too, so the wind-up effects are held back from them by role.
 */
#include "actors/hero/warrior_moves.h"

#include <algorithm>

#include "actors/hero/buff.h"
#include "actors/monster/enemy.h"
#include "actors/projectile/bullet.h"
#include "battle/game_layer.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

using enum HeroState;

constexpr HeroStates kChainRecoveries{AttackRecovery1, AttackRecovery2, AttackRecovery3};
constexpr HeroStates kChain = kChainRecoveries | HeroStates{Attack1, Attack2, Attack3};
constexpr HeroStates kAtRest = kChainRecoveries | HeroStates{Stand, Landing, StrikeRecovery1, StrikeRecovery3};
constexpr HeroStates kAloft = kChainRecoveries | HeroStates{Jump, Fall, StrikeRecovery1, StrikeRecovery2};
constexpr Stances kReady{kAtRest | HeroStates{Move}, kAloft};
constexpr Stances kSteerable{kReady.ground | HeroStates{Skill5}, kAloft | HeroStates{Skill5}};

// WindUp3 and WindUp6 lead to no skill state of their own; `onComplete` brings their effect, and
// they end in Stand.
constexpr auto kSequels = std::to_array<Sequel>({
    {Attack1, AttackRecovery1},
    {Attack3, AttackRecovery3},
    {AttackRecovery3, Stand},
    {WindUp3, Stand},
    {WindUp6, Stand},
});

// `MoveSet` keeps a reference to this table, and the table a span of `kSequels`, so both must last
// as long as the hero. The rows of `skills` stand in the order of the skill index.
constexpr MoveTable kTable{
    .gait = {.walkSpeed = 240,
             .plungeGravity = -1800,
             .falling = {Stand, Move, Jump, Fall, Hit, Dead, StrikeRecovery1},
             .sinking = kChain,
             .sliding = {Blast},
             .leaping = {Skill2},
             .spinning = {Skill5},
             .landing = kChain | HeroStates{Plunge, Fall, Hit, Blast, Dead, Skill2}},
    .open = kChain | kReady.ground | kReady.air,
    .padPress = kSteerable,
    .padDragLeft = kSteerable,
    .padDragRight = kSteerable,
    .tap = {kAtRest | HeroStates{StrikeRecovery2}, kAloft},
    .sideSwipe = {kAtRest, kChainRecoveries | HeroStates{Jump, Fall, StrikeRecovery2}},
    .verticalSwipe = {kAtRest, kAloft},
    .dash = {Strike1, 5, kForwardLines},
    .rise = {Strike2, 5, kRisingLines},
    .slam = {Strike3, 10, kFallingLines},
    .plunge = {Plunge, 10, kFallingLines},
    .skills = {{{kReady, kForwardLines},
                {kReady, kRisingLines},
                {kReady, kForwardLines},
                {kReady, kForwardLines},
                {kReady, kForwardLines},
                {kReady, std::nullopt}}},
    .sequels = kSequels,
};

/// The hit box that a state brings out once the sword has had time to fall.
struct Swing {
    HeroState state;
    BulletKind hitBox;
    // The plunge's hit box is put away just before this one comes out.
    bool endsPlunge = false;
};
constexpr float kSwingDelay = 0.1f;
// The leap's hit box outlasts the order to put it away by this much.
constexpr float kLeapLinger = 0.1f;
constexpr auto kSwings = std::to_array<Swing>({
    {Plunge, BulletKind::Plunge},
    {Attack1, BulletKind::Slash1, true},
    {Attack2, BulletKind::Slash2},
    {Attack3, BulletKind::Slash3},
    {Strike1, BulletKind::Dash},
    {Strike2, BulletKind::RisingCut},
    {Strike3, BulletKind::Slam},
    {Skill1, BulletKind::GaleThrusts, true},
    {Skill2, BulletKind::PhantomLeap, true},
    {Skill5, BulletKind::Whirlwind, true},
});

constexpr auto kLungeEvents =
    std::to_array<std::string_view>({"attack1offsetx", "attack2offsetx", "attack3offsetx", "strike3offsetx"});
constexpr float kLungeStep = 30;
// A whole dash adds up to 289 and a whole rise to 295; the apex steps end 4 lower than they began.
constexpr auto kDashSteps = std::to_array<float>({50, 50, 50, 50, 50, 20, 10, 5, 2, 2});
constexpr auto kRiseSteps = std::to_array<float>({20, 240, 20, 10, 5});
constexpr auto kApexSteps = std::to_array<float>({3, 1, 0, -1, -3, -4});
constexpr NumberedEvents kDashEvents{"strike1offsetx", kDashSteps.size()};
constexpr NumberedEvents kRiseEvents{"strike2offsety", kRiseSteps.size()};
constexpr NumberedEvents kApexEvents{"stpass2offsety", kApexSteps.size()};

constexpr float kWindUpPopScale = 1.3f;
constexpr float kWindUpPopSeconds = 0.2f;
constexpr int kCloneCount = 4;

}  // namespace

WarriorMoves::WarriorMoves(Hero& hero) : MoveSet(hero, kTable) {}

void WarriorMoves::onEnter(HeroState state, HeroState previous) {
    if (previous == Plunge) discard(BulletKind::Plunge);
    // A leap can end before its hit box is out, and then the next attack or hit puts that away.
    if (previous == Skill2 || state == Skill4 || state == Hit || state == Blast) putLeapAway();
    // The leap's box goes 0.2 seconds from now, after Slash1 has come out at 0.1; the plain call
    // takes only 0.1.
    if (state == Attack1) putLeapAway(kSwingDelay);
    swing(state);

    // The next tap then starts again at Attack1 instead of asking `continueChain`, which ignores
    // states other than the three recoveries.
    if (state == Strike2) chaining_ = false;
    if (state == Skill2) hero_.motion().leap();
    // The spin travels without the pad: `releasePad` leaves the flag alone meanwhile, so it must
    // be cleared on the way out.
    if (state == Skill5) hero_.motion().setMoving(true);
    if (previous == Skill5) hero_.motion().setMoving(false);

    // A clone is put into its owner's wind-up. Without the role check, each clone entering WindUp2
    // would add four more, without end.
    if (!kWindUps.contains(state) || hero_.role() == HeroRole::Clone) return;
    hero_.setScale(kWindUpPopScale);
    hero_.run(act::scaleTo(kWindUpPopSeconds, 1));
    if (state == WindUp2) addShadowClones();
}

void WarriorMoves::swing(HeroState state) {
    const auto swing = std::ranges::find(kSwings, state, &Swing::state);
    if (swing == kSwings.end()) return;
    hero_.run(act::sequence({act::delay(kSwingDelay), act::call([this, swing] {
                                 if (swing->endsPlunge) discard(BulletKind::Plunge);
                                 carry(swing->hitBox);
                             })}));
}

void WarriorMoves::putLeapAway(float after) {
    hero_.run(
        act::sequence({act::delay(after + kLeapLinger), act::call([this] { discard(BulletKind::PhantomLeap); })}));
}

void WarriorMoves::addShadowClones() {
    for (int number = 1; number <= kCloneCount; ++number) {
        Hero& clone = playLayer().map().add(make<Hero>(hero_.heroId(), HeroRole::Clone, number), MapZ::kClone);
        // Place and facing are set first, so that the clone enters its state where its owner
        // stands.
        clone.setPosition(hero_.position());
        clone.updateDirection(hero_.facing());
        clone.updateState(hero_.state());
    }
}

void WarriorMoves::onComplete(HeroState state) {
    if (state == WindUp3) carry(BulletKind::StarCut);
    if (state == Skill5) Bullet::createBullet(hero_, BulletKind::Tornado, hero_.position());
    if (state == WindUp6) igniteEnemies();
}

void WarriorMoves::igniteEnemies() {
    // `priceOf` refuses WindUp6 while this buff is on, so using the skill again does not attach a
    // second one.
    Buff::attach(hero_, BuffType::CrimsonLotus);
    for (const auto& enemy : playLayer().enemies()) {
        if (!enemy->getDead()) enemy->initEnemyDebuff(DebuffType::SkillBurn);
    }
}

void WarriorMoves::onFrameEvent(std::string_view event) {
    HeroMotion& motion = hero_.motion();
    // In the air the lunge is dropped; the steps below apply there too.
    if (std::ranges::count(kLungeEvents, event) && motion.isOnGround()) motion.stepForward(kLungeStep);
    if (const auto step = kDashEvents.match(event)) motion.stepForward(kDashSteps[*step]);
    if (const auto step = kRiseEvents.match(event)) motion.stepUp(kRiseSteps[*step]);
    if (const auto step = kApexEvents.match(event)) motion.stepUp(kApexSteps[*step]);
    if (event == "at_bullet_h1_impact4") Bullet::createBullet(hero_, BulletKind::QuakeWave, hero_.position());
}

void WarriorMoves::attack() {
    if (chaining_) return continueChain();
    // With buttons there are no swipes, so the one attack button also reaches the strikes.
    if (global().getKeyState() && !hero_.isOnGround() && tryStrike(kTable.plunge)) return;
    logDebug("从头开始！！！！！！ ");
    hero_.updateState(Attack1);
}

void WarriorMoves::continueChain() {
    switch (hero_.state()) {
        case AttackRecovery1: return hero_.updateState(Attack2);
        case AttackRecovery2: return hero_.updateState(Attack3);
        case AttackRecovery3:
            // Without buttons the third recovery loops to Attack1 on the ground, while in the air
            // Plunge is entered directly and takes no mana. With buttons a rise for 5 mana ends
            // the chain, and Attack1 stands in when mana is short.
            if (!global().getKeyState()) return hero_.updateState(hero_.isOnGround() ? Attack1 : Plunge);
            if (!tryStrike(kTable.rise)) hero_.updateState(Attack1);
            return;
        default: return;
    }
}

std::optional<int> WarriorMoves::priceOf(int skill) const {
    const HeroState windUp = windUpOf(skill);
    if (windUp == WindUp6 && Buff::isOn(hero_, BuffType::CrimsonLotus)) {
        playLayer().effects().addTips("已处于红莲之怒状态，不能重复使用");
        return std::nullopt;
    }
    const bool free = windUp == WindUp1 && !hero_.isOnGround() && global().battleType == BattleType::Survival;
    // Zero and nothing differ: a price of 0 passes `pay` with any mana and the skill runs, while
    // `nullopt` stops `useSkill` before it pays.
    return free ? 0 : MoveSet::priceOf(skill);
}

}  // namespace velmora
