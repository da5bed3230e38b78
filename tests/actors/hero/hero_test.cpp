#include "actors/hero/buff.h"
#include "actors/hero/hero_room.h"
#include "actors/hero/hero_vitals.h"
#include "actors/props/exit.h"
#include "data/game_data.h"

namespace velmora {
namespace {

using enum HeroState;

INSTANTIATE_TEST_SUITE_P(Heroes, EitherHero, testing::ValuesIn(kHeroIds));

TEST_P(EitherHero, WalksAtItsOwnSpeedUpToTheWall) {
    hero().moveSlidingBegan(Facing::Left);
    player.wait(1);
    EXPECT_NEAR(kMiddle.x - hero().x(), GetParam() == HeroId::Warrior ? 240 : 190, 0.1);
    player.wait(5);
    EXPECT_NEAR(hero().getBlockCollision(hero().position()).x, 0, 8);
    hero().moveSlidingEnded();
    EXPECT_EQ(hero().state(), Stand);
}

TEST_P(EitherHero, JumpsTwiceWithoutManaAndKeepsRisingWhileItSteers) {
    leaveMana(0);
    hero().moveSlidingBegan(Facing::Right);
    hero().updateState(Stand);
    for (const bool jumps : {true, true, false}) {
        swipe(Swipe::Up);
        player.step(5);
        EXPECT_EQ(hero().state() == Jump, jumps);
        ASSERT_TRUE(reaches(hero(), Fall));
    }
    EXPECT_GT(hero().y(), kGround + 300);
    ASSERT_TRUE(reaches(hero(), Landing));
    EXPECT_EQ(hero().y(), kGround);
}

TEST_P(EitherHero, OneDragStrikesOnce) {
    const int mana = hero().property().getCurrentMp();
    hero().strikeSliding(Swipe::Left);
    EXPECT_EQ(mana - hero().property().getCurrentMp(), GetParam() == HeroId::Warrior ? 5 : 10);
    ASSERT_TRUE(reaches(hero(), Stand));
    EXPECT_EQ(kMiddle.x - hero().x(), GetParam() == HeroId::Warrior ? 289 : 400);

    hero().strikeSliding(Swipe::Left);
    hero().strikeSlidingEnded();
    EXPECT_EQ(hero().state(), Stand);
    hero().strikeSlidingEnded();
    EXPECT_EQ(hero().state(), Attack1);
}

TEST_P(EitherHero, KilledInTheAirItFallsLandsAndStaysDeadUntilRevived) {
    hero().updateState(Jump);
    hero().moveSlidingBegan(Facing::Right);
    player.step(10);
    kill(hero());
    const float x = hero().x();
    ASSERT_TRUE(player.waitUntil([] { return global().gameScene->isDecided(); }));
    EXPECT_TRUE(hero().isDead());
    EXPECT_EQ(hero().y(), kGround);
    EXPECT_NEAR(hero().x(), x, 16);

    hero().revive();
    kill(hero());
    EXPECT_EQ(hero().property().getCurrentHp(), hero().property().getMaxHp());
    EXPECT_EQ(hero().state(), Stand);
}

TEST_P(EitherHero, APlungeLandsInTheThirdStrike) {
    hero().updateState(Jump);
    player.step(10);
    swipe(Swipe::Down);
    ASSERT_EQ(hero().state(), Plunge);
    ASSERT_TRUE(player.waitUntil([] { return hero().isOnGround(); }));
    EXPECT_EQ(hero().state(), Strike3);
    EXPECT_EQ(hero().y(), kGround);
}

TEST_P(EitherHero, EverySkillIsPaidForWoundsAndLeavesNothingBehind) {
    for (int skill = 0; skill < kButtonSkillCount; ++skill) {
        SCOPED_TRACE(skill);
        playLayer().room().spawner().removeAll();
        ASSERT_TRUE(reaches(hero(), Stand));
        hero().updateDirection(Facing::Right);
        hero().setPosition(kMiddle);
        hero().property().initMp();
        std::vector<Ref<Enemy>> snails;
        for (const float gap : {90.0f, 170.0f, 250.0f}) snails.push_back(spawn(kMiddle + Vec2{gap, 0}));

        hero().useSkill(skill);
        EXPECT_EQ(hero().property().getMaxMp() - hero().property().getCurrentMp(),
                  gameData().skills(GetParam())[skill].record().cost);
        EXPECT_TRUE(snails[0]->isPaused());
        player.wait(1);
        EXPECT_FALSE(snails[0]->isPaused() && !hero().isPaused());
        hero().vitals().becomeInvincible();
        player.wait(4);
        EXPECT_TRUE(std::ranges::any_of(snails, [](const auto& snail) { return isWounded(*snail); }));
        EXPECT_EQ(countIn<Bullet>(hero()) + countIn<Bullet>(playLayer().map()), 0);
        EXPECT_EQ(countIn<Hero>(playLayer().map()), 1);
    }
}

TEST_P(EitherHero, AWindUpTakesNoDamageAndFreesTheMonstersHoweverItEnds) {
    const auto snail = spawn({1400, kGround});
    hero().useSkill(0);
    kill(hero());
    EXPECT_EQ(hero().state(), WindUp1);
    EXPECT_EQ(global().run.hpLost, 0);
    EXPECT_TRUE(snail->isPaused());
    hero().updateState(Fall);
    EXPECT_FALSE(snail->isPaused());
}

TEST_P(EitherHero, AHitStaggersAndThenShieldsForTwoSeconds) {
    const int full = hero().property().getMaxHp();
    hero().updateHitState(AttackType::Physical, 10, Facing::Right);
    EXPECT_EQ(hero().state(), Hit);
    EXPECT_EQ(hero().facing(), Facing::Left);
    EXPECT_NEAR(hero().x(), kMiddle.x + 30, 0.01);
    hero().updateBlastState(AttackType::Physical, 10, Facing::Right);
    EXPECT_EQ(hero().property().getCurrentHp(), full - 10);

    player.wait(2.1f);
    hero().updateBlastState(AttackType::Physical, 20, Facing::Right);
    EXPECT_EQ(hero().state(), Blast);
    EXPECT_EQ(hero().vitals().damageTaken(), 10);
    EXPECT_EQ(global().run.hpLost, 10);
}

TEST_P(EitherHero, ATransformationPreventsStaggersAndEndsOnce) {
    hero().heroBunshin();
    hero().updateHitState(AttackType::Physical, 1, Facing::Right);
    EXPECT_EQ(hero().state(), Stand);
    player.wait(29.5f);
    ASSERT_TRUE(player.waitUntil([] { return !hero().isTransformed(); }, 1));

    // The old auras are still fading, and must not end this one.
    hero().heroBunshin();
    player.wait(1);
    EXPECT_TRUE(hero().isTransformed());
    EXPECT_EQ(countIn<Buff>(hero()), 2);
}

TEST_P(EitherHero, AStunnedHeroTakesNoInputAndAFrozenOneWalksAtHalfSpeed) {
    hero().vitals().initHeroDebuff(DebuffType::Stun);
    hero().vitals().initHeroDebuff(DebuffType::Freeze);
    hero().moveSlidingBegan(Facing::Right);
    hero().useSkill(0);
    EXPECT_EQ(hero().state(), Stand);
    player.wait(5.1f);
    hero().moveSlidingBegan(Facing::Right);
    player.wait(1);
    EXPECT_NEAR(hero().x() - kMiddle.x, GetParam() == HeroId::Warrior ? 120 : 95, 0.1);
}

TEST(Stars, FallAtOneAndAHalfAndAtFiveTimesTheMaximumHp) {
    for (const auto& [damage, stars] : {std::pair{0, 3}, {149, 3}, {150, 2}, {499, 2}, {500, 1}}) {
        EXPECT_EQ(starsFor(damage, 100), stars) << damage;
    }
}

TEST_F(HeroRoom, AFallenHeroRegainsNeitherHpNorManaWhateverElseStandsOnTheMap) {
    enter({.level = 5});
    leaveMana(0);
    kill(hero());
    // The partner's ticks, too, would restore the played hero.
    player.wait(4);
    EXPECT_EQ(hero().property().getCurrentHp(), 0);
    EXPECT_EQ(hero().property().getCurrentMp(), 0);
}

TEST_F(HeroRoom, TheWarriorsChainEndsAsTheControlsAndTheManaSay) {
    enterAlone(HeroId::Warrior);
    struct Case {
        bool buttons;
        int mana;
        HeroState next;
    };
    for (const Case& chain : {Case{false, 50, Attack1}, {true, 4, Attack1}, {true, 5, Strike2}}) {
        ASSERT_TRUE(reaches(hero(), Stand));
        global().setKeyState(chain.buttons);
        for (const HeroState recovery : {AttackRecovery1, AttackRecovery2, AttackRecovery3}) {
            hero().strikeSlidingEnded();
            ASSERT_TRUE(reaches(hero(), recovery));
        }
        leaveMana(chain.mana);
        hero().strikeSlidingEnded();
        EXPECT_EQ(hero().state(), chain.next);
    }
}

TEST_F(HeroRoom, APlatformStopsAFallButNotThePhantomLeapWhichHasFourClones) {
    enter({.level = 5, .tutorial = kAlone}, "map0102");
    const Vec2 platform = playLayer().room().ladder(ExitType::LadderUp, 0)->position();
    hero().setPosition(platform + Vec2{0, 100});
    ASSERT_TRUE(reaches(hero(), Landing));
    EXPECT_EQ(hero().y(), platform.y);

    hero().useSkill(1);
    EXPECT_EQ(countIn<Hero>(playLayer().map()), 5);
    ASSERT_TRUE(reaches(hero(), Landing));
    EXPECT_EQ(hero().y(), kGround);
}

TEST_F(HeroRoom, ThePhantomLeapHitsForATenthOfASecondAfterItLands) {
    enterAlone(HeroId::Warrior);
    const auto carriesLeap = [] {
        return std::ranges::any_of(hero().children(), [](const Ref<Node>& node) {
            const auto* bullet = dynamic_cast<const Bullet*>(node.get());
            return bullet && bullet->kind() == BulletKind::PhantomLeap;
        });
    };
    hero().useSkill(1);
    ASSERT_TRUE(player.waitUntil(carriesLeap));
    ASSERT_TRUE(reaches(hero(), Landing));
    player.wait(0.08f);
    EXPECT_TRUE(carriesLeap());
    player.wait(0.04f);
    EXPECT_FALSE(carriesLeap());
}

TEST_F(HeroRoom, TheCrimsonLotusCannotBeRecastWhileItBurns) {
    enterAlone(HeroId::Warrior);
    for (const HeroState expected : {WindUp6, Stand, WindUp6}) {
        hero().property().initMp();
        hero().useSkill(5);
        EXPECT_EQ(hero().state(), expected);
        player.wait(16);
    }
}

// Facing on, the camera alone would leave her out there for as long as she stood.
TEST_F(HeroRoom, TheViewFindsAHeroWhoHasLeftItBackwards) {
    constexpr float kPastTheLeftEdge = -20;
    enterAlone(HeroId::Mage);
    player.wait(1);
    const Camera& camera = playLayer().camera();
    ASSERT_LT(camera.offset().x, kPastTheLeftEdge);
    hero().setX((kPastTheLeftEdge - camera.offset().x) / camera.zoom());
    player.wait(2);
    EXPECT_EQ(hero().facing(), Facing::Right);
    EXPECT_GT(camera.toScreen(hero().position()).x, 0);
}

TEST_F(HeroRoom, EachLandingOfTheMageShowsOneArrivalWhateverSheBeginsInTheTenthAfter) {
    enterAlone(HeroId::Mage);
    const auto arrivals = [] {
        return std::ranges::count_if(playLayer().map().children(), [](const Ref<Node>& node) {
            const auto* bullet = dynamic_cast<const Bullet*>(node.get());
            return bullet && bullet->kind() == BulletKind::Arrival;
        });
    };
    const std::array<std::function<void()>, 4> nexts{
        [] {},
        [] { hero().moveSlidingBegan(Facing::Right); },
        [] { hero().strikeSlidingEnded(); },
        [] {
            leaveMana(0);
            swipe(Swipe::Up);
        },
    };
    for (const auto& next : nexts) {
        player.wait(2);
        hero().moveSlidingEnded();
        hero().setPosition(kMiddle + Vec2{0, 100});
        ASSERT_TRUE(reaches(hero(), Landing));
        ASSERT_TRUE(reaches(hero(), Stand));
        next();
        ASSERT_EQ(arrivals(), 0);
        EXPECT_TRUE(reaches(hero(), StrikeRecovery1, 0.2f));
        EXPECT_EQ(arrivals(), 1);
    }
}

TEST_F(HeroRoom, NeitherALandingNorAnEmptyBoltNorATeleportUndoesTheMagesDeath) {
    enterAlone(HeroId::Mage);
    const std::array<std::function<void()>, 3> preludes{
        [&] {
            hero().updateState(Landing);
            ASSERT_TRUE(reaches(hero(), Stand));
        },
        [&] {
            hero().strikeSlidingEnded();
            ASSERT_TRUE(player.waitUntil([] { return countIn<Bullet>(playLayer().map()) > 0; }));
            leaveMana(0);
        },
        [&] {
            swipe(Swipe::Right);
            ASSERT_FALSE(hero().isVisible());
        },
    };
    for (const auto& prelude : preludes) {
        hero().property().initMp();
        prelude();
        kill(hero());
        player.wait(1);
        EXPECT_TRUE(hero().isDead() && hero().isVisible());
        hero().revive();
        player.wait(2.1f);
    }
}

TEST_F(HeroRoom, TheMagesLightningEndsOnATapWithTheManaOrAfterASwitchOfControls) {
    enterAlone(HeroId::Mage);
    struct Case {
        bool buttons;
        HeroState during;
        std::function<void()> event;
    };
    const std::array<Case, 5> cases{{
        {false, Attack2, [] { hero().strikeSlidingEnded(); }},
        {false, Attack2, [] { global().setKeyState(true); }},
        {true, Attack2, [] { global().setKeyState(false); }},
        {true, AttackRecovery2, [] { global().setKeyState(false); }},
        {false, Attack2, [] { leaveMana(0); }},
    }};
    for (const Case& lightning : cases) {
        global().setKeyState(lightning.buttons);
        hero().updateState(Attack1);
        ASSERT_TRUE(reaches(hero(), lightning.during));
        lightning.event();
        ASSERT_TRUE(reaches(hero(), Stand, 3));
        player.wait(0.5f);
        EXPECT_EQ(countIn<Bullet>(hero()), 0);
    }
}

}  // namespace
}  // namespace velmora
