/*
 * Plays a room with a hero and its partner and waits, step by step, until the partner's position,
 * state or health shows what is expected. A first group runs for both following and fighting with
 * each hero id as the played one, starting from the partner placed at kMiddle. Two more tests
 * enter the room themselves for a fixed hero, because they look at attacks of one particular
 * partner. The last needs no room: it asks attacksInReach directly for the choices open at a given
 * gap and level.
 */
#include "actors/hero/hero_room.h"
#include "actors/hero/partner_ai.h"
#include "actors/hero/partner_attacks.h"

namespace velmora {
namespace {

using enum HeroState;

/// The parameter is the played hero.
class Partner : public HeroRoom, public testing::WithParamInterface<HeroId> {
protected:
    void SetUp() override {
        enter({.level = 5, .hero = GetParam()});
        partner().setPosition(kMiddle);
    }

    [[nodiscard]] bool catchesUp(float seconds) {
        // Near means under 60 points across and exactly on kGround, so a partner that is beside
        // the hero but still in the air has not caught up yet.
        return player.waitUntil([] { return std::abs(partner().x() - hero().x()) < 60 && partner().y() == kGround; },
                                seconds);
    }
};
INSTANTIATE_TEST_SUITE_P(Heroes, Partner, testing::ValuesIn(kHeroIds));

TEST_P(Partner, WalksAfterAPlayerWhoIsNearAndWarpsToOneWhoIsFar) {
    hero().moveBy({-300, 0});
    ASSERT_TRUE(reaches(partner(), Move));
    ASSERT_TRUE(catchesUp(2));

    // The gap is now far larger than the 300 points before. Catching up is not enough here: the
    // partner must also be fully opaque and standing by then.
    hero().moveBy({900, 0});
    ASSERT_TRUE(catchesUp(3));
    EXPECT_EQ(partner().opacity(), kOpaque);
    EXPECT_EQ(partner().state(), Stand);
}

TEST_P(Partner, ComesDownOnTheFloorAfterAWarpToAPlayerHighInTheAir) {
    hero().setPause();
    hero().setPosition({200, 800});
    ASSERT_TRUE(player.waitUntil([] { return partner().y() > 700; }));
    hero().setPosition({500, kGround});
    // A wait that is meant to fail runs its full four seconds, so the whole descent is watched for
    // a dip more than one point under the floor.
    EXPECT_FALSE(player.waitUntil([] { return partner().y() < kGround - 1; }, 4));
    EXPECT_TRUE(catchesUp(3));
}

TEST_P(Partner, StandsByAndFollowsOnWhileItIsWarpedDown) {
    hero().setPause();
    hero().setPosition({200, 800});
    ASSERT_TRUE(player.waitUntil([] { return partner().y() > 700; }));
    // Both conditions must hold in the same step: the AI has to be following again while the
    // partner is still more than 100 points up, not merely after it has landed.
    EXPECT_TRUE(player.waitUntil(
        [] { return partner().ai()->state() == PartnerAi::State::Follow && partner().y() > kGround + 100; }, 2));
}

TEST_P(Partner, FightsForFreeAndFollowsAgainOnceItsTargetIsGone) {
    const auto snail = spawn(kMiddle + Vec2{200, 0});
    ASSERT_TRUE(player.waitUntil([&] { return isWounded(*snail); }, 20));
    EXPECT_EQ(partner().property().getCurrentMp(), partner().property().getMaxMp());

    playLayer().room().spawner().removeAll();
    EXPECT_TRUE(player.waitUntil([] { return partner().ai()->state() == PartnerAi::State::Standby; }));
}

TEST_P(Partner, KilledDuringAHitStopItStillGetsUpAfterTenSeconds) {
    // The slow-down has to be running before the kill, so that the death falls inside it. The
    // partner may then stand up between 9.5 and 11.5 seconds later.
    playLayer().createAtSlow();
    kill(partner());
    player.wait(9.5f);
    EXPECT_TRUE(partner().isDead());
    ASSERT_TRUE(reaches(partner(), Stand, 2));
    EXPECT_EQ(partner().property().getCurrentHp(), partner().property().getMaxHp());
    EXPECT_FALSE(global().gameScene->isDecided());
}

TEST_P(Partner, FallsWithThePlayerAndFollowsAtOnceWhenRevived) {
    kill(hero());
    // Only the hero was killed, so the partner has to reach Dead by itself before both are
    // revived.
    ASSERT_TRUE(reaches(partner(), Dead));
    hero().revive();
    partner().revive();
    hero().moveBy({300, 0});
    EXPECT_TRUE(catchesUp(4));
}

TEST_F(HeroRoom, AMagePartnerIsBackOnHerFeetAsSoonAsHerRisingStrikeLands) {
    enter({.level = 5, .hero = HeroId::Warrior});
    partner().setPosition(kMiddle);
    spawn(kMiddle + Vec2{80, 0});
    constexpr HeroStates kRising{Strike2, StrikeRecovery2, Fall, Landing};
    std::vector<int> landings;  // How many steps each landing of a rising strike lasted.
    int landing = 0;
    bool rising = false;
    for (int step = 0; step < 60 * kStepsPerSecond && landings.size() < 3; ++step) {
        player.step();
        const HeroState state = partner().state();
        // Strike2 opens a rising strike, and the flag lasts only while the states stay within
        // kRising. A landing that follows some other move is therefore not counted.
        rising = state == Strike2 || (rising && kRising.contains(state));
        if (rising && state == Landing) {
            ++landing;
        } else if (landing > 0) {
            // The first step after a landing closes it: the count goes into the list and starts
            // again at 0. Strike2, Fall, Landing, Stand adds a single 1.
            landings.push_back(std::exchange(landing, 0));
        }
    }
    ASSERT_EQ(landings.size(), 3) << "three rising strikes in a minute";
    EXPECT_EQ(landings, std::vector(3, 1));
}

TEST_F(HeroRoom, APartnerWarriorsScreenStrikeReachesAMonsterAcrossTheRoom) {
    enter({.level = 5, .hero = HeroId::Mage});
    const auto snail = spawn({1500, kGround});
    ASSERT_TRUE(reaches(partner(), Stand));
    // With the AI off, the skill used next is the partner's only attack, so a wound on the snail
    // must come from it.
    partner().setAiEnabled(false);
    partner().useSkill(2);
    EXPECT_TRUE(player.waitUntil([&] { return isWounded(*snail); }, 3));
}

TEST(PartnerAttacks, AreThoseThatReachAndAreUnlocked) {
    struct Case {
        HeroId hero;
        AttackClass kind;
        int level;
        Vec2 gap;
        std::vector<HeroState> openings;
    };
    const std::vector<Case> cases{
        {HeroId::Warrior, AttackClass::Common, 1, {-119, 0}, {Attack1, Strike1, Strike2, Strike3}},
        {HeroId::Warrior, AttackClass::Common, 1, {120, 40}, {Strike3}},
        {HeroId::Warrior, AttackClass::Skill, 1, {0, 0}, {WindUp1, WindUp2, WindUp3}},
        {HeroId::Warrior, AttackClass::Skill, 99, {0, 0}, {WindUp1, WindUp2, WindUp3, WindUp4, WindUp5}},
        {HeroId::Mage, AttackClass::Common, 1, {0, 0}, {Attack1, Strike2, Strike3}},
        {HeroId::Mage, AttackClass::Common, 1, {0, 120}, {}},
        {HeroId::Mage, AttackClass::Skill, 5, {160, 150}, {WindUp4, WindUp6}},
    };
    // Vectors compare in order, so a case also fixes the sequence in which attacksInReach lists
    // its attacks. An empty list means that nothing reaches.
    for (const Case& choice : cases) {
        std::vector<HeroState> openings;
        for (const PartnerAttack* attack : attacksInReach(choice.hero, choice.kind, choice.level, choice.gap)) {
            openings.push_back(attack->opening);
        }
        EXPECT_EQ(openings, choice.openings) << &choice - cases.data();
    }
}

}  // namespace
}  // namespace velmora
