#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/geometry.h"
#include "engine/gfx/bitmap.h"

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

    /// Makes the texture ready to be drawn at `pixelsPerPoint`.
    virtual void prepare(const Renderer& renderer, float pixelsPerPoint) = 0;
    virtual void preload() {}
    /// Above 0 for a page that is painted anew for the scale it is drawn at: its pixels per point now.
    virtual float paintedDensity() const { return 0; }

    /// Null until prepared, and for a page that is broken.
    SDL_Texture* texture() const { return owner_.expired() ? nullptr : texture_; }
    PixelSize size() const { return size_; }

protected:
    bool upload(const Renderer& renderer, const Bitmap& bitmap);
    void unload();

private:
    std::weak_ptr<SDL_Renderer> owner_;  // A renderer takes its textures with it.
    SDL_Texture* texture_ = nullptr;
    PixelSize size_;
};

/// Where a picture lies on its page.
struct ImageData {
    std::shared_ptr<Page> page;
    Vec2 corner;  // In pixels from the page's top left.
    float density = 1;
    Size size;
    Vec2 pivot;
};

/// A page that is decoded from a file of the pack, and gives way to others once its scene has ended.
std::shared_ptr<Page> makeFilePage(std::string file);
std::shared_ptr<Page> makeBitmapPage(Bitmap bitmap);

/// Where `Page::preload` puts its texture; with null it does nothing.
void preloadPagesInto(const Renderer& renderer);

/// What the pages of the pack have cost.
struct PageStats {
    int decodes = 0;
    std::int64_t residentBytes = 0;
};
PageStats pageStats();

}  // namespace velmora
