#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/geometry.h"
#include "engine/gfx/bitmap.h"
#include "engine/gfx/coverage.h"
#include "engine/gfx/gathering.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace velmora {

using Renderer = std::shared_ptr<SDL_Renderer>;

/// A texture that pictures are cut from. It gets its pixels when it is first drawn.
class Page {
public:
    Page() = default;
    Page(const Page&) = delete;
    virtual ~Page() { unload(); }

    /// Makes the texture ready to draw `picture`, in the page's pixels, at `pixelsPerPoint`.
    virtual void prepare(const Renderer& renderer, float pixelsPerPoint, const Rect& picture) = 0;
    virtual void preload() {}
    /// Keeps the page and its `picture` through the next scene, for `preload` or the first drawing to decode. Of one
    /// with a `coverage`, which is drawn in its bands, only those need be kept.
    virtual void reserve(const Rect& /*picture*/, std::shared_ptr<const Coverage> /*coverage*/) {}
    /// Above 0 for a page that is painted anew for the scale it is drawn at: its pixels per point now.
    virtual float paintedDensity() const { return 0; }

    /// Null until prepared, and for a page that is broken.
    SDL_Texture* texture() const { return owner_.expired() ? nullptr : texture_; }
    /// In the pixels that its pictures' corners are given in, however many its texture holds.
    PixelSize size() const { return size_; }
    /// What its texture holds; 0 while it has none.
    std::int64_t textureBytes() const;
    /// The texture's pixels to the page's, each way: below 1 for a page decoded smaller than the pack has it.
    float textureScale() const { return size_.width > 0 ? static_cast<float>(texels_.width) / size_.width : 1; }
    /// How far the texture reaches, in the page's pixels: less than its size once some of its pictures are gathered.
    Size extent() const;
    /// How far the picture whose top left lies at `corner` has moved on the texture, in the page's pixels: in the part
    /// that begins `left` pixels into it, for one that is drawn in bands.
    Vec2 shiftOf(Vec2 corner, float left = 0) const;

protected:
    /// A picture that a texture is to hold, in the page's pixels, and the coverage whose bands it is drawn in, if any.
    struct Wanted {
        Rect picture;
        std::shared_ptr<const Coverage> coverage;
    };

    bool upload(const Renderer& renderer, const Bitmap& bitmap);
    /// A texture of `texels` for a page of `size` pixels, whose pixels come a band of rows at a time by `fill`. With
    /// `wanted` pictures, a smaller one that holds only those where that is worth it, as the debug log tells of the
    /// page `name`.
    bool makeTexture(const Renderer& renderer, PixelSize size, PixelSize texels, const std::vector<Wanted>& wanted = {},
                     std::string_view name = {});
    void fill(int top, const Bitmap& band);
    void unload();
    /// Whether the texture holds `picture`, which it does for every picture unless some are gathered.
    bool holds(const Rect& picture) const { return !gathering_ || moved_.contains({picture.x, picture.y}); }

private:
    /// Where a gathered picture went on the texture, in the page's pixels: whole, or run by run of its strips.
    struct Moved {
        Vec2 shift;
        std::vector<std::pair<float, Vec2>> runs;  // By the left edge of each run from the picture's, in order.
    };

    /// The texture's pixels to the page's, across and down, as its pictures were decoded.
    Vec2 texelsPerPixel() const;

    std::weak_ptr<SDL_Renderer> owner_;  // A renderer takes its textures with it.
    SDL_Texture* texture_ = nullptr;
    PixelSize size_;
    PixelSize texels_;
    std::optional<Gathering> gathering_;
    std::map<std::pair<float, float>, Moved> moved_;  // By the top left corner of each picture gathered.
};

/// Where a picture lies on its page.
struct ImageData {
    std::shared_ptr<Page> page;
    Vec2 corner;  // In pixels from the page's top left.
    float density = 1;
    Size size;
    Vec2 pivot;
    std::shared_ptr<const Coverage> coverage;  // Null for a picture that is drawn whole.

    /// Where it lies on its page, in the page's pixels.
    Rect onPage() const { return {corner.x, corner.y, size.width * density, size.height * density}; }
};

/// A page that is decoded from a file of the pack, and gives way to others once its scene has ended. It is decoded
/// at the density that the screen needs, rounded up, but never above the `densities` that its pictures carry.
std::shared_ptr<Page> makeFilePage(std::string file, std::vector<float> densities = {1});
std::shared_ptr<Page> makeBitmapPage(Bitmap bitmap);

/// Where `Page::preload` puts its texture; with null it does nothing.
void preloadPagesInto(const Renderer& renderer);
/// Until a screen is given to `preloadPagesInto`, `Page::preload` decodes on a thread of its own, for the density
/// that `decodePagesFor` was last given, and the page's first drawing takes what that made.
void preloadPagesAhead();
/// The screen's pixels per point, which pages are decoded for from now on.
void decodePagesFor(float pixelsPerPoint);

/// What the pages of the pack have cost.
struct PageStats {
    int decodes = 0;
    std::int64_t residentBytes = 0;
};
PageStats pageStats();

}  // namespace velmora
