#include "engine/gfx/line_breaks.h"

#include <optional>

namespace velmora {
namespace {

constexpr std::u32string_view kClosers = U"，。、；：？！）》」』】”’…—～％,.;:?!)]}%";
constexpr std::u32string_view kOpeners = U"（《「『【“‘([{";
constexpr std::u32string_view kPauses = U"，。、；：？！…,;:?!";
constexpr char32_t kFirstIdeograph = 0x2e80;
// Text set in a box of exactly its own measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;
/// A paragraph's last line that is shorter reads as a stray: a word's tail, or one character and its punctuation.
constexpr size_t kShortestLastLine = 3;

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

float widthOf(std::u32string_view text, const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    for (const char32_t character : text) width += advanceOf(character);
    return width;
}

/// Where the first line of `text` ends, when its first `length` characters fill it. If the rest is then the last line,
/// the break moves back to the nearest pause in the sentence that still lets the rest fit and the first line fill half
/// the width; failing that, if the rest would be a stray, to the latest break that gives it company. Both lines keep
/// the shortest length.
size_t settleLastBreak(std::u32string_view text, size_t length, float maxWidth,
                       const std::function<float(char32_t)>& advanceOf) {
    const auto fitsAfter = [&](size_t cut) {
        return widthOf(text.substr(cut), advanceOf) <= maxWidth + kWidthTolerance;
    };
    const auto isStray = [&](size_t cut) {
        size_t letters = 0;
        for (size_t i = cut; i < text.size() && letters < kShortestLastLine; ++i) letters += text[i] != U' ';
        return letters < kShortestLastLine;
    };
    const auto isPause = [&](size_t cut) {
        return kPauses.find(text[cut - 1]) != kPauses.npos && widthOf(text.substr(0, cut), advanceOf) >= maxWidth / 2;
    };
    if (length >= text.size() || !fitsAfter(length) || (isPause(length) && !isStray(length))) return length;
    std::optional<size_t> latest;
    for (size_t cut = length - 1; cut >= kShortestLastLine && fitsAfter(cut); --cut) {
        if (!mayBreakBetween(text[cut - 1], text[cut]) || isStray(cut)) continue;
        if (isPause(cut)) return cut;
        if (!latest && isStray(length)) latest = cut;
    }
    return latest.value_or(length);
}

}  // namespace

std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advanceOf) {
    std::vector<std::u32string_view> lines;
    while (true) {
        const size_t newline = text.find(U'\n');
        std::u32string_view rest = text.substr(0, newline);
        do {
            size_t length = rest.size();
            if (maxWidth > 0)
                length = settleLastBreak(rest, firstLineLength(rest, maxWidth, advanceOf), maxWidth, advanceOf);
            std::u32string_view line = rest.substr(0, length);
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
