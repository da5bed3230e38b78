#include "engine/gfx/line_breaks.h"

#include <unicode/brkiter.h>
#include <unicode/unistr.h>

#include <memory>
#include <optional>
#include <span>

#include "engine/core/log.h"

namespace velmora {
namespace {

constexpr std::u32string_view kClosers = U"，。、；：？！）》」』】”’…—～％,.;:?!)]}%";
constexpr std::u32string_view kOpeners = U"（《「『【“‘([{";
constexpr std::u32string_view kPauses = U"，。、；：？！…,;:?!";
constexpr char32_t kFirstIdeograph = 0x2e80;
constexpr char32_t kLastCodePoint = 0x10ffff;
constexpr char32_t kReplacementCharacter = 0xfffd;
// Text set in a box of exactly its own measured width must not wrap over a rounding error.
constexpr float kWidthTolerance = 0.01f;
/// A paragraph's last line that is shorter reads as a stray: a word's tail, or one character and its punctuation.
constexpr size_t kShortestLastLine = 3;
/// The least share of the width that a line ending at a pause fills, so that a sentence's opening clause may stand on a
/// line of its own ("受到攻击时，") but a lone word and its comma may not.
constexpr float kShortestPauseLine = 1.0f / 3;

/// Where a line may end by the rules of punctuation and script alone: Chinese between any two characters, other
/// scripts at spaces, and a number keeps the measure word after it ("4个").
bool mayBreakBetween(char32_t before, char32_t after) {
    if (kClosers.find(after) != kClosers.npos || kOpeners.find(before) != kOpeners.npos) return false;
    if (before >= U'0' && before <= U'9') return after == U' ';
    return before == U' ' || after == U' ' || before >= kFirstIdeograph || after >= kFirstIdeograph;
}

/// Finds the words of any script, Chinese by its dictionary. Each thread has its own, as an iterator holds its text.
icu::BreakIterator* wordFinder() {
    thread_local const std::unique_ptr<icu::BreakIterator> finder = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(
            icu::BreakIterator::createWordInstance(icu::Locale::getChinese(), status));
        if (U_FAILURE(status)) {
            logError("No word breaks for Chinese ({}): lines break between any two characters", u_errorName(status));
            made.reset();
        }
        return made;
    }();
    return finder.get();
}

/// Whether a line may end before each character of a paragraph, and after its last: only between words, so that
/// Chinese keeps its words whole. Without a word finder, every character is taken for a word.
std::unique_ptr<bool[]> findBreaks(std::u32string_view text) {
    auto breaks = std::make_unique<bool[]>(text.size() + 1);
    icu::BreakIterator* const words = wordFinder();
    if (!words) {
        for (size_t i = 0; i <= text.size(); ++i) breaks[i] = true;
    } else {
        icu::UnicodeString units;
        std::vector<size_t> characterAt;  // By the index of a UTF-16 unit; one more for the end.
        for (size_t i = 0; i < text.size(); ++i) {
            const bool isValid = text[i] <= kLastCodePoint && !U_IS_SURROGATE(text[i]);
            units.append(static_cast<UChar32>(isValid ? text[i] : kReplacementCharacter));
            characterAt.resize(units.length(), i);
        }
        characterAt.push_back(text.size());
        words->setText(units);
        for (int32_t boundary = words->first(); boundary != icu::BreakIterator::DONE; boundary = words->next())
            breaks[characterAt[boundary]] = true;
    }
    for (size_t i = 1; i < text.size(); ++i) breaks[i] = breaks[i] && mayBreakBetween(text[i - 1], text[i]);
    return breaks;
}

/// How many characters go on the first line: up to the last break between words that fits or, if a word is wider than
/// the line, the last between characters; at least one character, so that text is cut where nothing else fits.
size_t firstLineLength(std::u32string_view text, std::span<const bool> breaks, float maxWidth,
                       const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    size_t lastBreak = 0;
    size_t lastCut = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (i > 0 && breaks[i]) lastBreak = i;
        if (i > 0 && mayBreakBetween(text[i - 1], text[i])) lastCut = i;
        width += advanceOf(text[i]);
        if (i > 0 && width > maxWidth + kWidthTolerance) return lastBreak > 0 ? lastBreak : lastCut > 0 ? lastCut : i;
    }
    return text.size();
}

float widthOf(std::u32string_view text, const std::function<float(char32_t)>& advanceOf) {
    float width = 0;
    for (const char32_t character : text) width += advanceOf(character);
    return width;
}

/// Where the first line of `text` ends, when its first `length` characters fill it. If the rest is then the last line,
/// the break moves back to the nearest pause in the sentence that still lets the rest fit and the first line fill its
/// share of the width; failing that, if the rest would be a stray, to the latest break that gives it company. Both
/// lines keep the shortest length.
size_t settleLastBreak(std::u32string_view text, std::span<const bool> breaks, size_t length, float maxWidth,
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
        return kPauses.find(text[cut - 1]) != kPauses.npos &&
               widthOf(text.substr(0, cut), advanceOf) >= maxWidth * kShortestPauseLine;
    };
    if (length >= text.size() || !fitsAfter(length) || (isPause(length) && !isStray(length))) return length;
    std::optional<size_t> latest;
    for (size_t cut = length - 1; cut >= kShortestLastLine && fitsAfter(cut); --cut) {
        if (!breaks[cut] || isStray(cut)) continue;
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
        const std::u32string_view paragraph = text.substr(0, newline);
        const std::unique_ptr<bool[]> breaks = maxWidth > 0 ? findBreaks(paragraph) : nullptr;
        std::u32string_view rest = paragraph;
        do {
            size_t length = rest.size();
            if (maxWidth > 0) {
                const std::span<const bool> restBreaks(&breaks[rest.data() - paragraph.data()], rest.size() + 1);
                length = firstLineLength(rest, restBreaks, maxWidth, advanceOf);
                length = settleLastBreak(rest, restBreaks, length, maxWidth, advanceOf);
            }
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
