/*
 * Holds what the ordinary bosses and the dragon have in common: creation from an id, pausing, the
 * boxes that can be hit, strikes against the heroes, missiles and the goods left behind. A timer
 * set up in the constructor drives the derived class through `myupdate`. `dead_` is the shared
 * switch: once `setDead` has set it, pausing, targets and strikes all stop working, and nothing
 * here clears it.
 */
#include "actors/boss/boss.h"

#include "actors/boss/ordinary_boss.h"
#include "actors/common/bone_box.h"
#include "actors/common/enemy_attack.h"
#include "actors/common/glide.h"
#include "actors/common/loot.h"
#include "actors/dragon/dragon.h"
#include "actors/monster/enemy.h"
#include "actors/projectile/enemy_bullet.h"
#include "battle/room/game_map.h"
#include "data/catalogue/catalogue.h"
#include "data/combat_math.h"
#include "data/global.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kCoins = 6;

}  // namespace

Ref<Boss> Boss::createBoss(int id, int level) {
    // The profile comes from the id alone, the property from the data. Both are needed, as is the
    // armature name in the record, before either constructor may run.
    const auto profile = findBossProfile(id);
    const auto property = BossProperty::createBoss(id, level);
    if (!profile || !property || property->record().jason.empty()) return nullptr;

    const Ref<Boss> boss = profile->kind == BossKind::Dragon ? Ref<Boss>(make<Dragon>(id, *profile, *property))
                                                             : make<OrdinaryBoss>(id, *profile, *property);
    // The first boss keeps this place; one created while it is set does not replace it.
    if (!global().boss) global().boss = boss;
    return boss;
}

std::vector<std::string_view> Boss::armaturesOf(int id) {
    const BossBase* record = catalogue<BossBase>().find(id);
    const auto profile = findBossProfile(id);
    if (!record || !profile) return {};
    // Starts from the missiles' armatures and adds the boss's own, then the bomb for species that
    // throw one. The views point to names held elsewhere, the boss's in its catalogue record.
    std::vector<std::string_view> armatures = EnemyBullet::armaturesOf(*profile);
    armatures.push_back(record->jason);
    if (profile->trait == ChallengerTrait::Bomb) armatures.push_back(Enemy::kMissileArmature);
    return armatures;
}

// Missiles and bombs show only once they are thrown, in the middle of a fight.
void Boss::eachOwnPicture(const PictureVisitor& visit) const {
    for (const std::string_view armature : armaturesOf(id_)) eachPictureOf(armature, visit);
}

// The drop is rolled and banked here, when the boss is created. `dropGoods` later only shows the
// result, so calling it does not roll again.
Boss::Boss(int id, const BossProfile& profile, const BossProperty& property)
    : property_(property), id_(id), profile_(profile), drop_(bankDrop(Drop::roll(property.record().drop))) {
    every("myupdate", kAiTickSeconds, [this](float dt) { myupdate(dt); });
}

void Boss::setPaused(bool paused) {
    if (dead_) return;
    setSuspended(paused);
    for (const Weak<Node>& follower : followers_) {
        if (follower) follower->setSuspended(paused);
    }
}

void Boss::pauseWithBoss(Node& node) {
    // Followers are held weakly and can vanish at any time. Clearing out the expired ones at each
    // addition keeps the list from growing with every missile of a long fight.
    std::erase_if(followers_, [](const Weak<Node>& follower) { return !follower; });
    followers_.emplace_back(&node);
    // A node that joins during a pause must be held at once, since `setPaused` reached only the
    // followers of that moment.
    node.setSuspended(isPaused());
}

void Boss::setDead() {
    // Must come before `dead_` is set, because `setPaused` returns early for a dead boss and would
    // leave it and its followers suspended.
    setResume();
    dead_ = true;
}

void Boss::dropGoods(float bodyWidth) const {
    const auto spots = [&] { return getDropPosition(position(), bodyWidth); };
    scatterGold(property_.record().gainGold, kCoins, spots);
    if (drop_) showDrop(*drop_, spots);
}

std::optional<BossTarget> Boss::targetOn(const Armature& armature, float scale) const {
    const Rect block = armature.boneBox(kBlockBone);
    const Rect ignore = armature.boneBox(kIgnoreBone);
    // A pose can be touched only while its block box is no wider and no higher than its ignore
    // box. A block of 80 by 120 against an ignore box of 80 by 100 gives no target; equal sizes
    // do.
    if (dead_ || block.empty() || block.width > ignore.width || block.height > ignore.height) return std::nullopt;
    return BossTarget{.block = getBoundingBoxCollisionOfDirection(facing_, block, position(), scale),
                      .centerHalf = getCenterHalfBoundingBoxCollisionOfDirection(facing_, block, position())};
}

void Boss::strikeWith(const Armature& armature, std::string_view frameEvent, float scale) const {
    if (const auto force = hitForceOf(frameEvent)) {
        strike(boneBoxAt(armature, kHitBone, facing_, position(), scale), *force, facing_);
    }
}

void Boss::strike(const Rect& box, HitForce force, Facing facing, Striker striker) const {
    // Nothing pauses the missiles that outlive their boss, so they must not hurt.
    if (dead_) return;
    // A missile's level bonus is the monsters', measured against the warrior.
    strikeHeroes({property_, box, force, getBossActionFactor(), facing, true, striker == Striker::Body});
}

void Boss::fire(std::string_view movement, Vec2 at, Facing facing, float angle) {
    const Ref<EnemyBullet> bullet = EnemyBullet::createEnemyBullet(*this, movement, facing, angle);
    // A boss that is not on the map has nowhere to put a missile, so the new bullet is simply let
    // go.
    if (!bullet || !parent()) return;
    bullet->setPosition(at);
    parent()->add(bullet, bullet->isFlying() ? MapZ::kEnemy : MapZ::kProjectile);
}

void Boss::showMinionArrival(Vec2 at) {
    fire(missile::kMinionArrival, at, facing_);
}

}  // namespace velmora
