#pragma once

#include "data/types.h"
#include "engine/core/geometry.h"

namespace velmora {

/// Steers the view over the map, one step at a time, and never beyond its edges. It is given map points.
class Camera {
public:
    Camera(Size window, Size map, float zoom) : window_(window), map_(map * zoom), zoom_(zoom) {}

    /// Where the map's bottom left corner lies in the window.
    Vec2 offset() const { return offset_; }
    float zoom() const { return zoom_; }
    Vec2 toScreen(Vec2 mapPoint) const { return mapPoint * zoom_ + offset_; }

    /// Looks ahead of the hero, and waits while the hero walks towards the middle. A hero that reels moves backwards.
    /// A hero who has got outside the view is followed whichever way he faces.
    void follow(Vec2 hero, Facing facing, bool reeling);
    /// Pans away from the hero to `target`.
    void tour(Vec2 target, Vec2 hero);
    /// Pans back from `target` to the hero, looking a little towards where it has been.
    void returnFrom(Vec2 target, Vec2 hero);

    /// The tour of a mining field, which has no single thing to show.
    void tourOres(Vec2 hero) { tour(orePoint(hero), hero); }
    void returnFromOres(Vec2 hero);

private:
    struct Speed;

    Vec2 orePoint(Vec2 hero) const;
    void panBack(Vec2 target, Vec2 hero, float lead);
    /// Moves only if that carries the view in `direction`: negative to the left, positive to the right.
    void steerX(float aim, float direction, const Speed& speed);
    void steerY(float aim, const Speed& speed);
    float stepTowards(float distance, const Speed& speed) const;

    Size window_;
    Size map_;
    float zoom_;
    Vec2 offset_;
};

}  // namespace velmora
