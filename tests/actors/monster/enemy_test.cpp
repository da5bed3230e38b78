/*
 * Sets monsters on a room's floor, provokes them with blows that deal no damage, and steps the
 * room until a state, a wound or a death shows how they behave. Most checks read the monster's
 * state together with the fixture's count of wounds or the loot kept in the global run, so a test
 * that puts several monsters in one room takes the old one out before the next. The flight test
 * builds its own small map and asks the motion code directly. The mining tests enter a mine
 * instead and watch its rats and ores.
 */
#include "actors/monster/enemy.h"

#include <fmt/format.h>

#include <set>

#include "actors/common/enemy_attack.h"
#include "actors/empty_room.h"
#include "actors/monster/enemy_motion.h"
#include "battle/effects/pickup.h"
#include "data/combat_math.h"
#include "engine/core/random.h"
#include "engine/skeleton/armature.h"
#include "support/errors.h"
#include "support/folders.h"
#include "support/rooms.h"

namespace velmora {
namespace {

constexpr int kMushroom = 1;
constexpr int kSlyRat = 28;
// Also the end of the range that EveryFighter runs over, which therefore covers kinds 0 to 32 and
// leaves the ores out.
constexpr int kFirstOre = 33;
constexpr int kEagle = 0;

class Monsters : public EmptyRoom {
protected:
    // The offset counts from kMiddle and the level is 1. A flyer starts 64 points higher than a
    // monster that walks.
    Ref<Enemy> spawn(int kind, Vec2 fromMiddle) {
        const Ref<Enemy> enemy = Enemy::createEnemy(kind, 1);
        const float height = enemy->type() == EnemyType::Flyer ? 64 : 0;
        return place(enemy, fromMiddle + Vec2{0, height});
    }

    bool reaches(const Enemy& enemy, EnemyState state, float seconds = 10) {
        return host.waitUntil([&] { return enemy.state() == state; }, seconds);
    }

    /// Hits for nothing until one gets through the super armour.
    static void throwInto(Enemy& enemy, HitType hit, EnemyState state) {
        while (enemy.state() != state) enemy.hitSetState(hit, 0);
    }
};

class EveryFighter : public Monsters, public testing::WithParamInterface<int> {};

TEST_P(EveryFighter, OnceProvokedHurtsAHeroWhoStandsStillAndThenDiesWithItsLoot) {
    const auto enemy = spawn(GetParam(), {120, 0});
    // Up to five tries, because a single provocation need not end in a wound. Each one provokes
    // the monster only if it comes to Stand within a second, and then gives it eight seconds to
    // strike.
    for (int round = 0; round < 5 && wounds == 0; ++round) {
        if (reaches(*enemy, EnemyState::Stand, 1)) throwInto(*enemy, HitType::Normal, EnemyState::Normal);
        std::ignore = host.waitUntil([this] { return wounds > 0; }, 8);
    }
    EXPECT_GT(wounds, 0);

    enemy->hitSetState(HitType::Normal, kMaxAmount);
    ASSERT_TRUE(host.waitUntil([&] { return enemy->getDead(); }));
    EXPECT_EQ(global().run.goldGained, enemy->property().record().gainGold);
    // Each drop of the run must have become one box, and the map must hold six pickups besides
    // those boxes.
    EXPECT_EQ(global().run.boxesGained, std::ssize(global().run.drops));
    EXPECT_EQ(countOnMap<Pickup>(), 4 + 2 + global().run.boxesGained);
}

TEST_P(EveryFighter, NeverFreezesOrLeavesTheRoomUnderRandomBlows) {
    const auto enemy = spawn(GetParam(), {300, 0});
    const Rect room = Rect::of(playLayer().map().size());
    for (int round = 0; round < 12; ++round) {
        hero().setX(static_cast<float>(getRandom(50, 1550)));
        // The number is cast straight to a HitType, so the bounds 3 and 7 depend on the values of
        // that enum. The blows deal 0, which keeps the monster from being worn down over the
        // twelve rounds.
        enemy->hitSetState(static_cast<HitType>(getRandom(3, 7)), 0);
        std::set<EnemyState> states;
        std::set<float> places;
        for (int step = 0; step < 12 * kStepsPerSecond; ++step) {
            host.step();
            ASSERT_TRUE(room.contains(enemy->position()));
            // One point of slack below the floor is allowed, and the check is made after each
            // step, so a short dip in the middle of a round fails too.
            ASSERT_GE(enemy->y(), kMiddle.y - 1);
            states.insert(enemy->state());
            places.insert(enemy->x());
        }
        // A frozen monster leaves one state and one x, which add up to 2. A second state or a
        // second place within the twelve seconds is enough to pass.
        EXPECT_GT(states.size() + places.size(), 2) << "round " << round;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, EveryFighter, testing::Range(0, kFirstOre));

TEST_F(Monsters, StrikeInFullWithTheirOwnBlowsAndForAFifthWithAMissile) {
    constexpr int kRat = 8;
    const Property& defender = global().playedProperty();
    // The last argument is the share of the damage expected: the whole for the mushroom, a fifth
    // for the rat.
    for (const auto& [kind, factor] : {std::pair{kMushroom, 1.0f}, {kRat, 0.2f}}) {
        SCOPED_TRACE(kind);
        const auto enemy = spawn(kind, {120, 0});
        // The room heals the hero before each step, so what is missing after one is that step's damage.
        const auto lost = [&] { return defender.getMaxHp() - defender.getCurrentHp(); };
        const auto wounded = [&] { return lost() > 0; };
        for (int round = 0; round < 5 && !wounded(); ++round) {
            throwInto(*enemy, HitType::Normal, EnemyState::Normal);
            std::ignore = host.waitUntil(wounded, 8);
        }
        // The wait ended on the step that did the damage. The room must not be stepped again
        // before lost() is compared below, or the healing would wipe the number out.
        ASSERT_TRUE(wounded());

        const FoeBase& foe = enemy->property().record();
        const float element =
            getEleRelationship(foe.ele, foe.eleForce, defender.record().ele, defender.record().eleForce);
        const int defence = foe.atkType == AttackType::Magic ? defender.stats().mDef : defender.stats().def;
        // Positive when the monster is of the higher level. The expected damage is worked out from
        // the same record and stats that the fight used, so the test holds when the game's data
        // changes.
        const int levelLead = enemy->property().getCurrentLevel() - defender.getCurrentLevel();
        EXPECT_EQ(lost(), damageToHero(enemy->property().getAtk(), element, factor, defence, levelLead));
        enemy->removeFromParent();
        host.wait(2.1f);
    }
}

TEST_F(Monsters, APlacidWalkerChasesOnlyForEightSecondsAfterAKnockBack) {
    const auto enemy = spawn(kMushroom, {60, 0});
    EXPECT_FALSE(reaches(*enemy, EnemyState::Attack, 20));

    // Twenty seconds have passed, so the monster is put back at its starting distance before it is
    // provoked.
    enemy->setPosition(kMiddle + Vec2{60, 0});
    throwInto(*enemy, HitType::Normal, EnemyState::Normal);
    EXPECT_TRUE(reaches(*enemy, EnemyState::Attack, 8));
    // Outlasts the eight seconds of the chase, so that the next twenty seconds must go by without
    // an attack, just like the first twenty.
    host.wait(12);
    EXPECT_FALSE(reaches(*enemy, EnemyState::Attack, 20));
}

TEST_F(Monsters, AChaserThatTheHeroGotPastTurnsBackAtTheEdgeOfTheRoom) {
    // This one never gives up a chase, and walks to the hero only from beyond its find reach.
    constexpr int kRabidPig = 24;
    hero().setX(1500);
    const auto enemy = spawn(kRabidPig, {-100, 0});
    // Waits until the monster is really walking to the right. Only then does moving the hero to
    // the other side leave it heading the wrong way.
    ASSERT_TRUE(host.waitUntil([&] { return enemy->state() == EnemyState::Move && enemy->facing() == Facing::Right; }));
    hero().setX(50);
    EXPECT_TRUE(reaches(*enemy, EnemyState::Attack, 30));
}

TEST_F(Monsters, AFallStartsAtTheSpeedThatTheLastOneLandedWith) {
    const auto enemy = spawn(kMushroom, {400, 0});
    // Lifts the monster 400 points and counts the checks from FlyDown to Landing. Both calls use
    // the same monster, since the speed carried over from one fall to the next is what is
    // compared.
    const auto stepsToLand = [&] {
        enemy->setY(kMiddle.y + 400);
        EXPECT_TRUE(reaches(*enemy, EnemyState::FlyDown));
        int steps = 0;
        EXPECT_TRUE(host.waitUntil([&] { return ++steps, enemy->state() == EnemyState::Landing; }));
        EXPECT_EQ(enemy->y(), kMiddle.y);
        return steps;
    };
    // From rest the 400 points take about a second; at the speed that the first drop ended with, near half that.
    const int first = stepsToLand();
    // If the first fall took 60 steps, the second must take fewer than 40.
    EXPECT_LT(stepsToLand(), first * 2 / 3);
}

TEST_F(Monsters, AKnockBackCarriesAMonsterAwayFromWhereItFacesAndBackToTheFloor) {
    // The blast's steps add up to 306 points, and a landing takes the left edge of its tile.
    for (const Facing facing : {Facing::Left, Facing::Right}) {
        const auto enemy = spawn(kMushroom, {0, 0});
        // The facing has to be set before the blow, because it decides which way the monster is
        // thrown: one that faces right should land about 306 points to the left.
        enemy->updateDirection(facing);
        throwInto(*enemy, HitType::Blast, EnemyState::Blast);
        ASSERT_TRUE(reaches(*enemy, EnemyState::Landing, 5));
        EXPECT_NEAR(enemy->x(), kMiddle.x - signOf(facing) * 306, 16);
        EXPECT_EQ(enemy->y(), kMiddle.y);
        enemy->removeFromParent();
    }
}

TEST_F(Monsters, ARatsBombWaitsWithThePausedRatAndNeverRevivesIt) {
    const auto rat = spawn(kSlyRat, {200, 0});
    ASSERT_TRUE(reaches(*rat, EnemyState::Attack));
    // Back in Stand, the rat has finished its attack, and the pause catches it with the bomb still
    // to come.
    ASSERT_TRUE(reaches(*rat, EnemyState::Stand));
    rat->setPause();
    host.wait(3);
    EXPECT_EQ(wounds, 0);

    // The deadly blow lands during the pause. After the resume the rat gets three full seconds in
    // which it must not attack again, and it has to be dead at their end.
    rat->hitSetState(HitType::Normal, kMaxAmount);
    rat->setResume();
    EXPECT_FALSE(reaches(*rat, EnemyState::Attack, 3));
    EXPECT_TRUE(rat->getDead());
}

// Searches the node itself and then its children, depth first. A node that is no armature gives a
// null cast and is only searched through.
bool carriesBomb(const Node& node) {
    const auto* armature = dynamic_cast<const Armature*>(&node);
    if (armature && armature->movement() == "bullet") return true;
    return std::ranges::any_of(node.children(), [](const Ref<Node>& child) { return carriesBomb(*child); });
}

TEST_F(Monsters, ARatsBombThatEndsInAHitReactionLeavesTheReactionAndTheFallToFinish) {
    using enum EnemyState;
    const auto rat = spawn(kSlyRat, {200, 0});
    ASSERT_TRUE(reaches(*rat, Attack));
    ASSERT_TRUE(host.waitUntil([&] { return carriesBomb(*rat); }));
    // The rat is struck while the bomb still hangs on it, so that the bomb's end falls into the
    // reaction.
    throwInto(*rat, HitType::HighBlast, HighBlast);

    bool endedInTheAir = false;
    std::set<EnemyState> states;
    ASSERT_TRUE(host.waitUntil([&] {
        // Once set, the flag stays set. It needs one step in which the bomb is gone while the rat
        // is still above the floor.
        endedInTheAir |= !carriesBomb(*rat) && rat->y() > kMiddle.y;
        states.insert(rat->state());
        return rat->state() == Landing;
    }));
    EXPECT_TRUE(endedInTheAir);
    // The exact set matters: a single step in Stand or Attack before the landing would mean that
    // the end of the bomb had cut the fall short.
    EXPECT_EQ(states, (std::set{HighBlast, FlyDown, Landing}));
    EXPECT_TRUE(reaches(*rat, Attack)) << "it goes on fighting once it has landed";
}

TEST_F(Monsters, AnOreStaysPutRecoversFromHitsAndBreaksEvenWhenItsLastHitCameDuringAPause) {
    const auto ore = spawn(kFirstOre, {100, 0});
    // Even a Blast only puts an ore into Normal, and its position must not change.
    throwInto(*ore, HitType::Blast, EnemyState::Normal);
    EXPECT_TRUE(reaches(*ore, EnemyState::Stand, 1));
    EXPECT_EQ(ore->position(), (kMiddle + Vec2{100, 0}));
    EXPECT_TRUE(global().run.drops.empty());

    throwInto(*ore, HitType::Normal, EnemyState::Normal);
    ore->setPause();
    // This blow arrives while the ore is both paused and still in its reaction to the one before.
    // After the resume it has 0.15 seconds to reach Die.
    ore->hitSetState(HitType::Normal, kMaxAmount);
    ore->setResume();
    EXPECT_TRUE(reaches(*ore, EnemyState::Die, 0.15f));
    ASSERT_TRUE(host.waitUntil([&] { return ore->getDead(); }));
    EXPECT_EQ(global().run.drops.size(), 1);
}

TEST_F(Monsters, TheSkillBurnKillsAndTheArenaGivesNoLoot) {
    global().battleType = BattleType::Survival;
    const auto enemy = spawn(kMushroom, {400, 0});
    // Takes all but three points of health, so the kill is left to the burn.
    enemy->hitSetState(HitType::Stay, enemy->property().getCurrentHp() - 3);
    enemy->initEnemyDebuff(DebuffType::SkillBurn);
    ASSERT_TRUE(host.waitUntil([&] { return enemy->getDead(); }, 5));
    EXPECT_EQ(global().run.goldGained, 0);
    EXPECT_EQ(countOnMap<Pickup>(), 0);
}

TEST_F(Monsters, ABatThatDivesIntoTheFloorRisesAgainAndBitesOn) {
    constexpr int kLongestRest = 5 * kStepsPerSecond;
    for (const int bat : {5, 15, 25}) {
        const auto enemy = spawn(bat, {100, 0});
        int still = 0;
        int longestStill = 0;
        for (int step = 0; step < 20 * kStepsPerSecond; ++step) {
            // The hero steps from side to side, within the bat's reach.
            hero().setX(kMiddle.x + (step / (5 * kStepsPerSecond) % 2 ? 60.0f : -60.0f));
            const Vec2 before = enemy->position();
            host.step();
            // Counts steps in a row without the slightest movement, and one step that moves the
            // bat sets it back to 0. The longest such run must stay under five seconds.
            still = enemy->position() == before ? still + 1 : 0;
            longestStill = std::max(longestStill, still);
        }
        EXPECT_LT(longestStill, kLongestRest) << "bat " << bat;
        EXPECT_GT(wounds, 0) << "bat " << bat;
        enemy->removeFromParent();
        // The wounds add up in the fixture, so without this a later bat would pass on the bites of
        // an earlier one.
        wounds = 0;
    }
}

TEST_F(Monsters, AKindWithoutARecordIsRefused) {
    EXPECT_FALSE(Enemy::createEnemy(999, 1));
}

/// A room of 24 by 12 tiles on a floor of ground, which column 20 lacks. Over the floor stand a spawn tile in column
/// 8, an exit in column 12 and a platform in column 16.
std::string flightRoom() {
    constexpr int kColumns = 24;
    constexpr int kRows = 12;
    constexpr int kGround = 1;
    constexpr int kPlatform = 2;
    constexpr int kExit = 10;
    constexpr int kSpawn = 11;
    // The cells run row by row from the top. The bottom row starts at 11 * 24 = 264, which puts
    // the gap in column 20 at cell 284.
    std::vector<int> cells(kColumns * kRows, 0);
    for (int column = 0; column < kColumns; ++column) cells[(kRows - 1) * kColumns + column] = kGround;
    cells[(kRows - 1) * kColumns + 20] = 0;
    cells[(kRows - 2) * kColumns + 8] = kSpawn;
    cells[(kRows - 2) * kColumns + 12] = kExit;
    cells[(kRows - 2) * kColumns + 16] = kPlatform;
    std::string csv;
    for (std::size_t cell = 0; cell < cells.size(); ++cell) csv += fmt::format("{}{}", cell ? "," : "", cells[cell]);
    return blockRoom(kColumns, kRows, csv, 32);
}

TEST(EnemyMotion, AFlierIsStoppedOnlyByTheGroundAndWhereNoGroundLiesBelow) {
    loadGame();
    replaceAsset("map0909.tmx", flightRoom());
    const Ref<GameMap> map = GameMap::createGameMap("map0909");
    ASSERT_TRUE(map);
    // Only the .tmx is put in place here, so loading the map is expected to log an error that
    // names the .json.
    ASSERT_TRUE(loggedError("map0909.json"));
    global().map = map;
    const Ref<Enemy> eagle = Enemy::createEnemy(kEagle, 1);
    map->add(eagle, MapZ::kEnemy);

    // Over column 4 the eagle is free down to row 10 and stopped in row 11, the ground itself. The
    // spawn tile, the exit and the platform let it through, while column 20 refuses it at both
    // heights for lack of ground.
    const std::pair<Tile, bool> cases[] = {
        {{4, 9}, true},   {{4, 10}, true},  {{4, 11}, false}, {{8, 10}, true},
        {{12, 10}, true}, {{16, 10}, true}, {{20, 9}, false}, {{20, 10}, false},
    };
    for (const auto& [tile, free] : cases) {
        const Vec2 spot = map->positionForTileCoord(tile) + Vec2{map->tileSize().width / 2, 0};
        eagle->setPosition(spot);
        // A flight of 0, 0 goes nowhere, so the answer depends on the spot alone.
        EXPECT_EQ(EnemyMotion(*eagle).fly(0, 0, kStepSeconds), free) << tile.column << ", " << tile.row;
    }
}

class Mine : public EmptyRoom {
protected:
    void SetUp() override { enter(BattleType::Mining, {kMiningArea, 1, Difficulty::Hard}, "map0501"); }

    // Gives the first enemy that has taken a drop, or null when there is none. It looks afresh at
    // each call, so the answer can change from step to step.
    static Ref<Enemy> thief() {
        const auto found = std::ranges::find_if(playLayer().enemies(),
                                                [](const Ref<Enemy>& enemy) { return enemy->getIsMouseGetDrop(); });
        return found == playLayer().enemies().end() ? nullptr : *found;
    }
};

TEST_F(Mine, RatsLeftAloneCarryOffEveryOreWithItsDrop) {
    const auto oresLeft = [] {
        return std::ranges::count_if(playLayer().enemies(), [](auto& each) { return each->type() == EnemyType::Ore; });
    };
    ASSERT_TRUE(host.waitUntil([] { return bool(thief()); }, 120));
    EXPECT_FALSE(global().run.drops.empty());
    // Both conditions are needed: after the last ore is gone, a rat may still be on its way out
    // with the drop.
    ASSERT_TRUE(host.waitUntil([&] { return oresLeft() == 0 && !thief(); }, 120));
    EXPECT_TRUE(global().run.drops.empty());
    EXPECT_EQ(global().run.boxesGained, 0);
}

TEST_F(Mine, ARatKilledInAHitStopStopsGnawingAndDies) {
    // The iterator is dereferenced at once, so the mine must hold a MiningRat from the start.
    const Ref<Enemy> rat = *std::ranges::find(playLayer().enemies(), EnemyType::MiningRat, &Enemy::type);
    ASSERT_TRUE(host.waitUntil([&] { return rat->state() == EnemyState::Attack; }, 20));
    // The slow-down comes before the deadly blow, so the rat dies inside it, in the middle of its
    // Attack.
    playLayer().createAtSlow();
    rat->hitSetState(HitType::Normal, kMaxAmount);
    EXPECT_TRUE(host.waitUntil([&] { return rat->state() == EnemyState::Die; }, 4));
    EXPECT_FALSE(rat->getIsMouseGetDrop());
}

TEST_F(Mine, AThiefThatIsStoppedGivesTheDropBack) {
    ASSERT_TRUE(host.waitUntil([] { return bool(thief()); }, 120));
    // Kept in a variable, because thief() could find another rat, or none, once this one has been
    // stopped.
    const auto rat = thief();
    rat->hitSetState(HitType::Blast, kMaxAmount);
    ASSERT_TRUE(host.waitUntil([&] { return rat->getDead(); }));
    EXPECT_EQ(global().run.boxesGained, 1);
    EXPECT_FALSE(global().run.drops.empty());
}

}  // namespace
}  // namespace velmora
