#pragma once

#include <initializer_list>
#include <string_view>

#include "engine/scene/node.h"

namespace velmora {

/// How far the top and the right of a layout that is scaled from its bottom left corner move out toward the edges of a
/// window that is narrower or lower than the design.
struct ScreenFit {
    Vec2 top;
    Vec2 middle;
    Vec2 right;
};

ScreenFit screenFit();

void moveWidgets(Node& layout, std::initializer_list<std::string_view> names, Vec2 offset);

}  // namespace velmora
