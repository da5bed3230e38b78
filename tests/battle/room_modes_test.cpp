/*
 * Plays battle rooms through a simulated player and checks how summons, waves and ore placement
 * behave at their edges. The encounter and survival tests enter a real fight, heal the hero on
 * every step and then empty the field in one blow, to see what the room does while monsters are
 * still due. The golem tests start from a boss already hurt and paused, and drive its summons by
 * hand. The mining test needs no fight: it builds a field straight from an edited map.
 */
#include <gtest/gtest.h>

#include "actors/boss/boss.h"
#include "actors/monster/enemy.h"
#include "autoplay/driver/boss_rooms.h"
#include "battle/camera.h"
#include "battle/effects/effects_hub.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/room/mining_field.h"
#include "battle/room/room.h"
#include "battle/room/survival_waves.h"
#include "data/global.h"
#include "data/startup.h"
#include "engine/tilemap/tmx.h"

namespace velmora {
namespace {

constexpr int kGolem = 5;
constexpr int kGolemMinion = 16;

/// Strikes every monster down in the same step, as a blow that reaches the whole field does.
void wipeOutTheField() {
    // The loop walks a copy of the list, so it stays valid even if a blow changes the field's own
    // list.
    for (const Ref<Enemy>& enemy : std::vector(playLayer().enemies())) {
        enemy->hitSetState(HitType::Normal, kMaxAmount);
        enemy->hitSetState(HitType::Normal, 0);
    }
}

long livingMonsters() {
    return std::ranges::count_if(playLayer().enemies(), [](const Ref<Enemy>& enemy) { return !enemy->getDead(); });
}

long minionsOnField() {
    return std::ranges::count_if(playLayer().enemies(), [](const Ref<Enemy>& enemy) {
        return !enemy->getDead() && enemy->kind() == kGolemMinion;
    });
}

/// Below two fifths of its HP the golem calls two minions, a second apart. It is paused there, against a hero who is
/// healed on every step.
class Golem : public testing::Test {
protected:
    void SetUp() override {
        BossRoom room = findBossRoom(kGolem);
        room.heroes.tutorial = TutorialStep::PressAdventure;
        prepareSave(room.heroes);
        enterBattle(host, room.battle);
        awaitFight(host);
        // The healing hook is in place before the long wait for the boss, so the hero cannot wear
        // down meanwhile.
        host.beforeEachStep([] { global().playedProperty().addHp(kMaxAmount); });
        boss = global().boss.get();
        // The blow is sized to leave three tenths of the maximum, which is under the two-fifths
        // mark: a golem at 1000 of 1000 takes 700 and keeps 300.
        hit(boss->property().getCurrentHp() - boss->property().getMaxHp() * 3 / 10);
        ASSERT_TRUE(host.waitUntil([&] { return boss->attackLevel() == 3; }, 20));
        boss->setPause();
    }

    void hit(int damage) const { boss->updateBlowState(boss->targets().at(0), HitType::Normal, damage); }

    Player host;
    // A strong reference, because the summons are still read after the fallen boss has left the
    // field.
    Ref<Boss> boss;
};

TEST_F(Golem, ASummonsEndsWithItsBossAndEveryFallenMinionIsCountedOff) {
    const long before = minionsOnField();
    boss->summons().attack3Count = 5;
    boss->summons().summonRequest = true;
    // At 1.2 seconds the first minion has come and the second is still due, so the boss falls in
    // the middle of its summons.
    host.wait(1.2f);
    EXPECT_EQ(minionsOnField(), before + 1);

    hit(kMaxAmount);
    host.wait(2);
    const long called = minionsOnField();
    EXPECT_EQ(called, before + 1);

    for (const Ref<Enemy>& enemy : std::vector(playLayer().enemies())) enemy->hitSetState(HitType::Normal, kMaxAmount);
    ASSERT_TRUE(host.waitUntil([] { return playLayer().enemies().empty(); }));
    // Each fallen minion takes one off the count: if one was called onto an empty field, 5 goes
    // down to 4.
    EXPECT_EQ(boss->summons().attack3Count, 5 - called);
}

TEST_F(Golem, MinionsCalledTowardsAWallSlideNoFurtherThanTheRoomsEdge) {
    const Size map = playLayer().map().size();
    boss->setX(map.width - 60);
    boss->updateDirection(Facing::Right);
    // Monsters present before the summons are remembered, so that the loop below follows the
    // newcomers alone.
    const std::vector<Ref<Enemy>> earlier = playLayer().enemies();
    boss->summons().summonRequest = true;

    // Called beyond the wall, each minion slides back into the room and never further out.
    struct Track {
        Ref<Enemy> minion;
        float firstX, farthestX;
    };
    std::vector<Track> called;
    // Three seconds are enough for both minions, which come a second apart. A minion's first x is
    // taken in the step it appears, so any later move to the right raises farthestX above it.
    for (int step = 0; step < 3 * kStepsPerSecond; ++step) {
        host.step();
        for (const Ref<Enemy>& enemy : playLayer().enemies()) {
            if (std::ranges::find(earlier, enemy) != earlier.end()) continue;
            auto track = std::ranges::find(called, enemy, &Track::minion);
            if (track == called.end()) track = called.insert(called.end(), {enemy, enemy->x(), enemy->x()});
            track->farthestX = std::max(track->farthestX, enemy->x());
        }
    }
    ASSERT_EQ(called.size(), 2);
    for (const Track& track : called) {
        EXPECT_EQ(track.farthestX, track.firstX);
        EXPECT_LE(track.minion->getBlockCollision(track.minion->position()).right(), map.width);
    }
}

TEST(Encounter, AFieldEmptiedAtOnceClearsTheRoomThoughMoreWereToCome) {
    Player host;
    prepareSave({.level = 30});
    const GameScene& scene = enterBattle(host, {.stage = {1, 1}, .room = 1});
    const RoomBase& room = *currentRoom();
    int budget = 0;
    for (const EnemyGroup& group : room.enemies) budget += group.count;
    // The room must owe more monsters than it can hold at once; otherwise emptying the field would
    // prove nothing about those still to come.
    ASSERT_GT(budget, room.maxEnemyCount);
    awaitFight(host);
    host.beforeEachStep([] { global().playedProperty().addHp(kMaxAmount); });

    wipeOutTheField();
    // The comparison relies on the order of the ProcessState values, since the room may already
    // have moved past Cleared when it is looked at.
    ASSERT_TRUE(host.waitUntil([&] { return scene.processState() >= ProcessState::Cleared; }, 1));
    EXPECT_TRUE(host.waitUntil([] { return livingMonsters() > 0; }, 1)) << "the rest come after the clear";
}

TEST(Survival, AWaveWipedOutAtOnceEndsEarlyAndOnlyOnce) {
    constexpr int kWave = 2;
    Player host;
    prepareSave({.level = 30});
    // The wave starts with its full time on the clock, so an end within a second can only come
    // from the empty field.
    global().survival = {.wave = kWave, .countdown = SurvivalWaves::kWaveSeconds};
    enterBattle(host, {.type = BattleType::Survival});
    awaitFight(host);
    host.beforeEachStep([] { global().playedProperty().addHp(kMaxAmount); });
    ASSERT_LT(playLayer().enemies().size(), survivalWave(kWave, 30).budget);

    wipeOutTheField();
    ASSERT_TRUE(host.waitUntil([] { return global().survival.wave == kWave + 1; }, 1));
    // For 2.5 seconds the field stays empty and the wave number must hold at 3. The next monsters
    // are then due within one more second.
    EXPECT_FALSE(host.waitUntil([] { return global().survival.wave > kWave + 1 || livingMonsters() > 0; }, 2.5f))
        << "the pause between waves is no second wipe-out";
    EXPECT_TRUE(host.waitUntil([] { return livingMonsters() > 0; }, 1));
    EXPECT_EQ(global().survival.wave, kWave + 1);
}

TEST(Mining, ARoomWithFewLandTilesGetsAnOreAndARatOnEach) {
    loadGame();
    for (const int landTiles : {0, 2, 7}) {
        TmxMap tmx = loadTmx("map0501.tmx").value();
        TmxLayer& block = *std::ranges::find(tmx.layers, "block", &TmxLayer::name);
        int kept = 0;
        for (TileCell& cell : block.cells) {
            const auto properties = tmx.propertiesByTile.find(cell.id());
            const bool isLand = properties != tmx.propertiesByTile.end() && properties->second.contains("mapland");
            // Land tiles beyond the wanted number are blanked, but kept goes on counting them, so
            // the assertion below proves that the map had enough to begin with.
            if (isLand && ++kept > landTiles) cell = {};
        }
        ASSERT_GE(kept, landTiles);

        const auto map = make<GameMap>(std::move(tmx));
        const Ref<Node> layer = make<Node>();
        const Camera camera(windowSize(), map->size(), 1);
        EffectsHub effects(*layer, *map, camera);
        Spawner spawner(*map, effects);
        const MiningField field(spawner, *map, Difficulty::Hard);
        const long ores = std::ranges::count(spawner.enemies(), EnemyType::Ore, &Enemy::type);
        // Ores stop at six: 0, 2 and 7 land tiles give 0, 2 and 6 ores, and with a rat for each
        // the spawner holds 0, 4 and 12.
        EXPECT_EQ(ores, std::min(landTiles, 6));
        EXPECT_EQ(spawner.count(), 2 * ores);
    }
}

}  // namespace
}  // namespace velmora
