#include "engine/gfx/coverage.h"

#include <algorithm>
#include <cmath>

namespace velmora {

// Strips that look alike go as one run. Each strip is a clear band, a solid one and a clear one, of which only the
// solid band hides what lies beneath. The bands do not overlap, so the solid ones can go first, and all as one call.
void Coverage::eachBand(Size size, float textureScale, const std::function<void(const Band&)>& visit) const {
    const auto band = [&](float left, float right, float top, float bottom, bool isSolid) {
        if (top < bottom) visit({left, right, top, bottom, isSolid});
    };
    const auto stripEnd = [&](std::size_t strip) {
        return strip + 1 == strips.size() ? size.width : std::min(size.width, (strip + 1) * stripWidth);
    };
    // On a page decoded smaller than the pack has it, each texel takes in more of its neighbours than the bake counted
    // for: a strip then shows as far as those beside it do, and a few rows more, and hides nothing.
    if (textureScale < 1) {
        const float reach = std::ceil(2 / textureScale);
        for (std::size_t strip = 0; strip < strips.size(); ++strip) {
            float top = size.height, bottom = 0;
            for (std::size_t near = strip > 0 ? strip - 1 : 0; near <= std::min(strip + 1, strips.size() - 1); ++near) {
                if (strips[near].shownTop >= strips[near].shownBottom) continue;
                top = std::min(top, strips[near].shownTop);
                bottom = std::max(bottom, strips[near].shownBottom);
            }
            band(strip * stripWidth, stripEnd(strip), std::max(0.0f, top - reach),
                 std::min(size.height, bottom + reach), false);
        }
        return;
    }
    for (const bool solid : {true, false}) {
        for (std::size_t first = 0; first < strips.size();) {
            const Strip& strip = strips[first];
            std::size_t last = first;
            const auto alike = [&](const Strip& other) {
                return other.shownTop == strip.shownTop && other.shownBottom == strip.shownBottom &&
                       other.opaqueTop == strip.opaqueTop && other.opaqueBottom == strip.opaqueBottom;
            };
            while (last + 1 < strips.size() && alike(strips[last + 1])) ++last;
            const float left = first * stripWidth;
            const float right = stripEnd(last);
            first = last + 1;
            const bool hasSolid = strip.opaqueTop < strip.opaqueBottom;
            if (solid && hasSolid) {
                band(left, right, strip.opaqueTop, strip.opaqueBottom, true);
            } else if (!solid && hasSolid) {
                band(left, right, strip.shownTop, strip.opaqueTop, false);
                band(left, right, strip.opaqueBottom, strip.shownBottom, false);
            } else if (!solid) {
                band(left, right, strip.shownTop, strip.shownBottom, false);
            }
        }
    }
}

}  // namespace velmora
