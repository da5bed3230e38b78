/*
 * Writes pictures into the scratch pack and compares colors for tests.
 */
#include "support/pictures.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/files.h"
#include "support/folders.h"

namespace velmora {

void writePicture(std::string_view name, const Bitmap& bitmap) {
    // The empty write switches to the scratch pack and makes the folders before savePng needs the
    // path.
    writeAsset(name, "");
    bitmap.savePng(assetPath(name));
}

int colorDistance(Color a, Color b) {
    return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
}

int countPixels(const Bitmap& bitmap, Color color) {
    return static_cast<int>(std::ranges::count(bitmap.pixels, color, &Tint::color));
}

}  // namespace velmora
