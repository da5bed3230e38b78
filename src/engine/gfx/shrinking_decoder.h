#pragma once

#include <functional>
#include <string_view>

#include "engine/gfx/bitmap.h"

namespace velmora {

/// Where a decoded picture goes, a band of finished rows at a time from the top.
struct BandSink {
    /// With the size it comes out at; false stops the decoding.
    std::function<bool(PixelSize size)> begin;
    std::function<void(int top, const Bitmap& band)> band;
};

/// The size of a picture of `whole` pixels shrunk by `scale`, at least one pixel each way.
PixelSize shrunkSize(PixelSize whole, float scale);

/// Decodes a PNG or JPEG file shrunk by `scale` (1 or less), each pixel the mean of those that it covers. A PNG is
/// read a few rows at a time, so that the whole picture is never held in memory; other files are decoded whole first.
/// False when the file is no picture that it can read.
bool decodeShrunk(std::string_view file, float scale, const BandSink& sink);

}  // namespace velmora
