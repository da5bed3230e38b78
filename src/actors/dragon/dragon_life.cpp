/*
 * Carries the dragon through its entrance, its wounds, the growth of its side heads, its falls and
 * its revives. Rising is a chain: one part is ordered to rise, and `onReborn` orders the next
 * until the entrance or the revive is complete. HP is kept twice, as a share for each fighter and
 * as a total in the body, and a wound must lower both. The death flags decide who is revived, who
 * can be hit and when the whole dragon is beaten.
 */
#include <algorithm>
#include <span>

#include "actors/dragon/dragon_ai.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

using enum DragonPart;
using enum DragonMove;

constexpr std::array kEntranceOrder{Body, LeftClaw, RightClaw, MiddleHead};

/// The parts that come after `part` in `order`; none when it has no place there.
template <std::size_t N>
std::span<const DragonPart> partsAfter(const std::array<DragonPart, N>& order, DragonPart part) {
    // The result is also empty for the last part of the order, so `onReborn` needs its own test
    // for the end of the entrance.
    const auto at = std::ranges::find(order, part);
    if (at == order.end()) return {};
    return {std::next(at), order.end()};
}

constexpr int kFighterCount = kDragonFighters.size();
constexpr float kFirstReviveHp = 0.8f;
constexpr float kSecondReviveHp = 0.5f;

}  // namespace

void DragonAi::startEntrance() {
    // The division is between integers and comes before the cast: a maximum of 1003 gives each of
    // the five fighters 200.
    shareHp(static_cast<float>(body_.maxHp() / kFighterCount));
    order(kEntranceOrder.front(), Reborn);
}

void DragonAi::shareHp(float share) {
    for (DragonPart part : kDragonFighters) {
        parts_[part].loongPartHp = share;
        logDebug("initloong_hp {}部位 血量值{:f}", static_cast<int>(part), share);
    }
}

bool DragonAi::updateBlowLoong_State(DragonPart part, int damage) {
    if (loongAIState_ == State::Death || isReviving_) return false;
    if (!isLoongHittable_) {
        logDebug("出场状态无法被攻击");
        return false;
    }
    const auto amount = static_cast<float>(damage);
    // Counted before the checks below, so at level 4 hits on the body and on fallen parts add to
    // this sum too.
    if (attackLevel_ == 4) attackLv4Damage_ += amount;
    if (part == Body) return false;
    if (isDeath_[part]) {
        logDebug("{}以死亡。。。", displayName(part));
        return false;
    }
    // A part falls on the first hit after its HP has run out. With 100 HP and hits of 60, the
    // first leaves 40, the second leaves -20 and still counts as a wound, and the third fells it.
    if (parts_[part].loongPartHp <= 0) {
        kill(part);
        return false;
    }
    logDebug("{}被击中。。。。掉血{}", displayName(part), damage);
    parts_[part].loongPartHp -= amount;
    logDebug("initloong_hp[bs_{}]累加的血量值 = {:f}", shortName(part), parts_[part].loongPartHp);
    parts_[part].loongPartDamage += amount;
    body_.setTotalHp(std::max(0, body_.totalHp() - damage));
    return true;
}

void DragonAi::kill(DragonPart part) {
    logDebug("{}死亡", displayName(part));
    isDeath_[part] = true;
    parts_[part].loongPartHp = 0;
    // The body is not a fighter, so it doesn't hold up the defeat and has to be marked dead
    // separately below.
    if (!std::ranges::all_of(kDragonFighters, [this](DragonPart fighter) { return isDeath_[fighter]; })) {
        // A part falls when its movement ends, so one that is holding still must be told now.
        if (!parts_[part].move) order(part, Die);
        enterStandby();
        return;
    }
    logDebug("龙彻底死亡了。。。。。。。。。。。");
    isDeath_[Body] = true;
    // Set before the body is told and the parts get their last orders. From here on
    // `updateBlowLoong_State` refuses every hit.
    loongAIState_ = State::Death;
    body_.onDefeated();
    for (DragonPart each : kDragonParts) order(each, Dead);
}

void DragonAi::openLevel() {
    // A strong hero can skip levels, and a revive can bring a skipped one back when its head is already there.
    const bool leftIsNew = growHead(LeftHead);
    // At level 1 the right head must not grow yet, and the short-circuit prevents it. A jump from
    // level 0 to 3 grows both heads here, without an `Appear` order for either.
    const bool rightIsNew = attackLevel_ >= 2 && growHead(RightHead);
    if (attackLevel_ <= 2) {
        const DragonPart head = attackLevel_ == 1 ? LeftHead : RightHead;
        // A head that was already there has no appearance to play, so its greeting attacks start
        // at once.
        if (head == LeftHead ? leftIsNew : rightIsNew) {
            order(head, Appear);
        } else {
            onHeadAppeared(head);
        }
        return;
    }
    // Clears what the level 3 revive attack may have left set, so that level 4 starts with its
    // gate closed.
    if (attackLevel_ == 4) isAttackLv34Open_ = isReviveAttack_ = false;
    updateloong_revive_Attacklogic();
}

void DragonAi::updateloong_revive_Attacklogic() {
    // With nobody fallen there is no rising to wait for, and the revive attack follows directly
    // without refilling any HP.
    if (reviveNext(std::nullopt)) {
        isReviving_ = true;
        body_.onReviveStarted();
    } else {
        reviveAttack();
    }
}

bool DragonAi::growHead(DragonPart head) {
    if (parts_[head].present) return false;
    // Marking the head as free lets `isReady` accept it as an attacker straight away.
    parts_[head].present = parts_[head].is_into = true;
    logDebug("{}出现了。。。。。。。。", displayName(head));
    body_.growHead(head);
    return true;
}

void DragonAi::onHeadAppeared(DragonPart head) {
    const auto greet = [this](std::initializer_list<DragonPart> heads) {
        for (DragonPart each : heads) {
            if (isReady(each)) attack(each);
        }
    };
    if (head == LeftHead) {
        greet({LeftHead, MiddleHead});
    } else {
        greet({MiddleHead, LeftHead, RightHead});
    }
}

void DragonAi::onReborn(DragonPart part) {
    // During a revive the chain follows the fighters' order instead of the entrance's, so this
    // case must be tested first.
    if (isReviving_) {
        if (!reviveNext(part)) updateloong_revive_Attack();
    } else if (const auto rising = partsAfter(kEntranceOrder, part); !rising.empty()) {
        order(rising.front(), Reborn);
    } else if (part == kEntranceOrder.back()) {
        isLoongHittable_ = true;
        enterStandby();
    }
    // The side heads have no place in the entrance, and rise only in a revive.
}

bool DragonAi::reviveNext(std::optional<DragonPart> after) {
    // Death flags stay set until the whole revive is over, so the search must start behind the
    // part that has just risen or it would find that part again. With the left head and left claw
    // fallen, it finds the left head, then the left claw, then nothing.
    const auto candidates = after ? partsAfter(kDragonFighters, *after) : std::span(kDragonFighters);
    const auto fallen = std::ranges::find_if(candidates, [this](DragonPart part) { return isDeath_[part]; });
    if (fallen == candidates.end()) return false;
    order(*fallen, Reborn);
    return true;
}

void DragonAi::updateloong_revive_Attack() {
    isReviving_ = false;
    // All flags are cleared together once the last part has risen, which makes every part free and
    // alive for the attack below.
    isDeath_ = {};
    for (Part& part : parts_.values) part.is_into = true;
    // With a maximum of 1000, level 4 restores 500 in total and 100 for each fighter; otherwise it
    // is 800 and 160. The share replaces the HP of survivors as well, so the parts and the total
    // agree again.
    const float hp = static_cast<float>(body_.maxHp()) * (attackLevel_ == 4 ? kSecondReviveHp : kFirstReviveHp);
    shareHp(hp / kFighterCount);
    body_.setTotalHp(static_cast<int>(hp));
    reviveAttack();
}

void DragonAi::reviveAttack() {
    isReviveAttack_ = true;
    if (attackLevel_ == 4) {
        tryAttack({LeftHead, MiddleHead, RightHead});
    } else {
        tryAttack({LeftHead, RightHead});
    }
}

}  // namespace velmora
