#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

// The catalogues write short lists as text: "{2,1001,50},{4,100,30}". No text is ever refused; a short one repeats its
// last value, and packs rely on that.

namespace velmora {

/// Reads the values of a list text one group after another.
class ListReader {
public:
    explicit ListReader(std::string_view text) : rest_(text) {}

    /// The next value, which has place `place` in a group of `size`.
    int value(std::size_t place, std::size_t size);

    template <std::size_t Size>
    std::array<int, Size> group() {
        std::array<int, Size> values{};
        for (std::size_t place = 0; place < Size; ++place) values[place] = value(place, Size);
        return values;
    }

private:
    std::string_view rest_;
};

/// The integer at the start of `text`, after any blanks; 0 if there is none.
int leadingInteger(std::string_view text);

int countGroups(std::string_view text);
/// Leaves out the groups that start with -1, which only fill a place.
int countUsedGroups(std::string_view text);

/// `count` ids from "110001:110002:…".
std::vector<int> readIdList(std::string_view text, std::size_t count);
/// The insides of `count` bracket groups from "[…],[…]", one for each room.
std::vector<std::string_view> splitRooms(std::string_view text, std::size_t count);
/// The names in "{map0101},{map0102}".
std::vector<std::string> readNames(std::string_view text);

}  // namespace velmora
