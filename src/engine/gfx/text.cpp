/*
 * Turns a string into an image of text, in steps that measuring and rendering share as far as
 * layout. Bytes are decoded to characters, broken into lines and measured in points, with no
 * pixels involved. Measuring stops there; rendering hands the laid-out paragraph to a page, which
 * paints it only when it is prepared for drawing and the scale is known. Later calls compare the
 * new scale with the painted one and either keep the texture or paint the paragraph again.
 */
#include "engine/gfx/text.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <utility>

#include "engine/gfx/font.h"
#include "engine/gfx/line_breaks.h"
#include "engine/gfx/page.h"

namespace velmora {
namespace {

// In font sizes. The baseline is where it centres Chinese characters in their line.
constexpr float kLineHeight = 1.2f;
constexpr float kBaseline = 0.96f;
constexpr float kOverhang = 0.1f;

constexpr float kMaxPageSide = 4096;
constexpr float kTolerableStretch = 1.5f;
constexpr char32_t kReplacementCharacter = 0xfffd;

/// Text from a server may be anything: what is not UTF-8 is replaced, and control characters are dropped.
std::u32string decodeUtf8(std::string_view bytes) {
    std::u32string text;
    for (size_t i = 0; i < bytes.size();) {
        const auto lead = static_cast<std::uint8_t>(bytes[i++]);
        // The number of leading one bits is the sequence length: 0 for ASCII, 1 for a stray
        // continuation byte, 2 to 4 for a longer character. For E4 BD A0 it is 3, and the bits
        // gather as 4, 13D, 4F60 in hex.
        const int length = std::countl_one(lead);
        char32_t character = lead & (0x7f >> length);
        int read = 1;
        // A byte that does not continue the sequence is left unread, so a cut-off character costs
        // one replacement and the next character survives.
        for (; read < length && i < bytes.size() && (bytes[i] & 0xc0) == 0x80; ++read) {
            character = character << 6 | (bytes[i++] & 0x3f);
        }
        if (length == 1 || length > 4 || read < length) character = kReplacementCharacter;
        if (character == U'\t') character = U' ';
        if (character >= U' ' || character == U'\n') text += character;
    }
    return text;
}

/// Text broken into lines, in points.
struct Paragraph {
    struct Line {
        std::u32string text;
        float width = 0;
    };

    Paragraph(std::string_view utf8, const TextStyle& style, float wrapWidth) : style(style) {
        const auto advanceOf = [&](char32_t character) { return font::advance(character) * style.fontSize; };
        const std::u32string text = decodeUtf8(utf8);
        for (const std::u32string_view characters : breakLines(text, wrapWidth, advanceOf)) {
            // The characters are copied because the decoded text they view ends with this
            // constructor.
            Line line{std::u32string(characters)};
            for (const char32_t character : characters) line.width += advanceOf(character);
            size = {std::max(size.width, line.width), size.height + kLineHeight * style.fontSize};
            lines.push_back(std::move(line));
        }
    }

    float indentOf(const Line& line) const {
        const float spare = size.width - line.width;
        return style.align == Align::Left ? 0 : style.align == Align::Center ? spare / 2 : spare;
    }

    // Room on each side for strokes that reach past their advance, and for the outline. At font
    // size 20 it is 3 points plain, and 5 with an outline 2 points wide.
    float padding() const { return kOverhang * style.fontSize + (style.outline ? style.outlineWidth + 1 : 1); }
    Size paddedSize() const { return {size.width + 2 * padding(), size.height + 2 * padding()}; }

    TextStyle style;
    std::vector<Line> lines;
    Size size;
};

void stamp(Bitmap& bitmap, const font::Glyph& glyph, Vec2 pen, Color ink) {
    const int left = static_cast<int>(std::lround(pen.x)) + glyph.left;
    const int top = static_cast<int>(std::lround(pen.y)) + glyph.top;
    // The loop bounds clip the glyph to the bitmap, so a glyph partly or wholly outside writes
    // nothing out of range.
    for (int y = std::max(0, -top); y < std::min(glyph.size.height, bitmap.size.height - top); ++y) {
        for (int x = std::max(0, -left); x < std::min(glyph.size.width, bitmap.size.width - left); ++x) {
            const int cover = glyph.coverage[y * glyph.size.width + x];
            if (cover == 0) continue;
            const auto mix = [cover](int below, int above) {
                return static_cast<std::uint8_t>(below + (above - below) * cover / kOpaque);
            };
            Tint& pixel = bitmap.at(left + x, top + y);
            // Alpha builds up over coats: cover 128 of 255 takes a clear pixel to 128, and a
            // second coat to 191.
            pixel = {{mix(pixel.color.r, ink.r), mix(pixel.color.g, ink.g), mix(pixel.color.b, ink.b)},
                     mix(pixel.alpha, kOpaque)};
        }
    }
}

void inkParagraph(Bitmap& bitmap, const Paragraph& paragraph, float density, Color ink, int outline) {
    const float pixelSize = paragraph.style.fontSize * density;
    Vec2 pen{0, paragraph.padding() * density + kBaseline * pixelSize};
    for (const Paragraph::Line& line : paragraph.lines) {
        pen.x = (paragraph.padding() + paragraph.indentOf(line)) * density;
        for (const char32_t character : line.text) {
            // The pen keeps its fraction and only the stamp rounds it, so rounding errors do not
            // add up along a line.
            stamp(bitmap, font::glyph(character, pixelSize, outline), pen, ink);
            pen.x += font::advance(character) * pixelSize;
        }
        pen.y += kLineHeight * pixelSize;
    }
}

Bitmap paint(const Paragraph& paragraph, float density) {
    const TextStyle& style = paragraph.style;
    // Truncating and adding one below leaves room for a fractional last pixel.
    const Size pixels = paragraph.paddedSize() * density;
    // Clear pixels take the colour of the ink beside them, so that filtering leaves no fringe.
    Bitmap bitmap({static_cast<int>(pixels.width) + 1, static_cast<int>(pixels.height) + 1},
                  {style.outline.value_or(style.color), 0});
    // The outline of the whole paragraph goes down first; otherwise a letter's outline would cover
    // its neighbour's ink.
    if (style.outline) {
        // At least 1, since 0 asks for the plain glyph.
        const int outline = std::max(1, static_cast<int>(std::lround(style.outlineWidth * density)));
        inkParagraph(bitmap, paragraph, density, *style.outline, outline);
    }
    // An outline makes thin strokes look thinner still; a second coat of ink gives them their weight back.
    for (int coats = style.outline ? 2 : 1; coats > 0; --coats)
        inkParagraph(bitmap, paragraph, density, style.color, 0);
    return bitmap;
}

/// Text that is painted pixel for pixel at the scale it is drawn at. While that scale changes, it makes do.
class TextPage : public Page {
public:
    explicit TextPage(Paragraph paragraph) : paragraph_(std::move(paragraph)) {}

    void prepare(const Renderer& renderer, float pixelsPerPoint, const Rect&) override {
        const Size size = paragraph_.paddedSize();
        // One pixel is held back for the one that painting adds. A side of 1000 points is thus
        // painted at 4.095 pixels per point at most.
        const float wanted = std::min(pixelsPerPoint, (kMaxPageSide - 1) / std::max(size.width, size.height));
        // Settled means that two calls in a row want the same scale, so the exchange has to run
        // even when nothing is repainted.
        const bool hasSettled = std::exchange(lastWanted_, wanted) == wanted;
        const bool isStretched = wanted > density_ * kTolerableStretch || density_ > wanted * kTolerableStretch;
        // Painted at 1, a page asked for 1.4 is stretched on the first call and repainted on the
        // second; asked for 1.6, it is repainted at once.
        if (texture() && (wanted == density_ || !(hasSettled || isStretched))) return;
        density_ = wanted;
        upload(renderer, paint(paragraph_, density_));
    }

    float paintedDensity() const override { return density_; }

private:
    Paragraph paragraph_;
    float density_ = 1;
    float lastWanted_ = 0;
};

}  // namespace

Size measureText(std::string_view text, const TextStyle& style, float wrapWidth) {
    return Paragraph(text, style, wrapWidth).size;
}

Image renderText(std::string_view text, const TextStyle& style, float wrapWidth) {
    Paragraph paragraph(text, style, wrapWidth);
    if (Rect::of(paragraph.size).empty()) return {};
    // Taken before the paragraph is moved away. It includes the padding, so the image is larger
    // than the measured text.
    const Size size = paragraph.paddedSize();
    auto page = std::make_shared<TextPage>(std::move(paragraph));
    return Image(std::make_shared<ImageData>(ImageData{.page = std::move(page), .size = size, .pivot = size.center()}));
}

}  // namespace velmora
