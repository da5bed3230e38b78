#include "battle/camera.h"

#include <algorithm>
#include <cmath>

namespace velmora {

/// The longest step, in map points, and a longer one for when the view lags far behind.
struct Camera::Speed {
    float cap;
    float hurriedCap;
    float hurryBeyond;

    static const Speed kWalking, kClimbing, kTouring;
};

const Camera::Speed Camera::Speed::kWalking{8, 12, 80};
const Camera::Speed Camera::Speed::kClimbing{3, 6, 40};
const Camera::Speed Camera::Speed::kTouring{24, 24, 0};

namespace {

constexpr float kLookAhead = 200;  // screen points
constexpr float kOreTourShare = 0.8f;

float moved(float offset, float step, float lowest) {
    return step < 0 ? std::min(0.0f, offset - step) : step > 0 ? std::max(lowest, offset - step) : offset;
}

}  // namespace

void Camera::follow(Vec2 hero, Facing facing, bool reeling) {
    const Vec2 aim = toScreen(hero);
    float direction = signOf(reeling ? opposite(facing) : facing);
    // A hero who outruns the view with a teleport and then turns round would wait outside it for as long as he stood.
    if (aim.x < 0 || aim.x > window_.width) direction = aim.x - window_.width / 2;
    steerX(aim.x + signOf(facing) * kLookAhead, direction, Speed::kWalking);
    steerY(aim.y, Speed::kClimbing);
}

void Camera::tour(Vec2 target, Vec2 hero) {
    const Vec2 aim = toScreen(target);
    steerX(aim.x, target.x - hero.x, Speed::kTouring);
    steerY(aim.y, Speed::kTouring);
}

void Camera::returnFrom(Vec2 target, Vec2 hero) {
    panBack(target, hero, target.x < hero.x ? -kLookAhead : kLookAhead);
}

void Camera::returnFromOres(Vec2 hero) {
    panBack(orePoint(hero), hero, 0);
}

void Camera::panBack(Vec2 target, Vec2 hero, float lead) {
    const Vec2 aim = toScreen(hero);
    steerX(aim.x + lead, hero.x - target.x, Speed::kTouring);
    steerY(aim.y, Speed::kTouring);
}

// Zoomed already, and zoomed again on its way to the screen: the tour is framed for that.
Vec2 Camera::orePoint(Vec2 hero) const {
    return {kOreTourShare * map_.width, hero.y * zoom_};
}

void Camera::steerX(float aim, float direction, const Speed& speed) {
    const float step = stepTowards(aim - window_.width / 2, speed);
    if (step * direction > 0) offset_.x = moved(offset_.x, step, window_.width - map_.width);
}

void Camera::steerY(float aim, const Speed& speed) {
    offset_.y = moved(offset_.y, stepTowards(aim - window_.height / 2, speed), window_.height - map_.height);
}

float Camera::stepTowards(float distance, const Speed& speed) const {
    const float step = distance / 2;
    const float cap = (std::abs(step) > speed.hurryBeyond * zoom_ ? speed.hurriedCap : speed.cap) * zoom_;
    return std::clamp(step, -cap, cap);
}

}  // namespace velmora
