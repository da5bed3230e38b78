/*
 * Joins a hero's armature, motion, vitals and move set, and for a partner an AI, behind one node.
 * Pad, swipe and skill input goes to the move set, mostly barred while the hero is stunned, and
 * hits go to the vitals. State changes pass through `updateState`, which records the new state and
 * lets the move set enter it. While the hero is paused, the frame update of AI, motion and vitals
 * stands still.
 */
#include "actors/hero/hero.h"

#include <array>
#include <utility>

#include "actors/common/bone_box.h"
#include "actors/hero/buff.h"
#include "actors/hero/hero_motion.h"
#include "actors/hero/hero_vitals.h"
#include "actors/hero/mage_moves.h"
#include "actors/hero/partner_ai.h"
#include "actors/hero/warrior_moves.h"
#include "actors/projectile/bullet.h"
#include "actors/projectile/hero_strike.h"
#include "battle/game_scene.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "data/ui/outfit.h"
#include "engine/core/log.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr auto kArmatureByHero = std::to_array<std::string_view>({"h00_0", "h01_0"});
// Indexed by `HeroId`, like the armature names above, so a new hero needs a row in both.
constexpr std::array<Outfit, 2> kTransformedOutfitByHero{{{.weapon = 25, .hat = 17}, {.weapon = 25, .hat = 18}}};

constexpr int kCloneOpacity = 125;
constexpr float kCloneLifeSeconds = 0.9f;
constexpr float kCloneFadeSeconds = 0.1f;

std::unique_ptr<MoveSet> makeMoves(Hero& hero) {
    if (hero.heroId() == HeroId::Warrior) return std::make_unique<WarriorMoves>(hero);
    return std::make_unique<MageMoves>(hero);
}

}  // namespace

Hero::Hero(HeroId id, HeroRole role, int bunshinId)
    : id_(id),
      role_(role),
      bunshinId_(bunshinId),
      armature_(add(make<Armature>(kArmatureByHero[indexOf(id)]))),
      motion_(std::make_unique<HeroMotion>(*this)),
      vitals_(std::make_unique<HeroVitals>(*this)),
      moves_(makeMoves(*this)),
      ai_(role == HeroRole::Partner ? std::make_unique<PartnerAi>(*this) : nullptr) {
    setCascading(true);
    if (role == HeroRole::Clone) armature_.setOpacity(kCloneOpacity);
    heroResumeNormal();
    // Needs the finished move set, so it can't come earlier. For a clone it also starts the
    // countdown to its removal.
    updateState(HeroState::Move);
    setUpdating(true);
}

// Defined here because deleting the members held by `unique_ptr` needs their complete types.
Hero::~Hero() = default;

Property& Hero::property() const {
    return global().property(id_);
}

bool Hero::isOnGround() const {
    return motion_->isOnGround();
}

bool Hero::isInvincible() const {
    return vitals_->isInvincible();
}

int Hero::getStartLevel() const {
    return starsFor(vitals_->damageTaken(), property().getMaxHp());
}

// Bullets show only once they are fired, in the middle of a fight.
void Hero::eachOwnPicture(const PictureVisitor& visit) const {
    for (const std::string_view armature : Bullet::armaturesOf(id_)) eachPictureOf(armature, visit);
}

void Hero::update(float dt) {
    if (paused_) return;
    if (ai_) ai_->update(dt);
    motion_->update(dt);
    vitals_->update();
}

void Hero::updateState(HeroState state) {
    // A dead hero can't enter death a second time, but other states are let through, which
    // `revive` relies on.
    if (isDead() && state == HeroState::Dead) return;
    // The exchange happens before the call, so the move set finds the new state already in the
    // hero and receives the old one as its second argument.
    moves_->enter(state, std::exchange(state_, state));
    // Entering a state can set the armature playing, so a paused hero has to be frozen again.
    if (paused_) armature_.pause();
    if (role_ == HeroRole::Clone) restartCloneFade();
}

void Hero::restartCloneFade() {
    // The earlier countdown must go, or it would remove the clone in the middle of its new state.
    // A clone thus vanishes one second after its last change of state: 0.9 of waiting and 0.1 of
    // fading.
    armature_.stopActions();
    armature_.run(act::sequence(
        {act::delay(kCloneLifeSeconds), act::fadeOut(kCloneFadeSeconds), act::call([this] { removeFromParent(); })}));
}

void Hero::updateDirection(Facing facing) {
    // On a ladder, while climbing and when dead, the hero keeps the facing that it had.
    if (state_ == HeroState::Ladder || state_ == HeroState::Climb || isDead()) return;
    facing_ = facing;
    turnArmature(armature_, facing);
}

void Hero::setPaused(bool paused) {
    paused_ = paused;
    paused ? armature_.pause() : armature_.resume();
    // Only bullets among the children are told; auras and other nodes are passed over.
    for (const auto& child : children()) {
        if (auto* hitBox = dynamic_cast<Bullet*>(child.get())) hitBox->setPause(paused);
    }
}

void Hero::setAiEnabled(bool enabled) {
    if (ai_) ai_->setEnabled(enabled);
}

void Hero::revive() {
    property().addHp(property().getMaxHp());
    updateState(HeroState::Stand);
    // A partner has its AI set up afresh, while a hero without one gets a spell of invincibility
    // instead.
    ai_ ? ai_->initPartnerAi() : vitals_->becomeInvincible();
}

void Hero::moveSlidingBegan(Facing toward) {
    if (!vitals_->isStunned()) moves_->pressPad(toward);
}

void Hero::moveSlidingMoved(Facing toward) {
    if (!vitals_->isStunned()) moves_->dragPad(toward);
}

void Hero::moveSlidingEnded() {
    // Unlike the other pad calls this one ignores the stun, so that lifting the finger during a
    // stun still releases the pad.
    moves_->releasePad();
}

void Hero::strikeSliding(Swipe swipe) {
    if (!vitals_->isStunned()) moves_->swipe(swipe);
}

void Hero::strikeSlidingEnded() {
    if (!vitals_->isStunned()) moves_->tap();
}

void Hero::setCanAttack(bool canAttack) {
    moves_->setCanAttack(canAttack);
}

void Hero::useSkill(int index) {
    // An index outside 0 to `kButtonSkillCount` - 1 is dropped silently.
    if (!vitals_->isStunned() && index >= 0 && index < kButtonSkillCount) moves_->useSkill(index);
}

void Hero::heroBunshin() {
    transformed_ = true;
    Buff::attach(*this, BuffType::TransformFront);
    // Both auras last equally long, so one callback is enough to end the transformation; on both
    // it would run twice. It may hold `this` because the aura is a child of the hero.
    Buff::attach(*this, BuffType::TransformBack, [this] {
        logDebug("Buff::removeHeroBunshinLayer");
        heroResumeNormal();
        global().gameScene->removeHeroBunshinLayer();
    });
    dressHero(armature_, id_, kTransformedOutfitByHero[indexOf(id_)]);
}

void Hero::heroResumeNormal() {
    transformed_ = false;
    dressHero(armature_, id_, Outfit::wornBy(id_));
}

Rect Hero::getBlockCollision(Vec2 at) const {
    return boneBoxAt(armature_, kBlockBone, facing_, at);
}

Rect Hero::getCenterHalfBlockCollision(Vec2 at) const {
    return getCenterHalfBoundingBoxCollisionOfDirection(facing_, armature_.boneBox(kBlockBone), at);
}

// The attack type plays no part here. This and `updateBlastState` differ only in the force they
// pass on.
void Hero::updateHitState(AttackType, int damage, Facing facing) {
    vitals_->takeHit(HitForce::Stagger, damage, facing);
}

void Hero::updateBlastState(AttackType, int damage, Facing facing) {
    vitals_->takeHit(HitForce::KnockAway, damage, facing);
}

void Hero::initHeroAddPoint(Hue hue) {
    vitals_->startGlow(hue);
}

void Hero::hitAllEnemyLogic() {
    strikeEveryEnemy(HeroAttack::of(BulletKind::StarCut), facing_);
}

}  // namespace velmora
