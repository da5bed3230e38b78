#include "actors/dragon/dragon_ai.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/core/random.h"

namespace velmora {
namespace {

using enum DragonPart;
using enum DragonMove;

/// A dragon without pictures, whose movements last a random number of steps.
class Puppet : public DragonBody {
public:
    static constexpr int kMaxHp = 1000;
    static constexpr int kPartHp = kMaxHp / 5;

    explicit Puppet(int id) : profile_(*findBossProfile(id)), ai(*this, profile_) { ai.startEntrance(); }

    void step() {
        ai.UpdateAttackInterval(800, 160);
        for (DragonPart part : kDragonParts) {
            if (stepsLeft_[part] > 0 && --stepsLeft_[part] == 0) ai.onMoveCompleted(part, playing[part]);
        }
    }
    bool stepUntil(const auto& done) {
        for (int i = 0; i < 2000 && !done(); ++i) step();
        return done();
    }
    void wake() {
        EXPECT_TRUE(stepUntil([&] { return ai.canWound(LeftClaw); }));
    }
    void kill(DragonPart part) {
        ai.updateBlowLoong_State(part, kPartHp);
        ai.updateBlowLoong_State(part, 1);
    }
    bool exists(DragonPart part) const { return !isSideHead(part) || grown[part] > 0; }
    std::vector<DragonPart> partsThatPlayed(DragonMove move) const {
        std::vector<DragonPart> parts;
        for (const auto& [part, played] : history) {
            if (played == move) parts.push_back(part);
        }
        return parts;
    }

    int totalHp() const override { return hp; }
    int maxHp() const override { return kMaxHp; }
    void setTotalHp(int value) override { hp = value; }
    void growHead(DragonPart head) override { ++grown[head]; }
    void onReviveStarted() override { ++revives; }
    void onDefeated() override { ++defeats; }
    void play(DragonPart part, DragonMove move) override {
        EXPECT_TRUE(exists(part));
        EXPECT_FALSE(move == Die && ai.isReviving());
        history.emplace_back(part, move);
        playing[part] = move;
        stepsLeft_[part] = getRandom(3, 12);
    }

private:
    BossProfile profile_;
    PerDragonPart<int> stepsLeft_;

public:
    int hp = kMaxHp;
    int revives = 0;
    int defeats = 0;
    PerDragonPart<int> grown;
    PerDragonPart<DragonMove> playing;
    std::vector<std::pair<DragonPart, DragonMove>> history;
    DragonAi ai;
};

TEST(DragonAi, RisesPartByPartAndCannotBeHurtMeanwhile) {
    Puppet dragon(12);
    EXPECT_FALSE(dragon.ai.updateBlowLoong_State(LeftClaw, 50));
    dragon.wake();
    EXPECT_EQ(dragon.partsThatPlayed(Reborn), (std::vector{Body, LeftClaw, RightClaw, MiddleHead}));
    EXPECT_EQ(dragon.hp, Puppet::kMaxHp);
}

TEST(DragonAi, APartFallsOnTheHitAfterItsHpRunsOutAndTheBodyNever) {
    Puppet dragon(12);
    dragon.wake();
    EXPECT_FALSE(dragon.ai.updateBlowLoong_State(Body, 500));
    EXPECT_TRUE(dragon.ai.updateBlowLoong_State(LeftClaw, Puppet::kPartHp));
    EXPECT_FALSE(dragon.ai.isDead(LeftClaw));
    EXPECT_FALSE(dragon.ai.updateBlowLoong_State(LeftClaw, 70));
    EXPECT_TRUE(dragon.ai.isDead(LeftClaw));
    EXPECT_EQ(dragon.hp, Puppet::kMaxHp - Puppet::kPartHp);
    EXPECT_TRUE(dragon.stepUntil([&] { return dragon.playing[LeftClaw] == Die; }));
}

TEST(DragonAi, AnswersHeavyDamageAtTheEndOfTheStand) {
    Puppet dragon(12);
    dragon.wake();
    dragon.ai.updateBlowLoong_State(MiddleHead, 51);
    dragon.ai.onMoveCompleted(MiddleHead, Stand);
    EXPECT_EQ(dragon.playing[MiddleHead], Attack1);

    // The stand that it was still playing when the order came must not call the attack off.
    dragon.ai.onMoveCompleted(MiddleHead, Stand);
    EXPECT_EQ(dragon.playing[MiddleHead], Attack1);
}

TEST(DragonAi, ASkippedLevelStillGrowsBothHeadsAndTheReviveRestoresItsShare) {
    Puppet dragon(14);
    dragon.wake();
    for (DragonPart part : {RightClaw, MiddleHead, LeftClaw}) dragon.kill(part);
    dragon.history.clear();
    ASSERT_TRUE(dragon.stepUntil([&] { return dragon.ai.isReviving(); }));
    EXPECT_EQ(dragon.grown[LeftHead] + dragon.grown[RightHead], 2);
    EXPECT_FALSE(dragon.ai.updateBlowLoong_State(LeftHead, 10));

    ASSERT_TRUE(dragon.stepUntil([&] { return !dragon.ai.isReviving(); }));
    EXPECT_EQ(dragon.partsThatPlayed(Reborn), (std::vector{MiddleHead, LeftClaw, RightClaw}));
    EXPECT_EQ(dragon.hp, 800);
    EXPECT_EQ(dragon.partsThatPlayed(Attack4), (std::vector{LeftHead, RightHead}));
}

TEST(DragonAi, EveryFightEndsWhateverTheOrderAndWeightOfTheHits) {
    for (int fight = 0; fight < 300; ++fight) {
        Puppet dragon(12 + fight % 3);
        const int heaviest = getRandom(5, 1500);
        const int stepsPerHit = getRandom(1, 30);
        for (int step = 0; step < 400'000 && !dragon.defeats; ++step) {
            dragon.step();
            const DragonPart part = kDragonParts[getRandom(0, 5)];
            if (step % stepsPerHit == 0 && dragon.exists(part))
                dragon.ai.updateBlowLoong_State(part, getRandom(0, heaviest));
        }
        ASSERT_EQ(dragon.defeats, 1) << "fight " << fight;
        EXPECT_EQ(dragon.grown[LeftHead], 1);
        EXPECT_EQ(dragon.grown[RightHead], 1);
        EXPECT_LE(dragon.revives, fight % 3);
    }
}

TEST(DragonZones, TheNearestPartAttacksAndOthersStandInForTheDead) {
    using enum DragonZone;
    EXPECT_EQ(dragonZoneAt(480, 480), A);
    EXPECT_EQ(dragonZoneAt(1601, 100), std::nullopt);

    const struct {
        DragonZone zone;
        int level;
        std::vector<DragonPart> dead, attackers;
    } cases[] = {
        {C, 0, {}, {RightClaw}},
        {C, 1, {}, {LeftHead}},
        {F, 1, {RightClaw}, {RightClaw, LeftClaw}},
        {E, 0, {LeftClaw, RightClaw}, {LeftClaw, RightClaw, MiddleHead}},
        {D, 2, {LeftClaw, RightHead}, {LeftClaw, RightHead, MiddleHead, RightClaw}},
        {B, 2, {LeftHead, RightHead}, {MiddleHead}},
        {B, 3, {LeftHead, RightHead}, {MiddleHead, LeftClaw, RightClaw}},
    };
    for (const auto& each : cases) {
        PerDragonPart<bool> dead;
        for (DragonPart part : each.dead) dead[part] = true;
        EXPECT_EQ(attackersFor(each.zone, each.level, dead), each.attackers) << "case " << &each - cases;
    }
}

}  // namespace
}  // namespace velmora
