/*
 * Picks numbers and names out of list texts by looking for the next mark, without checking the
 * syntax. When a mark is missing, after() returns its text unchanged, so reading past the end
 * yields the last value again. The callers therefore decide how many values to take.
 */
#include "data/catalogue/list_text.h"

#include <algorithm>
#include <charconv>

namespace velmora {
namespace {

constexpr int kUnusedGroup = -1;

/// What follows the first `mark`, or all of the text when it has none.
std::string_view after(std::string_view text, char mark) {
    const std::size_t place = text.find(mark);
    return place == text.npos ? text : text.substr(place + 1);
}

/// What precedes the first `mark`, likewise.
std::string_view before(std::string_view text, std::string_view mark) {
    return text.substr(0, text.find(mark));
}

// Skips blanks and one plus sign, which std::from_chars does not accept. Text without a number, or
// with one too large for an int, gives 0.
int leadingInteger(std::string_view text) {
    text.remove_prefix(std::min(text.find_first_not_of(" \t\n\v\f\r"), text.size()));
    if (text.starts_with('+')) text.remove_prefix(1);
    int value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

}  // namespace

// On "{2,1001,50},{4,100,30}" this gives 2, two calls of next() give 1001 and 50, and the
// following first() gives 4.
int ListReader::first() {
    const int value = leadingInteger(after(rest_, '{'));
    rest_ = after(rest_, ',');
    return value;
}

int ListReader::next() {
    const int value = leadingInteger(rest_);
    rest_ = after(rest_, ',');
    return value;
}

int countGroups(std::string_view text) {
    return static_cast<int>(std::ranges::count(text, '{'));
}

int countUsedGroups(std::string_view text) {
    int used = 0;
    // The count is fixed beforehand, because after() does not signal the end.
    for (int left = countGroups(text); left > 0; --left) {
        text = after(text, '{');
        if (leadingInteger(text) != kUnusedGroup) ++used;
    }
    return used;
}

// "1:2" with a count of 3 gives 1, 2, 2.
std::vector<int> readIdList(std::string_view text, std::size_t count) {
    std::vector<int> ids;
    for (; ids.size() < count; text = after(text, ':')) ids.push_back(leadingInteger(text));
    return ids;
}

std::vector<std::string_view> splitRooms(std::string_view text, std::size_t count) {
    constexpr std::string_view kJoint = "],[";
    std::vector<std::string_view> rooms;
    while (rooms.size() < count) {
        const std::size_t joint = text.find(kJoint);
        rooms.push_back(before(after(text, '['), joint == text.npos ? "]" : kJoint));
        // Keeps the joint's "[" as the opening of the next room.
        if (joint != text.npos) text.remove_prefix(joint + kJoint.size() - 1);
    }
    return rooms;
}

std::vector<std::string> readNames(std::string_view text) {
    std::vector<std::string> names;
    // One more than the commas, so an empty text gives a single empty name.
    for (auto left = std::ranges::count(text, ',') + 1; left > 0; --left, text = after(text, ',')) {
        names.emplace_back(before(after(before(text, ","), '{'), "}"));
    }
    return names;
}

}  // namespace velmora
