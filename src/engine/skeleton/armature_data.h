#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/easing.h"
#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace velmora {

/// The values that place and dress one bone at one moment.
struct BonePose {
    enum Channel { X, Y, Rotation, ScaleX, ScaleY, Opacity, Picture, Order, kChannelCount };

    std::array<float, kChannelCount> values{0, 0, 0, 1, 1, 1, 0, 0};

    Transform transform() const;
    int picture() const { return static_cast<int>(values[Picture]); }
};

/// The contents of one animation file, shared by all its armatures.
struct ArmatureData {
    struct Bone {
        std::string name;
        int parent = -1;
        std::vector<Image> images;
        std::optional<Rect> box;
        std::optional<bool> additive;  // unset: as the whole armature
        BonePose rest;
    };
    struct Key {
        float frame = 0;
        float value = 0;
        Easing easing = Easing::Linear;
    };
    struct Track {
        BonePose::Channel channel = BonePose::X;
        std::vector<Key> keys;

        float valueAt(float frame) const;
    };
    struct Event {
        int frame = 0;
        std::string name;
    };
    struct Movement {
        std::string name;
        int frames = 1;
        int blendFrames = 0;
        bool loops = false;
        std::vector<Event> events;
        std::vector<std::vector<Track>> tracksByBone;
    };

    /// Loads "NAME.ExportJson" once. A missing or malformed file is logged as an error and has no bones or movements.
    static const ArmatureData& named(std::string_view name);

    /// −1 when there is none.
    int findBone(std::string_view bone) const;
    const Movement* findMovement(std::string_view movement) const;
    /// With no movement, the rest pose.
    BonePose pose(int bone, const Movement* movement, int frame) const;

    std::string name;
    std::vector<Bone> bones;
    std::vector<Movement> movements;
};

}  // namespace velmora
