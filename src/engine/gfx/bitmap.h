#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/geometry.h"

namespace velmora {

/// An extent in whole pixels.
struct PixelSize {
    int width = 0;
    int height = 0;

    /// Reads "1200x720".
    static std::optional<PixelSize> parse(std::string_view text);

    Size asSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }
    bool operator==(const PixelSize&) const = default;
};

/// Pixels in memory with straight alpha, row by row from the top left.
struct Bitmap {
    Bitmap() = default;
    explicit Bitmap(PixelSize size, Tint fill = {kBlack, 0})
        : size(size), pixels(static_cast<size_t>(size.width) * size.height, fill) {}

    /// The size that a PNG or JPEG file declares, read without decoding it.
    static std::optional<PixelSize> peekSize(std::string_view file);
    /// May run on several threads at once.
    static std::optional<Bitmap> decode(std::string_view file);
    /// Logs an error if the file cannot be written.
    bool savePng(const std::string& path) const;

    Tint& at(int x, int y) { return pixels[static_cast<size_t>(y) * size.width + x]; }
    Tint at(int x, int y) const { return pixels[static_cast<size_t>(y) * size.width + x]; }
    int bytesPerRow() const { return size.width * static_cast<int>(sizeof(Tint)); }

    PixelSize size;
    std::vector<Tint> pixels;
};

}  // namespace velmora
