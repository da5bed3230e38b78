#include "engine/gfx/line_breaks.h"

namespace velmora {
namespace {

constexpr std::u32string_view kClosers = U"，。、；：？！）》」』】”’…—～％,.;:?!)]}%";
constexpr std::u32string_view kOpeners = U"（《「『【“‘([{";
constexpr char32_t kFirstIdeograph = 0x2e80;
// Text set in a box of exactly its own measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;

bool mayBreakBetween(char32_t before, char32_t after) {
    if (kClosers.find(after) != kClosers.npos || kOpeners.find(before) != kOpeners.npos) return false;
    return before == U' ' || after == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// How many characters go on the first line: at least one, so a word wider than the line is cut.
size_t firstLineLength(std::u32string_view text, float maxWidth, const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    size_t lastBreak = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastBreak = i;
        width += advanceOf(text[i]);
        if (i > 0 && width > maxWidth + kWidthTolerance) return lastBreak > 0 ? lastBreak : i;
    }
    return text.size();
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advanceOf) {
    std::vector<std::u32string_view> lines;
    while (true) {
        const size_t newline = text.find(U'\n');
        std::u32string_view rest = text.substr(0, newline);
        do {
            std::u32string_view line = maxWidth > 0 ? rest.substr(0, firstLineLength(rest, maxWidth, advanceOf)) : rest;
            rest.remove_prefix(line.size());
            while (!rest.empty() && line.ends_with(U' ')) line.remove_suffix(1);
            while (rest.starts_with(U' ')) rest.remove_prefix(1);
            lines.push_back(line);
        } while (!rest.empty());
        if (newline == text.npos) return lines;
        text.remove_prefix(newline + 1);
    }
}

}  // namespace velmora
