/*
 * Proves by observation that the heroes' blows wound, that the monsters strike back and that an
 * idle hero falls. A witness looks at the battle after each step, infers wounds from HP that has
 * dropped since its last look, and writes what it has seen as keys into the notes. The notes
 * outlast the sessions: rooms are cleared first, then only those monsters are provoked that have
 * not yet hurt anyone, and the check for missing keys comes last.
 */
#include <algorithm>
#include <map>
#include <ranges>
#include <set>

#include "actors/common/bone_box.h"
#include "actors/hero/buff.h"
#include "actors/hero/hero.h"
#include "actors/monster/enemy.h"
#include "actors/monster/enemy_kind.h"
#include "actors/projectile/bullet.h"
#include "autoplay/driver/bot.h"
#include "autoplay/driver/shortcuts.h"
#include "autoplay/scenario.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/startup.h"
#include "engine/scene/sprite.h"
#include "engine/skeleton/armature.h"

namespace velmora {
namespace {

/// The species in their tiers, the mining rats and the ores. The two that follow are the tutorial's copies.
constexpr int kKinds = 36;
// Lower profiles are raised to this level: one recommended at level 3 enters at 5, while one at 8
// stays at 8.
constexpr int kLevelWithEverySkill = 5;
// A save at this step of the tutorial gives the hero no partner, which clearRooms and standStill
// both check after entering.
constexpr TutorialStep kAlone = TutorialStep::PickThirdStage;

// The keys are also the wording of the failure message, which lists the missing ones after "it was
// never seen that". The witness and the final check must build them with the same functions, or a
// sighting would not be found.
std::string blowKey(BulletKind kind) {
    return fmt::format("hero {}'s {} dealt damage", indexOf(heroOf(kind)), profileOf(kind).movement);
}
constexpr std::string_view kScreenStrikeKey = "the warrior's screen strike dealt damage";
constexpr std::string_view kLotusKey = "the warrior's crimson lotus burnt a monster";
std::string metKey(int monster) {
    return fmt::format("monster {} appeared", monster);
}
std::string hurtKey(int monster) {
    return fmt::format("monster {} hurt a hero", monster);
}

// Walks the whole tree below the root, parents before children, and goes on beneath a node whether
// or not it matched. The root itself is not visited.
template <class T>
void forEach(const Node& root, const std::function<void(T&)>& visit) {
    for (const Ref<Node>& child : root.children()) {
        if (T* found = dynamic_cast<T*>(child.get())) visit(*found);
        forEach(*child, visit);
    }
}

/// Notes who is seen to hurt whom, and takes a picture of each skill as it lands.
class Witness {
public:
    Witness(Playthrough& play, Player& player) : play_(play), player_(player) {}

    // Has to run after every step of a fight, since wounds are judged against the HP of the
    // previous call. Outside a battle and during a fade it does nothing.
    void watch() {
        if (!Player::currentScene<GameScene>() || director().isFading()) return;
        for (const auto& enemy : playLayer().enemies()) play_.notes().set(metKey(enemy->kind()), true);
        for (const Ref<Node>& actor : playLayer().map().children()) {
            if (auto* bullet = dynamic_cast<Bullet*>(actor.get())) watch(*bullet);
            if (auto* hero = dynamic_cast<Hero*>(actor.get())) watch(*hero);
        }
        watchFarWounds();
    }

private:
    /// The screen strike darkens the room, and then wounds at once every monster, even those out of everyone's reach.
    /// The fire of the crimson lotus burns them there too, as long as the aura lasts.
    void watchFarWounds() {
        // Measured along x only. A monster closer than this to a hero or to a bullet on the map
        // may have been hit in the ordinary way, so its wounds prove nothing here.
        constexpr float kOutOfReach = 450;
        const bool darkened = std::ranges::any_of(playLayer().children(), [](const Ref<Node>& node) {
            return dynamic_cast<ColorLayer*>(node.get()) && node->color() == kBlack;
        });
        // Built anew in each call and then swapped in, so monsters that have gone drop out. One
        // seen for the first time has no earlier HP and cannot count as wounded.
        std::map<const Enemy*, int> hp;
        int outOfReach = 0;
        int woundedOutOfReach = 0;
        for (const auto& enemy : playLayer().enemies()) {
            if (enemy->getDead() || enemy->type() == EnemyType::Ore) continue;
            const int now = hp[enemy.get()] = enemy->property().getCurrentHp();
            // Hit boxes go with their heroes.
            const bool reachable = std::ranges::any_of(playLayer().map().children(), [&](const Ref<Node>& node) {
                const bool striker = dynamic_cast<Hero*>(node.get()) || dynamic_cast<Bullet*>(node.get());
                return striker && std::abs(node->x() - enemy->x()) < kOutOfReach;
            });
            if (reachable) continue;
            ++outOfReach;
            const auto before = enemyHp_.find(enemy.get());
            woundedOutOfReach += before != enemyHp_.end() && now < before->second;
        }
        enemyHp_ = std::move(hp);
        // Each living monster out of reach must have lost HP since the last look: three of three
        // is a screen strike, two of three is not. The test for more than zero keeps a room with
        // nobody out of reach from passing as none of none.
        if (darkened && woundedOutOfReach > 0 && woundedOutOfReach == outOfReach) {
            play_.notes().set(std::string(kScreenStrikeKey), true);
        }
        const bool burning = std::ranges::any_of(playLayer().map().children(), [](const Ref<Node>& node) {
            return dynamic_cast<Hero*>(node.get()) && Buff::isOn(*node, BuffType::CrimsonLotus);
        });
        // One far wound is enough for the lotus, but not while the room is dark, when the screen
        // strike may have caused it. The test of the notes limits the picture to the first
        // sighting.
        if (burning && !darkened && woundedOutOfReach > 0 && !play_.notes().has(std::string(kLotusKey))) {
            play_.notes().set(std::string(kLotusKey), true);
            player_.shot("hero0_skill6");
        }
    }

    /// The first blow of a kind to wound is pictured then, and again at its peak: the last of its hitting frames.
    void watch(const Bullet& bullet) {
        const std::string key = blowKey(bullet.kind());
        const std::string picture =
            fmt::format("hero{}_{}", indexOf(heroOf(bullet.kind())), profileOf(bullet.kind()).movement);
        if (bullet.hasHit() && !play_.notes().has(key)) {
            play_.notes().set(key, true);
            player_.shot(picture);
            awaitingPeak_[bullet.kind()] = &bullet;
        }
        // Only the bullet that landed the first wounding blow of its kind is followed to its peak;
        // others of that kind are ignored.
        const auto awaiting = awaitingPeak_.find(bullet.kind());
        if (awaiting == awaitingPeak_.end() || awaiting->second != &bullet) return;
        bool atPeak = false;
        forEach<Armature>(bullet, [&](const Armature& armature) {
            const ArmatureData::Movement* movement = armature.data().findMovement(armature.movement());
            if (!movement) return;
            int peak = 0;
            for (const ArmatureData::Event& event : movement->events) {
                // With hitting frames 8, 14 and 20 the peak is 20. Events that do not parse as
                // hits are passed over, and a movement without any hit leaves the peak at 0, so it
                // counts as reached at once.
                if (HitEvent::parse(event.name)) peak = std::max(peak, event.frame);
            }
            atPeak |= armature.frame() >= peak;
        });
        if (!atPeak) return;
        player_.shot(picture);
        awaitingPeak_.erase(awaiting);
    }

    void watch(const Hero& hero) {
        // Some bullets hang beneath their hero instead of lying on the map, so they are looked for
        // here. This comes before the test for clones, whose blows count although their HP is not
        // followed.
        forEach<Bullet>(hero, [this](const Bullet& bullet) { watch(bullet); });
        if (hero.role() == HeroRole::Clone) return;
        const int hp = hero.property().getCurrentHp();
        // The exchange stores the new HP and yields the old in one step. The stored value starts
        // at 0, so the first look at a hero never passes for a wound.
        if (hp >= std::exchange(hp_[indexOf(hero.heroId())], hp)) return;
        for (const auto& enemy : playLayer().enemies()) {
            if (isStriking(*enemy, hero)) play_.notes().set(hurtKey(enemy->kind()), true);
        }
    }

    static bool isStriking(const Enemy& enemy, const Hero& hero) {
        // By now the hit has pushed the hero back.
        constexpr float kPush = 40;
        const Rect body = hero.getBlockCollision(hero.position());
        // A body from 100 to 160 is widened to reach from 60 to 200, since the push may have gone
        // either way. The height stays as it is.
        const Rect reached{body.x - kPush, body.y, body.width + 2 * kPush, body.height};
        bool striking = false;
        forEach<Armature>(enemy, [&](const Armature& armature) {
            // Only a monster in the midst of one of these movements can be the striker. Several
            // may qualify at once, and then each of them is credited with the wound.
            if (armature.movement() != "attack" && armature.movement() != "bullet") return;
            striking |= boneBoxAt(armature, kHitBone, enemy.facing(), enemy.position()).intersects(reached);
        });
        return striking;
    }

    Playthrough& play_;
    Player& player_;
    std::array<int, kHeroIds.size()> hp_{};
    std::map<const Enemy*, int> enemyHp_;
    // The pointers are compared but never followed, as a bullet may be gone before its peak.
    std::map<BulletKind, const Bullet*> awaitingPeak_;
};

/// The mining battle of that difficulty, whose rats are all of one kind.
Battle mine(Difficulty difficulty) {
    return {.type = BattleType::Mining, .stage = {kMiningArea, 1, difficulty}, .map = {}};
}

/// A few rooms that between them hold every kind of monster.
std::vector<Battle> roomsWithEveryKind() {
    std::vector<Battle> battles;
    std::set<int> met;
    const auto strangers = [&](const RoomBase& room) {
        return std::ranges::count_if(room.enemies, [&](const EnemyGroup& group) { return !met.contains(group.id); });
    };
    // Takes the richest rooms first to keep the list short: those with at least three groups of
    // unmet kinds, then two, then one. A room with kinds 4, 5 and 9 is taken in the first pass;
    // one with 4 and 12 then has a single stranger left and waits for the last pass. That pass
    // leaves no kind unmet that an eligible room holds.
    for (int wanted = 3; wanted > 0; --wanted) {
        for (const DungeonsBase& run : catalogue<DungeonsBase>().records()) {
            for (int index = 0; run.id.area <= kAreaCount && index < std::ssize(run.rooms); ++index) {
                const RoomBase& room = run.rooms[index];
                if (room.type > RoomType::Normal || strangers(room) < wanted) continue;
                for (const EnemyGroup& group : room.enemies) met.insert(group.id);
                battles.push_back({.stage = run.id, .room = index, .map = {}});
            }
        }
    }
    for (const Difficulty difficulty : kDifficulties) battles.push_back(mine(difficulty));
    return battles;
}

/// Heroes fit for the battle, with every skill. A mine is weighed against the first stage of the second area.
Profile profileFor(const Battle& battle) {
    const bool mining = battle.type == BattleType::Mining;
    Profile profile = Profile::recommendedFor(mining ? StageId{2, 1, battle.stage.difficulty} : battle.stage);
    profile.level = std::max(profile.level, kLevelWithEverySkill);
    return profile;
}

// Turns false when the battle is decided, but also when the room has merely left its fighting
// state, so the end of a fight alone does not mean that the hero survived.
bool isFighting(const GameScene& scene) {
    return !scene.isDecided() && scene.processState() == ProcessState::Fight;
}

void clearRooms(Playthrough& play, Player& player, HeroId hero, bool buttons, bool withPartner) {
    // The game's data is loaded first because roomsWithEveryKind reads the catalogue before any
    // battle has been entered.
    loadGame();
    Witness witness(play, player);
    for (const Battle& battle : roomsWithEveryKind()) {
        Profile profile = profileFor(battle);
        profile.hero = hero;
        profile.buttons = buttons;
        if (!withPartner) profile.tutorial = kAlone;
        prepareSave(profile);
        const GameScene& scene = enterBattle(player, battle);
        awaitFight(player);
        player.expect(withPartner == (global().partner != nullptr), "the partner is not as asked");

        Bot bot(player);
        bot.playUntil("the room to be cleared", [&] {
            // The condition doubles as the place where the witness looks on, so that it sees the
            // fight while the bot plays it.
            witness.watch();
            return !isFighting(scene);
        });
        player.expect(!global().hero->isDead(), "the hero has fallen");
        play.tally("rooms");
        play.tally("seconds", static_cast<int>(bot.report().seconds));
    }
}

/// Bouts of plain blows with rests between, in which a monster that the hero has stirred may strike back, until the
/// room is cleared or `proven`.
void provoke(Player& player, Witness& witness, const GameScene& scene, const std::function<bool()>& proven) {
    // The end is tested only between rounds of 350 steps, so a round that has proven its point is
    // still played out. Without skills or strikes the bot kills more slowly, which leaves the
    // monsters time to answer.
    constexpr int kStepsPerBout = 50;
    constexpr int kStepsPerRest = 300;
    Bot bot(player, {.skills = false, .strikes = false});
    while (isFighting(scene) && !proven()) {
        for (int step = 0; step < kStepsPerBout; ++step, witness.watch()) bot.act();
        // Without this, controls still held from the bout would stay pressed through the rest.
        bot.liftFingers();
        for (int step = 0; step < kStepsPerRest; ++step, witness.watch()) player.step();
    }
}

/// Placid monsters fight only when provoked, and a determined hero leaves them no time for it. Mining rats would
/// rather gnaw at ores, and one kind wanders off once they are gone, so a mine may need a few visits.
void provokeThePlacid(Playthrough& play, Player& player) {
    constexpr int kVisitsPerMine = 5;
    loadGame();
    Witness witness(play, player);
    // Reads the notes afresh on each call, so it already knows what clearRooms has seen and
    // changes while provoke is running. Runs whose first room holds only proven monsters are not
    // entered at all.
    const auto isUnproven = [&](int monster) { return !play.notes().has(hurtKey(monster)); };
    for (const DungeonsBase& run : catalogue<DungeonsBase>().records()) {
        const auto& groups = run.rooms.front().enemies;
        const auto isProven = [&] { return std::ranges::none_of(groups, isUnproven, &EnemyGroup::id); };
        if (run.id.area > kAreaCount || isProven()) continue;
        Profile profile = Profile::recommendedFor(run.id);
        profile.tutorial = kAlone;
        prepareSave(profile);
        const GameScene& scene = enterBattle(player, {.stage = run.id, .map = {}});
        awaitFight(player);
        provoke(player, witness, scene, isProven);
    }
    const auto isUnprovenRat = [&](int monster) {
        return enemyKind(monster).temper.start == AiMode::Mining && isUnproven(monster);
    };
    // Ores start at kFirstOreKind, so the range ends before them and holds monsters only.
    const auto ratsUnproven = [&] { return std::ranges::any_of(std::views::iota(0, kFirstOreKind), isUnprovenRat); };
    for (const Difficulty difficulty : kDifficulties) {
        for (int visit = 0; visit < kVisitsPerMine && ratsUnproven(); ++visit) {
            Profile profile = profileFor(mine(difficulty));
            profile.tutorial = kAlone;
            prepareSave(profile);
            const GameScene& scene = enterBattle(player, mine(difficulty));
            awaitFight(player);
            std::set<int> kinds;
            for (const auto& enemy : playLayer().enemies()) kinds.insert(enemy->kind());
            // Asks only about the kinds in this mine, while the loop around it asks about all
            // rats. Once this mine has nothing left to show, the visits move on to the next
            // difficulty.
            const auto isProven = [&] { return std::ranges::none_of(kinds, isUnprovenRat); };
            if (isProven()) break;
            provoke(player, witness, scene, isProven);
            play.tally("mine visits");
        }
    }
}

// Sets up a fight that an idle hero has to lose: no potions, no partner, and only monsters that
// start out chasing. Those conditions are checked before the clock starts, because a wandering
// monster might never come near him.
void standStill(Playthrough& play, Player& player) {
    const StageId stage{1, 1, Difficulty::Hell};
    Profile profile = Profile::recommendedFor(stage);
    profile.potions = 0;
    profile.tutorial = kAlone;
    prepareSave(profile);
    GameScene& scene = enterBattle(player, {.stage = stage, .map = "map0101"});
    awaitFight(player);
    player.expect(!global().partner, "the idle hero has a partner");
    const auto chases = [](const auto& enemy) { return enemyKind(enemy->kind()).temper.start == AiMode::Chase; };
    player.expect(std::ranges::all_of(playLayer().enemies(), chases), "some monster of the idle hero's room wanders");
    const float start = Player::seconds();
    player.until(
        "an idle hero to fall", [&] { return scene.isDecided(); }, 600);
    player.expect(global().hero->isDead(), "an idle hero has won");
    play.tally("idle", static_cast<int>(Player::seconds() - start));
}

void expectEverythingSeen(const Json& notes) {
    std::string missing;
    const auto expectSeen = [&](const std::string& key) { missing += notes.has(key) ? "" : "\n  " + key; };
    // Walks the bullet kinds by number from zero to StarRay. Those with neither a factor nor a
    // skill above zero are left out, as no wound is expected of them.
    for (std::size_t index = 0; index <= indexOf(BulletKind::StarRay); ++index) {
        const BulletProfile& profile = profileOf(static_cast<BulletKind>(index));
        if (profile.factor > 0 || profile.skill > 0) expectSeen(blowKey(profile.kind));
    }
    expectSeen(std::string(kScreenStrikeKey));
    expectSeen(std::string(kLotusKey));
    // Ores need only have appeared, while every kind below them must have hurt a hero. The missing
    // keys are gathered first, so that one failure names them all.
    for (int kind = 0; kind < kKinds; ++kind) expectSeen(kind < kFirstOreKind ? hurtKey(kind) : metKey(kind));
    if (!missing.empty()) throw PlayFailure("it was never seen that" + missing);
}

const Scenario kFights("fights", [](Playthrough& play) {
    for (const HeroId hero : kHeroIds) {
        for (const bool buttons : {true, false}) {
            for (const bool withPartner : {false, true}) {
                play.eraseSave();
                play.session([&](Player& player) { clearRooms(play, player, hero, buttons, withPartner); });
            }
        }
    }
    // The save is erased before each session, but the notes are kept. Provoking comes after the
    // eight-fold clearing of rooms for that reason: it needs to visit only what is still unproven.
    play.eraseSave();
    play.session([&](Player& player) { provokeThePlacid(play, player); });
    play.eraseSave();
    play.session([&](Player& player) { standStill(play, player); });
    const Json& notes = play.notes();
    expectEverythingSeen(notes);
    return fmt::format(
        "{} rooms cleared in {} s, {} more for the rats of the mines; every blow and every monster "
        "drew blood; an idle hero fell in {} s",
        notes["rooms"].asInt(), notes["seconds"].asInt(), notes["mine visits"].asInt(), notes["idle"].asInt());
});

}  // namespace
}  // namespace velmora
