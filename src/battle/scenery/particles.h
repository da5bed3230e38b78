#pragma once

#include <cstdint>

#include "battle/effects/armature_effect.h"
#include "engine/scene/sprite.h"

namespace velmora {

/// One drop, which crosses the window and removes itself.
class RainSprite : public Sprite {
public:
    static constexpr std::string_view kPicture = "rain.png";

    RainSprite();
};

/// Carries a picture sideways at a steady speed, and removes itself once it is past `endX`.
class Drifter : public Node {
public:
    Drifter(const Ref<Node>& picture, float speed, float endX);

protected:
    void update(float dt) override;

private:
    float speed_;
    float endX_;
};

/// A light that wanders between two random points of an area and fades out on the way.
class Firefly : public ArmatureEffect {
public:
    static constexpr std::string_view kArmature = "b0312";
    static constexpr std::uint32_t kIntervalMillis = 500;
    static constexpr int kBrightestLevel = 3;

    /// `area` is the current map's size. A higher `level` adds brighter fireflies to the draw.
    explicit Firefly(Size area, int level = kBrightestLevel);

    void setFireflyScale(float scale);
};

}  // namespace velmora
