#include "engine/gfx/page.h"

#include <SDL.h>

#include <algorithm>
#include <future>

#include "engine/core/files.h"
#include "engine/core/log.h"
#include "engine/gfx/image.h"

namespace velmora {
namespace {

// Below this, pages stay although their scene has ended: the next room is likely to want them again.
constexpr std::int64_t kComfortableBytes = 24 << 20;

class FilePage;

struct Residence {
    std::vector<std::shared_ptr<FilePage>> pages;
    std::weak_ptr<SDL_Renderer> preloadTarget;
    int scene = 0;
    int decodes = 0;
} residence;

class FilePage : public Page, public std::enable_shared_from_this<FilePage> {
public:
    explicit FilePage(std::string file) : file_(std::move(file)) {}

    void decodeAhead() {
        if (texture() || broken_ || ahead_.valid()) return;
        ahead_ = std::async(std::launch::async, [file = file_] { return decode(file); });
    }

    void prepare(const Renderer& renderer, float) override { keepThrough(residence.scene, renderer); }

    // A loading scene preloads for the scene that follows it.
    void preload() override {
        if (const Renderer renderer = residence.preloadTarget.lock()) keepThrough(residence.scene + 1, renderer);
    }

    std::int64_t bytes() const { return texture() ? std::int64_t{sizeof(Tint)} * size().width * size().height : 0; }

    /// Unloads pages, those longest unwanted first, but none that was last wanted in `scene` or later.
    static void makeRoom(int scene) {
        auto& pages = residence.pages;
        std::ranges::stable_sort(pages, std::greater(), [](const auto& page) { return page->lastScene_; });
        while (pageStats().residentBytes > kComfortableBytes && pages.back()->lastScene_ < scene) {
            logDebug("Unloading {}", pages.back()->file_);
            pages.back()->unload();
            pages.pop_back();
        }
    }

private:
    void keepThrough(int scene, const Renderer& renderer) {
        lastScene_ = std::max(lastScene_, scene);
        if (texture() || broken_) return;
        makeRoom(residence.scene);
        logDebug("Decoding {}", file_);
        ++residence.decodes;
        const auto bitmap = ahead_.valid() ? ahead_.get() : decode(file_);
        broken_ = !bitmap || !upload(renderer, *bitmap);
        if (broken_) return logError("{}: not a usable picture", file_);
        if (!std::ranges::count(residence.pages, shared_from_this())) residence.pages.push_back(shared_from_this());
    }

    static std::optional<Bitmap> decode(const std::string& file) {
        return Bitmap::decode(readFile(assetPath(file)).value_or(""));
    }

    std::string file_;
    std::future<std::optional<Bitmap>> ahead_;
    int lastScene_ = 0;
    bool broken_ = false;
};

class BitmapPage : public Page {
public:
    explicit BitmapPage(Bitmap bitmap) : bitmap_(std::move(bitmap)) {}

    void prepare(const Renderer& renderer, float) override {
        if (!texture()) upload(renderer, bitmap_);
    }

private:
    Bitmap bitmap_;
};

}  // namespace

bool Page::upload(const Renderer& renderer, const Bitmap& bitmap) {
    unload();
    owner_ = renderer;
    size_ = bitmap.size;
    texture_ =
        SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, size_.width, size_.height);
    if (!texture_) return false;
    SDL_SetTextureScaleMode(texture_, SDL_ScaleModeLinear);
    SDL_UpdateTexture(texture_, nullptr, bitmap.pixels.data(), bitmap.bytesPerRow());
    return true;
}

void Page::unload() {
    if (texture()) SDL_DestroyTexture(texture_);
    texture_ = nullptr;
}

std::shared_ptr<Page> makeFilePage(std::string file) {
    return std::make_shared<FilePage>(std::move(file));
}

std::shared_ptr<Page> makeBitmapPage(Bitmap bitmap) {
    return std::make_shared<BitmapPage>(std::move(bitmap));
}

void decodeAhead(const std::vector<Image>& images) {
    for (const Image& image : images) {
        if (auto* page = image ? dynamic_cast<FilePage*>(image.data()->page.get()) : nullptr) page->decodeAhead();
    }
}

void preloadPagesInto(const Renderer& renderer) {
    residence.preloadTarget = renderer;
}

PageStats pageStats() {
    PageStats stats{.decodes = residence.decodes};
    for (const auto& page : residence.pages) stats.residentBytes += page->bytes();
    return stats;
}

// What the ending scene drew may well be drawn by the next, so it goes only when another page needs the room.
void trimImages() {
    FilePage::makeRoom(residence.scene++);
}

}  // namespace velmora
