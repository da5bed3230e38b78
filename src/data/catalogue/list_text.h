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

    /// The first value of the next group.
    int first();
    /// The next value of this group.
    int next();

    template <std::size_t Size>
    std::array<int, Size> group() {
        std::array<int, Size> values{first()};
        for (std::size_t place = 1; place < Size; ++place) values[place] = next();
        return values;
    }

private:
    std::string_view rest_;
};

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
