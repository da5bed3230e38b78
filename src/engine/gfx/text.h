#pragma once

#include <optional>
#include <string_view>

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace velmora {

enum class Align { Left, Center, Right };

/// How text in the system font looks.
struct TextStyle {
    float fontSize = 20;
    Color color = kWhite;
    std::optional<Color> outline;
    float outlineWidth = 2;
    Align align = Align::Left;
};

/// The size in points of UTF-8 text, broken at "\n" and, unless `wrapWidth` is 0, to that width; outline not counted.
/// It is the same on every screen and with drawing off.
Size measureText(std::string_view text, const TextStyle& style, float wrapWidth);

/// The same text as a picture, sharp at the screen's density. It may be larger than measured, equally on opposite
/// sides.
Image renderText(std::string_view text, const TextStyle& style, float wrapWidth);

}  // namespace velmora
