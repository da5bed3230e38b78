#pragma once

#include "data/types.h"

namespace velmora {

// The weather foretells the hidden boss: the heavier it is, the likelier the boss.

inline constexpr int kFairWeather = -1;
inline constexpr int kHeaviestWeather = 3;

/// The weather level after a boss has fallen, for a roll from 0 to 99.
int shiftWeather(int level, Difficulty difficulty, int roll);
/// In percent.
int hiddenBossChance(int weatherLevel);

}  // namespace velmora
