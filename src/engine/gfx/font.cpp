/*
 * Finds a font through fontconfig and turns characters into advances and coverage bitmaps with
 * SDL_ttf. All state sits in one instance made on first use, with a face that stays at one size
 * for measuring and another that is restyled for drawing. Results are cached, including empty
 * ones, so a character that fails is not tried again on each request. Nothing locks that state, so
 * calls must not overlap.
 */
#include "engine/gfx/font.h"

#include <SDL_ttf.h>
#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>

#include "engine/core/log.h"
#include "engine/core/owned.h"

namespace velmora::font {
namespace {

// The family that the layouts were made with, or else any that can write Chinese.
constexpr auto kWanted = "WenQuanYi Micro Hei:lang=zh-cn";
constexpr int kMeasuringSize = 1024;
constexpr int kStandardDpi = 72;
// Must divide the DPI evenly. A size of 12.3 pixels becomes 49 steps, which at 72 / 4 = 18 DPI
// gives 12.25 pixels.
constexpr int kSizeStepsPerPixel = 4;
constexpr size_t kMaxCachedGlyphs = 2048;

using Face = Owned<TTF_Font, TTF_CloseFont>;

/// The font, opened once to measure and once to draw, and what has been learnt from it.
struct SystemFont {
    SystemFont() {
        const Owned<FcConfig, FcConfigDestroy> config(FcInitLoadConfigAndFonts());
        const Owned<FcPattern, FcPatternDestroy> wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kWanted)));
        FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
        FcDefaultSubstitute(wanted.get());
        FcResult result{};
        const Owned<FcPattern, FcPatternDestroy> match(FcFontMatch(config.get(), wanted.get(), &result));
        // Points into `match`, so both faces must be opened while that pattern lives.
        FcChar8* file = nullptr;
        int index = 0;
        if (match && FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch && TTF_Init() == 0) {
            FcPatternGetInteger(match.get(), FC_INDEX, 0, &index);
            measuring.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
            drawing.reset(TTF_OpenFontIndex(reinterpret_cast<const char*>(file), kMeasuringSize, index));
        }
        // Fontconfig offers its nearest match when the wanted family is absent, so an opened file
        // is no proof that it can write Chinese.
        if (!measuring || !drawing || !TTF_GlyphIsProvided32(drawing.get(), U'星')) {
            logError("There is no font for Chinese: install fonts-wqy-microhei");
        }
        // Hinting fits shapes to the pixel grid of one size, which would keep advances from
        // scaling evenly.
        if (measuring) TTF_SetFontHinting(measuring.get(), TTF_HINTING_NONE);
        if (drawing) TTF_SetFontHinting(drawing.get(), TTF_HINTING_NONE);
    }

    Face measuring;
    Face drawing;
    // Starts at zero steps, which no request uses, so the first glyph always sets the style.
    std::pair<int, int> drawingStyle;  // The size in steps, and the outline.
    std::map<char32_t, float> advances;
    std::map<std::tuple<char32_t, int, int>, Glyph> glyphs;
};

SystemFont& systemFont() {
    static SystemFont font;
    return font;
}

Glyph rasterise(SystemFont& font, char32_t character, int sizeSteps, int outline) {
    TTF_Font* face = font.drawing.get();
    if (!face) return {};
    if (font.drawingStyle != std::pair(sizeSteps, outline)) {
        font.drawingStyle = {sizeSteps, outline};
        // Sizes are whole numbers, so fractions come from a lower resolution.
        TTF_SetFontSizeDPI(face, sizeSteps, kStandardDpi / kSizeStepsPerPixel, kStandardDpi / kSizeStepsPerPixel);
        TTF_SetFontOutline(face, outline);
    }
    // The palette indexes of a shaded glyph are its coverage.
    const Owned<SDL_Surface, SDL_FreeSurface> surface(
        TTF_RenderGlyph32_Shaded(face, character, {255, 255, 255, 255}, {0, 0, 0, 255}));
    if (!surface) return {};
    int inkLeft = 0;
    int inkTop = 0;
    TTF_GlyphMetrics32(face, character, &inkLeft, nullptr, nullptr, &inkTop, nullptr);
    // Both heights lose twice the outline before the larger is taken, then one outline is added
    // back. With ascent 34, ink top 29 and outline 2, the larger is 30 and `top` is -32.
    Glyph glyph{.left = std::min(inkLeft, 0) - outline,
                .top = -std::max(TTF_FontAscent(face) - 2 * outline, inkTop - 2 * outline) - outline,
                .size = {surface->w, surface->h}};
    // A row of the surface may be padded to its pitch; the copy keeps exactly `w` bytes for each.
    for (int y = 0; y < surface->h; ++y) {
        const auto* row = static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch;
        glyph.coverage.insert(glyph.coverage.end(), row, row + surface->w);
    }
    return glyph;
}

}  // namespace

float advance(char32_t character) {
    SystemFont& font = systemFont();
    const auto [entry, isNew] = font.advances.try_emplace(character);
    // Without a face the new entry keeps its 0, so the pen does not move.
    if (isNew && font.measuring) {
        int pixels = 0;
        TTF_GlyphMetrics32(font.measuring.get(), character, nullptr, nullptr, nullptr, nullptr, &pixels);
        entry->second = static_cast<float>(pixels) / kMeasuringSize;
    }
    return entry->second;
}

const Glyph& glyph(char32_t character, float pixelSize, int outline) {
    SystemFont& font = systemFont();
    // Emptied whole before the lookup, never after it, so the glyph returned below survives this
    // call. Even a request for a cached glyph can end earlier references.
    if (font.glyphs.size() >= kMaxCachedGlyphs) font.glyphs.clear();
    // At least 4 steps, which is one pixel. Sizes that round alike share an entry: 12.2 and 12.3
    // both give 49.
    const int sizeSteps = std::max(kSizeStepsPerPixel, static_cast<int>(std::lround(pixelSize * kSizeStepsPerPixel)));
    const auto [entry, isNew] = font.glyphs.try_emplace({character, sizeSteps, outline});
    if (isNew) entry->second = rasterise(font, character, sizeSteps, outline);
    return entry->second;
}

}  // namespace velmora::font
