/*
 * Loads a small set of game data and checks the figures worked out for heroes, skills and foes.
 * Every test but the one that builds its own SkillBase starts with loadSmallGame, and the warrior
 * tests share one object reached through global(). After gear, gems or skill levels change,
 * updateHeroProperty runs before the stats are read. Steps within a test build on one another, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "data/attributes/foe_property.h"
#include "data/game_data.h"
#include "data/global.h"
#include "data/goods/owned_goods.h"
#include "data/save/save_data.h"
#include "data/small_pack.h"

namespace velmora {
namespace {

Property& warrior() {
    return global().property(HeroId::Warrior);
}

TEST(Property, ANewHeroHasTheAttributesOfItsRecord) {
    loadSmallGame();
    const HeroStats& stats = warrior().stats();
    // The cast compares just the Attributes part, and the parentheses keep the commas in the
    // braces from splitting the macro's arguments.
    EXPECT_EQ(static_cast<const Attributes&>(stats), (Attributes{100, 100, 12, 9, 4, 4, 22, 16, 14, 8, 17, 12}));
    EXPECT_EQ(std::tuple(stats.atk, stats.mAtk, stats.maxHp, stats.maxMp), std::tuple(57, 20, 120, 100));
    EXPECT_EQ(std::tuple(stats.crit, stats.critAdd, stats.ignore, stats.armor), std::tuple(15, 50, 0, 0));
    // 120 + 15 + 24 + 2√12 + 3√9 + √4 + 4√4 + 300 + 50
    EXPECT_EQ(warrior().getCapacity(), 534);
    // 120 + 15 + 24 + 2√25 + 300 + 50
    EXPECT_EQ(global().property(HeroId::Mage).getCapacity(), 519);
}

TEST(Property, EquipmentGemsAndUnlockedPassivesAddUp) {
    loadSmallGame([](Json&, Json& hero) { hero.set("currentLevel", 2); });
    ownedGoods().addGoods(GoodsType::Gem, kRuby, 2);
    warrior().updateEquip(EquipSlot::Weapon, ownedGoods().addEquip(kRolledSword));
    warrior().updateEquip(EquipSlot::Hat, ownedGoods().addEquip(kHat));
    for (int slot : {0, 1}) warrior().updateGem(slot, ownedGoods().findGem(kRuby));
    gameData().getHeroSkill(HeroId::Warrior, 110008)->setLv(3);
    warrior().updateHeroProperty();
    // The hero gives 15 at level 2, the sword 25, its rolled effect 31 and two rubies 6 each.
    // Skill 110008 is already at level 3, yet its 12 is missing because the passive is still
    // locked.
    EXPECT_EQ(warrior().stats().pow, 15 + 25 + 31 + 2 * 6);
    EXPECT_EQ(warrior().stats().dmg, 110);
    EXPECT_EQ(warrior().getCurrentWeaponImageID(), 19);
    EXPECT_TRUE(ownedGoods().findEquip(kSword, 0)->isInBag());

    warrior().updateLevel();
    warrior().updateHeroProperty();
    // The gains include passives that the new level unlocks: pow rises by 2 from growth and by 12
    // from skill 110008, whose text at level 3 reads "+12 +6 #".
    const HeroStats gains = warrior().levelUpGains();
    EXPECT_EQ(std::tuple(gains.pow, gains.dex, gains.luk, gains.maxHp), std::tuple(2 + 12, 1 + 6, 1 + 5, 20));
    EXPECT_EQ(warrior().stats().critAdd, 150);
}

TEST(Property, ExperienceCarriesOverLevelsUpToTheLast) {
    loadSmallGame();
    const auto progress = [] {
        return std::tuple(warrior().getCurrentLevel(), warrior().getCurrentExp(), warrior().getCurrentSkillPoints());
    };
    warrior().updateExp(109);
    EXPECT_EQ(progress(), std::tuple(2, 0, 1));
    // Pays 136 for level 3 and 181 for level 4, which leaves 5. A skill point comes with each
    // level gained.
    warrior().updateExp(136 + 181 + 5);
    EXPECT_EQ(progress(), std::tuple(4, 5, 3));
    // Neither the largest int nor one point more may overflow or pass level 200, where experience
    // stays at 360,100.
    warrior().updateExp(std::numeric_limits<int>::max());
    warrior().updateExp(1);
    EXPECT_EQ(progress(), std::tuple(200, 360'100, 199));

    warrior().updateCurrentSkillPoints(900);
    EXPECT_EQ(warrior().getCurrentSkillPoints(), 999);
    warrior().updateCurrentSkillPoints(-1000);
    EXPECT_EQ(warrior().getCurrentSkillPoints(), 0);
}

TEST(Property, StarsGiveWayToBadgeLevels) {
    loadSmallGame();
    // The price is read before the step it pays for. The fifth step costs 50 again and lifts pow
    // by 20, from 22 to 42. updateStarLevel refreshes the stats itself.
    for (const auto& [cost, pow] : {std::pair{10, 15}, {20, 17}, {50, 20}, {80, 22}, {50, 42}}) {
        EXPECT_FALSE(warrior().isMaxStarLevel());
        EXPECT_EQ(warrior().getCurrentUpgradeBadge(), cost);
        warrior().updateStarLevel();
        EXPECT_EQ(warrior().stats().pow, pow);
    }
    EXPECT_TRUE(warrior().isMaxStarLevel());
    EXPECT_EQ(warrior().getMaxHp(), 136);
}

TEST(Property, PoolsStayInBoundsAndBoostsEndWithARecompute) {
    loadSmallGame();
    warrior().subHp(500);
    warrior().subMp(500);
    warrior().addMpByPoint();
    EXPECT_EQ(std::pair(warrior().getCurrentHp(), warrior().getCurrentMp()), std::pair(0, 3));
    for (int hp : {60, 120, 120}) {
        warrior().addHpByItem();
        EXPECT_EQ(warrior().getCurrentHp(), hp);
    }

    const auto boosted = [] {
        return std::tuple(warrior().stats().atk, warrior().stats().def, warrior().hpRecover(), warrior().mpRecover());
    };
    // Relies on the items being numbered from 0 without gaps. An attack of 74 and a defence of 28
    // are 1.3 times 57 and 22 with the fraction dropped.
    for (int item = 0; item < kBattleItemCount; ++item) warrior().boost(static_cast<BattleItem>(item));
    EXPECT_EQ(boosted(), std::tuple(74, 28, 3, 5));
    warrior().updateHeroProperty();
    EXPECT_EQ(boosted(), std::tuple(57, 22, 2, 2));
}

TEST(Skill, DescribesAnyLevelAndSavesItsOwn) {
    loadSmallGame();
    EXPECT_EQ(gameData().getHeroSkill(HeroId::Warrior, 110008)->getDisc(3), "+12 +6 #");
    EXPECT_EQ(gameData().getHeroSkill(HeroId::Warrior, 110006)->getDisc(2), "14% 8s");
    EXPECT_EQ(gameData().getHeroSkill(HeroId::Warrior, 120001), nullptr);

    Skill& bolt = *gameData().getHeroSkill(HeroId::Mage, 120001);
    // A level beyond the last is cut to 30, and setLv saves it without a further call.
    bolt.setLv(99);
    EXPECT_TRUE(bolt.getIsLvMax());
    EXPECT_EQ(bolt.getHurtValue(), 250);
    EXPECT_EQ(savedGame()["hero2ndSkillVector"][0].dump(), "[120001,30]");
}

TEST(Skill, FillsEachPassiveWithItsOwnFigures) {
    // Each field differs from every other, and from the damage (200 at level 2), so a wrong one shows.
    SkillBase record{.disc = "# $",
                     .dmgMod = 100,
                     .modGrow = 50,
                     .attributes = {.mDmg = 2, .pow = 3, .dex = 5, .wis = 7, .hit = 11},
                     .maxMp = 13,
                     .crit = 17,
                     .critAdd = 19,
                     .ignore = 23,
                     .armor = 29,
                     .value1 = 31,
                     .value2 = 37};
    // The id alone picks the fields, which are doubled at level 2: 110007 shows hit 11 and crit 17
    // as "22 34". The last passives show value1 + 2 * value2 = 105. A mark with no figure stays in
    // the text.
    const std::pair<int, std::string_view> cases[] = {
        {110007, "22 34"}, {110008, "6 10"},  {110009, "58 $"},  {110010, "46 $"}, {110011, "58 46"},
        {110012, "105 $"}, {120007, "4 $"},   {120008, "14 $"},  {120009, "26 $"}, {120010, "34 46"},
        {120011, "38 $"},  {120012, "105 $"}, {120001, "200 $"},
    };
    SkillEntry entry;
    for (const auto& [id, text] : cases) {
        record.id = id;
        EXPECT_EQ(Skill(record, entry).getDisc(2), text) << id;
    }
}

TEST(FoeProperty, GrowsWithTheLevelAndSaturates) {
    loadSmallGame();
    // Health fits (100 + 10 * level) times one more for each full ten levels above 200: 209 gives
    // 2190, 210 gives 2200 * 2 and 250 gives 2600 * 6. An enemy reports at most level 200, but its
    // health uses the level asked for.
    for (const auto& [level, hp] :
         {std::pair{1, 110}, {200, 2100}, {209, 2190}, {210, 4400}, {250, 15'600}, {2'000'000'000, kMaxAmount}}) {
        const FoeProperty enemy = FoeProperty::createEnemy(0, level).value();
        EXPECT_EQ(enemy.getCurrentHp(), hp);
        EXPECT_EQ(enemy.getCurrentLevel(), std::min(level, 200));
    }
    FoeProperty boss = FoeProperty::createBoss(0, 250).value();
    boss.addHp(std::numeric_limits<int>::max());
    EXPECT_EQ(std::tuple(boss.getCurrentLevel(), boss.getCurrentHp(), boss.getAtk()),
              std::tuple(250, kMaxAmount, kMaxAmount));
    boss.subHp(std::numeric_limits<int>::max());
    EXPECT_EQ(boss.getCurrentHp(), 0);
    EXPECT_FALSE(FoeProperty::createEnemy(77, 1));
}

}  // namespace
}  // namespace velmora
