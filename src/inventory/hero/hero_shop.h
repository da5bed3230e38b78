#pragma once

#include <functional>

// The two things that the hero panel sells for diamonds. The dialog opens in `parent`.

namespace velmora {

class Node;

void offerBadges(Node& parent, std::function<void()> onBought);
/// For the hero whom the panel shows.
void offerSkillPoints(Node& parent, std::function<void()> onBought);

}  // namespace velmora
