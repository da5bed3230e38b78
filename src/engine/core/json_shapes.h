#pragma once

#include <array>
#include <string_view>
#include <utility>

#include "engine/core/asset_error.h"
#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/core/json.h"

/// Readers for the small values that asset files share. Each throws `AssetError` on a value of the wrong shape.
namespace velmora::shapes {

float number(const Json& value);
Vec2 point(const Json& value);
Size size(const Json& value);
Rect rect(const Json& value);
Color color(const Json& value);

/// The choice that a string names; the first one when the value is absent.
template <class Choice, std::size_t count>
Choice choice(const Json& value, const std::pair<std::string_view, Choice> (&choices)[count]) {
    if (value.isNull()) return choices[0].second;
    const std::string wanted = value.asString();
    for (const auto& [name, meaning] : choices) {
        if (name == wanted) return meaning;
    }
    throw AssetError("unknown name " + value.dump());
}

}  // namespace velmora::shapes
