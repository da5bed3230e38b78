#pragma once

#include <cstdint>

#include "engine/core/color.h"

namespace velmora {

enum class Hue { Red, Blue };

/// A colour laid over an actor. It starts deep, and its other two channels move between there and white.
class TintPulse {
public:
    explicit TintPulse(Hue hue = Hue::Red) : hue_(hue) {}

    /// Pales by `step`, up to white.
    void pale(int step);
    /// Pales up to white, deepens again, and so on.
    void swing(int step);
    Color color() const;

private:
    static constexpr int kDeepest = 150;
    static constexpr int kPalest = 255;

    Hue hue_;
    int level_ = kDeepest;
    bool rising_ = true;
};

/// The two red flashes of a monster or boss that was hit.
class HitFlash {
public:
    void start(std::uint32_t now);
    /// To be called on every AI tick.
    void update(std::uint32_t now);

    bool isActive() const { return flashesLeft_ > 0; }
    /// White when it is over.
    Color color() const { return isActive() ? tint_.color() : kWhite; }

private:
    TintPulse tint_;
    int flashesLeft_ = 0;
    std::uint32_t flashStart_ = 0;
};

}  // namespace velmora
