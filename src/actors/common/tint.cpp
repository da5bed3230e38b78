/*
 * Computes the colours of status tints and hit flashes by moving one level between 150 and 255,
 * which is white.
 */
#include "actors/common/tint.h"

#include <algorithm>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr int kFlashCount = 2;
constexpr std::uint32_t kFlashMillis = 300;
constexpr int kFlashPaleStep = 5;

}  // namespace

void TintPulse::pale(int step) {
    level_ = std::min(level_ + step, kPalest);
}

void TintPulse::swing(int step) {
    level_ = std::clamp(level_ + (rising_ ? step : -step), kDeepest, kPalest);
    // The direction turns only at an end: with a step of 3, 35 calls lead from the deepest level
    // to white.
    if (level_ == kDeepest || level_ == kPalest) rising_ = level_ == kDeepest;
}

Color TintPulse::color() const {
    const auto level = static_cast<std::uint8_t>(level_);
    return hue_ == Hue::Red ? Color{kPalest, level, level} : Color{level, level, kPalest};
}

void HitFlash::start(std::uint32_t now) {
    tint_ = TintPulse();
    flashesLeft_ = kFlashCount;
    flashStart_ = now;
}

void HitFlash::update(std::uint32_t now) {
    if (!isActive()) return;
    if (now - flashStart_ > kFlashMillis) {
        --flashesLeft_;
        logDebug("{}", isActive() ? "闪一次结束" : "结束");
        tint_ = TintPulse();
        flashStart_ = now;
    } else if (flashesLeft_ == kFlashCount) {
        // Only the first flash pales; the second keeps the deepest red until its time is up.
        tint_.pale(kFlashPaleStep);
    }
}

}  // namespace velmora
