#pragma once

#include "engine/core/color.h"
#include "engine/core/geometry.h"
#include "engine/gfx/image.h"

namespace velmora {

/// `Opaque` is `Normal` for a picture that covers every pixel it is drawn on, so that nothing beneath it need be drawn.
enum class Blend { Normal, Add, Opaque };

/// Where and how a node's own coordinates reach the window.
struct Brush {
    Transform transform;
    Tint tint;
    Blend blend = Blend::Normal;
};

/// What nodes draw on. Window coordinates are design points from the bottom left.
class Painter {
public:
    virtual ~Painter() = default;

    /// Stretches `source` (points from the picture's top left) over `target` (the brush's coordinates, y up).
    virtual void draw(const Image& image, const Rect& source, const Rect& target, const Brush& brush) = 0;
    /// Fills `target` with the brush's tint.
    virtual void fill(const Rect& target, const Brush& brush) = 0;

    /// Narrows drawing to `area`, in window coordinates, until the matching `popClip`.
    virtual void pushClip(const Rect& area) = 0;
    virtual void popClip() = 0;
    /// The part of the window that can be drawn on now.
    virtual Rect visibleArea() const = 0;

    void draw(const Image& image, const Rect& target, const Brush& brush) {
        draw(image, Rect::of(image.size()), target, brush);
    }
};

}  // namespace velmora
