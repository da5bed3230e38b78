/*
 * Checks the store of items, chips, gems and equipment together with the heroes who use them. Most
 * changes are made through ownedGoods() or a hero's Property and then read back from the save,
 * which shows that they were written without a separate call. Gems and equipment are shared
 * between heroes, so what one hero holds limits what another can take.
 */
#include "data/goods/owned_goods.h"

#include <gtest/gtest.h>

#include "data/global.h"
#include "data/progress/tutorial.h"
#include "data/small_pack.h"
#include "data/startup.h"
#include "engine/core/random.h"

namespace velmora {
namespace {

using enum GoodsType;

std::string saved(std::string_view key) {
    return savedGame()[key].dump();
}

TEST(OwnedGoods, KeepsOneEntryAndOneStackForEachId) {
    loadSmallGame([](Json& game, Json&) {
        game.set("itemVector", json("[[1001,20]]"));
        game.set("chipVector", json("[[5001,0]]"));
    });
    OwnedGoods& goods = ownedGoods();
    goods.addGoods(Item, kHpPotionId, 5);
    goods.addGoods(Item, kTransformPotionId, 50);
    // Goods 1004 are added, emptied and added again, which must reuse one entry. The last addition
    // would make 13 but stops at 10, a limit that the other two stacks exceed. Negative amounts,
    // unknown ids and removals of goods not owned add no entry.
    goods.addGoods(Item, 1004, 8);
    goods.removeGoods(Item, 1004, 99);
    goods.addGoods(Item, 1004, 8);
    goods.addGoods(Item, 1004, 5);
    goods.addGoods(Item, kMpPotionId, -1);
    goods.addGoods(Item, 4242, 1);
    goods.removeGoods(Item, kBadgeId, 1);
    goods.addGoods(Chip, kShard, 4);
    EXPECT_EQ(saved("itemVector"), "[[1001,25],[1010,50],[1004,10]]");
    EXPECT_EQ(saved("chipVector"), "[[5001,4]]");
    EXPECT_EQ(goods.items().size(), 3u);
    EXPECT_EQ(goods.itemCount(kTransformPotionId), 50);
}

TEST(OwnedGoods, TheTutorialGivesAndTakesBadgesWhateverIsAsked) {
    loadSmallGame([](Json& game, Json&) { game.set("itemVector", json("[[1001,20]]")); });
    setTutorialStep(TutorialStep::TakeLotteryPrize);
    // At this step the request for potions is turned into badges: potions stay at 20 and the
    // badges end at 10. At OpenSkills, removing one potion takes all ten badges instead.
    ownedGoods().addGoods(Item, kHpPotionId, 5);
    ownedGoods().addGoods(Item, kHpPotionId, 5);
    EXPECT_EQ(saved("itemVector"), "[[1001,20],[1003,10]]");
    EXPECT_EQ(ownedGoods().findItem(kBadgeId)->getNum(), 10);

    setTutorialStep(TutorialStep::OpenSkills);
    ownedGoods().removeGoods(Item, kHpPotionId, 1);
    EXPECT_EQ(saved("itemVector"), "[[1001,20],[1003,0]]");
}

TEST(OwnedGoods, SocketedGemsAreNeitherSpareNorForSale) {
    loadSmallGame();
    ownedGoods().addGoods(Gem, kRuby, 3);
    const auto* ruby = ownedGoods().findGem(kRuby);
    EXPECT_TRUE(global().property(HeroId::Warrior).updateGem(0, ruby));
    EXPECT_TRUE(global().property(HeroId::Mage).updateGem(2, ruby));
    // The entry holds the id, the number owned and the number spare: of three rubies, two sit in
    // sockets. Removing three therefore takes just the spare one and leaves 2 and 0.
    EXPECT_EQ(saved("gemVector"), "[[9001,3,1]]");

    ownedGoods().removeGoods(Gem, kRuby, 3);
    EXPECT_FALSE(global().property(HeroId::Mage).updateGem(0, ruby));
    EXPECT_EQ(saved("gemVector"), "[[9001,2,0]]");
}

TEST(OwnedGoods, NewEquipmentGetsAMarkAndCountsOncePerKind) {
    loadSmallGame();
    EXPECT_EQ(ownedGoods().addEquip(kSword)->getMarkID(), 2);
    EXPECT_EQ(ownedGoods().addEquip(kRod)->getMarkID(), 1);
    EXPECT_EQ(ownedGoods().addEquip(kRod)->getMarkID(), 3);
    EXPECT_EQ(ownedGoods().addEquip(4242), nullptr);
    ownedGoods().addEquip(kHat);
    EXPECT_EQ(saved("sword"), "0");
    EXPECT_EQ(saved("rod"), "2");
}

TEST(OwnedGoods, ATakenPieceLeavesItsSlotAndAHole) {
    loadSmallGame();
    Property& warrior = global().property(HeroId::Warrior);
    auto* hat = ownedGoods().addEquip(kHat);
    // The first hat's pointer is used again below, so neither adding a piece nor reordering the
    // list may invalidate it.
    moveToFront(ownedGoods().equipment(), *ownedGoods().addEquip(kHat));
    warrior.updateEquip(EquipSlot::Hat, hat);
    warrior.updateHeroProperty();
    // A piece worn by one hero is refused to another.
    EXPECT_FALSE(global().property(HeroId::Mage).updateEquip(EquipSlot::Hat, hat));
    EXPECT_EQ(savedGame()["equipVector"][2]["isVisible"], Json(false));
    EXPECT_EQ(warrior.stats().critAdd, 80);

    // Empties the slot and recomputes the stats by itself, so the hat's 30 critAdd is gone at
    // once.
    ownedGoods().removeEquip(*hat);
    EXPECT_EQ(warrior.getCurrentHatImageID(), -1);
    EXPECT_EQ(warrior.stats().critAdd, 50);
    // The null keeps the place, so that the later piece stays at index 3.
    EXPECT_TRUE(savedGame()["equipVector"][2].isNull());
    EXPECT_EQ(savedGame()["equipVector"][3]["markID"].asInt(), 3);
}

TEST(Equip, KeepsItsRolledEffectAndItsGrowthOverARelaunch) {
    writeSmallPack();
    // The first launch saves the sword and ends with its process. The second has nothing but the
    // save to restore the rolled effect and level from.
    ASSERT_TRUE(inAnotherProcess([] {
        loadGame();
        ownedGoods().addEquip(kRolledSword)->setLv(1);
    }));
    loadGame();
    const auto& sword = *ownedGoods().findEquip(kRolledSword, 1);
    EXPECT_EQ(sword.getEffectID(), EquipEffect::Pow);
    EXPECT_EQ(sword.getEffectDisc(), "力量+31");
    EXPECT_EQ(sword.attributes(), (Attributes{.dmg = 13, .mDmg = 3, .pow = 28}));
    // 25, 28, 31, 35, 39, 43, 48, 53 by tenths, then 64, 77 by fifths.
    EXPECT_EQ(sword.attributesAt(9).pow, 77);
    EXPECT_EQ((Attributes{.mDmg = 40, .pow = 120, .dex = 60, .wis = 70, .luk = 31}.getCapacity(HeroId::Mage)), 54);
}

TEST(Drop, ChancesAreRisingThresholdsOfThreeDigits) {
    loadSmallGame();
    for (uint32_t seed = 0; seed < 200; ++seed) {
        seedRandom(seed);
        int roll = 0;
        // Draws the digits as Drop::roll does, units first, then sets the same seed again so that
        // both see the same numbers. Below 300 wins a potion, 300 to 499 wins gold, and the rest
        // wins nothing.
        for (int unit : {1, 10, 100}) roll += unit * static_cast<int>(randomBits() % 10);
        seedRandom(seed);
        const auto drop = Drop::roll(1);
        ASSERT_EQ(drop.has_value(), roll < 500);
        if (!drop) continue;
        EXPECT_EQ(drop->goods(), (roll < 300 ? GoodsAmount{Item, kHpPotionId, 1} : GoodsAmount{Gold, 0, 100}));
    }
    EXPECT_TRUE(Drop::rollUntilWon(1));
    // Must return empty-handed instead of rolling forever.
    EXPECT_FALSE(Drop::rollUntilWon(2));
    EXPECT_FALSE(Drop::roll(3));
}

}  // namespace
}  // namespace velmora
