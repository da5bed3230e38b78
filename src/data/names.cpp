/*
 * Reads the number off frame event names and builds the file names of skins.
 */
#include "data/names.h"

#include <fmt/core.h>

#include <charconv>

namespace velmora {
namespace {

constexpr int kFirstSwordImage = 10001;
constexpr int kFirstRodImage = 11001;
constexpr int kFirstHatImage = 20001;

}  // namespace

std::optional<int> NumberedEvents::match(std::string_view event) const {
    if (!event.starts_with(stem)) return std::nullopt;
    const char* end = event.data() + event.size();
    int number = 0;
    const auto read = std::from_chars(event.data() + stem.size(), end, number);
    // from_chars takes a minus sign and stops at the first non-digit, hence these checks: with the
    // stem "impact1offsetx" and a count of 45, a tail of "12" gives 12, while "12a", "-1", "45" or
    // nothing gives no match.
    if (read.ec != std::errc() || read.ptr != end || number < 0 || number >= count) return std::nullopt;
    return number;
}

std::string weaponImage(HeroId hero, int imageId) {
    // An imageId of 3 gives w10004.png for the warrior and w11004.png otherwise.
    return fmt::format("w{}.png", (hero == HeroId::Warrior ? kFirstSwordImage : kFirstRodImage) + imageId);
}

std::string hatImage(int imageId) {
    return fmt::format("w{}.png", kFirstHatImage + imageId);
}

std::string hatOverlayImage(int imageId) {
    return fmt::format("w{}_1.png", kFirstHatImage + imageId);
}

}  // namespace velmora
