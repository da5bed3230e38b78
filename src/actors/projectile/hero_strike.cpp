/*
 * Turns the hitting frames of a hero's attack into opened chests, wounded monsters and a wounded
 * boss. A frame event is parsed into a number of boxes and a hit type; hitBlockLogic then takes
 * the boxes in turn and tests chests, monsters and the boss, in that order. Blows that land pass
 * through wound, which rolls the critical hit and plays the effects, before the foe receives the
 * damage. strikeEveryEnemy uses the same wounding helpers but tests neither boxes nor the hit
 * chance.
 */
#include "actors/projectile/hero_strike.h"

#include <algorithm>
#include <array>

#include "actors/boss/boss.h"
#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "actors/props/box.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/dice.h"
#include "data/global.h"
#include "data/names.h"
#include "engine/audio/audio.h"
#include "engine/core/log.h"

namespace velmora {
namespace {

// The place in this table is the number in the frame event less one, and kHitTraces follows the
// same order, so both must change together.
constexpr std::array kHitTypeByNumber{HitType::Normal, HitType::Stay, HitType::Blast, HitType::HighBlast,
                                      HitType::Pursuit};
constexpr std::array<NumberedEvents, 2> kHitEventsByBones{{{"at1_hit", 6}, {"at2_hit", 6}}};
constexpr std::array<std::string_view, kHitTypeByNumber.size()> kHitTraces{"ht_normal", "ht_stay", "ht_blast",
                                                                           "ht_highblast", "ht_pursuit"};
constexpr int kOreDamage = 1;

bool isAlive(const Enemy& enemy) {
    return !enemy.getDead() && !enemy.property().isDead();
}

// Of the second box only the size counts: a monster whose body box is wider or higher than it
// cannot be touched, wherever the blow falls.
bool touches(const Rect& box, const Enemy& enemy) {
    const Rect body = enemy.getBlockCollision(enemy.position());
    const Rect gate = enemy.getIgnoreCollision(enemy.position());
    return body.width <= gate.width && body.height <= gate.height && box.intersects(body);
}

bool lands(const HeroAttack& attack, const FoeProperty& foe) {
    // A roll equal to the chance already misses, so a chance of 0 cannot land while rolls start
    // from 0.
    return rollPercent() < attack.chanceToHit(foe.record(), foe.getCurrentLevel());
}

/// Rolls for a critical hit and gives the damage. The blow is seen and heard at `struck`, if that is given.
int wound(const HeroAttack& attack, const FoeBase& foe, int foeLevel, std::optional<Rect> struck) {
    const int damage = attack.damageTo(foe, foeLevel);
    if (damage == 0) logDebug("Erreor!!!");
    const bool critical = rollPercent() < attack.crit;
    if (struck) {
        if (global().getSoundState()) audio::playEffect("hit001.mp3");
        if (critical) {
            // Slow motion and the shake need `struck` as well as a critical hit, so a critical hit
            // on the dragon raises the damage without them.
            playLayer().createAtSlow();
            global().gameScene->initScreenShake();
        }
        playLayer().effects().appendHitEffect(critical, *struck);
    }
    return critical ? attack.critical(damage) : damage;
}

// `level` is passed apart from the enemy because strikeEveryEnemy gives the attack's own level
// instead of the monster's.
void woundMonster(const HeroAttack& attack, Enemy& enemy, int level, HitType type) {
    const Rect struck = enemy.getCenterHalfBlockCollision(enemy.position());
    enemy.hitSetState(type, wound(attack, enemy.property().record(), level, struck));
}

/// Names the frame event that dealt a wound, as "at1_hit3".
void traceWound(HitType type, int bones) {
    // `type` must be in the table, since its place there is the index of the trace. Blast lies at
    // 2 and is written as hit3.
    const auto number = static_cast<std::size_t>(std::ranges::find(kHitTypeByNumber, type) - kHitTypeByNumber.begin());
    logDebug("{} 击中 evt = at{}_hit{}", kHitTraces[number], bones, number + 1);
}

void woundBoss(const HeroAttack& attack, Boss& boss, const BossTarget& target, int level, HitType type) {
    // The dragon shows its own wounds.
    const auto struck = boss.isDragon() ? std::nullopt : std::optional(target.centerHalf);
    boss.updateBlowState(target, type, wound(attack, boss.property().record(), level, struck));
}

template <class Foe>
void turnToPlayer(Foe& foe) {
    const float gap = playLayer().room().hero().x() - foe.x();
    // A hero at exactly the same x leaves the foe facing as it was.
    if (gap != 0) foe.updateDirection(gap < 0 ? Facing::Left : Facing::Right);
}

}  // namespace

// "at2_hit3" fails the first pattern and matches the second, which gives 2 bones and Blast.
// `value_or(0)` lets a name without a match and the number 0 fall through alike, so the index
// below never becomes -1.
std::optional<HitEvent> HitEvent::parse(std::string_view frameEvent) {
    for (int bones = 1; bones <= std::ssize(kHitEventsByBones); ++bones) {
        const int number = kHitEventsByBones[bones - 1].match(frameEvent).value_or(0);
        if (number > 0) return HitEvent{bones, kHitTypeByNumber[number - 1]};
    }
    return std::nullopt;
}

void HeroStrike::hitBlockLogic(std::span<const Rect> boxes, HitType type) {
    const Room& room = playLayer().room();
    for (const Rect& box : boxes) {
        for (const auto& chest : room.boxes()) {
            // openBoxLogic marks the chest open at once, and this test then keeps later boxes and
            // frames from starting it again while it still plays and fades.
            if (!chest->getOpen() && box.intersects(chest->getBlockCollision(chest->position()))) chest->openBoxLogic();
        }
        strikeMonsters(box, type, static_cast<int>(boxes.size()));
        // Leaving here drops the remaining boxes altogether, chests and monsters included. An
        // ordinary boss is therefore wounded once in a frame at most.
        if (room.boss() && !strikeBoss(*room.boss(), box, type)) return;
    }
}

void HeroStrike::strikeMonsters(const Rect& box, HitType type, int bones) {
    for (const auto& enemy : playLayer().enemies()) {
        if (!isAlive(*enemy) || !touches(box, *enemy)) continue;
        if (enemy->type() == EnemyType::Ore) {
            // Ore takes a fixed damage without a hit roll and does not count for hasHit. The loop
            // goes on, so one box can chip several ores and still wound a monster.
            enemy->hitSetState(HitType::Normal, kOreDamage);
        } else if (!lands(attack_, enemy->property())) {
            enemy->addMiss();
        } else {
            hasHit_ = true;
            turnToPlayer(*enemy);
            woundMonster(attack_, *enemy, enemy->property().getCurrentLevel(), type);
            // The first wounded monster ends the search for this box, while those that were missed
            // before it have each shown a miss.
            return traceWound(type, bones);
        }
    }
}

bool HeroStrike::strikeBoss(Boss& boss, const Rect& box, HitType type) {
    if (boss.isDragon()) {
        // The dragon is so large that it takes only every second hitting frame.
        skipsDragon_ = !skipsDragon_;
        if (skipsDragon_) return false;
    }
    for (const BossTarget& target : boss.targets()) {
        if (!box.intersects(target.block)) continue;
        if (!lands(attack_, boss.property())) {
            boss.addMiss(target);
            continue;
        }
        hasHit_ |= !boss.isDragon();
        turnToPlayer(boss);
        woundBoss(attack_, boss, target, boss.property().getCurrentLevel(), type);
        // One box wounds one target at most, as the loop ends here for either kind of boss; a
        // missed target lets it try the next. Unless the boss is the dragon, the wound also ends
        // the frame.
        return boss.isDragon();
    }
    return true;
}

void strikeEveryEnemy(const HeroAttack& attack, Facing facing) {
    for (const auto& enemy : playLayer().enemies()) {
        if (!isAlive(*enemy)) continue;
        if (enemy->type() == EnemyType::Ore) {
            enemy->hitSetState(HitType::Normal, kOreDamage);
        } else {
            enemy->updateDirection(opposite(facing));
            // Passing the attack's own level as the foe's makes the level gap 0, so levelReduction
            // takes nothing off. A critical hit is still rolled for each foe.
            woundMonster(attack, *enemy, attack.level, HitType::Blast);
        }
    }
    Boss* const boss = playLayer().room().boss();
    if (!boss) return;
    for (const BossTarget& target : boss->targets()) {
        boss->updateDirection(opposite(facing));
        woundBoss(attack, *boss, target, attack.level, HitType::HighBlast);
    }
}

}  // namespace velmora
