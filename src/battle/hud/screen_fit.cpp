/*
 * Works out how far widgets have to shift when the scaled window falls short of the 800 by 480
 * design, and applies such a shift to widgets by name.
 */
#include "battle/hud/screen_fit.h"

#include <cmath>

#include "data/global.h"
#include "engine/scene/director.h"

namespace velmora {
namespace {

constexpr Size kDesignSize{800, 480};

}  // namespace

ScreenFit screenFit() {
    const Size window = windowSize();
    const Size scaled = window * global().uiScale;
    if (window.width < kDesignSize.width) return {.top = {0, std::trunc(kDesignSize.height - scaled.height)}};
    const float dx = std::trunc(kDesignSize.width - scaled.width);
    // A scaled width of 725 gives a dx of 75 and a middle of 37, as the half is cut to a whole
    // unit again.
    return {.middle = {std::trunc(dx / 2), 0}, .right = {dx, 0}};
}

void moveWidgets(Node& layout, std::initializer_list<std::string_view> names, Vec2 offset) {
    for (const std::string_view name : names) layout.get(name).moveBy(offset);
}

}  // namespace velmora
