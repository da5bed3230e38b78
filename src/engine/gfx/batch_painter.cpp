#include "engine/gfx/batch_painter.h"

#include <cmath>

namespace velmora {
namespace {

constexpr float kHalfTexel = 0.5f;
constexpr float kTolerance = 0.01f;

bool nearly(float a, float b) {
    return std::abs(a - b) < kTolerance;
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Whether each texel lands on exactly one pixel, so that filtering blends nothing. `texels` are in the page's
/// pixels, of which its texture holds `scale` to one.
bool isPixelForPixel(const std::array<Vec2, 4>& quad, const Rect& texels, float scale) {
    return nearly((quad[0] - rounded(quad[0])).length(), 0) &&
           nearly((quad[1] - quad[0]).length(), texels.width * scale) &&
           nearly((quad[3] - quad[0]).length(), texels.height * scale);
}

/// Pulls in the edges at which `source` cuts through its picture, to the middle of the first texel that lies wholly
/// within the cut. Filtering would otherwise blend in what lies beyond it, and seams would show between tiles. A page
/// decoded smaller than the pack has it, `scale` to one, has texels that straddle the cut.
Rect withoutBleeding(const Rect& texels, const Rect& source, Size picture, float scale) {
    const auto inset = [scale](bool isCut, float edge, float inward, float length) {
        if (!isCut) return 0.0f;
        const float onTexture = edge * scale;
        const float toWholeTexel =
            inward > 0 ? std::ceil(onTexture - kTolerance) - onTexture : onTexture - std::floor(onTexture + kTolerance);
        return std::min((toWholeTexel + kHalfTexel) / scale, length / 2);
    };
    const float left = inset(source.x > 0, texels.x, 1, texels.width);
    const float right = inset(source.right() < picture.width, texels.right(), -1, texels.width);
    const float above = inset(source.y > 0, texels.y, 1, texels.height);
    const float below = inset(source.top() < picture.height, texels.top(), -1, texels.height);
    return {texels.x + left, texels.y + above, texels.width - left - right, texels.height - above - below};
}

}  // namespace

void BatchPainter::beginFrame(Size design, const Transform& toPixels) {
    toPixels_ = toPixels;
    clips_ = {Rect::of(design)};
    stats_ = {};
    applyClip();
}

FrameStats BatchPainter::endFrame() {
    flush();
    page_ = nullptr;
    SDL_RenderSetClipRect(renderer_.get(), nullptr);
    return stats_;
}

void BatchPainter::draw(const Image& image, const Rect& source, const Rect& target, const Brush& brush) {
    if (!image || source.empty()) return;
    std::optional<Quad> quad = place(target, brush);
    if (!quad) return;
    const ImageData& data = *image.data();
    Page& page = *data.page;

    float density = data.density;
    if (page.paintedDensity() > 0) {
        // Preparing may replace the texture that the batch is waiting for.
        flush();
        const Transform toPixels = toPixels_ * brush.transform;
        page.prepare(renderer_, std::max(toPixels.xAxis.length(), toPixels.yAxis.length()));
        density = page.paintedDensity();
        // Text is crisp only on whole pixels.
        const Vec2 nudge = rounded(quad->front()) - quad->front();
        for (Vec2& corner : *quad) corner += nudge;
    } else {
        page.prepare(renderer_, density);
    }
    if (!page.texture()) return;

    Rect texels{data.corner.x + source.x * density, data.corner.y + source.y * density, source.width * density,
                source.height * density};
    if (source != Rect::of(data.size) && !isPixelForPixel(*quad, texels, page.textureScale())) {
        texels = withoutBleeding(texels, source, data.size, page.textureScale());
    }
    add(data.page, *quad, texels, brush);
}

void BatchPainter::fill(const Rect& target, const Brush& brush) {
    if (const auto quad = place(target, brush)) add(nullptr, *quad, {}, brush);
}

void BatchPainter::pushClip(const Rect& area) {
    clips_.push_back(area.intersection(clips_.back()));
    applyClip();
}

void BatchPainter::popClip() {
    clips_.pop_back();
    applyClip();
}

std::optional<BatchPainter::Quad> BatchPainter::place(const Rect& target, const Brush& brush) const {
    if (brush.tint.alpha == 0) return std::nullopt;
    const Transform toPixels = toPixels_ * brush.transform;
    if (!toPixels.bounds(target).intersects(clipPixels_)) return std::nullopt;
    return Quad{toPixels.apply({target.x, target.top()}), toPixels.apply({target.right(), target.top()}),
                toPixels.apply({target.right(), target.y}), toPixels.apply({target.x, target.y})};
}

void BatchPainter::add(const std::shared_ptr<Page>& page, const Quad& quad, const Rect& texels, const Brush& brush) {
    if (page != page_ || brush.blend != blend_) {
        flush();
        page_ = page;
        blend_ = brush.blend;
    }
    const PixelSize pageSize = page ? page->size() : PixelSize{1, 1};
    const SDL_Color color{brush.tint.color.r, brush.tint.color.g, brush.tint.color.b, brush.tint.alpha};
    const auto addCorner = [&](Vec2 pixel, float u, float v) {
        vertices_.push_back({{pixel.x, pixel.y}, color, {u / pageSize.width, v / pageSize.height}});
    };
    for (const int corner : {0, 1, 2, 0, 2, 3}) indices_.push_back(static_cast<int>(vertices_.size()) + corner);
    addCorner(quad[0], texels.x, texels.y);
    addCorner(quad[1], texels.right(), texels.y);
    addCorner(quad[2], texels.right(), texels.top());
    addCorner(quad[3], texels.x, texels.top());
    ++stats_.quads;
}

void BatchPainter::applyClip() {
    flush();
    const Rect exact = toPixels_.bounds(clips_.back());
    const Vec2 corner = rounded(exact.origin());
    const Vec2 extent = rounded({exact.right(), exact.top()}) - corner;
    clipPixels_ = {corner.x, corner.y, extent.x, extent.y};
    const SDL_Rect clip{static_cast<int>(corner.x), static_cast<int>(corner.y), static_cast<int>(extent.x),
                        static_cast<int>(extent.y)};
    SDL_RenderSetClipRect(renderer_.get(), &clip);
}

void BatchPainter::flush() {
    if (vertices_.empty()) return;
    const SDL_BlendMode mode = blend_ == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    SDL_Texture* texture = page_ ? page_->texture() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    }
    // SDL drops the whole batch if one texture coordinate is out of range.
    for (SDL_Vertex& vertex : vertices_) {
        vertex.tex_coord = {std::clamp(vertex.tex_coord.x, 0.0f, 1.0f), std::clamp(vertex.tex_coord.y, 0.0f, 1.0f)};
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
    ++stats_.drawCalls;
}

}  // namespace velmora
