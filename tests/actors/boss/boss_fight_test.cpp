#include <fmt/format.h>
#include <gtest/gtest.h>

#include <set>

#include "actors/boss/ordinary_boss.h"
#include "actors/dragon/dragon.h"
#include "actors/hero/hero.h"
#include "actors/hero/partner_ai.h"
#include "actors/monster/enemy.h"
#include "actors/projectile/enemy_bullet.h"
#include "autoplay/driver/boss_rooms.h"
#include "battle/game_layer.h"
#include "battle/room/room.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/startup.h"
#include "engine/skeleton/armature.h"
#include "support/folders.h"

namespace velmora {
namespace {

using enum BossState;

/// A boss in a room of its own, against a lone hero of its level who stands idle and is healed on every step.
class BossFight : public testing::Test {
protected:
    void meet(
        int id, const std::function<void(Profile&)>& adjust = [](Profile&) {}) {
        BossRoom room = findBossRoom(id);
        room.heroes.tutorial = TutorialStep::PressAdventure;
        adjust(room.heroes);
        prepareSave(room.heroes);
        enterBattle(host, room.battle);
        awaitFight(host);
        host.beforeEachStep([this] {
            Property& property = global().playedProperty();
            wounds += property.getCurrentHp() < property.getMaxHp();
            property.addHp(property.getMaxHp());
        });
        boss = global().boss.get();
    }

    OrdinaryBoss& ordinary() const { return dynamic_cast<OrdinaryBoss&>(*boss); }

    void hit(int damage) const { boss->updateBlowState(boss->targets().at(0), HitType::Normal, damage); }
    void kill() const { hit(boss->property().getMaxHp()); }
    void weakenTo(int percent) const {
        hit(boss->property().getCurrentHp() - boss->property().getMaxHp() / 100 * percent);
    }
    bool reaches(BossState state, float seconds = 10) {
        return host.waitUntil([&] { return ordinary().state() == state; }, seconds);
    }

    static std::vector<EnemyBullet*> missiles() {
        std::vector<EnemyBullet*> found;
        for (const Ref<Node>& node : playLayer().map().children()) {
            if (auto* missile = dynamic_cast<EnemyBullet*>(node.get())) found.push_back(missile);
        }
        return found;
    }

    Player host;
    Ref<Boss> boss;
    int wounds = 0;
};

TEST_F(BossFight, AnIdThatIsNoBossMakesNoneAndLeavesGlobalAlone) {
    loadGame();
    for (int id : {-1, 15, 500, 534}) EXPECT_FALSE(Boss::createBoss(id, 1));
    EXPECT_FALSE(global().boss);
    EXPECT_TRUE(global().run.drops.empty());
}

TEST_F(BossFight, TheTopTiersUseAllTheirAttacks) {
    const std::pair<int, std::set<BossState>> cases[] = {
        {2, {Attack1, Attack2, Attack3, Attack4, Attack5, Attack6, Impact}},
        {5, {Attack1, Attack2, Attack3, Attack4, Attack5, Impact}},
        {8, {Attack1, Attack2, Attack3, Attack4, Attack5, Impact}},
        {11, {Attack1, Attack2, Attack3, Attack4, Attack5, Impact}},
    };
    for (const auto& [id, attacks] : cases) {
        FirstUses::shared().reset();
        meet(id);
        std::set<BossState> seen;
        for (int percent : {95, 75, 55, 35, 15}) {
            weakenTo(percent);
            for (int step = 0; step < 20 * 60; ++step) {
                host.step();
                if (isAttack(ordinary().state())) seen.insert(ordinary().state());
            }
        }
        EXPECT_EQ(seen, attacks) << "boss " << id;
    }
}

TEST_F(BossFight, ItsDropIsBankedOnceAndOnlyNamedAtItsDeath) {
    constexpr int kGem = 9001;
    constexpr int kTables = 100;
    std::vector<std::string> tables;
    for (int id = 0; id < kTables; ++id)
        tables.push_back(fmt::format(R"({{"id": {}, "drop": "{{1,{},1000}}"}})", id, kGem));
    // Whichever table the boss has, it is sure to win the gem.
    replaceAsset("drop.json", fmt::format("[{}]", fmt::join(tables, ",")));
    meet(3);
    ASSERT_EQ(global().run.drops.size(), 1);
    const int owned = OwnedGoods::getInstance().count(GoodsType::Gem, kGem);

    kill();
    ASSERT_TRUE(host.waitUntil([] { return !global().boss; }, 5));
    EXPECT_EQ(global().run.drops.size(), 1);
    EXPECT_EQ(global().run.boxesGained, 1);
    EXPECT_EQ(OwnedGoods::getInstance().count(GoodsType::Gem, kGem), owned);
}

TEST_F(BossFight, ItsBlowsMeasureItsLevelAgainstTheHeroTheyHitAndItsMissilesAgainstTheWarrior) {
    meet(503, [](Profile& heroes) {
        heroes.hero = HeroId::Mage;
        heroes.level = 1;
    });
    boss->stopTimers();
    Property& mage = global().playedProperty();
    mage.updateLevel();
    ASSERT_EQ(mage.getCurrentLevel(), boss->property().getCurrentLevel());
    ASSERT_LT(global().property(HeroId::Warrior).getCurrentLevel(), mage.getCurrentLevel());

    const auto lossFrom = [&](Boss::Striker striker) {
        for (int tries = 0; tries < 100; ++tries) {
            const int before = mage.getCurrentHp();
            boss->strike(global().hero->getBlockCollision(global().hero->position()), HitForce::Stagger, boss->facing(),
                         striker);
            if (mage.getCurrentHp() < before) return before - mage.getCurrentHp();
        }
        return 0;
    };
    const int blow = lossFrom(Boss::Striker::Body);
    host.wait(3);
    const int missile = lossFrom(Boss::Striker::Missile);
    ASSERT_GT(blow, 0);
    EXPECT_EQ(missile, static_cast<int>(blow + blow * 0.2f));
}

TEST_F(BossFight, AWalkPastTheHeroEndsInAnAttackWhateverHitsItShrugsOff) {
    meet(0);
    for (int walk = 0; walk < 10; ++walk) {
        global().hero->setX(800);
        ASSERT_TRUE(host.waitUntil([&] { return ordinary().ai().state() == BossAiState::Movement; }, 60));
        hit(0);
        ASSERT_TRUE(host.waitUntil([&] { return ordinary().state() != Move; }, 10));
    }
}

TEST_F(BossFight, AWalkOrAFallThatRunsOutChangesNothing) {
    meet(0);
    for (const BossState looping : {Move, Flydown}) {
        ordinary().updateState(looping);
        const BossAiState intent = ordinary().ai().state();
        ordinary().ai().boss1stAnimationEvent(looping);
        EXPECT_EQ(ordinary().state(), looping);
        EXPECT_EQ(ordinary().ai().state(), intent);
    }
}

TEST_F(BossFight, APauseHoldsMissilesAndFollowUpsAndLosesNeither) {
    meet(8);
    ordinary().ai().startAttack({.state = Attack5, .followUp = FollowUp::Attack4});
    ASSERT_TRUE(host.waitUntil([] { return missiles().size() == 5; }));
    const Ref<EnemyBullet> level = missiles().back();
    const Vec2 start = level->position();

    playLayer().pauseEnemyLogic();
    host.wait(3);
    EXPECT_EQ(level->position(), start);
    EXPECT_EQ(ordinary().state(), Attack5);

    playLayer().resumeEnemyLogic();
    host.step(30);
    EXPECT_NEAR(level->x(), start.x - 400, 0.1);
    EXPECT_EQ(level->y(), start.y);
    EXPECT_GT(missiles().front()->y(), start.y);
    EXPECT_TRUE(reaches(Attack4, 1));
}

TEST_F(BossFight, ALethalHitInAHitStopKillsAndNothingDisturbsTheDeath) {
    meet(3);
    const auto dropsRolled = global().run.drops;
    playLayer().createAtSlow();
    const BossTarget target = boss->targets().at(0);
    kill();
    ASSERT_TRUE(reaches(Die));
    boss->updateBlowState(target, HitType::Blast, 1);
    EXPECT_EQ(ordinary().state(), Die);

    ASSERT_TRUE(host.waitUntil([] { return !global().boss; }, 3));
    EXPECT_EQ(global().run.goldGained, boss->property().record().gainGold);
    EXPECT_EQ(global().run.drops, dropsRolled);
}

TEST_F(BossFight, DeathEndsTheSonicDashInsideTheRoom) {
    meet(8);
    ordinary().ai().startAttack({Attack4});
    ASSERT_TRUE(host.waitUntil([&] { return boss->x() < -300; }));
    kill();
    ASSERT_TRUE(reaches(Die, 3));
    EXPECT_TRUE(Rect::of(playLayer().map().size()).contains(boss->position()));
}

TEST_F(BossFight, TheQueenShrugsOffBlowsOnlyWhileHerDashIsPlayed) {
    meet(8);
    ordinary().ai().startAttack({Attack4});
    host.step(3);
    hit(1);
    EXPECT_NE(ordinary().ai().state(), BossAiState::Blow);
    EXPECT_EQ(ordinary().state(), Attack4);

    // Her dash may outlast its movement, which then gives way to her stand.
    ordinary().updateState(Stand);
    hit(1);
    EXPECT_EQ(ordinary().ai().state(), BossAiState::Blow);
    ASSERT_TRUE(host.waitUntil([&] { return boss->x() < 0 || boss->x() > playLayer().map().size().width; }, 6))
        << "the dash still passes the sides";
}

TEST_F(BossFight, DeathEndsTheVolleyAndTheRetaliation) {
    meet(11);
    ordinary().ai().startAttack({Attack4});
    ASSERT_TRUE(host.waitUntil([] { return missiles().size() == 1; }));
    ordinary().ai().startAttack({.state = Attack3, .followUp = FollowUp::Retaliation});
    kill();
    EXPECT_FALSE(host.waitUntil([&] { return missiles().size() > 1 || isAttack(ordinary().state()); }, 4));
    EXPECT_TRUE(boss->getDead());
}

TEST_F(BossFight, TheWhirlwindRisesOnTheColossusAndFliesThroughTheHero) {
    meet(5);
    boss->setX(1400);
    ordinary().ai().startAttack({Impact});
    ASSERT_TRUE(host.waitUntil([] { return !missiles().empty(); }));
    EXPECT_NEAR(missiles().front()->x(), boss->x(), 30);
    EXPECT_TRUE(host.waitUntil([&] { return wounds > 0; }, 2));
    EXPECT_TRUE(host.waitUntil([] { return missiles().empty(); }, 2));
}

TEST_F(BossFight, ABoundMissileHitsWhereItsBossStands) {
    meet(11);
    // Without its tick, a boss on the move stays in place and decides nothing.
    boss->stopTimers();
    ordinary().updateState(Move);
    const auto hurtsHeroAt = [&](float x) {
        global().hero->setX(x);
        boss->setPosition({1200, global().hero->y()});
        const auto geyser = EnemyBullet::createEnemyBullet(*boss, missile::kBatGeyser, Facing::Right);
        ordinary().figure().add(geyser).setBinding(true);
        return host.waitUntil([&, before = wounds] { return wounds > before; }, 3);
    };
    EXPECT_FALSE(hurtsHeroAt(30));
    EXPECT_TRUE(hurtsHeroAt(1200));
}

TEST_F(BossFight, APauseHoldsAChallengersBombAndLosesNeitherItsBlastNorTheNextStep) {
    meet(509);
    boss->setX(global().hero->x() + 150);
    ordinary().ai().startAttack({Attack1});
    ASSERT_TRUE(reaches(Pursuit));

    playLayer().pauseEnemyLogic();
    EXPECT_FALSE(host.waitUntil([&] { return wounds > 0 || ordinary().state() != Pursuit; }, 3));

    playLayer().resumeEnemyLogic();
    EXPECT_TRUE(host.waitUntil([&] { return ordinary().state() != Pursuit; }, 1));
    EXPECT_GT(wounds, 0);
}

TEST_F(BossFight, TheDragonsEntranceTourIsShownInFullAfterTheRoomsIntro) {
    meet(12);
    host.wait(0.2f);
    ASSERT_TRUE(boss->cameraOffset());
    host.wait(7.1f);
    EXPECT_TRUE(boss->cameraOffset());
    host.wait(0.4f);
    EXPECT_FALSE(boss->cameraOffset());
}

TEST_F(BossFight, APauseHoldsEveryPartOfTheDragonTheSideHeadsToo) {
    meet(12);
    const auto parts = [&] {
        std::vector<const Armature*> found;
        for (const Ref<Node>& child : boss->children()) {
            if (const auto* part = dynamic_cast<const Armature*>(child.get())) found.push_back(part);
        }
        return found;
    };
    const auto frames = [&] {
        std::vector<int> found;
        for (const Armature* part : parts()) found.push_back(part->frame());
        return found;
    };
    ASSERT_TRUE(host.waitUntil([&] { return dynamic_cast<Dragon&>(*boss).ai().canWound(DragonPart::LeftClaw); }, 30));
    // Wounds that leave the three parts standing bring the side heads out at the next attack state.
    for (const BossTarget& target : boss->targets()) {
        boss->updateBlowState(target, HitType::Normal, boss->property().getMaxHp() / 5);
    }
    ASSERT_TRUE(host.waitUntil([&] { return parts().size() == 6; }, 30));
    host.wait(5);

    playLayer().pauseEnemyLogic();
    const std::vector<int> held = frames();
    host.wait(2);
    EXPECT_EQ(frames(), held);
    playLayer().resumeEnemyLogic();
    host.step(5);
    const std::vector<int> resumed = frames();
    for (std::size_t part = 0; part < held.size(); ++part) {
        EXPECT_TRUE(resumed[part] != held[part] || !parts()[part]->isPlaying()) << "part " << part;
    }
}

TEST_F(BossFight, APartnerSeeksTheDragonWhereItStandsNotAtItsClaws) {
    meet(12, [](Profile& heroes) { heroes.tutorial = TutorialStep::Finished; });
    Hero& partner = *global().partner;
    ASSERT_TRUE(host.waitUntil([&] { return dynamic_cast<Dragon&>(*boss).ai().canWound(DragonPart::LeftClaw); }, 30));
    // The mage's fight box reaches 500 points; the dragon stands at 800 and its claws at 575 and 1025.
    const std::pair<float, bool> cases[] = {{150, false}, {350, true}, {1250, true}, {1400, false}};
    for (const auto& [x, fights] : cases) {
        partner.ai()->setAiState(PartnerAi::State::Standby);
        partner.setX(x);
        partner.ai()->provoke();
        EXPECT_EQ(partner.ai()->state() == PartnerAi::State::Fight, fights) << "at " << x;
    }
}

TEST_F(BossFight, TheRoomWaitsForTheDragonsDeathEvenInAHitStopButNotForTheMonsters) {
    meet(12);
    const Ref<Enemy> survivor = playLayer().room().spawner().spawnAt(1, 1, {100, global().hero->y()});
    ASSERT_TRUE(survivor);
    const auto strikeAll = [&] {
        for (const BossTarget& target : boss->targets()) {
            playLayer().pauseEnemyLogic();
            boss->updateBlowState(target, HitType::Normal, boss->property().getMaxHp());
        }
        if (!boss->getDead()) playLayer().resumeEnemyLogic();
        return boss->getDead();
    };
    ASSERT_TRUE(host.waitUntil(strikeAll, 60));
    EXPECT_FALSE(host.waitUntil([] { return !global().boss; }, 2));
    EXPECT_TRUE(host.waitUntil([] { return !global().boss; }, 2));
    EXPECT_FALSE(survivor->getDead());
    EXPECT_EQ(global().run.goldGained, 0);
}

}  // namespace
}  // namespace velmora
