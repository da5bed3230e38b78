#pragma once

#include "engine/core/random.h"

namespace velmora {

/// 0 to 99 from two random decimal digits, the units first.
int rollPercent();
/// 0 to 999 from three.
int rollPermille();

}  // namespace velmora
