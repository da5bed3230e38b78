/*
 * Drops pick-ups into a running dungeon fight and checks when they are collected and which tallies
 * move. The fixture loads the game, prepares a run for the mage, waits for the fight and pauses
 * the enemy logic, so that the pick-ups can be watched undisturbed. Drops are placed relative to
 * the hero, and the helper hands back a weak reference that turns null once the pick-up is gone.
 */
#include "battle/effects/pickup.h"

#include <gtest/gtest.h>

#include "actors/hero/hero.h"
#include "battle/game_layer.h"
#include "battle/game_scene.h"
#include "battle/hud/game_control_ui_layer.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/startup.h"
#include "engine/ui/text.h"
#include "support/test_host.h"

namespace velmora {
namespace {

class Pickups : public testing::Test {
protected:
    static constexpr Vec2 kFarAway{600, 0};

    void SetUp() override {
        loadGame();
        global().playedHero = HeroId::Mage;
        ASSERT_TRUE(global().prepareRun(RunKind::Campaign, {}));
        const GameScene& scene = host.show(GameScene::createScene(BattleType::Dungeon));
        ASSERT_TRUE(host.waitUntil([&] { return scene.processState() == ProcessState::Fight; }));
        playLayer().pauseEnemyLogic();
    }

    static Weak<Pickup> drop(const Ref<Pickup>& pickup, Vec2 fromHero = {}) {
        playLayer().effects().dropPickup(pickup, global().hero->position() + fromHero);
        return pickup;
    }

    TestHost host;
};

TEST_F(Pickups, ACoinCountsOnceWhetherTouchedOrLeft) {
    drop(Pickup::coin(7));
    drop(Pickup::coin(100), kFarAway);
    // After 0.9 seconds the touched coin has counted, while the one 600 units away still lies
    // there; it adds its 100 later without being touched. The shown tally alone moves, so
    // goldGained stays 0.
    host.wait(0.9f);
    EXPECT_EQ(global().run.goldShown, 7);
    host.wait(2);
    EXPECT_EQ(global().run.goldShown, 107);
    EXPECT_EQ(global().run.goldGained, 0);
}

// The dropper has banked the potion already, and the pick-up shows the count of its kind.
TEST_F(Pickups, AnItemWaitsForTheHero) {
    const auto shownMpPotions = [] { return dynamic_cast<Label&>(global().hud->get("atlasLabel_1")).text(); };
    const std::string before = shownMpPotions();
    ownedGoods().addGoods(GoodsType::Item, kMpPotionId, 3);
    const Weak<Pickup> item = drop(Pickup::item("蓝色药水"), kFarAway);
    host.wait(3);
    ASSERT_TRUE(item);
    EXPECT_EQ(global().run.boxesShown, 0);
    EXPECT_EQ(shownMpPotions(), before);
    global().hero->setPosition(item->position());
    host.step(2);
    EXPECT_FALSE(item);
    EXPECT_EQ(global().run.boxesShown, 1);
    EXPECT_EQ(shownMpPotions(), std::to_string(ownedGoods().itemCount(kMpPotionId)));
}

TEST_F(Pickups, AnOrbHealsThePlayedHero) {
    Property& mage = global().property(HeroId::Mage);
    // Half the HP is taken first so that the heal has room below the maximum. With a maximum of
    // 1000 the orb must give back 30; the integer division drops any fraction.
    mage.subHp(mage.getMaxHp() / 2);
    const int before = mage.getCurrentHp();
    drop(make<Pickup>(PickupKind::HpOrb));
    host.step(2);
    EXPECT_EQ(mage.getCurrentHp() - before, mage.getMaxHp() * 3 / 100);
}

}  // namespace
}  // namespace velmora
