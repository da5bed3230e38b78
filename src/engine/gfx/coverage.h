#pragma once

#include <functional>
#include <vector>

#include "engine/core/geometry.h"

namespace velmora {

/// Which rows of a large picture show anything and which hide what lies behind, strip by strip from its left, so
/// that drawing it costs nothing where it is clear and blends nothing where it is solid. Filtering is allowed for: a
/// row outside `shown` stays clear and a row inside `opaque` stays solid however the picture is scaled.
struct Coverage {
    /// In pixels of the picture, from its top; `opaque` lies inside `shown`, and either may be empty.
    struct Strip {
        float shownTop = 0, shownBottom = 0;
        float opaqueTop = 0, opaqueBottom = 0;
    };
    /// Rows of a run of strips that are drawn as one, in pixels of the picture. Those of one run share its edges.
    struct Band {
        float left = 0, right = 0, top = 0, bottom = 0;
        bool isSolid = false;
    };

    float stripWidth = 0;  // In pixels of the picture; the last strip may be narrower.
    std::vector<Strip> strips;

    /// The bands that a picture of `size` pixels is drawn in, the solid ones first, from a texture that holds
    /// `textureScale` of its texels to each of its pixels. Nothing outside them shows.
    void eachBand(Size size, float textureScale, const std::function<void(const Band&)>& visit) const;
};

}  // namespace velmora
