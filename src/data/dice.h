#pragma once

#include "engine/core/random.h"

namespace velmora {

/// 0 to 99 from two random decimal digits, the units first.
int rollPercent();
/// 0 to 999 from three.
int rollPermille();

/// Whole numbers from `min` to `max`, both included.
struct IntRange {
    int min = 0;
    int max = 0;

    int roll() const { return getRandom(min, max); }
};

}  // namespace velmora
