/*
 * Splits a gain into stretches, each ending at the level's limit or where the gain runs out.
 * step() moves shown_ along a stretch and writes to the heroes only on the step after it arrives.
 * It then reads start_ afresh from the played hero for the next stretch.
 */
#include "battle/victory/exp_tally.h"

#include <algorithm>

#include "data/global.h"
#include "data/save/save_batch.h"

namespace velmora {
namespace {

constexpr int kStepsPerStretch = 30;
constexpr int kShortStretchPace = 2;

}  // namespace

ExpTally::ExpTally(int gain) : remaining_(gain), start_(global().playedProperty().getCurrentExp()), shown_(start_) {}

bool ExpTally::isDone() const {
    return remaining_ <= 0 || global().playedProperty().getCurrentLevel() >= kMaxLevel;
}

bool ExpTally::step() {
    if (isDone()) return false;
    const int missing = std::max(0, global().playedProperty().getUpgradeExp() - start_);
    const int stretch = std::min(remaining_, missing);
    if (!countUpTo(start_ + stretch)) return false;

    const SaveBatch batch;
    // Compared before remaining_ shrinks. A gain that fills the bar exactly brings the level too.
    const bool levelsUp = remaining_ >= missing;
    remaining_ -= stretch;
    for (const HeroId id : kHeroIds) {
        Property& hero = global().property(id);
        levelsUp ? hero.updateLevel() : hero.setCurrentExp(shown_);
    }
    start_ = shown_ = global().playedProperty().getCurrentExp();
    return levelsUp;
}

/// True only on the step after the one that arrives, so that a full bar is seen.
bool ExpTally::countUpTo(int target) {
    if (shown_ >= target) return true;
    const int stretch = target - start_;
    // A stretch of 100 moves 100 / 30 = 3 a step. Below 30 the division would give 0 and the bar
    // would never arrive, hence the fixed pace of 2.
    shown_ = std::min(target, shown_ + (stretch < kStepsPerStretch ? kShortStretchPace : stretch / kStepsPerStretch));
    return false;
}

}  // namespace velmora
