#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace velmora {

/// Cuts text into lines at its newlines and, if `maxWidth` is above 0, wherever it would grow wider than that.
/// Every script breaks only between words, Chinese by a dictionary of its words and a word wider than the line
/// anywhere; closing punctuation never starts a line, opening punctuation never ends one and a number keeps its measure
/// word. A paragraph's last line begins after a pause in the sentence where one is in reach, and is not left a stray of
/// one or two characters when the line above can spare some.
std::vector<std::u32string_view> breakLines(std::u32string_view text, float maxWidth,
                                            const std::function<float(char32_t)>& advanceOf);

}  // namespace velmora
