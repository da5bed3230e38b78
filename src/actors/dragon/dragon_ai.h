#pragma once

#include <initializer_list>
#include <optional>

#include "actors/boss/boss_profile.h"
#include "actors/dragon/dragon_part.h"
#include "actors/dragon/dragon_zones.h"

namespace velmora {

/// The dragon as its mind sees it.
class DragonBody {
public:
    virtual int totalHp() const = 0;
    virtual int maxHp() const = 0;
    virtual void setTotalHp(int hp) = 0;
    virtual void growHead(DragonPart head) = 0;
    /// The body reports back through `DragonAi::onMoveStarted` and `onMoveCompleted`, never from within this call.
    virtual void play(DragonPart part, DragonMove move) = 0;
    virtual void onReviveStarted() = 0;
    virtual void onDefeated() = 0;

protected:
    ~DragonBody() = default;
};

/// Decides which of the dragon's parts act, from the ends of their movements and the hits that they take.
class DragonAi {
public:
    enum class State { Entrance, Standby, Attack, Death };

    DragonAi(DragonBody& body, const BossProfile& profile);

    /// Wakes the parts one after another.
    void startEntrance();
    void onMoveStarted(DragonPart part, DragonMove move);
    void onMoveCompleted(DragonPart part, DragonMove move);
    /// Whether the hit wounded the part. One with no HP left falls instead.
    bool updateBlowLoong_State(DragonPart part, int damage);
    /// Notes the zone of the hero's map point.
    void UpdateAttackInterval(float x, float y);

    State state() const { return loongAIState_; }
    int attackLevel() const { return attackLevel_; }
    bool isDead(DragonPart part) const { return isDeath_[part]; }
    bool isReviving() const { return isReviving_; }
    bool canWound(DragonPart part) const {
        return isLoongHittable_ && !isReviving_ && part != DragonPart::Body && !isDeath_[part];
    }

private:
    struct Part {
        bool present = false;
        /// Free to be given an attack: false from being chosen for one until the end of the turn.
        bool is_into = false;
        bool isAttack_loong = false;
        /// The last order, until its movement has run out.
        std::optional<DragonMove> move;
        /// The stands that it has played in this turn.
        int currentloongAcitonCount = 0;
        float loongPartHp = 0;
        /// Since its last counter-attack.
        float loongPartDamage = 0;
    };

    // dragon_ai.cpp: taking turns.
    void enterStandby();
    void enterAttack();
    void chooseAttackers();
    void updateloong_Specialattack();
    void isAttackOrStandby();
    void onStandCompleted(DragonPart part);
    void openGates(DragonPart part, DragonMove move);
    void advanceReviveAttack(DragonPart part, DragonMove move);
    void tryAttack(std::initializer_list<DragonPart> parts);
    void attack(DragonPart part, DragonMove move);
    void attack(DragonPart part);
    void startTurn(DragonPart part);
    void order(DragonPart part, DragonMove move);
    bool isReady(DragonPart part) const { return parts_[part].is_into && !isDeath_[part]; }
    bool isGateOpen() const;

    // dragon_life.cpp: rising, growing heads, falling and reviving.
    void openLevel();
    bool growHead(DragonPart head);
    void onHeadAppeared(DragonPart head);
    void onReborn(DragonPart part);
    bool reviveNext(std::optional<DragonPart> after);
    void updateloong_revive_Attacklogic();
    void updateloong_revive_Attack();
    void reviveAttack();
    void shareHp(float share);
    void kill(DragonPart part);

    DragonBody& body_;
    const BossProfile& profile_;
    State loongAIState_ = State::Entrance;
    PerDragonPart<Part> parts_;
    PerDragonPart<bool> isDeath_;
    std::optional<DragonZone> attackInterval_;
    int attackLevel_ = 0;
    int loongActionLimit_ = 0;
    float attackLv4Damage_ = 0;
    // A level's gate keeps the zone choice waiting until its opening attack has been shown.
    bool isAttackLv1Open_ = false;
    bool isAttackLv2Open_ = false;
    bool isAttackLv34Open_ = false;
    bool isReviveAttack_ = false;
    bool isReviving_ = false;
    bool isLoongHittable_ = false;
};

}  // namespace velmora
