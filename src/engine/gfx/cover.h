#pragma once

#include <vector>

#include "engine/core/geometry.h"

namespace velmora {

/// What the opaque quads drawn after a point in a frame hide, in whole pixels (y down), so that what lies beneath
/// them need not be drawn.
class Cover {
public:
    /// Rows and columns of tiles arrive as many touching rectangles; they are joined before they are cut to whole
    /// pixels, so that no sliver of a pixel between two of them is lost.
    void add(const Rect& area);

    bool hides(const Rect& area) const;
    /// `area` less the bands along its sides that are hidden: empty if it is hidden whole.
    Rect uncovered(Rect area) const;

private:
    /// Hidden rows along the bottom or the top edge, where rectangles side by side hide them across the whole width.
    void cutRows(Rect& area, bool fromBelow) const;
    /// Hidden columns along the left and right edges, each hidden by one rectangle over the whole height.
    void cutColumns(Rect& area) const;

    std::vector<Rect> exact_;
    std::vector<Rect> whole_;
};

}  // namespace velmora
