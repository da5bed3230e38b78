#pragma once

#include <string>

namespace velmora {

/// Puts `value` in place of the first `mark` of a catalogue's description, if it has one.
inline std::string fillPlaceholder(std::string text, char mark, int value) {
    const std::size_t place = text.find(mark);
    return place == text.npos ? text : text.replace(place, 1, std::to_string(value));
}

}  // namespace velmora
