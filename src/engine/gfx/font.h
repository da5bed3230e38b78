#pragma once

#include <cstdint>
#include <vector>

#include "engine/gfx/bitmap.h"

/// The system's font for Chinese. If there is none, that is logged once and no glyph has any ink.
namespace velmora::font {

/// How much of each pixel one character covers.
struct Glyph {
    int left = 0;  // From the pen.
    int top = 0;   // From the baseline, downwards.
    PixelSize size;
    std::vector<std::uint8_t> coverage;
};

/// How far the pen moves, as a fraction of the font size. It is the same at every size.
float advance(char32_t character);

/// With an `outline` above 0, a stroke along the character's edge that reaches so many pixels out.
/// The reference lasts until the next call.
const Glyph& glyph(char32_t character, float pixelSize, int outline);

}  // namespace velmora::font
