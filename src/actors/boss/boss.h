#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "actors/boss/boss_profile.h"
#include "actors/common/enemy_attack.h"
#include "actors/common/knock_steps.h"
#include "actors/dragon/dragon_part.h"
#include "data/attributes/foe_property.h"
#include "data/goods/drop.h"
#include "engine/scene/node.h"

namespace velmora {

class Armature;

/// A place where the heroes' attacks can land on a boss. The boxes are on the map.
struct BossTarget {
    Rect block;
    Rect centerHalf;
    DragonPart part = DragonPart::Body;  ///< Only the dragon has more than one.
};

/// What a boss that calls minions shares with the room that spawns them.
struct BossSummons {
    /// Raised by the summoning attack; the room lowers it when it acts.
    bool summonRequest = false;
    /// The minions that the boss believes it has; the room counts off the dead.
    int attack3Count = 0;
};

/// The boss of a room: an `OrdinaryBoss` or the `Dragon`.
class Boss : public Node {
public:
    /// Null for an id that is no boss, or has no record or animation. Becomes `Global`'s boss if it has none.
    static Ref<Boss> createBoss(int id, int level);
    /// The animations that a boss of `id` is drawn with, those of its missiles and bombs too.
    static std::vector<std::string_view> armaturesOf(int id);

    int id() const { return id_; }
    const BossProfile& profile() const { return profile_; }
    const BossProperty& property() const { return property_; }
    bool isDragon() const { return profile_.kind == BossKind::Dragon; }
    Facing facing() const { return facing_; }
    virtual int attackLevel() const = 0;
    virtual float getBossActionFactor() const { return 1; }
    /// True from when it can neither hurt nor be hurt any more.
    bool getDead() const { return dead_; }

    // For the room.

    /// Sets an ordinary boss on the hero once the room's intro is over. The dragon wakes by itself when resumed.
    virtual void startFight() {}
    /// Holds the boss with its timers, effects and missiles. Hits still count, and show once it is resumed.
    void setPause() { setPaused(true); }
    void setResume() { setPaused(false); }
    bool isPaused() const { return isSuspended(); }
    /// Dead, and done with its death sequence: the room may remove it.
    virtual bool isBeaten() const { return dead_; }
    /// While the dragon steers the camera: where it should look, measured from the boss.
    virtual std::optional<Vec2> cameraOffset() const { return std::nullopt; }
    BossSummons& summons() { return summons_; }
    /// Shows a minion of the queen arriving at a map point.
    void showMinionArrival(Vec2 at);

    // For the heroes' attacks.

    /// What can be touched now, in the order in which to test it. Empty once the boss is dead.
    virtual std::vector<BossTarget> targets() const = 0;
    /// Shows the number and counts the combo. The dragon also shows its own spark, sound and hit-stop.
    virtual void updateBlowState(const BossTarget& target, HitType type, int damage) = 0;
    virtual void addMiss(const BossTarget& target) = 0;
    /// The dragon never turns.
    virtual void updateDirection(Facing) {}
    /// Whether a part of the dragon has been wounded yet.
    virtual bool partHit() const { return false; }

    // For its own attacks.

    /// If `frameEvent` is a hitting frame, tests the heroes against the "hit" bone of an armature on the boss.
    void strikeWith(const Armature& armature, std::string_view frameEvent, float scale) const;
    /// What strikes: one of the boss's own armatures, or a missile that it fired.
    enum class Striker { Body, Missile };
    /// Tests the heroes against a box on the map.
    void strike(const Rect& box, HitForce force, Facing facing, Striker striker = Striker::Body) const;
    /// Adds a missile to the map. One that flies climbs at `angle` degrees.
    void fire(std::string_view movement, Vec2 at, Facing facing, float angle = 0);
    /// From now on `node` is paused and resumed with the boss.
    void pauseWithBoss(Node& node);

protected:
    Boss(int id, const BossProfile& profile, const BossProperty& property);

    void eachOwnPicture(const PictureVisitor& visit) const override;

    /// Runs ten times a second while the boss is not paused.
    virtual void myupdate(float dt) = 0;
    /// Nothing if the armature's pose cannot be touched.
    std::optional<BossTarget> targetOn(const Armature& armature, float scale) const;
    /// Also ends any pause, for good: nothing resumes a dead boss.
    void setDead();
    /// Scatters the gold and shows the drop.
    void dropGoods(float bodyWidth) const;

    BossProperty property_;
    Facing facing_ = Facing::Right;

private:
    void setPaused(bool paused);

    int id_;
    BossProfile profile_;
    std::optional<Drop> drop_;
    BossSummons summons_;
    std::vector<Weak<Node>> followers_;
    bool dead_ = false;
};

}  // namespace velmora
