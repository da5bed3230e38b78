#pragma once

#include <cstdint>

namespace velmora {

inline constexpr int kOpaque = 255;

/// An opaque colour.
struct Color {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{255, 255, 255};
inline constexpr Color kBlack{0, 0, 0};

/// A colour with straight alpha, by which a picture is multiplied when it is drawn.
struct Tint {
    Color color;
    std::uint8_t alpha = kOpaque;

    constexpr Tint operator*(Tint other) const {
        const auto times = [](int a, int b) { return static_cast<std::uint8_t>((a * b + 127) / 255); };
        return {{times(color.r, other.color.r), times(color.g, other.color.g), times(color.b, other.color.b)},
                times(alpha, other.alpha)};
    }
};

}  // namespace velmora
