/*
 * Maps linear progress to a curve, computable at compile time.
 */
#pragma once

namespace velmora {

enum class Easing { Linear, In, Out, InOut, Back, Hold };

/// Reshapes progress `t`, which runs from 0 to 1.
constexpr float ease(Easing easing, float t) {
    constexpr float kOvershoot = 1.7f;
    const float left = 1 - t;
    switch (easing) {
        case Easing::Linear: return t;
        case Easing::In: return t * t;
        case Easing::Out: return 1 - left * left;
        case Easing::InOut: return t * t * (3 - 2 * t);
        // Overshoots before settling: at t 0.5, left is 0.5 and the result 1 + 0.25 * (1.7 - 1.35)
        // = 1.0875.
        case Easing::Back: return 1 + left * left * (kOvershoot - (kOvershoot + 1) * left);
        case Easing::Hold: return t < 1 ? 0.0f : 1.0f;
    }
    return t;
}

}  // namespace velmora
