#include <algorithm>
#include <random>
#include <set>

#include "actors/boss/ordinary_boss.h"
#include "actors/dragon/dragon.h"
#include "actors/hero/hero.h"
#include "actors/projectile/enemy_bullet.h"
#include "autoplay/driver/boss_rooms.h"
#include "autoplay/driver/bot.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/hud/game_control_ui_layer.h"
#include "battle/screens/pause_layer.h"
#include "data/global.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

constexpr int kLastBossId = 533;
constexpr int kFirstReviveLevel = 3;
constexpr int kPotions = 99;
constexpr float kLongestFightSeconds = 600;
constexpr float kPauseSeconds = 3;
constexpr int kMeanStepsBetweenPauses = 600;

/// One fight to the death, with pauses at random moments.
class Duel {
public:
    Duel(Playthrough& play, Player& player, int bossId, const Battle& battle, Profile heroes)
        : play_(play), player_(player), dice_(play.options().seed + static_cast<unsigned>(bossId)) {
        heroes.potions = kPotions;
        prepareSave(heroes);
        enterBattle(player, battle);
        awaitFight(player);
        boss_ = global().boss.get();
        player.expect(boss_ && boss_->id() == bossId, "boss {} is not in its room", bossId);
    }

    /// The played hero stands still meanwhile. With no monster in the room, the wound is the boss's own. The partner
    /// fights on, and may fell a boss that has not yet landed a blow.
    void awaitFirstWound() {
        const int before = heroesHp();
        const auto isHurt = [&] { return heroesHp() < before; };
        player_.until(
            fmt::format("boss {} to hurt a hero", boss_->id()), [&] { return isHurt() || isFelled(); }, 90);
        if (!isHurt()) return play_.tally("felled unhurt");
        player_.expect(playLayer().enemies().empty(), "boss {} was not alone when a hero was hurt", boss_->id());
    }

    /// `waitsForRevive`: once the dragon has a part down and HP low enough to revive, the hero lets it take its turn.
    void fight(bool waitsForRevive = false) {
        Bot bot(player_);
        const float start = Player::seconds();
        const auto isOver = [&] { return !global().boss || global().hero->isDead(); };
        while (!isOver()) {
            player_.expect(Player::seconds() - start < kLongestFightSeconds, "boss {} does not die", boss_->id());
            if (waitsForRevive && isDueToRevive()) {
                bot.liftFingers();
                player_.step();
            } else {
                bot.act();
            }
            watch();
            // The victory screen closes a pause window, so the last moments of a fight are left alone.
            if (dice_() % kMeanStepsBetweenPauses == 0 && !isFelled() && !isOver()) {
                bot.liftFingers();
                pause();
            }
        }
        player_.expect(boss_->isBeaten(), "boss {} won with {} HP left", boss_->id(), boss_->property().getCurrentHp());
        play_.tally("fights");
        play_.tally("seconds", static_cast<int>(Player::seconds() - start));
    }

    /// Of the levels before the first revive, which restores HP and so begins the levels again.
    bool sawLevel(int attackLevel) const { return levels_.contains(attackLevel); }

private:
    bool isFelled() const { return boss_->getDead() || boss_->property().isDead(); }

    static int heroesHp() {
        return global().property(HeroId::Warrior).getCurrentHp() + global().property(HeroId::Mage).getCurrentHp();
    }

    /// A hero who fells parts fast enough leaves the dragon no turn in which to revive.
    bool isDueToRevive() const {
        const auto* dragon = dynamic_cast<Dragon*>(boss_.get());
        if (!dragon || dragon->getDead() || dragon->ai().isReviving()) return false;
        const float hp = percentOf(dragon->property().getCurrentHp(), dragon->property().getMaxHp());
        const int due = dragon->profile().attackLevelAt(hp);
        return due >= kFirstReviveLevel && dragon->ai().attackLevel() < kFirstReviveLevel && hasPartDown(*dragon);
    }

    static bool hasPartDown(const Dragon& dragon) {
        return std::ranges::any_of(kDragonFighters, [&](DragonPart part) { return dragon.ai().isDead(part); });
    }

    /// The first turn at each reviving level revives the dragon if, and only if, a part is down then. A part left
    /// with no HP falls only at the next blow on it, so the dragon may take that turn with every part standing and
    /// not revive. A part may also fall in the frame of the turn, before it or after it; then either is right.
    void watchDragon(const Dragon& dragon) {
        const int level = dragon.ai().attackLevel();
        const bool partDown = hasPartDown(dragon);
        const bool reviving = dragon.ai().isReviving();
        if (level >= kFirstReviveLevel && reviveTurns_.insert(level).second) {
            const bool fellMeanwhile = partDown && !wasPartDown_;
            player_.expect(fellMeanwhile || reviving == wasPartDown_, "dragon {} {} at its first level-{} turn",
                           boss_->id(),
                           wasPartDown_ ? "had a part down and did not revive" : "revived with no part down", level);
            play_.tally(reviving ? "revives" : "turns with no part down");
        }
        wasPartDown_ = partDown;
        sawRevive_ |= reviving;
    }

    void pause() {
        player_.tap(global().hud->get("Button_0"));
        player_.until("the pause window", [] { return playLayer().isGamePaused(); });
        const int hp = heroesHp();
        const std::vector<float> held = pose();
        player_.wait(kPauseSeconds);
        player_.expect(heroesHp() == hp && pose() == held, "boss {} fought on in a pause", boss_->id());
        player_.tap(Player::shown<PauseLayer>()->get("Button_2"));
        player_.until("the fight to go on", [] { return !playLayer().isGamePaused(); });
        player_.until(
            fmt::format("boss {} to stir after a pause", boss_->id()), [&] { return pose() != held; }, 1);
        play_.tally("pauses");
    }

    /// Where the boss and its missiles are, and the frame of each armature that they are drawn with.
    std::vector<float> pose() const {
        std::vector<float> found{boss_->x(), boss_->y()};
        Node& body = boss_->isDragon() ? *boss_ : dynamic_cast<OrdinaryBoss&>(*boss_).figure();
        for (const Ref<Node>& child : body.children()) {
            if (const auto* armature = dynamic_cast<Armature*>(child.get())) found.push_back(armature->frame());
        }
        for (const Ref<Node>& node : playLayer().map().children()) {
            if (!dynamic_cast<EnemyBullet*>(node.get())) continue;
            found.insert(found.end(), {node->x(), node->y()});
            for (const Ref<Node>& child : node->children()) {
                if (const auto* armature = dynamic_cast<Armature*>(child.get())) found.push_back(armature->frame());
            }
        }
        return found;
    }

    void watch() {
        if (!sawRevive_) levels_.insert(boss_->attackLevel());
        // A heavy blow or a skill's wind-up holds the boss and its missiles for a moment. One hold may end and
        // another begin within a frame, and the boss may strike in between; so only a frame in which nothing of
        // the boss moved shows that it was held throughout, and then it must have hurt no one.
        const bool held = boss_->isPaused() && !playLayer().isGamePaused();
        std::vector<float> stance = pose();
        if (held && wasHeld_ && stance == heldPose_) {
            player_.expect(heroesHp() >= heldHp_, "boss {} hurt a hero in a hit-stop", boss_->id());
        }
        if (held && !wasHeld_) play_.tally("hit-stops");
        wasHeld_ = held;
        heldHp_ = heroesHp();
        heldPose_ = std::move(stance);
        if (const auto* dragon = dynamic_cast<Dragon*>(boss_.get())) watchDragon(*dragon);
        if (player_.takesShots()) photograph();
    }

    /// Takes one picture of each attack, well into it.
    void photograph() {
        constexpr int kTellingFrame = 34;
        constexpr int kTellingDragonFrame = 92;
        Node& body = boss_->isDragon() ? *boss_ : dynamic_cast<OrdinaryBoss&>(*boss_).figure();
        for (const Ref<Node>& child : body.children()) {
            const auto* armature = dynamic_cast<Armature*>(child.get());
            if (!armature || !armature->movement().starts_with("attack")) continue;
            const bool isTelling = armature->frame() >= (boss_->isDragon() ? kTellingDragonFrame : kTellingFrame);
            if (isTelling && photographed_.insert(armature->movement()).second) {
                player_.shot(fmt::format("boss{}_{}", boss_->id(), armature->movement()));
            }
        }
    }

    Playthrough& play_;
    Player& player_;
    std::minstd_rand dice_;
    Ref<Boss> boss_;
    std::set<int> levels_;
    std::set<int> reviveTurns_;
    std::set<std::string> photographed_;
    bool sawRevive_ = false;
    bool wasPartDown_ = false;
    bool wasHeld_ = false;
    int heldHp_ = 0;
    std::vector<float> heldPose_;
};

void fightOnEqualTerms(Playthrough& play, Player& player, int bossId, HeroId hero) {
    BossRoom room = findBossRoom(bossId);
    room.heroes.hero = hero;
    // With the pad the hero also jumps, which brings other attacks upon him.
    room.heroes.buttons = (play.options().seed + static_cast<unsigned>(bossId) + indexOf(hero)) % 2 == 0;
    Duel duel(play, player, bossId, room.battle, room.heroes);
    duel.awaitFirstWound();
    const BossProfile profile = *findBossProfile(bossId);
    duel.fight(profile.kind == BossKind::Dragon && profile.attackLevelAt(0) >= kFirstReviveLevel);
}

void overwhelmDragon(Playthrough& play, Player& player, int bossId) {
    const Profile strongest{.level = kMaxLevel, .stars = kMaxStarLevel, .skillLevel = kMaxLevel, .power = kMaxAmount};
    Duel duel(play, player, bossId, findBossRoom(bossId).battle, strongest);
    duel.fight();
    player.expect(!duel.sawLevel(1) || !duel.sawLevel(2),
                  "dragon {} lasted long enough to skip no level before it revived", bossId);
}

const Scenario kBosses("bosses", [](Playthrough& play) {
    const auto piece = [&](const std::function<void(Player&)>& script) {
        if (!play.takesNextPiece()) return;
        play.eraseSave();
        play.session(script);
    };
    for (int id = 0; id <= kLastBossId; ++id) {
        if (!findBossProfile(id)) continue;
        for (const HeroId hero : kHeroIds) piece([&](Player& player) { fightOnEqualTerms(play, player, id, hero); });
    }
    for (const int id : {12, 13}) piece([&](Player& player) { overwhelmDragon(play, player, id); });

    const Json& notes = play.notes();
    return fmt::format(
        "won {} fights in {} s, through {} pauses and {} hit-stops; {} fell to a partner unhurt; "
        "{} dragons revived, {} took a reviving turn with no part down",
        notes["fights"].asInt(), notes["seconds"].asInt(), notes["pauses"].asInt(), notes["hit-stops"].asInt(),
        notes["felled unhurt"].asInt(), notes["revives"].asInt(), notes["turns with no part down"].asInt());
});

}  // namespace
}  // namespace velmora
