#pragma once

namespace velmora {

/// Uniform from `a` to `b`, both included; `a` when `b` is below it.
int getRandom(int a, int b);
/// 0 to 99 from two random decimal digits, the units first.
int rollPercent();
/// 0 to 999 from three.
int rollPermille();

}  // namespace velmora
