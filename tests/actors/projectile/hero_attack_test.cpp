/*
 * Checks the numbers behind a hero's blow, namely damage, critical bonus and chance to hit, on
 * attacks and foes made by hand without a room. Two further tests cover the parsing of hit event
 * names and the tilt of a ray across its gate. The last one enters a room and lets one hit box
 * fall on several foes at once, to see which of them it wounds.
 */
#include "actors/hero/hero_room.h"

namespace velmora {
namespace {

/// Deals 1000 to a foe of its own level that has no defence.
HeroAttack plainAttack() {
    // 2000 * 0.5 gives the 1000 that the cases below start from.
    return {.level = 10, .power = 2000, .actionFactor = 0.5f, .accuracy = 100, .critAdd = 50};
}

TEST(HeroAttack, DamageFollowsDefenceLevelAndElement) {
    struct Case {
        std::string_view what;
        std::function<void(HeroAttack&, FoeBase&)> change;
        int foeLevel;
        int damage;
    };
    const auto nothing = [](HeroAttack&, FoeBase&) {};
    // Attack and foe share the element passed in, while the bane stays that of element 1 at 30.
    // Only bane(1) gains from it: five levels up leave 500, and 30 percent more makes 650.
    const auto bane = [](int element) {
        return [element](HeroAttack& attack, FoeBase& foe) {
            attack.ele = foe.ele = element;
            attack.effects[1] = {EquipEffect::BaneOfElement1, 30};
        };
    };
    // The defence cases fit a cut in percent equal to the square root of the defence: 400 takes 20
    // percent and a magic defence of 900 takes 30. Ignoring 30 against 400 turns the cut into a
    // gain of 10 percent, and 40000 stops at 0 instead of going negative.
    const std::vector<Case> cases{
        {"a lower level", nothing, 1, 1000},
        {"one level up", nothing, 11, 950},
        {"three levels up", nothing, 13, 750},
        {"five levels up", nothing, 15, 500},
        {"the most reduction", nothing, 60, 100},
        {"defence", [](auto&, auto& foe) { foe.def = 400; }, 10, 800},
        {"the other defence", [](auto&, auto& foe) { foe.mDef = 400; }, 10, 1000},
        {"magic", [](auto& attack, auto& foe) { attack.type = AttackType::Magic, foe.mDef = 900; }, 10, 700},
        {"piercing", [](auto& attack, auto& foe) { attack.ignore = 30, foe.def = 400; }, 10, 1100},
        {"overwhelming defence", [](auto&, auto& foe) { foe.def = 40000; }, 10, 0},
        {"a bane of this element", bane(1), 15, 650},
        {"a bane of another", bane(0), 15, 500},
        {"an element without a bane", bane(4), 15, 500},
    };
    for (const Case& blow : cases) {
        HeroAttack attack = plainAttack();
        FoeBase foe;
        blow.change(attack, foe);
        EXPECT_EQ(attack.damageTo(foe, blow.foeLevel), blow.damage) << blow.what;
    }
}

TEST(HeroAttack, ACriticalHitAddsItsBonusAndNeverOverflows) {
    EXPECT_EQ(plainAttack().critical(1000), 1500);
    // The bonus would go past kMaxAmount, so the result has to stay at that limit.
    EXPECT_EQ(plainAttack().critical(kMaxAmount), kMaxAmount);
}

TEST(HeroAttack, TheChanceToHitFallsWithEvasionAndLevelToAFloor) {
    FoeBase foe;
    foe.avd = 400;
    foe.mAvd = 2500;
    // At equal level the evasion of 400 leaves 90. Each level of difference moves that by 5, so
    // level 14 gives 70, and level 30 would fall below zero but stops at 30. The larger mAvd must
    // have no effect on this attack.
    for (const auto& [level, chance] : {std::pair{10, 90}, {6, 110}, {14, 70}, {30, 30}}) {
        EXPECT_EQ(plainAttack().chanceToHit(foe, level), chance) << level;
    }
}

TEST(HitEvent, NamesItsBonesAndItsHitType) {
    EXPECT_EQ(HitEvent::parse("at1_hit1")->type, HitType::Normal);
    EXPECT_EQ(HitEvent::parse("at2_hit5")->type, HitType::Pursuit);
    EXPECT_EQ(HitEvent::parse("at2_hit5")->bones, 2);
    // Hit numbers outside 1 to 5, a third bone number and a name without a hit part all give an
    // empty result.
    for (const char* other : {"at1_hit0", "at1_hit6", "at3_hit1", "at_shake"}) EXPECT_FALSE(HitEvent::parse(other));
}

TEST(StarRay, FansOutFromTheMiddleOfTheGateAndLeavesAClosedOneStraight) {
    const Rect gate{0, 100, 60, 40};
    // The middle of the gate is at 100 + 40 / 2 = 120, where the tilt is 0. It grows to 10 at one
    // edge and -10 at the other.
    for (const auto& [y, tilt] : {std::pair{100.0f, 10.0f}, {110, 5}, {120, 0}, {140, -10}}) {
        EXPECT_FLOAT_EQ(rayTilt(gate, y), tilt) << y;
    }
    // A gate without height has no half to measure against, and must give 0 rather than the result
    // of a division by zero.
    EXPECT_EQ(rayTilt({30, 120, 0, 0}, 120), 0);
}

TEST_F(HeroRoom, AHitBoxChipsEveryOreButWoundsOnlyTheFirstMonster) {
    enterAlone(HeroId::Warrior);
    constexpr int kOre = 33;
    const Vec2 spot{400, kGround};
    Spawner& spawner = playLayer().room().spawner();
    // All four stand on one spot under the same box, so only their kind and their order can decide
    // who is wounded.
    const std::array<Ref<Enemy>, 4> foes{spawner.spawnAt(kOre, 1, spot), spawner.spawnAt(kOre, 1, spot), spawn(spot),
                                         spawn(spot)};
    // The huge accuracy takes chance out of the test.
    HeroStrike strike({.level = 10, .power = 10, .accuracy = 10000});
    strike.hitBlockLogic(std::array{Rect::around(spot, {200, 200})}, HitType::Stay);

    EXPECT_EQ(foes[0]->property().getCurrentHp(), foes[0]->property().getMaxHp() - 1);
    EXPECT_TRUE(isWounded(*foes[1]));
    EXPECT_TRUE(isWounded(*foes[2]));
    EXPECT_EQ(foes[2]->facing(), Facing::Right);
    EXPECT_FALSE(isWounded(*foes[3]));
}

}  // namespace
}  // namespace velmora
