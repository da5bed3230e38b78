/*
 * Works out, once a tick, where the camera should look relative to the dragon. `showHead` and
 * `showRevive` only arm a counter or a flag, and `tick` does the rest. It clears the offset, then
 * runs the revive tour, the new heads and the entrance in that order, so a later tour overrides an
 * earlier one. With no tour running, the offset stays empty.
 */
#include "actors/dragon/dragon_camera.h"

#include "actors/dragon/dragon_ai.h"

namespace velmora {
namespace {

using enum DragonPart;

constexpr PerDragonPart<Vec2> kLoongCameraOffsets{{{{-250, 350}, {250, 350}, {0, 0}, {0, 600}, {-150, 0}, {150, 0}}}};

// In ticks of a tenth of a second; the entrance's count from its start.
constexpr int kEntranceBodyEnd = 30;
constexpr int kEntranceHeadEnd = 60;
constexpr int kEntranceEnd = 75;
constexpr int kNewHeadTicks = 40;
constexpr int kFallenPartTicks = 100;
constexpr int kReviveReturnTicks = 30;

}  // namespace

void DragonCamera::showHead(DragonPart head) {
    headTicksLeft_[head] = kNewHeadTicks;
}

bool DragonCamera::isHeadAppearing() const {
    return headTicksLeft_[LeftHead] > 0 || headTicksLeft_[RightHead] > 0;
}

void DragonCamera::tick(Vec2 dragonPosition, const DragonAi& ai) {
    offset_.reset();
    if (isResurgenceCamera_) updateBossLoongResurgence(dragonPosition, ai);
    updateBossLoonghead();
    updateSceneScrollByBossLoonginto(dragonPosition);
}

// The step is never wound back, so a second revive shows only the return.
void DragonCamera::updateBossLoongResurgence(Vec2 dragonPosition, const DragonAi& ai) {
    // The return lasts 29 ticks. On the 30th the counter wraps to 0, which ends the tour and
    // leaves the counter ready for the next revive.
    if (resurgenceStep_ == kDragonFighters.size()) {
        resurgenceTicks_ = (resurgenceTicks_ + 1) % kReviveReturnTicks;
        isResurgenceCamera_ = resurgenceTicks_ > 0;
        if (isResurgenceCamera_) offset_ = dragonPosition;
        return;
    }
    const DragonPart part = kDragonFighters[resurgenceStep_];
    // A dead part is shown for 99 ticks, and the 100th moves on to the next part. A living part
    // uses up one tick without setting an offset, and its counter is not touched.
    if (ai.isDead(part) && ++resurgenceTicks_ < kFallenPartTicks) {
        offset_ = kLoongCameraOffsets[part];
    } else {
        ++resurgenceStep_;
        resurgenceTicks_ = 0;
    }
}

void DragonCamera::updateBossLoonghead() {
    for (DragonPart head : {RightHead, LeftHead}) {
        // A count of 40 gives 39 ticks of offset, as the tick that reaches 0 shows nothing. The
        // left head comes last, so it wins when both are appearing.
        if (headTicksLeft_[head] > 0 && --headTicksLeft_[head] > 0) offset_ = kLoongCameraOffsets[head];
    }
}

void DragonCamera::updateSceneScrollByBossLoonginto(Vec2 dragonPosition) {
    if (entranceTicks_ == kEntranceEnd) return;
    ++entranceTicks_;
    // Ticks 1 to 30 show the body, 31 to 60 the middle head and 61 to 75 the last view.
    if (entranceTicks_ > kEntranceHeadEnd) {
        offset_ = -dragonPosition;
    } else {
        offset_ = kLoongCameraOffsets[entranceTicks_ > kEntranceBodyEnd ? MiddleHead : Body];
    }
}

}  // namespace velmora
