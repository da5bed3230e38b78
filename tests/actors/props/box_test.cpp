/*
 * Chests are rolled against a drop table, opened in an empty room, and compared with what the run
 * has banked and what lies on the map. Each test calls initBoxDrop first and open second, because
 * the roll decides the contents and open returns with the chest gone from the scene.
 */
#include "actors/props/box.h"

#include "actors/empty_room.h"
#include "battle/effects/pickup.h"
#include "support/folders.h"

namespace velmora {
namespace {

class Boxes : public EmptyRoom {
protected:
    /// Returns once the chest has faded away.
    void open(const Ref<Box>& box) {
        place(box, {300, 0})->openBoxLogic();
        EXPECT_TRUE(box->getOpen());
        // ASSERT_TRUE leaves this helper but not the test that called it, so the expectations
        // after open still run.
        ASSERT_TRUE(host.waitUntil([&] { return !box->parent(); }, 2));
    }
};

TEST_F(Boxes, GoodsAreBankedAtTheRollAndOnlyShownAtTheOpening) {
    const auto box = Box::createBox(3);
    const int table = global().run.dungeons->getDropID(3);
    // A table that never yields must fail the test, not hang it.
    constexpr int kMostRolls = 1000;
    bool banked = false;
    for (int roll = 0; roll < kMostRolls && !banked; ++roll) banked = box->initBoxDrop(table);
    ASSERT_TRUE(banked) << "drop table " << table << " yields nothing";
    EXPECT_EQ(global().run.drops.size(), 1);
    open(box);
    // Still 1, as before the opening: the roll banked the goods, and opening must not bank them
    // again.
    EXPECT_EQ(global().run.drops.size(), 1);
    EXPECT_EQ(global().run.boxesGained, 1);
    EXPECT_EQ(countOnMap<Pickup>(), 1);
}

TEST_F(Boxes, AMissingDropTableLeavesTheChestEmpty) {
    const auto box = Box::createBox(0);
    EXPECT_FALSE(box->initBoxDrop(-5));
    open(box);
    EXPECT_TRUE(global().run.drops.empty());
    EXPECT_EQ(countOnMap<Pickup>(), 0);
}

class GoldBoxes : public Boxes {
protected:
    void SetUp() override {
        replaceAsset("drop.json", R"([{"id": 1, "drop": "{4,100,1000}"}])");
        Boxes::SetUp();
    }
};

TEST_F(GoldBoxes, AddAllTheirGoldToTheBattlesAndShowItAsEightCoins) {
    const auto box = Box::createBox(0);
    ASSERT_TRUE(box->initBoxDrop(1));
    open(box);
    EXPECT_EQ(global().run.goldGained, 100);
    // Gold leaves this count at zero, whereas the chest of goods above adds one.
    EXPECT_EQ(global().run.boxesGained, 0);
    EXPECT_EQ(countOnMap<Pickup>(), 8);
}

}  // namespace
}  // namespace velmora
