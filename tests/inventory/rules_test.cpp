/*
 * Checks the inventory's rules without any screen: prices, strengthening, wearing, selling,
 * blending and the path through recipes. Goods, gold and heroes are state shared by the whole
 * program, so a test that uses them first calls prepareSave() and then adds its own goods with
 * give(). Where a test needs a recipe of its own, blueprintOf() makes a changed copy and leaves
 * the catalogue alone.
 */
#include <gtest/gtest.h>

#include "autoplay/driver/shortcuts.h"
#include "data/catalogue/catalogue.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "inventory/rules/growth.h"
#include "inventory/rules/loadout.h"
#include "inventory/rules/recipe_path.h"

namespace velmora {
namespace {

constexpr int kSword = 10005;
constexpr int kRuby = 9001;
constexpr int kSand = 5001;
constexpr int kIngot = 5002;
constexpr int kBlueprint = 5006;
constexpr int kFragment = 5043;

void give(std::initializer_list<GoodsAmount> goods) {
    for (const GoodsAmount& each : goods) ownedGoods().grant(each);
}

Property& warrior() {
    return global().property(HeroId::Warrior);
}

/// The blueprint, with another recipe.
ChipBase blueprintOf(std::vector<GoodsAmount> recipe) {
    ChipBase chip = *catalogue<ChipBase>().find(kBlueprint);
    chip.recipe = std::move(recipe);
    return chip;
}

TEST(Prices, StrengtheningTurnsFromGoldToDiamonds) {
    // Indexed by the level a piece has before it is strengthened: level 0 costs 1 x 100, level 8
    // costs 41 x 100. With 18 as the first argument each step is paid in gold; with 30, diamonds
    // take over at level 7.
    constexpr std::array kGoldFactors{1, 3, 5, 9, 13, 19, 25, 33, 41};
    for (int level = 0; level < kMaxEquipLevel; ++level) {
        EXPECT_EQ(strengthenPrice(18, level, 100), (Price{Currency::Gold, 100 * kGoldFactors[level]})) << level;
    }
    EXPECT_EQ(strengthenPrice(30, 6, 10), (Price{Currency::Gold, 250}));
    EXPECT_EQ(strengthenPrice(30, 7, 10), (Price{Currency::Diamond, 8}));
    EXPECT_EQ(strengthenPrice(60, 4, 10), (Price{Currency::Diamond, 15}));
    // The factor of 41 would carry the price past kMaxAmount, where it is capped.
    EXPECT_EQ(strengthenPrice(1, 8, kMaxAmount).amount, kMaxAmount);
}

TEST(Prices, SkillsCostByTier) {
    // The first and last level of each tier in gold, then level 41 in diamonds. The price drops
    // where a tier begins: from 30,000 at level 20 to 13,000 at 21, and from 40,000 at 30 to
    // 26,000 at 31.
    const std::pair<int, Price> cases[] = {
        {1, {Currency::Gold, 1500}},    {20, {Currency::Gold, 30'000}}, {21, {Currency::Gold, 13'000}},
        {30, {Currency::Gold, 40'000}}, {31, {Currency::Gold, 26'000}}, {40, {Currency::Gold, 80'000}},
        {41, {Currency::Diamond, 50}},
    };
    for (const auto& [level, price] : cases) EXPECT_EQ(skillPrice(level, 3), price) << level;
}

TEST(Growth, TheExactPriceIsEnoughAndARefusalCostsNothing) {
    prepareSave({.level = 1, .gold = 0});
    auto& piece = *warrior().getEquip(EquipSlot::Weapon);
    // One short of the price. The refusal must leave this gold in place, or the 1 added next would
    // not be enough.
    gameData().addGold(strengthenPrice(piece).amount - 1);
    EXPECT_FALSE(strengthen(piece));
    gameData().addGold(1);
    const int attack = warrior().stats().atk;
    EXPECT_TRUE(strengthen(piece));
    EXPECT_EQ(gameData().getCurrentGold(), 0);
    EXPECT_GT(warrior().stats().atk, attack);

    warrior().updateCurrentSkillPoints(5);
    const int points = warrior().getCurrentSkillPoints();
    std::vector<Skill>& skills = gameData().skills(HeroId::Warrior);
    // Here there are points but no gold; below there is gold, but the skill is locked. Neither
    // refusal may cost anything.
    EXPECT_FALSE(raiseSkill(skills.front(), warrior()));
    gameData().addGold(kMaxAmount);
    EXPECT_FALSE(raiseSkill(skills.back(), warrior())) << "it is locked";
    EXPECT_EQ(warrior().getCurrentSkillPoints(), points);
    EXPECT_EQ(gameData().getCurrentGold(), kMaxAmount);
}

TEST(Loadout, TheBestIsWhatTheHeroMayWearAndNobodyElseDoes) {
    prepareSave({.level = 20});
    give({{GoodsType::Equip, kSword, 2},
          {GoodsType::Equip, 10027, 1},
          {GoodsType::Equip, 11008, 1},
          {GoodsType::Equip, 20004, 1},
          {GoodsType::Gem, 9005, 2},
          {GoodsType::Gem, 9011, 1}});
    auto* worn = ownedGoods().addEquip(kSword);
    ASSERT_TRUE(wear(warrior(), Slot::Weapon, Belonging::of(*worn)));
    Property& mage = global().property(HeroId::Mage);
    wearBest(warrior());
    // The second run must change nothing, since a tie goes to the piece already worn.
    wearBest(warrior());
    wearBest(mage);

    const auto idsOn = [](const Property& hero) {
        std::vector<int> ids;
        for (Slot slot : kSlots) ids.push_back(wornIn(hero, slot).value_or(Belonging{}).id);
        return ids;
    };
    EXPECT_EQ(warrior().getEquip(EquipSlot::Weapon), worn) << "an equal piece does not displace the worn one";
    EXPECT_EQ(idsOn(warrior()), (std::vector{kSword, 20004, 0, 9005, 9005, 9011}));
    // The warrior chose first and wears the hat and all three gems, so the mage is left with a
    // weapon only.
    EXPECT_EQ(idsOn(mage), (std::vector{11008, 0, 0, 0, 0, 0}));
    EXPECT_EQ(choicesFor(warrior(), Slot::Weapon).front(), Belonging::of(*worn));
    EXPECT_TRUE(choicesFor(mage, Slot::Hat).empty());
}

TEST(Selling, TakesOnlyWhatIsSpareAndASoldOutStackComesBack) {
    prepareSave({.gold = 0});
    give({{GoodsType::Gem, kRuby, 3}});
    const Belonging rubies{GoodsType::Gem, kRuby};
    wear(warrior(), Slot::FirstGem, rubies);
    // One of the three rubies sits in a socket, so 2 are spare. Selling 3 is refused, and so is
    // selling 0.
    EXPECT_FALSE(sell(rubies, 3));
    EXPECT_FALSE(sell(rubies, 0));
    EXPECT_FALSE(sell(*wornIn(warrior(), Slot::Weapon), 1));
    EXPECT_TRUE(sell(rubies, 2));
    EXPECT_EQ(gameData().getCurrentGold(), 2 * rubies.record().sell);
    EXPECT_EQ(wornIn(warrior(), Slot::FirstGem), rubies);

    const Belonging potions{GoodsType::Item, kHpPotionId};
    give({{GoodsType::Item, kHpPotionId, kMaxAmount}});
    const std::size_t stacks = ownedGoods().items().size();
    EXPECT_TRUE(sell(potions, kMaxAmount));
    // The sale would bring the gold past kMaxAmount, so it stops there.
    EXPECT_EQ(gameData().getCurrentGold(), kMaxAmount);
    give({{GoodsType::Item, kHpPotionId, 1}});
    EXPECT_EQ(potions.spare(), 1);
    // stacks was counted while the potions were still owned. The new potion must not add a second
    // stack for the same id.
    EXPECT_EQ(ownedGoods().items().size(), stacks);

    const Belonging sand{GoodsType::Chip, kSand};
    give({{GoodsType::Chip, kSand, 2}});
    const std::size_t chips = ownedGoods().chips().size();
    EXPECT_TRUE(sell(sand, 2));
    give({{GoodsType::Chip, kSand, 3}});
    EXPECT_EQ(sand.spare(), 3);
    EXPECT_EQ(ownedGoods().chips().size(), chips);
}

TEST(Blending, ConsumesWornEquipmentButNoSocketedGem) {
    prepareSave({.level = 20, .gold = 10'000});
    const ChipBase chip = blueprintOf({{GoodsType::Equip, kSword, 2}, {GoodsType::Gem, kRuby, 1}});
    give({{GoodsType::Equip, kSword, 2}, {GoodsType::Gem, kRuby, 1}});
    EXPECT_FALSE(getIsBlend(chip)) << "the blueprint itself is missing";
    give({{GoodsType::Chip, kBlueprint, 1}});
    wearBest(warrior());
    // A worn sword counts towards the recipe but a socketed ruby does not, so wearBest() has just
    // turned the only ruby into a shortage.
    EXPECT_EQ(firstShortage(chip), (GoodsAmount{GoodsType::Gem, kRuby, 1}));
    EXPECT_FALSE(blend(chip));

    give({{GoodsType::Gem, kRuby, 1}});
    const int attack = warrior().stats().atk;
    ASSERT_TRUE(blend(chip));
    EXPECT_EQ(ownedGoods().count(GoodsType::Equip, kSword), 0);
    // The ruby that is left is the one in the socket.
    EXPECT_EQ(ownedGoods().findGem(kRuby)->getNum(), 1);
    EXPECT_EQ(ownedGoods().count(GoodsType::Chip, kBlueprint), 0);
    EXPECT_EQ(ownedGoods().count(chip.makeToType, chip.makeToId), 1);
    // The blueprint's sell is the fee for blending it.
    EXPECT_EQ(gameData().getCurrentGold(), 10'000 - chip.sell);
    EXPECT_FALSE(wornIn(warrior(), Slot::Weapon));
    EXPECT_LT(warrior().stats().atk, attack);
}

TEST(Blending, TakesSparePiecesBeforeWornOnesAndTheLeastStrengthenedFirst) {
    struct Piece {
        int level = 0;
        bool worn = false;
    };
    struct Case {
        std::vector<Piece> pieces;  // In the order of their marks.
        int needed = 1;
        std::vector<std::size_t> left;
    };
    // In the second case levels 0 and 1 go and level 3 stays. In the third both spares go, though
    // one has level 2 and the worn piece level 0: being worn counts before the level. In the last
    // the only piece is used up although it is worn.
    const Case cases[] = {
        {.pieces = {{.level = 5, .worn = true}, {}}, .left = {0}},
        {.pieces = {{.level = 3}, {}, {.level = 1}}, .needed = 2, .left = {0}},
        {.pieces = {{.worn = true}, {.level = 2}, {}}, .needed = 2, .left = {0}},
        {.pieces = {{.level = 4, .worn = true}}, .left = {}},
    };
    prepareSave({.level = 20, .gold = kMaxAmount});
    for (const Case& test : cases) {
        // Clears what the case before left, so that each sword belongs to the current case.
        ownedGoods().take({GoodsType::Equip, kSword, ownedGoods().count(GoodsType::Equip, kSword)});
        std::vector<int> marks;
        for (const Piece& piece : test.pieces) {
            Equip& equip = *ownedGoods().addEquip(kSword, piece.level);
            // Marks tell pieces of the same id apart and later show which ones are gone.
            marks.push_back(equip.getMarkID());
            if (piece.worn) {
                ASSERT_TRUE(wear(warrior(), Slot::Weapon, Belonging::of(equip)));
            }
        }
        give({{GoodsType::Chip, kBlueprint, 1}});
        ASSERT_TRUE(blend(blueprintOf({{GoodsType::Equip, kSword, test.needed}})));

        std::vector<std::size_t> left;
        for (std::size_t i = 0; i < marks.size(); ++i) {
            if (ownedGoods().findEquip(kSword, marks[i])) {
                left.push_back(i);
            }
        }
        EXPECT_EQ(left, test.left) << "case " << &test - cases;
    }
}

TEST(Blending, WhatCanBeBlendedIsListedFirst) {
    prepareSave({});
    give({{GoodsType::Chip, kSand, 99},
          {GoodsType::Chip, kBlueprint, 1},
          {GoodsType::Chip, kIngot, 99},
          {GoodsType::Chip, kFragment, 10}});
    sortBlendableFirst();
    std::vector<int> order;
    for (const auto& chip : ownedGoods().chips()) order.push_back(chip.getID());
    EXPECT_EQ(order, (std::vector{kBlueprint, kFragment, kSand, kIngot}));
}

TEST(RecipePath, OffersOnlyTheShortageThatABlendRanInto) {
    prepareSave({});
    const ChipBase chip =
        blueprintOf({{GoodsType::Chip, kSand, 1}, {GoodsType::Chip, kIngot, 3}, {GoodsType::Gem, kRuby, 1}});
    give({{GoodsType::Chip, kSand, 1}, {GoodsType::Chip, kIngot, 1}});
    RecipePath path(chip);
    // Reached by hand, the ingots are not offered for sale, although they are short.
    path.descend(1);
    EXPECT_FALSE(path.purchase());
    path.climbTo(0);
    path.showRecipe();

    // Only 1 of 3 ingots is owned, so the path passes the sand, stops at the ingots and offers the
    // missing 2, each at the blueprint's own price.
    path.descendToShortage();
    EXPECT_EQ(path.purchase()->goods, (GoodsAmount{GoodsType::Chip, kIngot, 2}));
    EXPECT_EQ(path.purchase()->price, (Price{chip.buyType, 2 * chip.buy}));
    // The offer depends on what is owned at the moment of asking, so goods that arrive in another
    // way withdraw it.
    give({{GoodsType::Chip, kIngot, 5}});
    EXPECT_FALSE(path.purchase()) << "the gap has been filled in another way";

    path.finishPurchase();
    give({{GoodsType::Gem, kRuby, 1}});
    path.descendToShortage();
    // Nothing is short now, so the path stays at the top. It points to the very chip that was
    // passed in, which therefore has to outlive it.
    EXPECT_EQ(path.shownRecipe(), &chip);
    EXPECT_FALSE(path.purchase());
}

TEST(RecipePath, EquipmentIsOfferedAtItsOwnPrice) {
    constexpr int kCursedSword = 10025;
    prepareSave({});
    const ChipBase chip = blueprintOf({{GoodsType::Chip, kSand, 1}, {GoodsType::Equip, kCursedSword, 2}});
    give({{GoodsType::Chip, kSand, 1}, {GoodsType::Equip, kCursedSword, 1}});
    RecipePath path(chip);
    path.descendToShortage();
    const GoodsBase& sword = *findGoods(GoodsType::Equip, kCursedSword);
    // With equal prices the test could not tell whose was charged.
    ASSERT_NE(sword.buy, chip.buy);
    EXPECT_EQ(path.purchase()->goods, (GoodsAmount{GoodsType::Equip, kCursedSword, 1}));
    EXPECT_EQ(path.purchase()->price, (Price{sword.buyType, sword.buy}));
}

TEST(RecipePath, EndsAtItsLastLevel) {
    constexpr int kCursedSword = 10025;
    prepareSave({});
    give({{GoodsType::Chip, 5041, 1}});
    // A recipe that asks for its own product has no bottom.
    auto& endless = const_cast<ChipBase&>(*catalogue<ChipBase>().find(5041));
    endless.recipe = {{GoodsType::Equip, kCursedSword, 1}};
    RecipePath path(endless);
    path.prefersRecipes = true;
    // The path goes no deeper than kLevelCount - 1, and further taps leave it there. No purchase
    // is offered at that level, though the sword is missing.
    for (int taps = 0; taps < 9; ++taps) path.descend(0);
    path.descendToShortage();
    EXPECT_EQ(path.level(), RecipePath::kLevelCount - 1);
    EXPECT_EQ(path.shownRecipe(), &endless);
    EXPECT_FALSE(path.purchase());
}

}  // namespace
}  // namespace velmora
