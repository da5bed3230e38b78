#pragma once

#include <SDL.h>

#include <array>
#include <vector>

#include "engine/gfx/page.h"
#include "engine/gfx/painter.h"
#include "engine/gfx/screen.h"

namespace velmora {

/// Holds a frame's quads until its end, leaves out what is out of sight or hidden under opaque quads drawn later, and
/// sends each run of quads with the same page, blending and clip as one draw call.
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

    /// A quad waiting for the end of the frame.
    struct Piece {
        std::shared_ptr<Page> page;  // Null for a fill.
        Quad quad;
        Rect texels;
        SDL_Color color;
        Blend blend;
        int clip;  // Into `clipPixels_`.
    };

    std::optional<Quad> place(const Rect& target, const Brush& brush) const;
    void add(const std::shared_ptr<Page>& page, const Quad& quad, const Rect& texels, const Brush& brush, Blend blend);
    void addCovered(const ImageData& data, const Quad& quad, const Rect& texels, const Brush& brush);
    void applyClip();
    bool isWaiting(const Page& page) const;
    /// Sends what is waiting, but for what is hidden.
    void send();
    void sendBatch(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices, const Piece& first);

    Renderer renderer_;
    Transform toPixels_;
    std::vector<Rect> clips_;
    std::vector<Rect> clipPixels_;
    std::vector<Piece> pieces_;
    FrameStats stats_;
};

}  // namespace velmora
