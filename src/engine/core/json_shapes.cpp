/*
 * Turns Json values into numbers, points, sizes, rectangles and colours, and throws an AssetError
 * quoting the value when it does not fit. The readers of several numbers share one helper, which
 * checks the count and then has each element checked for type and range.
 */
#include "engine/core/json_shapes.h"

#include <charconv>
#include <cmath>

namespace velmora::shapes {
namespace {

constexpr double kLargestNumber = 1e7;

template <std::size_t count>
std::array<float, count> numbers(const Json& value) {
    if (!value.isArray() || value.size() != count) {
        throw AssetError("expected " + std::to_string(count) + " numbers, found " + value.dump());
    }
    std::array<float, count> result{};
    for (std::size_t i = 0; i < count; ++i) result[i] = number(value[i]);
    return result;
}

}  // namespace

float number(const Json& value) {
    // The limit applies to both signs and lies well inside the range of float, so asFloat below
    // cannot fall back.
    if (!value.isNumber() || std::abs(value.asDouble()) > kLargestNumber) {
        throw AssetError("expected a number, found " + value.dump());
    }
    return value.asFloat();
}

Vec2 point(const Json& value) {
    const auto [x, y] = numbers<2>(value);
    return {x, y};
}

Size size(const Json& value) {
    const auto [width, height] = numbers<2>(value);
    return {width, height};
}

Rect rect(const Json& value) {
    const auto [x, y, width, height] = numbers<4>(value);
    return {x, y, width, height};
}

Color color(const Json& value) {
    const std::string text = value.asString();
    const char* const end = text.data() + text.size();
    unsigned bits = 0;
    // A non-string reads as empty text and fails the length test, which comes first to guard the
    // accesses after it. Parsing must reach the end, so "#12G456" is refused at the G.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, bits, 16).ptr != end) {
        throw AssetError("expected a colour, found " + value.dump());
    }
    // Each cast keeps the low eight bits: "#FF8000" gives 255, 128 and 0.
    return {static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits)};
}

}  // namespace velmora::shapes
