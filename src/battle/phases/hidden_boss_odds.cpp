/*
 * Turns percentile rolls into a change of weather, and the weather into the chance of a hidden
 * boss.
 */
#include "battle/phases/hidden_boss_odds.h"

#include <algorithm>
#include <array>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::array kClearsBelowByDifficulty{50, 30, 10};
constexpr int kWorsensBelow = 70;
constexpr std::array kChanceByLevel{10, 20, 40, 100};

}  // namespace

int shiftWeather(int level, Difficulty difficulty, int roll) {
    // At the first difficulty, rolls from 0 to 49 lower the level, 50 to 69 raise it and 70 to 99
    // leave it.
    if (roll < kClearsBelowByDifficulty[indexOf(difficulty)]) {
        logDebug("下降");
        return level > 0 ? level - 1 : level;
    }
    logDebug("{}", roll < kWorsensBelow ? "上升" : "不变");
    return roll < kWorsensBelow ? std::min(level + 1, kHeaviestWeather) : level;
}

int hiddenBossChance(int weatherLevel) {
    // kFairWeather, which is -1, counts as level 0 and gives 10 percent.
    return kChanceByLevel[std::clamp(weatherLevel, 0, kHeaviestWeather)];
}

}  // namespace velmora
