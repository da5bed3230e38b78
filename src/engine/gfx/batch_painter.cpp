#include "engine/gfx/batch_painter.h"

#include <cmath>

#include "engine/gfx/cover.h"

namespace velmora {
namespace {

constexpr float kHalfTexel = 0.5f;
constexpr float kTolerance = 0.01f;

using Quad = std::array<Vec2, 4>;

bool nearly(float a, float b) {
    return std::abs(a - b) < kTolerance;
}

Vec2 rounded(Vec2 point) {
    return {std::round(point.x), std::round(point.y)};
}

/// Whether each texel lands on exactly one pixel, so that filtering blends nothing. `texels` are in the page's
/// pixels, of which its texture holds `scale` to one.
bool isPixelForPixel(const Quad& quad, const Rect& texels, float scale) {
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

/// Exact at both ends, so that pieces cut from one quad meet without a gap and keep its outline.
float lerp(float from, float to, float share) {
    if (share == 0) return from;
    if (share == 1) return to;
    return from + (to - from) * share;
}

Vec2 lerp(Vec2 from, Vec2 to, float share) {
    return {lerp(from.x, to.x, share), lerp(from.y, to.y, share)};
}

/// A part of a quad and of its texels: from the share `left` to `right` of the way along its top edge, and from `top`
/// to `bottom` of the way down its left edge.
struct Part {
    float left = 0, right = 1, top = 0, bottom = 1;

    Quad of(const Quad& quad) const {
        const auto at = [&](float u, float v) { return lerp(lerp(quad[0], quad[1], u), lerp(quad[3], quad[2], u), v); };
        return {at(left, top), at(right, top), at(right, bottom), at(left, bottom)};
    }
    Rect of(const Rect& texels) const {
        const float x = lerp(texels.x, texels.right(), left);
        const float y = lerp(texels.y, texels.top(), top);
        return {x, y, lerp(texels.x, texels.right(), right) - x, lerp(texels.y, texels.top(), bottom) - y};
    }
};

/// Whether the quad's sides run along the pixel rows and columns, however it is mirrored or turned.
bool isUpright(const Quad& quad) {
    const bool level =
        quad[0].y == quad[1].y && quad[3].y == quad[2].y && quad[0].x == quad[3].x && quad[1].x == quad[2].x;
    const bool turned =
        quad[0].x == quad[1].x && quad[3].x == quad[2].x && quad[0].y == quad[3].y && quad[1].y == quad[2].y;
    return level || turned;
}

Rect boundsOf(const Quad& quad) {
    const auto [left, right] = std::minmax({quad[0].x, quad[1].x, quad[2].x, quad[3].x});
    const auto [top, bottom] = std::minmax({quad[0].y, quad[1].y, quad[2].y, quad[3].y});
    return {left, top, right - left, bottom - top};
}

/// The share of the way from `from` to `to` at which `at` lies, exactly 0 or 1 at the ends.
float shareOf(float at, float from, float to) {
    if (at == from) return 0;
    if (at == to) return 1;
    return (at - from) / (to - from);
}

/// The part of an upright quad that lies over `area` of its bounds.
Part partOver(const Quad& quad, const Rect& area) {
    const bool level = quad[0].y == quad[1].y;
    const auto across = [&](float a, float b) -> std::pair<float, float> {
        const float from = level ? quad[0].x : quad[0].y, to = level ? quad[1].x : quad[1].y;
        return std::minmax({shareOf(a, from, to), shareOf(b, from, to)});
    };
    const auto down = [&](float a, float b) -> std::pair<float, float> {
        const float from = level ? quad[0].y : quad[0].x, to = level ? quad[3].y : quad[3].x;
        return std::minmax({shareOf(a, from, to), shareOf(b, from, to)});
    };
    const auto [left, right] = level ? across(area.x, area.right()) : across(area.y, area.top());
    const auto [top, bottom] = level ? down(area.y, area.top()) : down(area.x, area.right());
    return {left, right, top, bottom};
}

SDL_BlendMode modeOf(Blend blend) {
    switch (blend) {
        case Blend::Add: return SDL_BLENDMODE_ADD;
        case Blend::Opaque: return SDL_BLENDMODE_NONE;
        case Blend::Normal: break;
    }
    return SDL_BLENDMODE_BLEND;
}

}  // namespace

void BatchPainter::beginFrame(Size design, const Transform& toPixels) {
    toPixels_ = toPixels;
    clips_ = {Rect::of(design)};
    clipPixels_.clear();
    stats_ = {};
    applyClip();
}

FrameStats BatchPainter::endFrame() {
    send();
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
        // Preparing may replace the texture that waiting quads refer to.
        if (isWaiting(page)) send();
        const Transform toPixels = toPixels_ * brush.transform;
        page.prepare(renderer_, std::max(toPixels.xAxis.length(), toPixels.yAxis.length()), data.onPage());
        density = page.paintedDensity();
        // Text is crisp only on whole pixels.
        const Vec2 nudge = rounded(quad->front()) - quad->front();
        for (Vec2& corner : *quad) corner += nudge;
    } else {
        page.prepare(renderer_, density, data.onPage());
    }
    if (!page.texture()) return;

    Rect texels{data.corner.x + source.x * density, data.corner.y + source.y * density, source.width * density,
                source.height * density};
    if (source != Rect::of(data.size) && !isPixelForPixel(*quad, texels, page.textureScale())) {
        texels = withoutBleeding(texels, source, data.size, page.textureScale());
    }
    if (data.coverage) return addCovered(data, *quad, texels, brush);
    add(data.page, *quad, texels.moved(page.shiftOf(data.corner)), brush, brush.blend);
}

void BatchPainter::fill(const Rect& target, const Brush& brush) {
    if (const auto quad = place(target, brush)) {
        add(nullptr, *quad, {}, brush, brush.blend == Blend::Normal ? Blend::Opaque : brush.blend);
    }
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
    if (!toPixels.bounds(target).intersects(clipPixels_.back())) return std::nullopt;
    return Quad{toPixels.apply({target.x, target.top()}), toPixels.apply({target.right(), target.top()}),
                toPixels.apply({target.right(), target.y}), toPixels.apply({target.x, target.y})};
}

void BatchPainter::add(const std::shared_ptr<Page>& page, const Quad& quad, const Rect& texels, const Brush& brush,
                       Blend blend) {
    // What shows through is blended in.
    if (blend == Blend::Opaque && brush.tint.alpha < kOpaque) blend = Blend::Normal;
    const SDL_Color color{brush.tint.color.r, brush.tint.color.g, brush.tint.color.b, brush.tint.alpha};
    pieces_.push_back({page, quad, texels, color, blend, static_cast<int>(clipPixels_.size()) - 1});
}

// Only what the quad shows of each band, split where the band's texels end so that filtering reads none beyond them,
// and the solid bands first, all as one call.
void BatchPainter::addCovered(const ImageData& data, const Quad& quad, const Rect& texels, const Brush& brush) {
    const Rect shown{texels.x - data.corner.x, texels.y - data.corner.y, texels.width, texels.height};
    const Blend solid = brush.blend == Blend::Normal ? Blend::Opaque : brush.blend;
    data.coverage->eachBand(data.onPage().size(), data.page->textureScale(), [&](const Coverage::Band& band) {
        const float left = std::max(band.left, shown.x), right = std::min(band.right, shown.right());
        const float top = std::max(band.top, shown.y), bottom = std::min(band.bottom, shown.top());
        if (left >= right || top >= bottom) return;
        const Part part{shareOf(left, shown.x, shown.right()), shareOf(right, shown.x, shown.right()),
                        shareOf(top, shown.y, shown.top()), shareOf(bottom, shown.y, shown.top())};
        add(data.page, part.of(quad), part.of(texels).moved(data.page->shiftOf(data.corner, band.left)), brush,
            band.isSolid ? solid : brush.blend);
    });
}

void BatchPainter::applyClip() {
    const Rect exact = toPixels_.bounds(clips_.back());
    const Vec2 corner = rounded(exact.origin());
    const Vec2 extent = rounded({exact.right(), exact.top()}) - corner;
    clipPixels_.push_back({corner.x, corner.y, extent.x, extent.y});
}

bool BatchPainter::isWaiting(const Page& page) const {
    return std::ranges::any_of(pieces_, [&](const Piece& piece) { return piece.page.get() == &page; });
}

void BatchPainter::send() {
    // From the front to the back, each quad loses what those in front of it hide.
    Cover cover;
    std::vector<bool> hidden(pieces_.size());
    for (std::size_t i = pieces_.size(); i-- > 0;) {
        Piece& piece = pieces_[i];
        const Rect bounds = boundsOf(piece.quad);
        const Rect seen = bounds.intersection(clipPixels_[piece.clip]);
        if (!isUpright(piece.quad)) {
            hidden[i] = seen.empty() || cover.hides(seen);
            continue;
        }
        const Rect open = cover.uncovered(seen);
        hidden[i] = open.empty();
        if (hidden[i]) continue;
        if (open != seen) {
            // Only the sides that something hides move; the others keep their exact place.
            const float left = open.x == seen.x ? bounds.x : open.x;
            const float top = open.y == seen.y ? bounds.y : open.y;
            const float right = open.right() == seen.right() ? bounds.right() : open.right();
            const float bottom = open.top() == seen.top() ? bounds.top() : open.top();
            const Part part = partOver(piece.quad, {left, top, right - left, bottom - top});
            piece.quad = part.of(piece.quad);
            piece.texels = part.of(piece.texels);
        }
        if (piece.blend == Blend::Opaque) cover.add(seen);
    }

    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    const Piece* first = nullptr;
    for (std::size_t i = 0; i < pieces_.size(); ++i) {
        const Piece& piece = pieces_[i];
        SDL_Texture* texture = piece.page ? piece.page->texture() : nullptr;
        if (hidden[i] || (piece.page && !texture)) continue;
        const bool sameClip = first && clipPixels_[first->clip] == clipPixels_[piece.clip];
        if (first && (first->page != piece.page || first->blend != piece.blend || !sameClip)) {
            sendBatch(vertices, indices, *first);
            vertices.clear();
            indices.clear();
        }
        first = &piece;
        const Size pageSize = piece.page ? piece.page->extent() : Size{1, 1};
        const auto addCorner = [&](Vec2 pixel, float u, float v) {
            // SDL drops the whole batch if one texture coordinate is out of range.
            const SDL_FPoint texel{std::clamp(u / pageSize.width, 0.0f, 1.0f),
                                   std::clamp(v / pageSize.height, 0.0f, 1.0f)};
            vertices.push_back({{pixel.x, pixel.y}, piece.color, texel});
        };
        for (const int corner : {0, 1, 2, 0, 2, 3}) indices.push_back(static_cast<int>(vertices.size()) + corner);
        addCorner(piece.quad[0], piece.texels.x, piece.texels.y);
        addCorner(piece.quad[1], piece.texels.right(), piece.texels.y);
        addCorner(piece.quad[2], piece.texels.right(), piece.texels.top());
        addCorner(piece.quad[3], piece.texels.x, piece.texels.top());
        ++stats_.quads;
    }
    if (first) sendBatch(vertices, indices, *first);
    pieces_.clear();
}

void BatchPainter::sendBatch(const std::vector<SDL_Vertex>& vertices, const std::vector<int>& indices,
                             const Piece& first) {
    const Rect& area = clipPixels_[first.clip];
    const SDL_Rect clip{static_cast<int>(area.x), static_cast<int>(area.y), static_cast<int>(area.width),
                        static_cast<int>(area.height)};
    if (SDL_Rect now; SDL_RenderGetClipRect(renderer_.get(), &now), !SDL_RectEquals(&now, &clip)) {
        SDL_RenderSetClipRect(renderer_.get(), &clip);
    }
    const SDL_BlendMode mode = modeOf(first.blend);
    SDL_Texture* texture = first.page ? first.page->texture() : nullptr;
    if (texture) {
        SDL_SetTextureBlendMode(texture, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer_.get(), mode);
    }
    SDL_RenderGeometry(renderer_.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                       static_cast<int>(indices.size()));
    ++stats_.drawCalls;
}

}  // namespace velmora
