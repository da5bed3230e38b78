#include <gtest/gtest.h>

#include "data/attributes/property.h"
#include "data/catalogue/catalogue.h"
#include "data/global.h"
#include "data/progress/dungeons.h"
#include "data/startup.h"

namespace velmora {
namespace {

constexpr StageId kFirstStage{1, 1, Difficulty::Normal};
constexpr StageId kSecondStage{1, 2, Difficulty::Normal};

/// The parameter multiplies the first stage's experience: a new save owns items that double it.
class TutorialBalance : public testing::TestWithParam<int> {};

// The tutorial stalls unless the low-power alert opens at the second stage, and only there, and a star-up closes it.
TEST_P(TutorialBalance, OnlyTheSecondStageAsksForAStarUp) {
    loadGame();
    Property& warrior = global().property(HeroId::Warrior);
    const WorldMapBase& first = *catalogue<WorldMapBase>().find(kFirstStage);
    const WorldMapBase& second = *catalogue<WorldMapBase>().find(kSecondStage);
    EXPECT_GE(warrior.getCurrentLevel(), first.level);
    EXPECT_GE(warrior.getCapacity(), first.capacity);

    warrior.updateExp(Dungeons::create(RunKind::Campaign, kFirstStage)->record().rewardExp * GetParam());
    warrior.updateHeroProperty();
    EXPECT_GE(warrior.getCurrentLevel(), second.level);
    EXPECT_LT(warrior.getCapacity(), second.capacity);

    warrior.updateStarLevel();
    EXPECT_GE(warrior.getCapacity(), second.capacity);
}

INSTANTIATE_TEST_SUITE_P(BakedPack, TutorialBalance, testing::Values(1, 2));

}  // namespace
}  // namespace velmora
