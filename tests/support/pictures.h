#pragma once

#include <ostream>
#include <string_view>

#include "engine/gfx/bitmap.h"

namespace velmora {

/// Adds a PNG file to the scratch pack.
void writePicture(std::string_view name, const Bitmap& bitmap);

/// The largest difference in any channel.
int colorDistance(Color a, Color b);
int countPixels(const Bitmap& bitmap, Color color);

inline std::ostream& operator<<(std::ostream& out, Color color) {
    return out << "rgb(" << +color.r << ", " << +color.g << ", " << +color.b << ")";
}

}  // namespace velmora
