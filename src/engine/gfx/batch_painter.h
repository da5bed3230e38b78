#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/gfx/page.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/screen.h"

namespace velmora {

/// Skips what is out of sight, and sends each run of quads with the same page and blending as one draw call.
class BatchPainter : public Painter {
public:
    explicit BatchPainter(Renderer renderer) : renderer_(std::move(renderer)) {}

    /// `toPixels` takes window coordinates to pixels from the top left.
    void beginFrame(Size design, const Transform& toPixels);
    FrameStats endFrame();

    void draw(const Image& image, const Rect& source, const Rect& target, const Brush& brush) override;
    void fill(const Rect& target, const Brush& brush) override;
    void pushClip(const Rect& area) override;
    void popClip() override;
    Rect visibleArea() const override { return clips_.back(); }

private:
    /// In pixels: the corners that show the picture's top left, top right, bottom right and bottom left.
    using Quad = std::array<Vec2, 4>;

    std::optional<Quad> place(const Rect& target, const Brush& brush) const;
    void add(const std::shared_ptr<Page>& page, const Quad& quad, const Rect& texels, const Brush& brush);
    void applyClip();
    void flush();

    Renderer renderer_;
    Transform toPixels_;
    std::vector<Rect> clips_;
    Rect clipPixels_;
    std::shared_ptr<Page> page_;
    Blend blend_ = Blend::Normal;
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    FrameStats stats_;
};

}  // namespace velmora
