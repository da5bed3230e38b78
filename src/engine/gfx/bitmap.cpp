/*
 * Reads the size of a PNG or JPEG picture from its header, decodes such files to RGBA pixels and
 * writes pixels out as PNG. Decoding peeks at the size first, so a file of another kind, or one
 * whose header gives an implausible size, never reaches SDL2_image. That library is opened on the
 * first decode or save; peeking at a size does not need it.
 */
#include "engine/gfx/bitmap.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>

#include "engine/core/log.h"
#include "engine/core/owned.h"
#include "engine/core/shared_library.h"

namespace velmora {
namespace {

// `decode` and `savePng` treat an array of these as raw RGBA32 pixels.
static_assert(sizeof(Tint) == 4, "A Tint is one RGBA pixel.");

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";
constexpr std::string_view kJpegSignature = "\xff\xd8";
constexpr uint32_t kMaxSide = 16384;

/// What pictures ask of SDL2_image: PNG files are mostly read without it.
struct ImageFunctions : FunctionTable {
    using FunctionTable::FunctionTable;

    VELMORA_FUNCTION(IMG_, Init);
    VELMORA_FUNCTION(IMG_, Load_RW);
    VELMORA_FUNCTION(IMG_, SavePNG);
};

constinit SharedLibrary<ImageFunctions> imageLibrary(VELMORA_IMAGE_FILE);

/// Null if there is no SDL2_image. The decoders set themselves up on first use; a thread that comes first must find
/// them ready.
const ImageFunctions* image() {
    // The language runs this initialiser once and makes other threads wait for it, so none gets
    // the table before `Init` has returned.
    static const ImageFunctions* const ready = [] {
        const ImageFunctions* functions = imageLibrary.get();
        if (functions) functions->Init(IMG_INIT_PNG | IMG_INIT_JPG);
        return functions;
    }();
    return ready;
}

/// Bytes past the end read as 0.
uint32_t bigEndianAt(std::string_view bytes, size_t offset, size_t length) {
    uint32_t value = 0;
    for (size_t i = offset; i < offset + length; ++i) {
        value = value << 8 | (i < bytes.size() ? static_cast<uint8_t>(bytes[i]) : 0);
    }
    return value;
}

// Zero stands for a side that could not be read, and the upper limit keeps the casts to int
// lossless.
std::optional<PixelSize> plausibleSize(uint32_t width, uint32_t height) {
    if (width == 0 || height == 0 || width > kMaxSide || height > kMaxSide) return std::nullopt;
    return PixelSize{static_cast<int>(width), static_cast<int>(height)};
}

std::optional<PixelSize> pngSize(std::string_view file) {
    // The signature takes 8 bytes, then the first chunk's length and type take 4 each; the height
    // follows the width.
    constexpr size_t kWidthOffset = 16;
    return plausibleSize(bigEndianAt(file, kWidthOffset, 4), bigEndianAt(file, kWidthOffset + 4, 4));
}

// Each segment is 0xff, its kind and its length; a frame header goes on with a depth, the height and the width.
std::optional<PixelSize> jpegSize(std::string_view file) {
    constexpr uint32_t kBaselineFrame = 0xc0;
    constexpr uint32_t kProgressiveFrame = 0xc2;
    // The length counts its own two bytes but not the marker's two: a segment at 2 with length 16
    // puts the next at 20. Past the end the marker reads as 0, which ends the loop.
    for (size_t at = kJpegSignature.size(); bigEndianAt(file, at, 1) == 0xff; at += 2 + bigEndianAt(file, at + 2, 2)) {
        const uint32_t kind = bigEndianAt(file, at + 1, 1);
        if (kind >= kBaselineFrame && kind <= kProgressiveFrame) {
            return plausibleSize(bigEndianAt(file, at + 7, 2), bigEndianAt(file, at + 5, 2));
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<PixelSize> PixelSize::parse(std::string_view text) {
    const auto number = [](std::string_view digits) {
        uint32_t value = 0;
        // Text left over after the digits gives 0, as do an empty string and a number too large
        // for 32 bits, so `plausibleSize` rejects them: "640x480" parses, "640x480x2" does not.
        return std::from_chars(digits.begin(), digits.end(), value).ptr == digits.end() ? value : 0;
    };
    const size_t cross = text.find('x');
    if (cross == text.npos) return std::nullopt;
    return plausibleSize(number(text.substr(0, cross)), number(text.substr(cross + 1)));
}

std::optional<PixelSize> Bitmap::peekSize(std::string_view file) {
    if (file.starts_with(kPngSignature)) return pngSize(file);
    if (file.starts_with(kJpegSignature)) return jpegSize(file);
    return std::nullopt;
}

std::optional<Bitmap> Bitmap::decode(std::string_view file) {
    if (!peekSize(file) || !image()) return std::nullopt;
    // SDL_TRUE has the loader close the stream, even when it fails; the stream reads straight from
    // `file` without a copy.
    Surface surface(image()->Load_RW(SDL_RWFromConstMem(file.data(), static_cast<int>(file.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
        // The conversion runs before `reset` frees the old surface; if it fails, the null is
        // caught below.
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!surface) return std::nullopt;
    Bitmap bitmap;
    bitmap.size = {surface->w, surface->h};
    const auto* first = static_cast<const Tint*>(surface->pixels);
    bitmap.pixels.assign(first, first + static_cast<size_t>(surface->w) * surface->h);
    return bitmap;
}

bool Bitmap::savePng(const std::string& path) const {
    // The surface borrows `pixels` and does not free them, so the bitmap must stay unchanged until
    // the file is written.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Tint*>(pixels.data()), size.width, size.height,
                                                             0, bytesPerRow(), SDL_PIXELFORMAT_RGBA32));
    if (!image()) {
        logError("{}: there is nothing to write PNG files with", path);
        return false;
    }
    if (surface && image()->SavePNG(surface.get(), path.c_str()) == 0) return true;
    logError("{}: {}", path, SDL_GetError());
    return false;
}

}  // namespace velmora
